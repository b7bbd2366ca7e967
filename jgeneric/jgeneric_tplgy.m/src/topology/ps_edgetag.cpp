#include "topology/ps_edgetag.h"

#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_vertextag.h"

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
