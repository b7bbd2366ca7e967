// Splitting an edge at a point on it: the step by which a curve imprinted on a face, or a
// point, gets a vertex on the face's boundary.
#pragma once

#include "geometry/parameter.h"
#include "topology/editor.h"

namespace kernel {

// Where on the edge the position lies (its curve's parameter), within the edge's reach; fails
// with BadValue off the edge or at one of its vertices, NotSupported for an edge without a curve
// or whose coedges carry curves of their own (they would need cutting too).
Result<double> etchParameter(const Store& store, const Edge& edge, const Vec3& position);

// Splits the edge at t with a new vertex on the point entity (adopted). The edge keeps the part
// before the vertex; the part beyond is `beyond`. A ring only gains the vertex, its interval then
// running once round its periodic curve from t. The part beyond carries no attributes: callers
// that split edges give the pieces their own (a wire's clubbed edges take their sources' layers).
struct Etched {
  Vertex vertex;
  Edge beyond;  // null for a ring
};
Result<Etched> etchEdge(Store& store, const Edge& edge, int point, double t);

}  // namespace kernel
