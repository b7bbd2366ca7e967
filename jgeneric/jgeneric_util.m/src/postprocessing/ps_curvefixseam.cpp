/*
 * Answers a one-entry list holding the given pointer unchanged, even when null.
 */
#include "postprocessing/ps_curvefixseam.h"

namespace Ps_CurveFixSeam {

ZORQDynamicArray<Ps_BodyTag*> fixCurveGeomErrors(Ps_BodyTag* body) {
  ZORQDynamicArray<Ps_BodyTag*> standing;
  standing.add(body);
  return standing;
}

}  // namespace Ps_CurveFixSeam
