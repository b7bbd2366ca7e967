/*
 * Converts curves and surfaces between Open CASCADE's Geom classes and plain values, both ways.
 * Reading unwraps trimmed geometry, keeps the analytic kinds it knows and turns the rest into
 * clamped B-splines, using the given parameter range where a conversion needs bounds. Building
 * reverses this, including the sign changes made to axes, cone angles and offset distances, so a
 * convention changed on one side has to change on the other. Two predicates track where a
 * surface's normal differs from the natural normal of its reported kind; offsets depend on them
 * for the sign of their distance.
 */
#include "occ/occ_geometry.h"

#include <Geom2dConvert.hxx>
#include <Geom2dConvert_ApproxCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace step {
namespace {

// A distance in model units for curves and surfaces in space; parameter curves are fitted to a
// hundredth of it.
constexpr double approximationTolerance = 1e-7;

// gp_Dir scales its input to unit length, so a zero vector has no direction and must not reach
// this.
gp_Dir direction(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 vec3(const gp_Dir& d) { return {d.X(), d.Y(), d.Z()}; }
Vec3 vec3(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
Vec2 vec2(const gp_Pnt2d& p) { return {p.X(), p.Y()}; }
Vec3 negative(const Vec3& v) { return {-v.x, -v.y, -v.z}; }

// The frame's z as its x × y, which is what the natural normals of elementary surfaces follow.
Vec3 rightHandedZ(const gp_Ax3& frame) { return vec3(frame.XDirection().Crossed(frame.YDirection())); }

// gp_Ax3 takes z as the main direction, makes x perpendicular to it and derives y as z × x. Frames
// built here are therefore right-handed, whatever the source's was.
gp_Ax3 frame(const Vec3& origin, const Vec3& z, const Vec3& x) { return {point(origin), direction(z), direction(x)}; }

std::vector<double> values(const TColStd_Array1OfReal& array) { return {array.begin(), array.end()}; }
std::vector<int> values(const TColStd_Array1OfInteger& array) { return {array.begin(), array.end()}; }

// Open CASCADE arrays built here start at 1 and vectors at 0, hence the shift by one.
TColStd_Array1OfReal realArray(const std::vector<double>& values) {
  TColStd_Array1OfReal array(1, static_cast<int>(values.size()));
  for (int i = 0; i < array.Length(); ++i) array(i + 1) = values[i];
  return array;
}

TColStd_Array1OfInteger intArray(const std::vector<int>& values) {
  TColStd_Array1OfInteger array(1, static_cast<int>(values.size()));
  for (int i = 0; i < array.Length(); ++i) array(i + 1) = values[i];
  return array;
}

// Periodic splines are handed out clamped, their origin moved to where the range starts.
template <typename Spline>
Handle(Spline) clampedCopy(const Handle(Spline) & spline, double first) {
  // Geometry is shared through handles, so the calls below, which change a spline in place, work
  // on a copy.
  Handle(Spline) copy = Handle(Spline)::DownCast(spline->Copy());
  if (copy->IsPeriodic()) {
    // Has to happen while the spline is still periodic. With period 1 and a range of 0.75 to 1.25,
    // unrolling from 0 would end at 1 and miss the last part; from 0.75 it reaches 1.75. Only the
    // 3D class takes an origin by parameter value, so a 2D spline is unrolled from the origin it
    // has.
    if constexpr (std::is_same_v<Spline, Geom_BSplineCurve>) copy->SetOrigin(first, Precision::PConfusion());
    copy->SetNotPeriodic();
  }
  return copy;
}

SplineCurve splineOf(const Handle(Geom_BSplineCurve) & bspline) {
  SplineCurve spline;
  spline.degree = bspline->Degree();
  for (const gp_Pnt& p : bspline->Poles()) spline.points.push_back(vec3(p));
  // Weights() gives a null pointer for a polynomial spline, so it is followed only for a rational
  // one. Empty weights are also how the building side recognises a polynomial.
  if (bspline->IsRational()) spline.weights = values(*bspline->Weights());
  spline.knots = values(bspline->Knots());
  spline.multiplicities = values(bspline->Multiplicities());
  return spline;
}

ParameterCurve splineOf(const Handle(Geom2d_BSplineCurve) & bspline) {
  ParameterCurve spline;
  spline.degree = bspline->Degree();
  for (const gp_Pnt2d& p : bspline->Poles()) spline.points.push_back(vec2(p));
  if (bspline->IsRational()) spline.weights = values(*bspline->Weights());
  spline.knots = values(bspline->Knots());
  spline.multiplicities = values(bspline->Multiplicities());
  return spline;
}

Handle(Geom_BSplineCurve) approximated(const Handle(Geom_Curve) & curve, double first, double last) {
  // Fits a C2 spline of degree 9 at most, in up to 200 spans, over the range alone. Direct
  // conversion steps in only when the fit yields no curve.
  GeomConvert_ApproxCurve approximation(new Geom_TrimmedCurve(curve, first, last), approximationTolerance, GeomAbs_C2,
                                        200, 9);
  return approximation.HasResult() ? approximation.Curve()
                                   : GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
}

Handle(Geom_BSplineCurve) asBSpline(const Handle(Geom_Curve) & curve, double first, double last) {
  // A B-spline or Bezier is kept whole rather than cut to the range, so the result may extend past
  // the edge. Only the later branches trim.
  if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(curve)) return clampedCopy(bspline, first);
  if (auto bezier = Handle(Geom_BezierCurve)::DownCast(curve)) return GeomConvert::CurveToBSplineCurve(bezier);
  // A parabola's B-spline is polynomial in the same parameter; anything else is approximated so that it keeps it.
  if (Handle(Geom_Parabola)::DownCast(curve))
    return GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
  return approximated(curve, first, last);
}

Curve conicOf(CurveKind kind, const gp_Ax2& position, double radius, double minorRadius) {
  // The y direction need not be stored: a gp_Ax2 is right-handed, so it is direction × xAxis.
  Curve conic{.kind = kind,
              .origin = vec3(position.Location()),
              .direction = vec3(position.Direction()),
              .xAxis = vec3(position.XDirection()),
              .radius = radius,
              .minorRadius = minorRadius};
  return conic;
}

SplineSurface splineOf(const Handle(Geom_BSplineSurface) & bspline) {
  SplineSurface spline;
  spline.uDegree = bspline->UDegree();
  spline.vDegree = bspline->VDegree();
  spline.uCount = bspline->NbUPoles();
  spline.vCount = bspline->NbVPoles();
  // Poles count from 1 and v runs fastest: with vCount 3, pole (2, 1) lands at index 3.
  // geomSplineSurface reads the net back in the same order.
  for (int i = 1; i <= spline.uCount; ++i)
    for (int j = 1; j <= spline.vCount; ++j) {
      spline.points.push_back(vec3(bspline->Pole(i, j)));
      // Being rational in one direction is enough to need weights, so they are either complete or
      // empty.
      if (bspline->IsURational() || bspline->IsVRational()) spline.weights.push_back(bspline->Weight(i, j));
    }
  spline.uKnots = values(bspline->UKnots());
  spline.vKnots = values(bspline->VKnots());
  spline.uMultiplicities = values(bspline->UMultiplicities());
  spline.vMultiplicities = values(bspline->VMultiplicities());
  return spline;
}

Handle(Geom_BSplineSurface) clampedSurface(const Handle(Geom_BSplineSurface) & bspline) {
  Handle(Geom_BSplineSurface) copy = Handle(Geom_BSplineSurface)::DownCast(bspline->Copy());
  // Each direction is unrolled on its own; a net periodic only in u keeps its v knots.
  if (copy->IsUPeriodic()) copy->SetUNotPeriodic();
  if (copy->IsVPeriodic()) copy->SetVNotPeriodic();
  return copy;
}

Surface splineSurfaceOf(const Handle(Geom_BSplineSurface) & bspline) {
  return {.kind = SurfaceKind::Spline, .spline = splineOf(clampedSurface(bspline))};
}

Surface approximatedSurface(const Handle(Geom_Surface) & surface, double u0, double u1, double v0, double v1) {
  // The basis may be unbounded, and a fit needs a finite patch. The resulting spline therefore
  // stands for the surface only within the given range.
  Handle(Geom_Surface) bounded = new Geom_RectangularTrimmedSurface(surface, u0, u1, v0, v1);
  GeomConvert_ApproxSurface approximation(bounded, approximationTolerance, GeomAbs_C1, GeomAbs_C1, 9, 9, 100, 0);
  if (approximation.HasResult()) return splineSurfaceOf(approximation.Surface());
  return splineSurfaceOf(GeomConvert::SurfaceToBSplineSurface(bounded));
}

Surface coneOf(const Handle(Geom_ConicalSurface) & cone) {
  const gp_Ax3& position = cone->Position();
  // The radius grows along z for a positive angle; the axis is reported towards where it shrinks.
  const Vec3 z = vec3(position.Direction());
  // An angle of 0.3 gives axis -z and 0.3; an angle of -0.3 gives axis z and 0.3. geomSurface
  // turns the axis round again and uses the positive angle, which yields the same cone in both
  // cases.
  return {.kind = SurfaceKind::Cone,
          .origin = vec3(position.Location()),
          .axis = cone->SemiAngle() > 0 ? negative(z) : z,
          .xAxis = vec3(position.XDirection()),
          .radius = cone->RefRadius(),
          .semiAngle = std::abs(cone->SemiAngle())};
}

Surface offsetOf(const Handle(Geom_OffsetSurface) & offset, double u0, double u1, double v0, double v1) {
  const Handle(Geom_Surface) basis = offset->BasisSurface();
  // The basis goes through the full conversion, so it may itself be an offset, or come back as a
  // fitted spline.
  auto base = std::make_shared<Surface>(surfaceOf(basis, u0, u1, v0, v1));
  // The distance runs along the reported base's normal.
  const bool opposed = reportedNormalOpposes(basis, *base, (u0 + u1) / 2, (v0 + v1) / 2);
  // One sample in the middle of the range decides the sign. Over a spun basis the normals oppose,
  // so an offset of 2 is reported as -2, and geomSurface negates it back to 2.
  return {.kind = SurfaceKind::Offset, .base = base, .distance = opposed ? -offset->Offset() : offset->Offset()};
}

gp_Vec naturalNormal(const Handle(Geom_Surface) & surface, double u, double v) {
  GeomLProp_SLProps properties(surface, u, v, 1, Precision::Confusion());
  // A zero vector stands for an undefined normal. A defined one has unit length, so callers can
  // tell them apart by the square magnitude.
  if (!properties.IsNormalDefined()) return {};
  return properties.Normal();
}

// Near a pole or an apex the normal is undefined; try a point a little inside the face instead.
gp_Vec sourceNormal(const Handle(Geom_Surface) & source, double& u, double& v) {
  // The unshifted point comes first. On success u and v take the shift along, so that the caller
  // compares normals at the very point where this one was found. If all four attempts fail they
  // stay unchanged and the result is zero.
  for (double shift : {0.0, 1e-3, -1e-3, 1e-1}) {
    const gp_Vec normal = naturalNormal(source, u + shift, v + shift);
    if (normal.SquareMagnitude() > 0) {
      u += shift;
      v += shift;
      return normal;
    }
  }
  return {};
}

}  // namespace

// Replaces t by -t: the result at -t is the point the given spline has at t. Knots must stay
// increasing, so they are reversed as well as negated: 0, 1, 3 becomes -3, -1, 0. Multiplicities
// turn with their knots and weights with their points.
template <typename Point>
Spline<Point> negated(Spline<Point> spline) {
  std::reverse(spline.points.begin(), spline.points.end());
  std::reverse(spline.weights.begin(), spline.weights.end());
  std::reverse(spline.knots.begin(), spline.knots.end());
  for (double& knot : spline.knots) knot = -knot;
  std::reverse(spline.multiplicities.begin(), spline.multiplicities.end());
  return spline;
}
// The template's body is in this source file, so other files can link only against the point types
// instantiated here.
template SplineCurve negated(SplineCurve);
template ParameterCurve negated(ParameterCurve);

Curve curveOf(const Handle(Geom_Curve) & curve, double first, double last) {
  // A trimmed curve shares its basis's parameter, so the wrapper can be dropped while the caller's
  // range still holds.
  if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) return curveOf(trimmed->BasisCurve(), first, last);
  // Lines, circles and ellipses are handed out without limits and ignore the range; it matters
  // only to the spline branch.
  if (auto line = Handle(Geom_Line)::DownCast(curve))
    return {.kind = CurveKind::Line,
            .origin = vec3(line->Position().Location()),
            .direction = vec3(line->Position().Direction())};
  if (auto circle = Handle(Geom_Circle)::DownCast(curve))
    return conicOf(CurveKind::Circle, circle->Position(), circle->Radius(), circle->Radius());
  if (auto ellipse = Handle(Geom_Ellipse)::DownCast(curve))
    return conicOf(CurveKind::Ellipse, ellipse->Position(), ellipse->MajorRadius(), ellipse->MinorRadius());
  return {.kind = CurveKind::Spline, .spline = splineOf(asBSpline(curve, first, last))};
}

