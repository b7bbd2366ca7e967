/*
 * Samples a B-spline surface into curves of constant U or V and lofts a new surface through those
 * kept. Steps turns an index into a parameter, one of the two skipping functions gathers the
 * curves, and loft joins them. A curve the kernel cannot make is left out without ending the run.
 */
#include "postprocessing/ps_isocurves.h"

#include <cmath>

#include "jmil/surface.h"
#include "postprocessing/ps_postprocesskernel.h"

namespace Ps_IsoCurves {

namespace {

constexpr double SkippedSteps = 2.0;
constexpr double SparseSteps = 4.0;

}  // namespace

// The step can use low and high because they are declared, and so set, before it. A count of 0
// gives a step of 0 instead of a division by zero.
Steps::Steps(const ZORQMILSpan& span, Direction direction, int count)
    : low(direction == Direction::U ? span.umin : span.vmin),
      high(direction == Direction::U ? span.umax : span.vmax),
      step(count != 0 ? (high - low) / count : 0.0),
      count(count) {}

double Steps::at(int i) const { return exactHigh && i == ExactHighIndex ? high : low + i * step; }

int isoCurve(int surface, Direction direction, double parameter) {
  int curve = 0;
  const ZORQMILResult made = direction == Direction::U
                                 ? ZORQMILCreateBSplSrfUIsoparamBSpline(surface, parameter, &curve)
                                 : ZORQMILCreateBSplSrfVIsoparamBSpline(surface, parameter, &curve);
  return made == ZORQMIL_OK ? curve : 0;
}

void skippingParameter(int surface, const Steps& steps, Direction direction, double bad, ZORQDynamicArray<int>& curves,
                       ZORQDynamicArray<int>* sparse) {
  for (int i = 0; i <= steps.count; ++i) {
    const double parameter = steps.at(i);
    const double distance = std::fabs(parameter - bad);
    // With low 0, step 0.05, count 20 and bad 0.52, the parameters 0.45 to 0.60 are dropped;
    // sparse gets the even indices 0 to 6 and 16 to 20.
    if (distance <= SkippedSteps * steps.step) continue;
    const int curve = isoCurve(surface, direction, parameter);
    if (!curve) continue;
    curves.add(curve);
    if (sparse && i % 2 == 0 && distance > SparseSteps * steps.step) sparse->add(curve);
  }
}

void skippingFirstFailing(int surface, const Steps& steps, Direction direction, ZORQDynamicArray<int>& curves) {
  bool skipped = false;
  for (int i = 0; i <= steps.count; ++i) {
    const int curve = isoCurve(surface, direction, steps.at(i));
    if (!curve) continue;
    // A check that cannot run counts as a failure too, whereas a curve that was never made does
    // not use up the one skip.
    if (!skipped && !Ps_PostProcessKernel::geometryIsClean(curve)) {
      skipped = true;
      continue;
    }
    curves.add(curve);
  }
}

ZORQMILResult loft(const ZORQDynamicArray<int>& curves, int& lofted) {
  lofted = 0;
  const ZORQMILBSplCrvMakeLoftedBSplSrfOpt options;
  int surface = 0;
  const ZORQMILResult result = ZORQMILCreateLoftedBSplSrfFromBSplCrv(curves.count(), curves.data(), &options, &surface);
  if (result == ZORQMIL_OK) lofted = surface;
  return result;
}

}  // namespace Ps_IsoCurves
