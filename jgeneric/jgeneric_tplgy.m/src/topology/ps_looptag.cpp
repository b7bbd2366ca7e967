#include "topology/ps_looptag.h"

#include "jmil/jmil.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"

ZORQDynamicArray<Ps_CoedgeTag*> Ps_LoopTag::getCoedges() const {
  return PS_LIST(Ps_CoedgeTag, ZORQMILLoopGetCoedges, getDef());
}

int Ps_LoopTag::getNumberOfCoedges() const { return getCoedges().count(); }

Ps_CoedgeTag* Ps_LoopTag::getCoedgeAt(int index) const { return Ps_TagAt(getCoedges(), index); }

bool Ps_LoopTag::isDegenerate() const {
  bool isolated = false;
  PS_CALL(ZORQMILLoopIsIsolated, getDef(), &isolated);
  return isolated;
}

bool Ps_LoopTag::isOuterLoop() const {
  ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_UNDECIDED;
  PS_CALL(ZORQMILLoopGetType, getDef(), &type);
  return type == ZORQMIL_LOOP_OUTER;
}

Ps_FaceTag* Ps_LoopTag::getFace() const {
  ZORQMILTag face = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILLoopGetFace, getDef(), &face);
  return Ps_AsTag<Ps_FaceTag>(face);
}

Ps_VertexTag* Ps_LoopTag::getVertex() const {
  if (!isDegenerate()) return nullptr;
  return Ps_TagAt(PS_LIST(Ps_VertexTag, ZORQMILLoopGetVertices, getDef()), 0);
}
