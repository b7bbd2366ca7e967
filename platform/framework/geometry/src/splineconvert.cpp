/*
 * Copies B-spline definitions to and from plain splines, pole by pole and with the full knot
 * vector. Coordinates pass through unscaled in both directions, already multiplied by their
 * weight.
 */
#include "splineconvert.h"

namespace zorq_geometry {

namespace {

// Fills in degree and knots only; the spline is not valid until the caller adds the poles.
template <typename Def>
Spline knotsOf(const Def& def) {
  Spline c;
  c.degree = def.degree();
  c.knots = def.knots().fullKnots();
  return c;
}

Gk_Partition partitionOf(const Spline& c, double tolerance) {
  Gk_Partition knots(c.degree, tolerance);
  knots.setFullKnots(c.knots);
  return knots;
}

}  // namespace

Spline toSpline(const ZORQBSplineDef3D& def) {
  Spline c = knotsOf(def);
  for (const ZORQWeightPoint3D& p : def.controlPolygon()) c.poles.push_back({p[0], p[1], p[2], p.GetWeight()});
  return c;
}

Spline toSpline(const ZORQBSplineDef2D& def) {
  Spline c = knotsOf(def);
  for (const ZORQWeightPoint2D& p : def.controlPolygon()) c.poles.push_back({p[0], p[1], 0.0, p.GetWeight()});
  return c;
}

// A plain spline carries neither periodicity nor a tolerance, so the caller must supply both or
// they are lost in a round trip.
ZORQBSplineDef3D toDef3D(const Spline& c, bool periodic, double tolerance) {
  ZORQPolygonWeight3D points;
  for (const Pole& p : c.poles) points.add(ZORQWeightPoint3D(ZORQPoint3D(p[0], p[1], p[2]), p[3], false));
  return ZORQBSplineDef3D(partitionOf(c, tolerance), points, periodic);
}

// Drops z, which the planar toSpline() sets to 0.
ZORQBSplineDef2D toDef2D(const Spline& c, bool periodic, double tolerance) {
  ZORQPolygonWeight2D points;
  for (const Pole& p : c.poles) points.add(ZORQWeightPoint2D(ZORQPoint2D(p[0], p[1]), p[3], false));
  return ZORQBSplineDef2D(partitionOf(c, tolerance), points, periodic);
}

Vec3 toVec(const ZORQPoint3D& p) { return {p[0], p[1], p[2]}; }
Vec3 toVec(const ZORQPoint2D& p) { return {p[0], p[1], 0.0}; }
ZORQPoint3D toPoint3D(const Vec3& v) { return ZORQPoint3D(v[0], v[1], v[2]); }
ZORQPoint2D toPoint2D(const Vec3& v) { return ZORQPoint2D(v[0], v[1]); }

}  // namespace zorq_geometry
