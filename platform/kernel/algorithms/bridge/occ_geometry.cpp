/*
 * Translates curves and surfaces between the kernel's classes and Open CASCADE's by testing for
 * each known kind in turn, with a B-spline as the last resort. Points, radii and line parameters
 * are scaled between metres and millimetres, while directions, angles and spline parameters pass
 * unchanged. Frames go out as right-handed placements, but a placement coming back may be
 * left-handed: a plane absorbs that in its frame, and a surface of revolution reports it through
 * flipped. An empty result means that no conversion was found, so callers must test for null.
 */
#include "algorithms/bridge/occ_geometry.h"

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/occ_records.h"
#include "geometry/units.h"

namespace kernel::bridge {

namespace {

using occ_units::fromOcc;
using occ_units::toOcc;

// Curves and surfaces without an Open CASCADE twin go across as B-splines this close.
constexpr double kFitTolerance = kLinearPrecision;

gp_Pnt occPoint(const Vec3& p) { return {toOcc(p.x), toOcc(p.y), toOcc(p.z)}; }
gp_Dir occDir(const Vec3& d) { return {d.x, d.y, d.z}; }
Vec3 kernelPoint(const gp_Pnt& p) { return {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())}; }
Vec3 kernelDir(const gp_Dir& d) { return {d.X(), d.Y(), d.Z()}; }
// Built from a main axis and an x direction, a gp_Ax3 is right-handed, so no handedness is lost on
// the way out.
gp_Ax3 occAxes(const Frame& f) { return gp_Ax3(occPoint(f.location()), occDir(f.z()), occDir(f.x())); }

// A placement's frame with its own x and y: a left-handed one turns its main axis round.
Frame kernelFrame(const gp_Ax3& a) {
  // With x = (1, 0, 0) and y = (0, -1, 0) the cross product is (0, 0, -1), even if the placement's
  // main axis is +z. A plane's normal in Open CASCADE is this same product, so planes need no
  // flipped flag.
  const gp_Dir z = a.XDirection().Crossed(a.YDirection());
  return Frame(kernelPoint(a.Location()), kernelDir(z), kernelDir(a.XDirection()));
}

std::shared_ptr<const BSplineCurve> kernelCurve(Handle(Geom_BSplineCurve) c) {
  if (c->IsPeriodic()) {
    // SetNotPeriodic changes the curve in place, and the handle may be shared with the shape being
    // read, so a copy is changed instead.
    c = Handle(Geom_BSplineCurve)::DownCast(c->Copy());
    c->SetNotPeriodic();
  }
  return BSplineCurve::make(recordOfOcc(c)).curve;
}

std::shared_ptr<const BSplineSurface> kernelSurface(Handle(Geom_BSplineSurface) s) {
  // The copy is made once for both directions; each is then opened only if it is periodic, because
  // the call fails on a direction that is not.
  if (s->IsUPeriodic() || s->IsVPeriodic()) {
    s = Handle(Geom_BSplineSurface)::DownCast(s->Copy());
    if (s->IsUPeriodic()) s->SetUNotPeriodic();
    if (s->IsVPeriodic()) s->SetVNotPeriodic();
  }
  return BSplineSurface::make(recordOfOcc(s)).surface;
}

}  // namespace

OccCurve occCurveOf(const Curve& curve, const Interval& interval) {
  // A line's parameter is a length along it, so the interval is scaled with the points: [0, 0.05]
  // becomes [0, 50]. The conics below run on angles and keep theirs.
  if (const auto* line = dynamic_cast<const Line*>(&curve))
    return {new Geom_Line(occPoint(line->location()), occDir(line->direction())), toOcc(interval.low),
            toOcc(interval.high)};
  if (const auto* conic = dynamic_cast<const Conic*>(&curve)) {
    const gp_Ax2 axes(occPoint(conic->frame().location()), occDir(conic->frame().z()), occDir(conic->frame().x()));
    if (dynamic_cast<const Circle*>(&curve))
      return {new Geom_Circle(axes, toOcc(conic->majorRadius())), interval.low, interval.high};
    // Geom_Ellipse refuses a major radius smaller than the minor one. An ellipse of 0.01 by 0.02
    // therefore falls through to the B-spline fit.
    if (conic->majorRadius() >= conic->minorRadius())
      return {new Geom_Ellipse(axes, toOcc(conic->majorRadius()), toOcc(conic->minorRadius())), interval.low,
              interval.high};
  }
  if (const auto* spline = dynamic_cast<const BSplineCurve*>(&curve))
    if (!spline->isPlanar()) return {occOfRecord(spline->record()), interval.low, interval.high};
  // Reached by planar splines and by each kind not returned above. The fit covers only the given
  // interval and is used over the same parameters.
  const BSplineCurveFit fit = curve.toBSpline(interval, kFitTolerance);
  if (!fit.curve) return {};
  return {occOfRecord(fit.curve->record()), interval.low, interval.high};
}

