// A kernel loop: one boundary of a face, a ring of coedges or a lone vertex.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_LoopTag : public Ps_EntityTag {
 protected:
  Ps_LoopTag() = default;
  ~Ps_LoopTag() = default;
};
