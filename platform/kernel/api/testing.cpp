/*
 * Builds blend surfaces and intersection curves from the tags of existing entities, each inside a
 * change call. Both functions take one path: resolve the tags to geometry, let the geometry class
 * make the result, refuse a null one, and store it as an entity together with tags it was built
 * from. The output is written last, so a refused call leaves it untouched.
 */
#include "api/testing.h"

#include "api/geometry_entities.h"
#include "geometry/derived_curves.h"
#include "geometry/procedural_surfaces.h"

namespace kernel::testing {

ZORQMILResult createBlendSurface(ZORQMILTag firstSupport, ZORQMILTag secondSupport, ZORQMILTag spine, double radius,
                                 ZORQMILTag* blend) {
  return change("kernel::testing::createBlendSurface", [&](Session& s) {
    needPointer(blend);
    const auto made = BlendSurface::make(needSurface(s.store, firstSupport), needSurface(s.store, secondSupport),
                                         needCurve(s.store, spine), radius);
    if (!made) refuse(ZORQMIL_ERR_BAD_VALUE);
    *blend = createSurfaceEntity(s.store, made, {firstSupport, secondSupport, spine});
  });
}

ZORQMILResult createIntersectionCurve(ZORQMILTag first, ZORQMILTag second, ZORQMILTag chart, ZORQMILTag* curve) {
  return change("kernel::testing::createIntersectionCurve", [&](Session& s) {
    needPointer(curve);
    const auto spline = std::dynamic_pointer_cast<const BSplineCurve>(needCurve(s.store, chart));
    // The cast gives null for a curve that is not a B-spline, so that test must precede isPlanar.
    if (!spline || spline->isPlanar()) refuse(ZORQMIL_ERR_WRONG_CLASS);
    const auto made = IntersectionCurve::make(needSurface(s.store, first), needSurface(s.store, second), spline);
    if (!made) refuse(ZORQMIL_ERR_BAD_VALUE);
    *curve = createCurveEntity(s.store, made, {first, second});
  });
}

}  // namespace kernel::testing
