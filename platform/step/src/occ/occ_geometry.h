// Conversion between the plain curves and surfaces and Open CASCADE's, both ways. Lines, conics and B-splines keep
// their parameters; other curves become B-splines with the same parameters over the range asked for.
#pragma once

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include "occ/geometry.h"

namespace step {

inline Vec3 vec3(const gp_XYZ& p) { return {p.X(), p.Y(), p.Z()}; }
inline gp_Pnt point(const Vec3& v) { return {v.x, v.y, v.z}; }
inline gp_Vec vector(const Vec3& v) { return {v.x, v.y, v.z}; }

// The range asked for must lie within the curve's, and may be needed only by curves that are approximated.
Curve curveOf(const Handle(Geom_Curve) & curve, double first, double last);
ParameterCurve parameterCurveOf(const Handle(Geom2d_Curve) & curve, double first, double last);

// The surface of a face whose parameters span [u0, u1] × [v0, v1].
Surface surfaceOf(const Handle(Geom_Surface) & surface, double u0, double u1, double v0, double v1);

Handle(Geom_Curve) geomCurve(const Curve& curve);
Handle(Geom2d_Curve) geomParameterCurve(const ParameterCurve& curve);
Handle(Geom_Surface) geomSurface(const Surface& surface);

// Whether the natural normal of geomSurface(surface) points against the surface's own natural normal.
bool geomNormalOpposes(const Surface& surface);

// Whether the reported surface's natural normal points against the source's, tried at the source's (u, v).
bool reportedNormalOpposes(const Handle(Geom_Surface) & source, const Surface& reported, double u, double v);

// The curve t ↦ c(-t): knots negated and reversed, points reversed.
template <typename Point>
Spline<Point> negated(Spline<Point> spline);

}  // namespace step
