// Surface-parameter curves: made from a 2D curve on a surface, by projecting a space curve, or by
// lifting a copy of a 2D curve.
#include <algorithm>

#include "api/geometry_entities.h"
#include "geometry/bspline_curve.h"
#include "geometry/derived_curves.h"
#include "geometry/projection.h"
#include "jmil/pcurve.h"

namespace kernel {

namespace {

CurveRef need2D(const Store& store, int tag) {
  CurveRef curve = needCurve(store, tag);
  if (!curve->isPlanar()) refuse(ZORQMIL_ERR_WRONG_CLASS);
  return curve;
}

// The 2D curve over the record's interval: the whole curve when the interval is empty.
CurveRef overInterval(const CurveRef& curve2d, const ZORQMILDomain& interval) {
  const Interval i = toInterval(interval);
  if (i.high < i.low) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  const Interval whole = curve2d->range().interval;
  if (i.high == i.low || (i.low == whole.low && i.high == whole.high)) return curve2d;
  if (!insideRange(curve2d->range(), i)) refuse(ZORQMIL_ERR_OUTSIDE_DOMAIN);
  CurveRef trimmed = TrimmedCurve::make(curve2d, i);
  if (!trimmed) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  return trimmed;
}

// True when the 2D curve stays within the surface's bounded, non-periodic parameter ends.
bool staysOnSurface(const Curve& curve2d, const Surface& surface) {
  const Box box = curve2d.box(curve2d.range().interval);
  const SurfaceRange r = surface.range();
  auto within = [](const ParamRange& p, double low, double high) {
    const double tolerance = 1e-9 * std::max(1.0, p.interval.length());
    if (p.periodic) return true;
    return (p.lowKind == ZORQMIL_LIMIT_UNBOUNDED || low >= p.interval.low - tolerance) &&
           (p.highKind == ZORQMIL_LIMIT_UNBOUNDED || high <= p.interval.high + tolerance);
  };
  return within(r.u, box.low.x, box.high.x) && within(r.v, box.low.y, box.high.y);
}

// A fitted 2D B-spline may overshoot a bounded side of the surface's range by a little where the curve
// runs along that side (the fit swings past samples that lie on it). Its poles are drawn back onto the
// range, which keeps the whole curve within it (it lies in their hull), as long as the curve then still
// follows the space curve within the tolerance; else the fit is kept as it was.
std::shared_ptr<const BSplineCurve> withinRange(const std::shared_ptr<const BSplineCurve>& fit, const Curve& curve,
                                                const Interval& over, const Surface& surface, double tolerance) {
  BSplineCurveRecord r = fit->record();
  if (r.rational || r.coordinates != 2) return fit;
  const SurfaceRange range = surface.range();
  auto clamp = [](double x, const ParamRange& p) {
    if (p.periodic) return x;
    if (p.lowKind != ZORQMIL_LIMIT_UNBOUNDED) x = std::max(x, p.interval.low);
    if (p.highKind != ZORQMIL_LIMIT_UNBOUNDED) x = std::min(x, p.interval.high);
    return x;
  };
  bool moved = false;
  for (std::size_t i = 0; i + 1 < r.vertices.size(); i += 2) {
    const double u = clamp(r.vertices[i], range.u), v = clamp(r.vertices[i + 1], range.v);
    moved = moved || u != r.vertices[i] || v != r.vertices[i + 1];
    r.vertices[i] = u, r.vertices[i + 1] = v;
  }
  if (!moved) return fit;
  const std::shared_ptr<const BSplineCurve> drawn = BSplineCurve::make(r).curve;
  if (!drawn) return fit;
  constexpr int kSamples = 64;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = over.at(double(i) / kSamples);
    const Vec3 uv = drawn->point(t);
    if (distance(surface.point(uv.x, uv.y), curve.point(t)) > tolerance) return fit;
  }
  return drawn;
}

int createOnSurface(Store& store, const CurveRef& curve2d, int curve2dTag, const SurfaceRef& surface, int surfaceTag) {
  const auto pcurve = SurfaceParameterCurve::make(surface, curve2d);
  if (!pcurve) refuse(ZORQMIL_ERR_BAD_VALUE);
  return createCurveEntity(store, pcurve, {curve2dTag, surfaceTag});
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILPCurveCreate(const ZORQMILPCurveDef* def, ZORQMILTag* pcurve) {
  return change("ZORQMILPCurveCreate", [&](Session& s) {
    needPointer(def);
    needPointer(pcurve);
    const CurveRef curve2d = overInterval(need2D(s.store, def->curve2D), def->interval);
    const SurfaceRef surface = needSurface(s.store, def->surface);
    if (s.store.settings.continuityCheck && !curve2d->g1Breaks().empty()) refuse(ZORQMIL_ERR_CONTINUITY_REFUSED);
    *pcurve = createOnSurface(s.store, curve2d, def->curve2D, surface, def->surface);
  });
}

ZORQMILResult ZORQMILPCurveGetData(ZORQMILTag pcurve, ZORQMILPCurveDef* def) {
  return query("ZORQMILPCurveGetData", [&](Session& s) {
    needPointer(def);
    const CurveRef curve = needCurve(s.store, pcurve);
    if (curve->classCode() != ZORQMIL_CLASS_SP_CURVE) refuse(ZORQMIL_ERR_WRONG_CLASS);
    ZORQMILPCurveDef d;
    d.curve2D = builtOn(s.store, pcurve, 0);
    d.surface = builtOn(s.store, pcurve, 1);
    d.interval = toDomain(curve->range().interval);
    *def = d;
  });
}

ZORQMILResult ZORQMILCreatePCurveFromCurveAndSurface(ZORQMILTag curve, const ZORQMILDomain* interval,
                                                     ZORQMILTag surface, bool exactOnly, bool withCurve,
                                                     double tolerance, int* count, ZORQMILTag** pcurves) {
  return change("ZORQMILCreatePCurveFromCurveAndSurface", [&](Session& s) {
    needPointer(count);
    const CurveRef c = needCurve(s.store, curve);
    const SurfaceRef surf = needSurface(s.store, surface);
    const Interval over = intervalOr(interval, *c);
    if (!(over.high > over.low)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
    if (!insideRange(c->range(), over)) refuse(ZORQMIL_ERR_OUTSIDE_DOMAIN);
    if (!(tolerance > 0)) refuse(ZORQMIL_ERR_BAD_VALUE);
    const auto pieces = projectCurve(*c, over, *surf, exactOnly ? kLinearPrecision : tolerance);
    if (!pieces || pieces->empty()) refuse(ZORQMIL_ERR_NO_FIT);
    std::vector<int> made;
    for (const ProjectedPiece& piece : *pieces) {
      const auto fitted =
          withinRange(piece.curve2d, *c, piece.interval, *surf, exactOnly ? kLinearPrecision : tolerance);
      const CurveRef curve2d = withCurve ? CurveRef(fitted) : fitted->reversed();
      if (!curve2d) refuse(ZORQMIL_ERR_NO_FIT);
      made.push_back(createOnSurface(s.store, curve2d, createCurveEntity(s.store, curve2d), surf, surface));
    }
    if (!withCurve) std::reverse(made.begin(), made.end());
    handOut(made, count, pcurves);
  });
}

ZORQMILResult ZORQMILCurveEmbedOnSurface(ZORQMILTag curve2D, ZORQMILTag surface, int* count, ZORQMILTag** pcurves) {
  return change("ZORQMILCurveEmbedOnSurface", [&](Session& s) {
    needPointer(count);
    const CurveRef curve2d = need2D(s.store, curve2D);
    const SurfaceRef surf = needSurface(s.store, surface);
    if (!staysOnSurface(*curve2d, *surf)) refuse(ZORQMIL_ERR_NO_FIT);
    const int copy = createCurveEntity(s.store, curve2d);
    handOut(std::vector<int>{createOnSurface(s.store, curve2d, copy, surf, surface)}, count, pcurves);
  });
}