ParameterCurve parameterCurveOf(const Handle(Geom2d_Curve) & curve, double first, double last) {
  if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
    return parameterCurveOf(trimmed->BasisCurve(), first, last);
  // The result is a spline whatever the source kind, which is why geomParameterCurve has no other
  // case to build.
  if (auto bspline = Handle(Geom2d_BSplineCurve)::DownCast(curve)) return splineOf(clampedCopy(bspline, first));
  if (auto bezier = Handle(Geom2d_BezierCurve)::DownCast(curve))
    return splineOf(Geom2dConvert::CurveToBSplineCurve(bezier));
  // Lines and conics in the parameter plane: exact where the parameter is kept, else approximated.
  Handle(Geom2d_Curve) bounded = new Geom2d_TrimmedCurve(curve, first, last);
  // A trimmed line converts exactly to a spline of degree 1 that keeps its parameter.
  if (curve->DynamicType() == STANDARD_TYPE(Geom2d_Line)) return splineOf(Geom2dConvert::CurveToBSplineCurve(bounded));
  // The tolerance here is 1e-9, in the surface's parameters. Where a parameter is an angle, the
  // error in space grows with the radius: at radius 100, 1e-9 radians is 1e-7.
  Geom2dConvert_ApproxCurve approximation(bounded, approximationTolerance * 1e-2, GeomAbs_C2, 200, 9);
  return splineOf(approximation.HasResult() ? approximation.Curve() : Geom2dConvert::CurveToBSplineCurve(bounded));
}

