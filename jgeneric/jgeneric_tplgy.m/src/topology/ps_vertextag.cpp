#include "topology/ps_vertextag.h"

#include "jmil/curve.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"

ZORQPoint3D Ps_VertexTag::getPoint() const {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILPointDef position;
  if (PS_CALL(ZORQMILVertexGetPoint, getDef(), &point) == ZORQMIL_OK) PS_CALL(ZORQMILGetPoint, point, &position);
  return ZORQPoint3D(position.x, position.y, position.z);
}
