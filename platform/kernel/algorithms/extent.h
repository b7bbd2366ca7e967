// How far entities reach along a direction (the support function max d·p), from which tight
// boxes follow in any frame: a placed part's box is its extent along the transposed axes. Faces
// reach as far as their boundary or an interior point where the surface's normal is along the
// direction; the bulge of a curved face counts, the untrimmed surface does not.
#pragma once

#include <functional>

#include "algorithms/face_boundary.h"

namespace kernel {

// max d·C(t) over the interval.
double curveExtent(const Curve& curve, const Interval& interval, const Vec3& d);
// max d·p over the trimmed face; contains tells whether (u, v) lies in it.
double faceExtent(const FaceBoundary& face, const Store& store, const Vec3& d);

// The extent of any topological entity (body, region, shell, face, loop, coedge, edge, vertex)
// along d; faces' boundaries come from the cache. Fails for an entity without geometry.
class ExtentFinder {
 public:
  using Boundaries = std::function<Result<FaceBoundaryRef>(Face)>;
  ExtentFinder(const Store& store, Boundaries boundaries) : store_(store), boundaries_(std::move(boundaries)) {}
  Result<double> of(int entity, const Vec3& d) const;

 private:
  Result<double> face(Face f, const Vec3& d) const;
  Result<double> edge(Edge e, const Vec3& d) const;
  Result<double> vertex(Vertex v, const Vec3& d) const;
  Result<double> body(Body b, const Vec3& d) const;
  Result<double> shell(Shell s, const Vec3& d) const;
  const Store& store_;
  Boundaries boundaries_;
};

}  // namespace kernel
