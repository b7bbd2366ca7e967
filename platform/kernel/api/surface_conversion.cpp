// New geometry from surfaces: B-spline surfaces over spans, iso curves, lofts through curves and
// intersection curves; and the tangent breaks of B-spline surfaces.
//
// Iso curves of B-spline surfaces remember where they came from, so that a loft through iso
// curves of one direction gives back the surface's own parametrisation and normal, whichever
// direction they run in. Tags are never reused, so the memory needs no clearing.
#include <unordered_map>

#include "api/geometry_entities.h"
#include "api/handed_arrays.h"
#include "geometry/approximation.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/loft.h"
#include "geometry/periodic_fit.h"
#include "geometry/surface_intersection.h"
#include "jmil/surface.h"

namespace kernel {

namespace {

struct IsoOrigin {
  int surface = 0;
  double parameter = 0;
  bool constantU = true;
};

std::unordered_map<int, IsoOrigin>& isoOrigins() {
  static std::unordered_map<int, IsoOrigin> origins;
  return origins;
}

Span needSpanInside(const Surface& surface, const ZORQMILSpan* given) {
  const SurfaceRange r = surface.range();
  const Span span = given ? toSpan(*given) : r.span();
  if (!(span.u.high > span.u.low && span.v.high > span.v.low)) refuse(ZORQMIL_ERR_SPAN_OUTSIDE);
  if (!insideRange(r.u, span.u) || !insideRange(r.v, span.v)) refuse(ZORQMIL_ERR_SPAN_OUTSIDE);
  return span;
}

// A span once round a period of the surface (a face without a seam split) needs a B-spline that
// closes the same way, else the face's boundary no longer bounds it: an exact cut is marked
// periodic there, anything else is fitted periodically.
BSplineSurfaceFit closedSplineOf(const Surface& surface, const Span& span, ClosedDirections closed, bool nonRational,
                                 double tolerance) {
  const BSplineSurfaceFit cut = surface.toBSpline(span, 0.0);
  if (cut.surface && cut.exact && !(nonRational && cut.surface->record().rational))
    if (auto periodic = periodicIn(*cut.surface, closed)) return {periodic, true};
  if (auto fit = fitPeriodicSurface(surface, span, closed, tolerance)) return {fit, false};
  refuse(ZORQMIL_ERR_CONVERSION_FAILED);
}

BSplineSurfaceFit splineOf(const Surface& surface, const Span& span, bool nonRational, double tolerance) {
  if (const ClosedDirections closed = closedDirections(surface.range(), span); closed.any())
    return closedSplineOf(surface, span, closed, nonRational, tolerance);
  BSplineSurfaceFit fit = surface.toBSpline(span, tolerance);
  if (fit.surface && nonRational && fit.surface->record().rational)
    fit = {tolerance > 0 ? approximateSurface(surface, span, tolerance) : nullptr, false};
  if (!fit.surface) refuse(ZORQMIL_ERR_CONVERSION_FAILED);
  return fit;
}

CurveRef needIso(const Surface& surface, double at, bool constantU) {
  const SurfaceRange r = surface.range();
  if (!insideRange(constantU ? r.u : r.v, {at, at})) refuse(ZORQMIL_ERR_SINGULAR);
  CurveRef iso = constantU ? surface.isoU(at) : surface.isoV(at);
  if (!iso) refuse(ZORQMIL_ERR_SINGULAR);
  return iso;
}

// Any iso curve; a B-spline one remembers where it came from.
int isoCurve(Store& store, int surface, double at, bool constantU) {
  const CurveRef iso = needIso(*needSurface(store, surface), at, constantU);
  const int tag = createCurveEntity(store, iso);
  if (iso->classCode() == ZORQMIL_CLASS_BCURVE) isoOrigins()[tag] = {surface, at, constantU};
  return tag;
}

int isoBSpline(Store& store, int surface, double at, bool constantU) {
  const SurfaceRef s = needSurface(store, surface);
  if (s->classCode() != ZORQMIL_CLASS_BSURFACE) refuse(ZORQMIL_ERR_WRONG_CLASS);
  const CurveRef iso = needIso(*s, at, constantU);
  auto bspline = std::dynamic_pointer_cast<const BSplineCurve>(iso);
  if (!bspline) bspline = iso->toBSpline(iso->range().interval, 0).curve;
  if (!bspline) refuse(ZORQMIL_ERR_CONVERSION_FAILED);
  const int tag = createCurveEntity(store, bspline);
  isoOrigins()[tag] = {surface, at, constantU};
  return tag;
}

// Where the sections stack: at their iso parameters when all are iso curves of one direction of
// one surface, in order; else evenly, as curves of constant v.
void stacking(const std::vector<int>& curves, std::vector<double>& at, bool& constantU) {
  const auto& origins = isoOrigins();
  const auto first = origins.find(curves.front());
  bool fromIsos = first != origins.end();
  for (std::size_t i = 0; fromIsos && i < curves.size(); ++i) {
    const auto o = origins.find(curves[i]);
    fromIsos = o != origins.end() && o->second.surface == first->second.surface &&
               o->second.constantU == first->second.constantU && (i == 0 || o->second.parameter > at.back());
    if (fromIsos) at.push_back(o->second.parameter);
  }
  if (fromIsos) {
    constantU = first->second.constantU;
    return;
  }
  at.clear();
  for (std::size_t i = 0; i < curves.size(); ++i) at.push_back(double(i) / double(curves.size() - 1));
  constantU = false;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILSurfaceConvertToBSpline(ZORQMILTag surface, const ZORQMILSpan* span, bool /*preferExact*/,
                                             bool nonRational, double tolerance, ZORQMILTag* bspline, bool* exact) {
  return change("ZORQMILSurfaceConvertToBSpline", [&](Session& s) {
    needPointer(bspline);
    const SurfaceRef surf = needSurface(s.store, surface);
    if (!(tolerance >= 0)) refuse(ZORQMIL_ERR_BAD_VALUE);
    const BSplineSurfaceFit fit = splineOf(*surf, needSpanInside(*surf, span), nonRational, tolerance);
    *bspline = createSurfaceEntity(s.store, fit.surface);
    writeOut(exact, fit.exact);
  });
}

ZORQMILResult ZORQMILSurfaceUIsoparamCurve(ZORQMILTag surface, double u, ZORQMILTag* curve) {
  return change("ZORQMILSurfaceUIsoparamCurve", [&](Session& s) {
    needPointer(curve);
    *curve = isoCurve(s.store, surface, u, true);
  });
}

ZORQMILResult ZORQMILSurfaceVIsoparamCurve(ZORQMILTag surface, double v, ZORQMILTag* curve) {
  return change("ZORQMILSurfaceVIsoparamCurve", [&](Session& s) {
    needPointer(curve);
    *curve = isoCurve(s.store, surface, v, false);
  });
}

ZORQMILResult ZORQMILCreateBSplSrfUIsoparamBSpline(ZORQMILTag surface, double u, ZORQMILTag* curve) {
  return change("ZORQMILCreateBSplSrfUIsoparamBSpline", [&](Session& s) {
    needPointer(curve);
    *curve = isoBSpline(s.store, surface, u, true);
  });
}

ZORQMILResult ZORQMILCreateBSplSrfVIsoparamBSpline(ZORQMILTag surface, double v, ZORQMILTag* curve) {
  return change("ZORQMILCreateBSplSrfVIsoparamBSpline", [&](Session& s) {
    needPointer(curve);
    *curve = isoBSpline(s.store, surface, v, false);
  });
}

ZORQMILResult ZORQMILCreateLoftedBSplSrfFromBSplCrv(int count, const ZORQMILTag* curves,
                                                    const ZORQMILBSplCrvMakeLoftedBSplSrfOpt* options,
                                                    ZORQMILTag* surface) {
  return change("ZORQMILCreateLoftedBSplSrfFromBSplCrv", [&](Session& s) {
    needPointer(surface);
    if (count < 2) refuse(ZORQMIL_ERR_BAD_VALUE);
    needPointer(curves);
    if (options && options->periodic) refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    const std::vector<int> tags(curves, curves + count);
    std::vector<std::shared_ptr<const BSplineCurve>> sections;
    for (int tag : tags) {
      auto section = std::dynamic_pointer_cast<const BSplineCurve>(needCurve(s.store, tag));
      if (!section) refuse(ZORQMIL_ERR_WRONG_CLASS);
      sections.push_back(section);
    }
    std::vector<double> at;
    bool constantU = false;
    stacking(tags, at, constantU);
    const auto lofted = loft(sections, at, constantU);
    if (!lofted) refuse(ZORQMIL_ERR_BAD_VALUE);
    *surface = createSurfaceEntity(s.store, lofted);
  });
}

ZORQMILResult ZORQMILBSurfaceFindG1Discontinuity(ZORQMILTag surface, int* nu, double** uKnots, int* nv,
                                                 double** vKnots) {
  return query("ZORQMILBSurfaceFindG1Discontinuity", [&](Session& s) {
    needPointer(nu);
    needPointer(nv);
    const SurfaceRef surf = needSurface(s.store, surface);
    const SurfaceG1Breaks breaks = surf->classCode() == ZORQMIL_CLASS_BSURFACE ? surf->g1Breaks() : SurfaceG1Breaks{};
    HandedArrays arrays;
    double* u = uKnots ? arrays.copy(breaks.u) : nullptr;
    double* v = vKnots ? arrays.copy(breaks.v) : nullptr;
    arrays.keep();
    writeOut(uKnots, u);
    writeOut(vKnots, v);
    *nu = int(breaks.u.size());
    *nv = int(breaks.v.size());
  });
}

ZORQMILResult ZORQMILSurfaceIntersectSurface(ZORQMILTag first, ZORQMILTag second, int* nCurves, ZORQMILTag** curves,
                                             int* nPoints, ZORQMILVector** points) {
  return change("ZORQMILSurfaceIntersectSurface", [&](Session& s) {
    needPointer(nCurves);
    const SurfaceRef a = needSurface(s.store, first), b = needSurface(s.store, second);
    std::vector<int> made;
    for (const auto& curve : intersectSurfaces(a, a->range().span(), b, b->range().span()))
      made.push_back(createCurveEntity(s.store, curve, {first, second}));
    // Isolated touching points are not looked for: the list is always empty.
    const std::vector<ZORQMILVector> touching;
    if (nPoints) handOut(touching, nPoints, points);
    handOut(made, nCurves, curves);
  });
}
