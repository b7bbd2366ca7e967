/*
 * Reads a vertex's point, edges and faces from the kernel on each call, and widens its tolerance
 * to reach them. The count, the indexed form, the first coedges and the gap search all walk the
 * list of getEdges. setTolerance is the one method here that changes the kernel's model.
 */
#include "topology/ps_vertextag.h"

#include <algorithm>

#include "jmil/curve.h"
#include "jmil/jmil.h"
#include "jmil/partition.h"
#include "jmil/repair.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_taglist.h"

namespace {

// A gap up to this length, in metres, counts as none.
constexpr double NoGap = 1e-8;

}  // namespace

ZORQPoint3D Ps_VertexTag::getPoint() const {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILPointDef position;
  if (PS_CALL(ZORQMILVertexGetPoint, getDef(), &point) == ZORQMIL_OK) PS_CALL(ZORQMILGetPoint, point, &position);
  return ZORQPoint3D(position.x, position.y, position.z);
}

ZORQDynamicArray<Ps_EdgeTag*> Ps_VertexTag::getEdges() const {
  Ps_KernelArray<ZORQMILTag> edges;
  // The null says that the edges' orientations are not wanted.
  PS_CALL(ZORQMILVertexGetOrientedEdges, getDef(), edges.count(), edges.data(), nullptr);
  return Ps_AsTags<Ps_EdgeTag>(edges);
}

int Ps_VertexTag::getNumberOfEdges() const { return getEdges().count(); }

Ps_EdgeTag* Ps_VertexTag::getEdgeAt(int index) const { return Ps_TagAt(getEdges(), index); }

ZORQDynamicArray<Ps_FaceTag*> Ps_VertexTag::getFaces() const {
  return PS_LIST(Ps_FaceTag, ZORQMILVertexGetFaces, getDef());
}

ZORQDynamicArray<Ps_CoedgeTag*> Ps_VertexTag::getReferals() const {
  ZORQDynamicArray<Ps_CoedgeTag*> firsts;
  for (Ps_EdgeTag* edge : getEdges()) firsts.add(edge->getCoedge());
  return firsts;
}

bool Ps_VertexTag::setTolerance() {
  const ZORQPoint3D point = getPoint();
  double gap = 0.0;
  for (Ps_EdgeTag* edge : getEdges()) gap = std::max(gap, edge->getDistance(point));
  for (Ps_FaceTag* face : getFaces()) gap = std::max(gap, face->getDistance(point));
  if (gap <= NoGap) return false;
  // The gap comes on top of the present tolerance: 1e-6 with a gap of 3e-6 becomes 4e-6.
  double tolerance = 0.0;
  PS_CALL(ZORQMILVertexGetTolerance, getDef(), &tolerance);
  int mark = ZORQMIL_NO_TAG;
  // The mark has to be made before the tolerance is touched, since the failure path goes back to
  // it.
  ZORQMILCreateMark(&mark);
  if (ZORQMILVertexSetTolerance(getDef(), gap + tolerance) == ZORQMIL_OK) return true;
  ZORQMILGotoMark(mark);
  return false;
}
