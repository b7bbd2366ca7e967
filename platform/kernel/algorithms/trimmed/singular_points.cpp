/*
 * Finds the v at which a cone or torus pinches to a point, and adds an isolated vertex there when
 * the face's span reaches it. Each tip is tested against the vertices now in the store, including
 * those added for an earlier tip, so a repeated call adds no second one.
 */
#include "algorithms/trimmed/singular_points.h"

#include <algorithm>
#include <cmath>

#include "algorithms/face_boundary.h"
#include "geometry/analytic_surfaces.h"
#include "store/geometry.h"

namespace kernel {

std::vector<double> singularHeights(const Surface& s) {
  if (const auto* cone = dynamic_cast<const Cone*>(&s)) return {cone->apexHeight()};
  if (const auto* torus = dynamic_cast<const Torus*>(&s)) {
    const double R = torus->majorRadius(), r = torus->minorRadius();
    if (std::abs(R) > r) return {};
    // The tube meets the axis where R + r cos v = 0: R = 1, r = 2 gives v = ±2π/3. With R = r both
    // values name one tip.
    const double v = std::acos(std::clamp(-R / r, -1.0, 1.0));
    return {v, -v};
  }
  return {};
}

namespace {

Vec3 positionOf(const Store& store, Vertex v) {
  const PointData* p = store.get<PointData>(v.point());
  // A vertex without point data is put so far off that it never counts as marking a tip.
  return p ? Vec3{p->position[0], p->position[1], p->position[2]} : Vec3{1e300, 1e300, 1e300};
}

bool marked(const Store& store, Face face, const Vec3& tip) {
  for (Loop l : face.loops()) {
    if (Vertex v = l.isolatedVertex())
      if (distance(positionOf(store, v), tip) <= v.tolerance().value_or(0) + store.settings.precision) return true;
    for (Coedge c : l.coedges())
      for (Vertex v : {c.start(), c.end()})
        if (v && distance(positionOf(store, v), tip) <= v.tolerance().value_or(0) + store.settings.precision)
          return true;
  }
  return false;
}

}  // namespace

int markSingularPoints(Store& store, Face face, const FaceBoundary& boundary) {
  if (!boundary.surface) return 0;
  int added = 0;
  for (double v : singularHeights(*boundary.surface)) {
    // The slack, 3e-9 at v = 2, keeps a tip that rounding puts just outside the span.
    if (!boundary.span.v.contains(v, 1e-9 * (1 + std::abs(v)))) continue;
    // Any u gives the same tip, so the middle serves.
    const Vec3 tip = boundary.surface->point(boundary.span.u.mid(), v);
    if (marked(store, face, tip)) continue;
    TopologyEditor edit(store);
    Vertex vertex = edit.addVertex(face.body());
    if (edit.attachPoint(vertex, createPoint(store, {tip.x, tip.y, tip.z})) != Error::None) return added;
    if (!edit.addIsolatedLoop(face, vertex)) return added;
    ++added;
  }
  return added;
}

}  // namespace kernel