Surface surfaceOf(const Handle(Geom_Surface) & surface, double u0, double u1, double v0, double v1) {
  // Trimming leaves the parameters alone, so the basis is read over the same range.
  if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
    return surfaceOf(trimmed->BasisSurface(), u0, u1, v0, v1);
  if (auto plane = Handle(Geom_Plane)::DownCast(surface)) {
    const gp_Ax3& position = plane->Position();
    // A gp_Ax3 may be left-handed, with its main direction against x × y. The plane's normal
    // follows x × y, so the axis is taken from that product.
    return {.kind = SurfaceKind::Plane,
            .origin = vec3(position.Location()),
            .axis = rightHandedZ(position),
            .xAxis = vec3(position.XDirection())};
  }
  if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface)) {
    const gp_Ax3& position = cylinder->Position();
    // With x × y pointing up the reported axis points down, and geomSurface negates it again when
    // building. A left-handed source comes back right-handed with its normal turned round, which
    // reportedNormalOpposes detects.
    return {.kind = SurfaceKind::Cylinder,
            .origin = vec3(position.Location()),
            .axis = negative(rightHandedZ(position)),
            .xAxis = vec3(position.XDirection()),
            .radius = cylinder->Radius()};
  }
  if (auto cone = Handle(Geom_ConicalSurface)::DownCast(surface)) return coneOf(cone);
  if (auto sphere = Handle(Geom_SphericalSurface)::DownCast(surface)) {
    const gp_Ax3& position = sphere->Position();
    return {.kind = SurfaceKind::Sphere,
            .origin = vec3(position.Location()),
            .axis = rightHandedZ(position),
            .xAxis = vec3(position.XDirection()),
            .radius = sphere->Radius()};
  }
  if (auto torus = Handle(Geom_ToroidalSurface)::DownCast(surface)) {
    const gp_Ax3& position = torus->Position();
    return {.kind = SurfaceKind::Torus,
            .origin = vec3(position.Location()),
            .axis = rightHandedZ(position),
            .xAxis = vec3(position.XDirection()),
            .radius = torus->MajorRadius(),
            .minorRadius = torus->MinorRadius()};
  }
  if (auto bspline = Handle(Geom_BSplineSurface)::DownCast(surface)) return splineSurfaceOf(bspline);
  if (auto bezier = Handle(Geom_BezierSurface)::DownCast(surface))
    return splineSurfaceOf(GeomConvert::SurfaceToBSplineSurface(bezier));
  if (auto spun = Handle(Geom_SurfaceOfRevolution)::DownCast(surface)) {
    const gp_Ax1 axis = spun->Axis();
    // On a surface of revolution u is the angle and v runs along the profile, so the profile is
    // read over the v range.
    return {.kind = SurfaceKind::Spun,
            .origin = vec3(axis.Location()),
            .axis = vec3(axis.Direction()),
            .profile = std::make_shared<Curve>(curveOf(spun->BasisCurve(), v0, v1))};
  }
  // Here the profile runs along u instead, hence the u range; v is the length along the unit sweep
  // direction.
  if (auto swept = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(surface))
    return {.kind = SurfaceKind::Swept,
            .profile = std::make_shared<Curve>(curveOf(swept->BasisCurve(), u0, u1)),
            .sweep = vec3(swept->Direction())};
  if (auto offset = Handle(Geom_OffsetSurface)::DownCast(surface)) return offsetOf(offset, u0, u1, v0, v1);
  // Kinds without a branch above become a fitted spline, valid only over the range passed in.
  return approximatedSurface(surface, u0, u1, v0, v1);
}

