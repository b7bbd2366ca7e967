// A kernel edge.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_EdgeTag : public Ps_EntityTag {
 public:
  // A wire edge bounds no face.
  bool isWire() const;
};
