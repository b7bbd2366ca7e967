/*
 * Brings both surfaces to B-splines over their spans, intersects those at a tenth of the
 * tolerance, and turns each chart before a curve is made from it on the original surfaces. A
 * surface that cannot be converted, or a chart that cannot be turned or made into a curve, drops
 * out without an error, so an empty result does not prove that the surfaces stay apart.
 */
#include "geometry/surface_intersection.h"

#include "geometry/bspline_surface.h"

namespace kernel {

namespace {

std::shared_ptr<const BSplineSurface> asBSpline(const Surface& s, const Span& span, double tolerance) {
  const BSplineSurfaceFit exact = s.toBSpline(span, 0);
  if (exact.surface) return exact.surface;
  // Tightest fit first: a tolerance of 1e-7 starts at 1e-10, then tries 1e-9, and never goes above
  // 1e-8.
  for (double t = 1e-3 * tolerance; t <= 0.1 * tolerance; t *= 10)
    if (auto fit = s.toBSpline(span, t).surface) return fit;
  return nullptr;
}

// The chart turned, where needed, to run along n1 × n2 at its middle.
std::shared_ptr<const BSplineCurve> alongNormals(const std::shared_ptr<const BSplineCurve>& chart, const Surface& a,
                                                 const Surface& b) {
  const double t = chart->range().interval.mid();
  const auto d = chart->derivatives(t, 1);
  const SurfacePoint pa = a.nearest(d[0]), pb = b.nearest(d[0]);
  const Vec3 along = cross(a.normal(pa.uv.u, pa.uv.v), b.normal(pb.uv.u, pb.uv.v));
  // One sample decides for the whole chart; where the normals are parallel the product is zero and
  // the chart keeps its direction.
  if (dot(along, d[1]) >= 0) return chart;
  return std::dynamic_pointer_cast<const BSplineCurve>(chart->reversed());
}

}  // namespace

std::vector<std::shared_ptr<const IntersectionCurve>> intersectSurfaces(const SurfaceRef& first, const Span& onFirst,
                                                                        const SurfaceRef& second, const Span& onSecond,
                                                                        double tolerance) {
  std::vector<std::shared_ptr<const IntersectionCurve>> out;
  if (!first || !second) return out;
  const auto a = asBSpline(*first, onFirst, tolerance), b = asBSpline(*second, onSecond, tolerance);
  if (!a || !b) return out;
  for (const auto& chart : intersectBSplineSurfaces(*a, *b, 0.1 * tolerance)) {
    const auto turned = alongNormals(chart, *first, *second);
    if (!turned) continue;
    if (auto curve = IntersectionCurve::make(first, second, turned, tolerance)) out.push_back(curve);
  }
  return out;
}

}  // namespace kernel
