#include "topology/ps_coedgetag.h"

#include "geometry/ps_pcurvetag.h"
#include "jmil/topology.h"
#include "ps_pcurve.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_looptag.h"
#include "zorqcurve2d.h"

Ps_EdgeTag* Ps_CoedgeTag::getEdge() const {
  ZORQMILTag edge = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetEdge, getDef(), &edge);
  return Ps_AsTag<Ps_EdgeTag>(edge);
}

Ps_LoopTag* Ps_CoedgeTag::getLoop() const {
  ZORQMILTag loop = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetLoop, getDef(), &loop);
  return Ps_AsTag<Ps_LoopTag>(loop);
}

bool Ps_CoedgeTag::isForward() const {
  bool forward = true;
  PS_CALL(ZORQMILCoedgeIsForward, getDef(), &forward);
  return forward;
}

Ps_CoedgeTag* Ps_CoedgeTag::getPartner() const {
  ZORQMILTag partner = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetOutPartner, getDef(), &partner);
  return Ps_AsTag<Ps_CoedgeTag>(partner);
}

Gk_Domain Ps_CoedgeTag::getDomain() const {
  const Gk_Domain edge = getEdge()->getDomain();
  return isForward() ? edge : -edge;
}

// The wrapper deletes its kernel curve with its last handle, so it is given a copy: the coedge keeps its own.
ZORQCurve2DHandle Ps_CoedgeTag::GetPCurve() const {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetCurve, getDef(), &curve);
  if (curve == ZORQMIL_NO_TAG) return ZORQCurve2DHandle();
  Ps_PCurveTag* copy = Ps_AsTag<Ps_PCurveTag>(curve)->copy();
  if (!copy) return ZORQCurve2DHandle();
  return ZORQCurve2D::Create(ZORQBaseCurve2DHandle(new Ps_BasePCurve(copy)));
}
