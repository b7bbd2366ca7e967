// A kernel edge.
#pragma once

#include "gk_domain.h"
#include "topology/ps_entitytag.h"
#include "zorqgeometryhandles.h"

class Ps_CoedgeTag;
class Ps_VertexTag;

class Ps_EdgeTag : public Ps_EntityTag {
 public:
  // A wire edge bounds no face.
  bool isWire() const;
  // The vertices at the start and the end of the edge in its own direction; both null for a ring edge,
  // the same vertex for a closed one.
  Ps_VertexTag* getStartVertex() const;
  Ps_VertexTag* getEndVertex() const;
  // The coedges of the edge in kernel order; none for a wire edge.
  int getNumberOfCoedges() const;
  Ps_CoedgeTag* getCoedgeAt(int index) const;
  ZORQDynamicArray<Ps_CoedgeTag*> getCoedges() const;
  // Whether the edge runs with its curve; true for an edge without a curve of its own.
  bool isForward() const;
  // The edge's interval in its own direction: the curve's interval, negated for an edge against its curve.
  Gk_Domain getDomain() const;
  // The edge's own curve over its interval in the curve's parameters; empty for an edge without one.
  ZORQCurve3DHandle GetCurve() const;

 protected:
  Ps_EdgeTag() = default;
  ~Ps_EdgeTag() = default;
};
