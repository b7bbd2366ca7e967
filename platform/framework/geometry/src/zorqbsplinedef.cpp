/*
 * Changes the parameter range of B-spline definitions through their knots and evaluates them by
 * way of the plain spline routines. Whenever the knots are mirrored the points are reversed too,
 * since otherwise the curve would change shape.
 */
#include "zorqbsplinedef.h"

#include "gk_linmap.h"
#include "splineconvert.h"
#include "zorqbsplinemergeutil2d.h"

using namespace zorq_geometry;

void ZORQBSplineDef::apply(const Gk_LinMap& map) {
  knots_.apply(map.factor(), map.offset());
  if (map.factor() < 0.0) reversePoints();
}

void ZORQBSplineDef::reparametrize(const Gk_Domain& target) {
  Gk_Domain current = domain();
  // A range of zero length cannot be scaled and is left alone.
  if (current.length() == 0.0) return;
  double factor = target.length() / current.length();
  // Moving [0, 2] to [10, 14] gives factor 2 and offset 10.
  knots_.apply(factor, target.low() - factor * current.low());
}

void ZORQBSplineDef::reverse() {
  Gk_Domain range = domain();
  knots_.apply(-1.0, range.low() + range.high());
  reversePoints();
}

void ZORQBSplineDef::dump(ZORQStreamFormatter&) const {}

namespace {

// Compares exactly with the first weight; an empty polygon gives false.
template <typename Polygon>
bool anyWeightDiffers(const Polygon& points) {
  for (const auto& p : points)
    if (p.GetWeight() != points[0].GetWeight()) return true;
  return false;
}

}  // namespace

bool ZORQBSplineDef3D::isRational() const { return anyWeightDiffers(controlPolygon()); }
bool ZORQBSplineDef2D::isRational() const { return anyWeightDiffers(controlPolygon()); }

ZORQPoint3D ZORQBSplineDef3D::eval(double t) const {
  Spline c = toSpline(*this);
  if (!c.isValid()) return ZORQPoint3D();
  // The qualifier is needed because the member eval() hides the free function.
  return toPoint3D(zorq_geometry::eval(c, t));
}

ZORQPoint2D ZORQBSplineDef2D::eval(double t) const {
  Spline c = toSpline(*this);
  if (!c.isValid()) return ZORQPoint2D();
  return toPoint2D(zorq_geometry::eval(c, t));
}

ZORQBSpline2D ZORQBSpline2D::subset(const Gk_Domain& range) const {
  return ZORQBSplineSplitUtilWeight2D(*this).subset(range);
}

ZORQBSpline2D ZORQBSpline2D::reversed() const {
  ZORQBSpline2D r(*this);
  r.reverse();
  return r;
}