Handle(Geom_Surface) occSurfaceOf(const Surface& surface) {
  if (const auto* plane = dynamic_cast<const Plane*>(&surface)) return new Geom_Plane(occAxes(plane->frame()));
  if (const auto* c = dynamic_cast<const Cylinder*>(&surface))
    return new Geom_CylindricalSurface(occAxes(c->frame()), toOcc(c->radius()));
  // Open CASCADE takes the half angle before the radius here, while Cone::make takes the radius
  // first.
  if (const auto* c = dynamic_cast<const Cone*>(&surface))
    return new Geom_ConicalSurface(occAxes(c->frame()), c->halfAngle(), toOcc(c->radius()));
  if (const auto* s = dynamic_cast<const Sphere*>(&surface))
    return new Geom_SphericalSurface(occAxes(s->frame()), toOcc(s->radius()));
  // A self-crossing torus is left to the B-spline fit at the end.
  if (const auto* t = dynamic_cast<const Torus*>(&surface); t && !t->selfCrossing())
    return new Geom_ToroidalSurface(occAxes(t->frame()), toOcc(t->majorRadius()), toOcc(t->minorRadius()));
  if (const auto* b = dynamic_cast<const BSplineSurface*>(&surface)) return occOfRecord(b->record());
  const BSplineSurfaceFit fit = surface.toBSpline(surface.range().span(), kFitTolerance);
  if (!fit.surface) return {};
  return occOfRecord(fit.surface->record());
}

KernelCurve kernelCurveOf(const Handle(Geom_Curve) & curve, double first, double last) {
  // A trimmed curve shares its parameters with its basis, so [first, last] stays valid after
  // unwrapping.
  if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
    return kernelCurveOf(trimmed->BasisCurve(), first, last);
  if (auto line = Handle(Geom_Line)::DownCast(curve)) {
    const gp_Ax1 a = line->Position();
    return {Line::make(kernelPoint(a.Location()), kernelDir(a.Direction())), {fromOcc(first), fromOcc(last)}};
  }
  if (auto circle = Handle(Geom_Circle)::DownCast(curve)) {
    const gp_Ax2 a = circle->Position();
    const Frame f(kernelPoint(a.Location()), kernelDir(a.Direction()), kernelDir(a.XDirection()));
    return {Circle::make(f, fromOcc(circle->Radius())), {first, last}};
  }
  if (auto ellipse = Handle(Geom_Ellipse)::DownCast(curve)) {
    const gp_Ax2 a = ellipse->Position();
    const Frame f(kernelPoint(a.Location()), kernelDir(a.Direction()), kernelDir(a.XDirection()));
    return {Ellipse::make(f, fromOcc(ellipse->MajorRadius()), fromOcc(ellipse->MinorRadius())), {first, last}};
  }
  if (auto spline = Handle(Geom_BSplineCurve)::DownCast(curve)) return {kernelCurve(spline), {first, last}};
  // Other kinds may be unbounded, as a parabola is, so the curve is cut to the interval before it
  // is converted.
  try {
    return {kernelCurve(GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last))), {first, last}};
  } catch (const Standard_Failure&) {
    return {};
  }
}

KernelSurface kernelSurfaceOf(const Handle(Geom_Surface) & surface) {
  // The trim is dropped; only the basis surface comes back.
  if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
    return kernelSurfaceOf(trimmed->BasisSurface());
  if (auto plane = Handle(Geom_Plane)::DownCast(surface)) return {Plane::make(kernelFrame(plane->Position()))};
  // Surfaces of revolution keep their main axis: a left-handed placement makes u run the other
  // way, and the kernel's outward normal is then the opposite of Open CASCADE's.
  auto revolved = [](const gp_Ax3& a) {
    // Take a cylinder with main axis +z, x = (1, 0, 0) and y = (0, -1, 0). At u = 0 Open CASCADE's
    // normal is y cross z = (-1, 0, 0), pointing inward, while the right-handed frame built here
    // gives (1, 0, 0). Direct() is false for such a placement, and its negation becomes flipped.
    return Frame(kernelPoint(a.Location()), kernelDir(a.Direction()), kernelDir(a.XDirection()));
  };
  if (auto c = Handle(Geom_CylindricalSurface)::DownCast(surface))
    return {Cylinder::make(revolved(c->Position()), fromOcc(c->Radius())), !c->Position().Direct()};
  if (auto c = Handle(Geom_ConicalSurface)::DownCast(surface))
    return {Cone::make(revolved(c->Position()), fromOcc(c->RefRadius()), c->SemiAngle()), !c->Position().Direct()};
  if (auto s = Handle(Geom_SphericalSurface)::DownCast(surface))
    return {Sphere::make(revolved(s->Position()), fromOcc(s->Radius())), !s->Position().Direct()};
  if (auto t = Handle(Geom_ToroidalSurface)::DownCast(surface))
    return {Torus::make(revolved(t->Position()), fromOcc(t->MajorRadius()), fromOcc(t->MinorRadius())),
            !t->Position().Direct()};
  if (auto b = Handle(Geom_BSplineSurface)::DownCast(surface)) return {kernelSurface(b)};
  try {
    // An exception in the conversion gives an empty surface, as in kernelCurveOf.
    return {kernelSurface(GeomConvert::SurfaceToBSplineSurface(surface))};
  } catch (const Standard_Failure&) {
    return {};
  }
}

}  // namespace kernel::bridge
