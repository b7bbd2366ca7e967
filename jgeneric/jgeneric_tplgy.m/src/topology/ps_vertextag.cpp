#include "topology/ps_vertextag.h"

#include "jmil/curve.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_taglist.h"

ZORQPoint3D Ps_VertexTag::getPoint() const {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILPointDef position;
  if (PS_CALL(ZORQMILVertexGetPoint, getDef(), &point) == ZORQMIL_OK) PS_CALL(ZORQMILGetPoint, point, &position);
  return ZORQPoint3D(position.x, position.y, position.z);
}

ZORQDynamicArray<Ps_EdgeTag*> Ps_VertexTag::getEdges() const {
  Ps_KernelArray<ZORQMILTag> edges;
  PS_CALL(ZORQMILVertexGetOrientedEdges, getDef(), edges.count(), edges.data(), nullptr);
  return Ps_AsTags<Ps_EdgeTag>(edges);
}

int Ps_VertexTag::getNumberOfEdges() const { return getEdges().count(); }

Ps_EdgeTag* Ps_VertexTag::getEdgeAt(int index) const { return Ps_TagAt(getEdges(), index); }
