// Sheets made from a surface and trimming curves in its parameters.
#include <jmil/trim.h>

#include <cmath>

#include "algorithms/trimmed/trimmed_sheet.h"
#include "api/geometry_entities.h"
#include "api/session_checks.h"
#include "geometry/derived_curves.h"

using namespace kernel;

namespace {

// The trimming entry as a 2D curve and the curve entity the edge adopts: the entry itself when
// it lies on the sheet's surface, else a new curve lifting its 2D curve onto that surface.
TrimEntry entryOf(Store& store, const SurfaceRef& surface, int surfaceTag, int tag, const ZORQMILDomain& interval) {
  const CurveRef curve = needCurve(store, tag);
  TrimEntry e;
  e.curve = tag;
  if (const auto sp = std::dynamic_pointer_cast<const SurfaceParameterCurve>(curve)) {
    e.curve2d = sp->curve2d();
    if (sp->surface() != surface)
      e.curve = createCurveEntity(store, SurfaceParameterCurve::make(surface, e.curve2d),
                                  {builtOn(store, tag, 0), surfaceTag});
  } else if (curve->isPlanar()) {
    e.curve2d = curve;
    e.curve = createCurveEntity(store, SurfaceParameterCurve::make(surface, curve), {tag, surfaceTag});
  } else {
    refuse(ZORQMIL_ERR_WRONG_CLASS);
  }
  e.interval = toInterval(interval);
  if (!(e.interval.low <= e.interval.high)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  return e;
}

// The session's continuity check refuses a trimming curve with a tangent break inside it.
void refuseBreaks(const Store& store, const TrimEntry& e) {
  if (!store.settings.continuityCheck) return;
  const double slack = 1e-9 * (1 + e.interval.length());
  for (double t : e.curve2d->g1Breaks())
    if (t > e.interval.low + slack && t < e.interval.high - slack) refuse(ZORQMIL_ERR_CONTINUITY_REFUSED);
}

// Loops are chained by matching curve ends in space, so they always close across a periodic seam
// or a pole: without leave to cross them, a surface that has either is refused.
void refuseSeamsUnlessAllowed(const Surface& surface, const ZORQMILSurfaceMakeTrimmedSheetOpt& o) {
  if (byteIsOne(o.crossSeams)) return;
  const SurfaceRange range = surface.range();
  for (const ParamRange& r : {range.u, range.v})
    if (r.periodic || r.lowKind == ZORQMIL_LIMIT_POLE || r.highKind == ZORQMIL_LIMIT_POLE)
      refuse(ZORQMIL_ERR_NOT_SUPPORTED);
}

}  // namespace

ZORQMILResult ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves(ZORQMILTag surface, ZORQMILSurfaceTrimDataDef trimData,
                                                            double tolerance,
                                                            const ZORQMILSurfaceMakeTrimmedSheetOpt* options,
                                                            ZORQMILTag* body, int* state) {
  return change("ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves", [&](Session& s) {
    needPointer(body);
    const SurfaceRef surf = needSurface(s.store, surface);
    if (trimData.count <= 0 || !std::isfinite(tolerance) || tolerance < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    needPointer(trimData.pcurves), needPointer(trimData.intervals);
    const ZORQMILSurfaceMakeTrimmedSheetOpt defaults;
    const ZORQMILSurfaceMakeTrimmedSheetOpt& o = options ? *options : defaults;
    refuseSeamsUnlessAllowed(*surf, o);
    applySessionChecks(s.store, *surf);
    std::vector<TrimEntry> entries;
    for (int i = 0; i < trimData.count; ++i) {
      // An empty stretch adds nothing to its loop.
      if (trimData.intervals[i].low == trimData.intervals[i].high && needCurve(s.store, trimData.pcurves[i])) continue;
      TrimEntry e = entryOf(s.store, surf, surface, trimData.pcurves[i], trimData.intervals[i]);
      e.loop = trimData.loops ? trimData.loops[i] : 1;
      refuseBreaks(s.store, e);
      entries.push_back(std::move(e));
    }
    TrimmedSheetRules rules;
    rules.tolerance = std::max(tolerance, s.store.settings.precision);
    rules.closeGaps = byteIsOne(o.closeGaps);
    rules.order = byteIsOne(o.orderCurves);
    rules.check = byteIsOne(o.checkSheet);
    const TrimmedSheet made = take(makeTrimmedSheet(s.store, s.boundaries, surface, entries, rules));
    writeOut(state, int(made.state));
    *body = made.body.tag();
  });
}
