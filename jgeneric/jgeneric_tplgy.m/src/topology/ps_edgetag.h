// A kernel edge: its vertices and coedges, its curve over the interval it uses, and the widening of its
// tolerance to the gap between that curve and its faces.
#pragma once

#include "gk_domain.h"
#include "topology/ps_entitytag.h"
#include "zorqgeometryhandles.h"
#include "zorqpoint.h"

class Ps_CoedgeTag;
class Ps_CurveTag;
class Ps_VertexTag;
class ZORQStreamFormatter;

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
  Ps_CoedgeTag* getCoedge() const;
  // Whether the edge runs with its curve; true when the kernel reports nothing.
  bool isForward() const;
  // The edge's geometry. Under the option JGeneric_EdgeResetPrecision a tolerant edge with two vertices
  // is first made exact, as a rollback-protected step, so these may change the edge in the kernel.
  Ps_CurveTag* getCurve() const;
  // The edge's interval in its own direction: the curve's interval, negated for an edge against its curve.
  Gk_Domain getDomain() const;
  // The curve over the edge's interval in the curve's parameters: wrappedCurve runs with the edge,
  // GetCurve with the curve (the exporter asks for the sense apart). Empty for an edge without a curve.
  ZORQCurve3DHandle wrappedCurve() const;
  ZORQCurve3DHandle GetCurve() const;
  // The distance from the point to the edge's own curve; 0.0 for an edge without one.
  double getDistance(const ZORQPoint3D& point) const;
  // Widens the edge's tolerance to the largest gap between its curve and its first two faces, within a
  // hundredth of its length. True when no widening was needed or one was accepted.
  bool setTolerance();
  bool dump(ZORQStreamFormatter&) const { return false; }

 protected:
  Ps_EdgeTag() = default;
  ~Ps_EdgeTag() = default;
};
