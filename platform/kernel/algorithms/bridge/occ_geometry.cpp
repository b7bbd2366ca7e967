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
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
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
gp_Ax3 occAxes(const Frame& f) { return gp_Ax3(occPoint(f.location()), occDir(f.z()), occDir(f.x())); }

// A placement's frame with its own x and y: a left-handed one turns its main axis round.
Frame kernelFrame(const gp_Ax3& a) {
  const gp_Dir z = a.XDirection().Crossed(a.YDirection());
  return Frame(kernelPoint(a.Location()), kernelDir(z), kernelDir(a.XDirection()));
}

template <class Values>
TColStd_Array1OfReal reals(const Values& values) {
  TColStd_Array1OfReal a(1, int(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) a.SetValue(int(i) + 1, values[i]);
  return a;
}

TColStd_Array1OfInteger integers(const std::vector<int>& values) {
  TColStd_Array1OfInteger a(1, int(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) a.SetValue(int(i) + 1, values[i]);
  return a;
}

// A record's vertex unweighted, and its weight.
Vec3 unweighted(const double* v, int coordinates, bool rational, double* weight) {
  *weight = rational ? v[coordinates] : 1.0;
  return Vec3{v[0], v[1], coordinates == 3 ? v[2] : 0.0} / *weight;
}

Handle(Geom_BSplineCurve) occCurve(const BSplineCurveRecord& r) {
  const int n = r.vertexCount();
  TColgp_Array1OfPnt poles(1, n);
  TColStd_Array1OfReal weights(1, n);
  for (int i = 0; i < n; ++i) {
    double w;
    poles.SetValue(
        i + 1, occPoint(unweighted(&r.vertices[std::size_t(i) * r.vertexDimension()], r.coordinates, r.rational, &w)));
    weights.SetValue(i + 1, w);
  }
  // The full knot vector as an ordinary curve: both forms of a periodic record keep their shape.
  if (r.rational) return new Geom_BSplineCurve(poles, weights, reals(r.knots), integers(r.multiplicities), r.degree);
  return new Geom_BSplineCurve(poles, reals(r.knots), integers(r.multiplicities), r.degree);
}

Handle(Geom_BSplineSurface) occSurface(const BSplineSurfaceRecord& r) {
  TColgp_Array2OfPnt poles(1, r.uCount, 1, r.vCount);
  TColStd_Array2OfReal weights(1, r.uCount, 1, r.vCount);
  for (int i = 0; i < r.uCount; ++i)
    for (int j = 0; j < r.vCount; ++j) {
      double w;
      const double* v = &r.vertices[(std::size_t(i) * r.vCount + j) * r.vertexDimension()];
      poles.SetValue(i + 1, j + 1, occPoint(unweighted(v, 3, r.rational, &w)));
      weights.SetValue(i + 1, j + 1, w);
    }
  const auto uk = reals(r.uKnots), vk = reals(r.vKnots);
  const auto um = integers(r.uMultiplicities), vm = integers(r.vMultiplicities);
  if (r.rational) return new Geom_BSplineSurface(poles, weights, uk, vk, um, vm, r.uDegree, r.vDegree);
  return new Geom_BSplineSurface(poles, uk, vk, um, vm, r.uDegree, r.vDegree);
}

std::shared_ptr<const BSplineCurve> kernelCurve(Handle(Geom_BSplineCurve) c) {
  if (c->IsPeriodic()) {
    c = Handle(Geom_BSplineCurve)::DownCast(c->Copy());
    c->SetNotPeriodic();
  }
  BSplineCurveRecord r;
  r.degree = c->Degree();
  r.rational = c->IsRational();
  for (int i = 1; i <= c->NbPoles(); ++i) {
    const Vec3 p = kernelPoint(c->Pole(i));
    const double w = r.rational ? c->Weight(i) : 1.0;
    r.vertices.insert(r.vertices.end(), {p.x * w, p.y * w, p.z * w});
    if (r.rational) r.vertices.push_back(w);
  }
  for (int i = 1; i <= c->NbKnots(); ++i) {
    r.knots.push_back(c->Knot(i));
    r.multiplicities.push_back(c->Multiplicity(i));
  }
  return BSplineCurve::make(r).curve;
}

std::shared_ptr<const BSplineSurface> kernelSurface(Handle(Geom_BSplineSurface) s) {
  if (s->IsUPeriodic() || s->IsVPeriodic()) {
    s = Handle(Geom_BSplineSurface)::DownCast(s->Copy());
    if (s->IsUPeriodic()) s->SetUNotPeriodic();
    if (s->IsVPeriodic()) s->SetVNotPeriodic();
  }
  BSplineSurfaceRecord r;
  r.uDegree = s->UDegree(), r.vDegree = s->VDegree();
  r.uCount = s->NbUPoles(), r.vCount = s->NbVPoles();
  r.rational = s->IsURational() || s->IsVRational();
  for (int i = 1; i <= r.uCount; ++i)
    for (int j = 1; j <= r.vCount; ++j) {
      const Vec3 p = kernelPoint(s->Pole(i, j));
      const double w = r.rational ? s->Weight(i, j) : 1.0;
      r.vertices.insert(r.vertices.end(), {p.x * w, p.y * w, p.z * w});
      if (r.rational) r.vertices.push_back(w);
    }
  for (int i = 1; i <= s->NbUKnots(); ++i)
    r.uKnots.push_back(s->UKnot(i)), r.uMultiplicities.push_back(s->UMultiplicity(i));
  for (int i = 1; i <= s->NbVKnots(); ++i)
    r.vKnots.push_back(s->VKnot(i)), r.vMultiplicities.push_back(s->VMultiplicity(i));
  return BSplineSurface::make(r).surface;
}

}  // namespace

OccCurve occCurveOf(const Curve& curve, const Interval& interval) {
  if (const auto* line = dynamic_cast<const Line*>(&curve))
    return {new Geom_Line(occPoint(line->location()), occDir(line->direction())), toOcc(interval.low),
            toOcc(interval.high)};
  if (const auto* conic = dynamic_cast<const Conic*>(&curve)) {
    const gp_Ax2 axes(occPoint(conic->frame().location()), occDir(conic->frame().z()), occDir(conic->frame().x()));
    if (dynamic_cast<const Circle*>(&curve))
      return {new Geom_Circle(axes, toOcc(conic->majorRadius())), interval.low, interval.high};
    if (conic->majorRadius() >= conic->minorRadius())
      return {new Geom_Ellipse(axes, toOcc(conic->majorRadius()), toOcc(conic->minorRadius())), interval.low,
              interval.high};
  }
  if (const auto* spline = dynamic_cast<const BSplineCurve*>(&curve))
    if (!spline->isPlanar()) return {occCurve(spline->record()), interval.low, interval.high};
  const BSplineCurveFit fit = curve.toBSpline(interval, kFitTolerance);
  if (!fit.curve) return {};
  return {occCurve(fit.curve->record()), interval.low, interval.high};
}

Handle(Geom_Surface) occSurfaceOf(const Surface& surface) {
  if (const auto* plane = dynamic_cast<const Plane*>(&surface)) return new Geom_Plane(occAxes(plane->frame()));
  if (const auto* c = dynamic_cast<const Cylinder*>(&surface))
    return new Geom_CylindricalSurface(occAxes(c->frame()), toOcc(c->radius()));
  if (const auto* c = dynamic_cast<const Cone*>(&surface))
    return new Geom_ConicalSurface(occAxes(c->frame()), c->halfAngle(), toOcc(c->radius()));
  if (const auto* s = dynamic_cast<const Sphere*>(&surface))
    return new Geom_SphericalSurface(occAxes(s->frame()), toOcc(s->radius()));
  if (const auto* t = dynamic_cast<const Torus*>(&surface); t && !t->selfCrossing())
    return new Geom_ToroidalSurface(occAxes(t->frame()), toOcc(t->majorRadius()), toOcc(t->minorRadius()));
  if (const auto* b = dynamic_cast<const BSplineSurface*>(&surface)) return occSurface(b->record());
  const BSplineSurfaceFit fit = surface.toBSpline(surface.range().span(), kFitTolerance);
  if (!fit.surface) return {};
  return occSurface(fit.surface->record());
}

KernelCurve kernelCurveOf(const Handle(Geom_Curve) & curve, double first, double last) {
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
  try {
    return {kernelCurve(GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last))), {first, last}};
  } catch (const Standard_Failure&) {
    return {};
  }
}

KernelSurface kernelSurfaceOf(const Handle(Geom_Surface) & surface) {
  if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
    return kernelSurfaceOf(trimmed->BasisSurface());
  if (auto plane = Handle(Geom_Plane)::DownCast(surface)) return {Plane::make(kernelFrame(plane->Position()))};
  // Surfaces of revolution keep their main axis: a left-handed placement makes u run the other
  // way, and the kernel's outward normal is then the opposite of Open CASCADE's.
  auto revolved = [](const gp_Ax3& a) {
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
    return {kernelSurface(GeomConvert::SurfaceToBSplineSurface(surface))};
  } catch (const Standard_Failure&) {
    return {};
  }
}

}  // namespace kernel::bridge