Handle(Geom_Curve) geomCurve(const Curve& curve) {
  switch (curve.kind) {
    case CurveKind::Line: return new Geom_Line(point(curve.origin), direction(curve.direction));
    case CurveKind::Circle:
      return new Geom_Circle(gp_Ax2(point(curve.origin), direction(curve.direction), direction(curve.xAxis)),
                             curve.radius);
    case CurveKind::Ellipse:
      return new Geom_Ellipse(gp_Ax2(point(curve.origin), direction(curve.direction), direction(curve.xAxis)),
                              curve.radius, curve.minorRadius);
    case CurveKind::Spline: break;
  }
  // Only the spline kind gets here; the others have returned.
  const SplineCurve& spline = curve.spline;
  TColgp_Array1OfPnt points(1, static_cast<int>(spline.points.size()));
  for (int i = 0; i < points.Length(); ++i) points(i + 1) = point(spline.points[i]);
  // Open CASCADE requires the multiplicities to match the point count: 4 points of degree 3 need a
  // sum of 8, as in 4 + 4.
  if (spline.weights.empty())
    return new Geom_BSplineCurve(points, realArray(spline.knots), intArray(spline.multiplicities), spline.degree);
  return new Geom_BSplineCurve(points, realArray(spline.weights), realArray(spline.knots),
                               intArray(spline.multiplicities), spline.degree);
}

