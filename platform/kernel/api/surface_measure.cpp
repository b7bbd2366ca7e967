// Spans, parametrisations and boxes of surfaces.
#include "api/geometry_entities.h"
#include "jmil/surface.h"

using namespace kernel;

ZORQMILResult ZORQMILSurfaceGetSpan(ZORQMILTag surface, ZORQMILSpan* span) {
  return query("ZORQMILSurfaceGetSpan", [&](Session& s) {
    // Checked before the surface is looked up, so a null output is refused ahead of a bad tag.
    needPointer(span);
    *span = toSpanRecord(needSurface(s.store, surface)->range().span());
  });
}

ZORQMILResult ZORQMILSurfaceGetParametrization(ZORQMILTag surface, ZORQMILParamDef* params) {
  return query("ZORQMILSurfaceGetParametrization", [&](Session& s) {
    needPointer(params);
    const SurfaceRange r = needSurface(s.store, surface)->range();
    params[0] = toParamDef(r.u);
    params[1] = toParamDef(r.v);
  });
}

ZORQMILResult ZORQMILSurfaceGetBoxWithinParamSpan(ZORQMILTag surface, const ZORQMILSpan* span, ZORQMILVector* centre,
                                                  ZORQMILVector* axes, double* extents, int* flag) {
  return query("ZORQMILSurfaceGetBoxWithinParamSpan", [&](Session& s) {
    needPointer(centre);
    needPointer(axes);
    needPointer(extents);
    const SurfaceRef surf = needSurface(s.store, surface);
    // A null span stands for the surface's whole own range.
    const Span within = span ? toSpan(*span) : surf->range().span();
    // Written as a negated test so that a NaN bound is refused too. Equal bounds pass, which lets
    // a span shrink to a line or a point in the parameters.
    if (!(within.u.high >= within.u.low && within.v.high >= within.v.low)) refuse(ZORQMIL_ERR_SPAN_OUTSIDE);
    const Box box = surf->box(within);
    // Refused before the first output is written, so the caller's values stay as they were.
    if (box.empty()) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    *centre = toVector((box.low + box.high) * 0.5);
    // The axes are the fixed world directions and the extents are half lengths: a box from 2 to 6
    // along x has centre 4 and extent 2.
    const Vec3 world[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
      axes[k] = toVector(world[k]);
      extents[k] = 0.5 * (box.high[k] - box.low[k]);
    }
    // A plane's box is its corners'; others are found by searching for extremes.
    writeOut(flag, surf->classCode() == ZORQMIL_CLASS_PLANE ? 1 : 0);
  });
}
