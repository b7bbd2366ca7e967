/*
 * Answers whether a kernel surface breaks its tangent plane or meets itself in u or v. The end
 * tests sample the two opposite edges at three matching parameters taken from the surface's own
 * span and stop at the first difference, so agreement between the samples is assumed, not checked.
 */
#include "writing/ps_surfacechecks.h"

#include "jmil/evaluate.h"
#include "jmil/surface.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"

namespace {

ZORQMILVector position(ZORQMILTag surface, double u, double v, int derivatives) {
  const ZORQMILUVPoint uv{u, v};
  // First derivatives in both directions fill 2 by 2 vectors, so derivatives may be 0 or 1 and no
  // more. Only the position, the first entry, is returned.
  ZORQMILVector results[4];
  ZORQMILEvaluateSurface(surface, &uv, derivatives, derivatives, false, results);
  return results[0];
}

ZORQMILVector firstCurvatureVector(ZORQMILTag surface, double u, double v) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILVector normal, maxDirection, minDirection;
  double maxCurvature = 0.0, minCurvature = 0.0;
  ZORQMILSurfaceEvalCurvature(surface, &uv, &normal, &maxDirection, &minDirection, &maxCurvature, &minCurvature);
  return normal;
}

ZORQMILSpan spanOf(ZORQMILTag surface) {
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(surface, &span);
  return span;
}

}  // namespace

bool HasSurfaceG1Discontinuity(ZORQMILTag surface) {
  Ps_KernelArray<double> uKnots, vKnots;
  PS_CALL(ZORQMILBSurfaceFindG1Discontinuity, surface, uKnots.count(), uKnots.data(), vKnots.count(), vKnots.data());
  return uKnots.size() != 0 || vKnots.size() != 0;
}

bool HasMatchingSurfaceUEnds(ZORQMILTag surface) {
  if (surface == ZORQMIL_NO_TAG) return false;
  const ZORQMILSpan span = spanOf(surface);
  // For v from 0 to 4 the samples are 0, 2 and 4.
  for (double v : {span.vmin, (span.vmin + span.vmax) / 2.0, span.vmax}) {
    if (!(position(surface, span.umin, v, 0) == position(surface, span.umax, v, 0))) return false;
    if (!(firstCurvatureVector(surface, span.umin, v) == firstCurvatureVector(surface, span.umax, v))) return false;
  }
  return true;
}

bool HasMatchingSurfaceVEnds(ZORQMILTag surface) {
  if (surface == ZORQMIL_NO_TAG) return false;
  const ZORQMILSpan span = spanOf(surface);
  for (double u : {span.umin, (span.umin + span.umax) / 2.0, span.umax})
    if (!(position(surface, u, span.vmin, 1) == position(surface, u, span.vmax, 1))) return false;
  return true;
}
