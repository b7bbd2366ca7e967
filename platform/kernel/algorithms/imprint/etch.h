// Splitting an edge at a point on it: the step by which a curve imprinted on a face, or a
// point, gets a vertex on the face's boundary.
#pragma once

#include <optional>

#include "geometry/curve.h"
#include "geometry/parameter.h"
#include "topology/editor.h"

namespace kernel {

// The curve that places points on an edge: its own over its interval, or, for a tolerant edge
// without one, its first coedge's curve on the surface over the coedge's interval. along: the
// curve runs the edge's way.
struct EdgeCurve {
  CurveRef curve;
  Interval interval;
  bool along = true;
};
std::optional<EdgeCurve> placingCurve(const Store& store, const Edge& edge);

// Where on the edge the position lies (its placing curve's parameter), within the edge's reach;
// fails with BadValue off the edge or at one of its vertices, NotSupported for an edge without
// any curve, or for a ring whose closed curves that are not periodic start at different places.
Result<double> etchParameter(const Store& store, const Edge& edge, const Vec3& position);

// Splits the edge at t (of its placing curve) with a new vertex on the point entity (adopted). The
// edge keeps the part before the vertex; the part beyond is `beyond`; the coedges' own curves are
// cut at the vertex too. A ring only gains the vertex, its interval then running once round its
// periodic curve from t. The part beyond carries no attributes: callers that split edges give the
// pieces their own (a wire's clubbed edges take their sources' layers). A ring whose curves are
// closed but not periodic, etched away from where they start, first gains a vertex there; then
// the vertex at t splits it, and `beyond` is the part from t on.
struct Etched {
  Vertex vertex;
  Edge beyond;  // null for a ring
};
Result<Etched> etchEdge(Store& store, const Edge& edge, int point, double t);

}  // namespace kernel
