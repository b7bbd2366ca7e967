#include "topology/ps_edgetag.h"

#include "conversion/ps_domain.h"
#include "jmil/topology.h"
#include "ps_curve.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"
#include "zorqcurve3d.h"

namespace {

enum EdgeEnd { Start = 0, End = 1 };

Ps_VertexTag* vertexAt(ZORQMILTag edge, EdgeEnd end) {
  ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  PS_CALL(ZORQMILEdgeGetVertices, edge, vertices);
  return Ps_AsTag<Ps_VertexTag>(vertices[end]);
}

}  // namespace

bool Ps_EdgeTag::isWire() const {
  ZORQMILEdgeGetType type;
  type.useKind = ZORQMIL_EDGE_LAMINAR;
  PS_CALL(ZORQMILGetEdgeType, getDef(), &type);
  return type.useKind == ZORQMIL_EDGE_WIRE;
}

Ps_VertexTag* Ps_EdgeTag::getStartVertex() const { return vertexAt(getDef(), Start); }

Ps_VertexTag* Ps_EdgeTag::getEndVertex() const { return vertexAt(getDef(), End); }

ZORQDynamicArray<Ps_CoedgeTag*> Ps_EdgeTag::getCoedges() const {
  return PS_LIST(Ps_CoedgeTag, ZORQMILEdgeGetCoedges, getDef());
}

int Ps_EdgeTag::getNumberOfCoedges() const { return getCoedges().count(); }

Ps_CoedgeTag* Ps_EdgeTag::getCoedgeAt(int index) const { return Ps_TagAt(getCoedges(), index); }

bool Ps_EdgeTag::isForward() const {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  bool sense = true;
  PS_CALL(ZORQMILEdgeGetOrientedCurve, getDef(), &curve, &sense);
  return sense;
}

Gk_Domain Ps_EdgeTag::getDomain() const {
  ZORQMILDomain domain{0.0, 0.0};
  PS_CALL(ZORQMILEdgeGetDomain, getDef(), &domain);
  const Gk_Domain interval = Ps_Domain(domain);
  return isForward() ? interval : -interval;
}

ZORQCurve3DHandle Ps_EdgeTag::GetCurve() const {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILEdgeGetCurve, getDef(), &curve);
  if (curve == ZORQMIL_NO_TAG) return ZORQCurve3DHandle();
  ZORQMILDomain domain{0.0, 0.0};
  PS_CALL(ZORQMILEdgeGetDomain, getDef(), &domain);
  return ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(curve), Ps_Domain(domain))));
}
