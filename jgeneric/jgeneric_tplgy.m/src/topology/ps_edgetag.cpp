#include "topology/ps_edgetag.h"

#include "jmil/topology.h"
#include "session/ps_guardedcall.h"

bool Ps_EdgeTag::isWire() const {
  ZORQMILEdgeGetType type;
  type.useKind = ZORQMIL_EDGE_LAMINAR;
  PS_CALL(ZORQMILGetEdgeType, getDef(), &type);
  return type.useKind == ZORQMIL_EDGE_WIRE;
}
