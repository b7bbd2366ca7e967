#include "postprocessing/ps_surfloftutil.h"

#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/surface.h"
#include "postprocessing/ps_isocurves.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "session/ps_guardedcall.h"

using namespace Ps_IsoCurves;

namespace {

constexpr double NotFound = -1000.0;
constexpr double ConversionTolerance = 1e-6;

}  // namespace

Ps_SurfLoftUtil::Ps_SurfLoftUtil(int surface, ZORQMILVector seedPoint, int count, bool skipFailingCurves)
    : surface(surface), count(count), seedPoint(seedPoint), skipFailingCurves(skipFailingCurves) {
  ZORQMILSurfaceGetSpan(surface, &span);
}

bool Ps_SurfLoftUtil::findSeed(ZORQMILUVPoint& uv) const {
  uv = {NotFound, NotFound};
  return ZORQMILInvertOnSurface(surface, &seedPoint, &uv) == ZORQMIL_OK;
}

bool Ps_SurfLoftUtil::loftCurves() { return loft(curves, loftedSurface) == ZORQMIL_OK; }

void Ps_SurfLoftUtil::createCrvsSkippingUParamCrv(ZORQMILUVPoint point) {
  skippingParameter(surface, Steps(span, Direction::U, count), Direction::U, point.u, curves, nullptr);
}

void Ps_SurfLoftUtil::createCrvsSkippingVParamCrv(ZORQMILUVPoint point) {
  skippingParameter(surface, Steps(span, Direction::V, count), Direction::V, point.v, curves, nullptr);
}

void Ps_SurfLoftUtil::createCrvsSkippingUErrorCrv() {
  skippingFirstFailing(surface, Steps(span, Direction::U, count), Direction::U, curves);
}

void Ps_SurfLoftUtil::createCrvsSkippingVErrorCrv() {
  skippingFirstFailing(surface, Steps(span, Direction::V, count), Direction::V, curves);
}

void Ps_SurfLoftUtil::createCrvsWithoutSkippingErrorCrv() {
  count = 10;
  const Steps steps(span, Direction::U, count);
  for (int i = 0; i <= count; ++i)
    if (const int curve = isoCurve(surface, Direction::U, steps.at(i))) curves.add(curve);
}

bool Ps_SurfLoftUtil::loftUparam() {
  const Ps_PostProcessKernel::ChecksOff off;
  curves.clear();
  ZORQMILUVPoint uv;
  if (findSeed(uv) && !skipFailingCurves) {
    createCrvsSkippingUParamCrv(uv);
    return loftCurves();
  }
  int cls = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(surface, &cls);
  if (cls == ZORQMIL_CLASS_OFFSET_SURFACE) {
    int bspline = 0;
    bool exact = false;
    if (PS_CALL(ZORQMILSurfaceConvertToBSpline, surface, &span, false, false, ConversionTolerance, &bspline, &exact) ==
            ZORQMIL_OK &&
        bspline) {
      surface = bspline;
      if (findSeed(uv)) {
        createCrvsSkippingUParamCrv(uv);
        return loftCurves();
      }
    }
  }
  createCrvsSkippingUErrorCrv();
  return loftCurves();
}

bool Ps_SurfLoftUtil::loftVparam() {
  const Ps_PostProcessKernel::ChecksOff off;
  curves.clear();
  ZORQMILUVPoint uv;
  if (findSeed(uv) && !skipFailingCurves)
    createCrvsSkippingVParamCrv(uv);
  else
    createCrvsSkippingVErrorCrv();
  loftCurves();
  return true;
}