Handle(Geom2d_Curve) geomParameterCurve(const ParameterCurve& spline) {
  TColgp_Array1OfPnt2d points(1, static_cast<int>(spline.points.size()));
  for (int i = 0; i < points.Length(); ++i) points(i + 1) = gp_Pnt2d(spline.points[i].u, spline.points[i].v);
  if (spline.weights.empty())
    return new Geom2d_BSplineCurve(points, realArray(spline.knots), intArray(spline.multiplicities), spline.degree);
  return new Geom2d_BSplineCurve(points, realArray(spline.weights), realArray(spline.knots),
                                 intArray(spline.multiplicities), spline.degree);
}

namespace {

Handle(Geom_Surface) geomSplineSurface(const SplineSurface& spline) {
  TColgp_Array2OfPnt points(1, spline.uCount, 1, spline.vCount);
  // One constructor serves both cases: a polynomial net gets weights of 1 throughout, which leaves
  // its shape unchanged.
  TColStd_Array2OfReal weights(1, spline.uCount, 1, spline.vCount);
  for (int i = 0; i < spline.uCount; ++i)
    for (int j = 0; j < spline.vCount; ++j) {
      const std::size_t at = static_cast<std::size_t>(i * spline.vCount + j);
      points(i + 1, j + 1) = point(spline.points[at]);
      weights(i + 1, j + 1) = spline.weights.empty() ? 1.0 : spline.weights[at];
    }
  return new Geom_BSplineSurface(points, weights, realArray(spline.uKnots), realArray(spline.vKnots),
                                 intArray(spline.uMultiplicities), intArray(spline.vMultiplicities), spline.uDegree,
                                 spline.vDegree);
}

}  // namespace

