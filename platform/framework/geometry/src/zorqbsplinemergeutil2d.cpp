/*
 * Cuts and joins 2D B-splines by converting the stored definitions to Spline, working there and
 * converting back. A cut is clipped to the curve's own range, and a merge brings both curves to
 * clamped ends, matching direction and equal degree before joining them. When one operand is not a
 * valid spline, the merge returns the other.
 */
#include "zorqbsplinemergeutil2d.h"

#include <algorithm>

#include "splineconvert.h"

using namespace zorq_geometry;

namespace {

double knotTolerance(const ZORQBSplineDef2D& c) {
  return c.knots().tolerance() > 0.0 ? c.knots().tolerance() : Gk_Def::FuzzKnot;
}

}  // namespace

ZORQBSpline2D ZORQBSplineSplitUtilWeight2D::subset(const Gk_Domain& domain) const {
  Spline c = toSpline(curve_);
  if (!c.isValid()) return ZORQBSpline2D(curve_);
  double tol = knotTolerance(curve_);
  double low = std::max(domain.low(), c.first());
  double high = std::min(domain.high(), c.last());
  // Written as a negation so that NaN bounds also take this exit, which hands back the whole
  // curve.
  if (!(high > low)) return ZORQBSpline2D(curve_);
  return ZORQBSpline2D(toDef2D(zorq_geometry::subset(c, low, high, tol), false, tol));
}

ZORQBSpline2D ZORQBSplineMergeUtil2D::merge(bool reorient, double tolerance) const {
  Spline a = toSpline(first_);
  Spline b = toSpline(second_);
  if (!b.isValid()) return ZORQBSpline2D(first_);
  if (!a.isValid()) return ZORQBSpline2D(second_);
  double tol = knotTolerance(first_);
  clampEnds(a, tol);
  clampEnds(b, tol);
  if (reorient) {
    // Of the four ways the ends can meet, take the nearest.
    Vec3 a0 = cartesian(a.poles.front()), a1 = cartesian(a.poles.back());
    Vec3 b0 = cartesian(b.poles.front()), b1 = cartesian(b.poles.back());
    double gaps[4] = {norm(a1 - b0), norm(a1 - b1), norm(a0 - b0), norm(a0 - b1)};
    // Ties go to the lowest index, so index 0, which needs no reversal, wins; 1 reverses b, 2
    // reverses a and 3 both.
    int best = static_cast<int>(std::min_element(gaps, gaps + 4) - gaps);
    if (best >= 2) a = reversed(a);
    if (best == 1 || best == 3) b = reversed(b);
  }
  if (norm(cartesian(a.poles.back()) - cartesian(b.poles.front())) > tolerance) return ZORQBSpline2D();
  int degree = std::max(a.degree, b.degree);
  a = elevated(a, degree - a.degree, tol);
  b = elevated(b, degree - b.degree, tol);
  return ZORQBSpline2D(toDef2D(joined(a, b), false, tol));
}
