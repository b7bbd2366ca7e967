// Where a curve on a face's surface lies in the face: the stretches of it inside the face and
// the points where it crosses, touches or runs along the boundary, in the curve's order.
//
// The curve is followed in samples, each placed on the surface and classified by the face's
// containment; a change between inside and outside is narrowed by bisection to a point on the
// boundary. A stretch inside begins and ends at the boundary, or at the curve's own ends when
// they lie strictly inside (a loopless face holds the whole curve).
#pragma once

#include <jmil/types.h>

#include <vector>

#include "algorithms/face_boundary.h"

namespace kernel {

struct CurveHit {
  double t = 0;  // on the curve
  Vec3 point;
  UV uv;
  ZORQMILFaceIntrsctTypeEnm kind = ZORQMIL_FACEHIT_TOUCH;
};

// A stretch of the curve inside the face; an end at the boundary is a hit, else it is free.
struct InsideStretch {
  Interval interval;
  bool startsOnBoundary = false, endsOnBoundary = false;
};

struct CurveOnFace {
  std::vector<CurveHit> hits;
  std::vector<InsideStretch> inside;
  std::vector<UV> samples;  // the curve's image in (u, v), unwrapped to run continuously
  bool offSurface = false;  // some part of the curve is not on the surface
};

// The copy of uv over the periods that lies in the face's span, from its low end on: a point a
// rounding below the span's start is at the start, not a period away at its end.
UV placeInSpan(const FaceBoundary& face, UV uv);

// Where a curve meets the edges of a face's loops, in the curve's parameters: the points where it
// crosses or touches one, and the stretches along which it runs with one.
struct EdgeContacts {
  std::vector<double> points;
  std::vector<Interval> overlaps;
};

// The curve over the interval against the face. Parts farther from the surface than the
// face's tolerance count as outside, and set offSurface. The contacts (edgeContacts) are sampled
// at and closely beside, so that small loops are not stepped over. Where the curve only touches
// the boundary (tangent to it, or through a vertex) it meets it at one point: the stretches on
// either side end there, and a curve that stays outside touches there once.
CurveOnFace clipCurveToFace(const FaceBoundary& face, const Curve& curve, const Interval& interval,
                            const EdgeContacts& contacts = {});

// Where the curve over the interval meets the edges of the face's loops.
EdgeContacts edgeContacts(const Store& store, const Face& face, const Curve& curve, const Interval& interval);

}  // namespace kernel
