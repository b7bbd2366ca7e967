// A kernel coedge (fin): one use of an edge by a loop, running with or against the edge.
#pragma once

#include "gk_domain.h"
#include "topology/ps_entitytag.h"
#include "zorqgeometryhandles.h"

class Ps_EdgeTag;
class Ps_LoopTag;

class Ps_CoedgeTag : public Ps_EntityTag {
 public:
  Ps_EdgeTag* getEdge() const;
  Ps_LoopTag* getLoop() const;
  // Whether the coedge runs with its edge.
  bool isForward() const;
  // The other coedge of the edge; the coedge itself on an edge used once.
  Ps_CoedgeTag* getPartner() const;
  // The edge's domain in the coedge's direction: negated for a coedge against its edge.
  Gk_Domain getDomain() const;
  // The coedge's own parameter-space curve over a kernel copy that the handle owns; empty when it has none.
  ZORQCurve2DHandle GetPCurve() const;

 protected:
  Ps_CoedgeTag() = default;
  ~Ps_CoedgeTag() = default;
};