Handle(Geom_Surface) geomSurface(const Surface& s) {
  switch (s.kind) {
    case SurfaceKind::Plane: return new Geom_Plane(frame(s.origin, s.axis, s.xAxis));
    case SurfaceKind::Cylinder:
      // Undoes the reversal made when the surface was reported.
      return new Geom_CylindricalSurface(frame(s.origin, negative(s.axis), s.xAxis), s.radius);
    case SurfaceKind::Cone:
      // The radius grows along the frame's z for a positive angle. An axis pointing up thus gives
      // a frame pointing down, and the cone narrows upwards as reported.
      return new Geom_ConicalSurface(frame(s.origin, negative(s.axis), s.xAxis), s.semiAngle, s.radius);
    case SurfaceKind::Sphere: return new Geom_SphericalSurface(frame(s.origin, s.axis, s.xAxis), s.radius);
    case SurfaceKind::Torus: return new Geom_ToroidalSurface(frame(s.origin, s.axis, s.xAxis), s.radius, s.minorRadius);
    case SurfaceKind::Spline: return geomSplineSurface(s.spline);
    case SurfaceKind::Spun:
      // Spun and swept surfaces need a profile and an offset needs a base; these pointers are
      // followed without a test.
      return new Geom_SurfaceOfRevolution(geomCurve(*s.profile), gp_Ax1(point(s.origin), direction(s.axis)));
    case SurfaceKind::Swept: return new Geom_SurfaceOfLinearExtrusion(geomCurve(*s.profile), direction(s.sweep));
    case SurfaceKind::Offset:
      // The stored distance follows the base's natural normal, whereas Open CASCADE offsets along
      // the normal of the base built here, so the sign flips where the two oppose.
      return new Geom_OffsetSurface(geomSurface(*s.base), geomNormalOpposes(*s.base) ? -s.distance : s.distance);
  }
  // Reached only by a value outside the enumeration; the handle is then null.
  return {};
}

bool geomNormalOpposes(const Surface& surface) {
  // Open CASCADE turns the profile by the first parameter, so its normal is (axis × radial) × tangent.
  if (surface.kind == SurfaceKind::Spun) return true;
  // An offset keeps its base's normal, so the answer passes down through nested offsets to the
  // innermost base.
  if (surface.kind == SurfaceKind::Offset) return geomNormalOpposes(*surface.base);
  return false;
}

bool reportedNormalOpposes(const Handle(Geom_Surface) & source, const Surface& reported, double u, double v) {
  if (reported.kind == SurfaceKind::Spline) return false;  // the same net, the same normal
  // u and v are this function's own copies and may be shifted here; the projection below has to
  // use the shifted values.
  const gp_Vec normal = sourceNormal(source, u, v);
  // Without a normal, or without a projected point further down, the surfaces are taken to agree.
  if (normal.SquareMagnitude() == 0) return false;
  const Handle(Geom_Surface) rebuilt = geomSurface(reported);
  // The rebuilt surface may have another frame and so other parameters for the same point.
  // Projecting the point finds them, and the nearest solution is used.
  GeomAPI_ProjectPointOnSurf projection(source->Value(u, v), rebuilt);
  if (projection.NbPoints() == 0) return false;
  double ru = 0, rv = 0;
  projection.LowerDistanceParameters(ru, rv);
  const bool rebuiltOpposes = naturalNormal(rebuilt, ru, rv).Dot(normal) < 0;
  // Two comparisons combine: rebuilt against source, and rebuilt against the natural normal. If
  // exactly one of them opposes, the source opposes the natural normal. For a spun surface the
  // rebuilt one matches its source but opposes the natural normal, so the answer is true.
  return rebuiltOpposes != geomNormalOpposes(reported);
}

bool Surface::parametersAreLengths() const {
  // One length among the two parameters is enough: a cylinder's u is an angle but its v is a
  // length. A spun surface has one only when its profile is a line, whose parameter measures
  // distance. Spheres and tori have angles only, and a spline's knots do not change when its
  // points are scaled.
  switch (kind) {
    case SurfaceKind::Plane:
    case SurfaceKind::Cylinder:
    case SurfaceKind::Cone:
    case SurfaceKind::Swept: return true;
    case SurfaceKind::Spun: return profile && profile->kind == CurveKind::Line;
    case SurfaceKind::Offset: return base && base->parametersAreLengths();
    default: return false;
  }
}

}  // namespace step
