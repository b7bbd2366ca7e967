// A kernel coedge (fin): one use of an edge by a loop, running with or against the edge.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_CoedgeTag : public Ps_EntityTag {
 protected:
  Ps_CoedgeTag() = default;
  ~Ps_CoedgeTag() = default;
};
