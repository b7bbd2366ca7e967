/*
 * Passes curve questions to the kernel by tag, turning framework domains into kernel intervals and
 * kernel ranges into framework domains. It keeps no state, so the calls need no order.
 */
#include "geometry/ps_kernelcurve.h"

#include "conversion/ps_domain.h"
#include "gk_def.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "session/ps_guardedcall.h"

namespace Ps_KernelCurve {

ZORQMILClassEnm classOf(ZORQMILTag curve) {
  // The start value is what the caller gets when the kernel refuses without writing a class.
  int cls = ZORQMIL_CLASS_NONE;
  PS_CALL(ZORQMILEntityGetClass, curve, &cls);
  return static_cast<ZORQMILClassEnm>(cls);
}

ZORQMILTag copyOf(ZORQMILTag curve) {
  ZORQMILTag copy = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCopyEntity, curve, &copy);
  return copy;
}

double length(ZORQMILTag curve, const Gk_Domain& domain) {
  const ZORQMILDomain interval = Ps_Domain(domain);
  ZORQMILDomain used;
  double length = 0.0;
  PS_CALL(ZORQMILGetCurveLength, curve, &interval, &length, &used);
  return length;
}

Gk_Domain principalRange(ZORQMILTag curve) {
  ZORQMILParamDef param;
  PS_CALL(ZORQMILGetCurveParametrization, curve, &param);
  return Gk_Domain(param.low, param.high, Gk_Def::FuzzKnot);
}

}  // namespace Ps_KernelCurve
