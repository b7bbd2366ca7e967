#include "processing/ps_processingseams.h"

#include "jmil/topology.h"
#include "topology/ps_entitytag.h"

namespace Ps_ProcessingSeams {

namespace {

ZORQDynamicArray<Ps_BodyTag*> bodyItself(Ps_BodyTag* body) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  result.add(body);
  return result;
}

}  // namespace

OlderHealer::OlderHealer(int body) { ZORQMILBodyGetType(body, &type_); }

bool OlderHealer::healBody() { return false; }

ZORQDynamicArray<Ps_BodyTag*> fixCurveGeomErrors(Ps_BodyTag* body) { return bodyItself(body); }

ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistencyAcrossRegions(Ps_BodyTag*) { return {}; }

ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag*) { return {}; }

bool BodyUtility::isSliverSheet(ZORQMILResult&) { return false; }

bool BodyUtility::isTopolOutsideBox() { return false; }

bool BodyUtility::fixSliverFacesFromBody(ZORQDynamicArray<Ps_BodyTag*>&) { return false; }

bool BodyUtility::fixCoincidentVertErrors() { return false; }

void BodyUtility::fixBadEdgeEdge(ZORQDynamicArray<Ps_BodyTag*>& result) { result.add(Ps_AsTag<Ps_BodyTag>(body_)); }

bool BodyUtility::fixCurveBadEdgeVertex(ZORQDynamicArray<Ps_BodyTag*>& result) {
  result.add(Ps_AsTag<Ps_BodyTag>(body_));
  return false;
}

bool BodyUtility::fixCurveSelfIntersection(ZORQMILVector&, ZORQDynamicArray<Ps_BodyTag*>& result) {
  result.add(Ps_AsTag<Ps_BodyTag>(body_));
  return false;
}

bool BodyUtility::fixCurveDiscontinuity(int, ZORQDynamicArray<Ps_BodyTag*>& result, double) {
  result.add(Ps_AsTag<Ps_BodyTag>(body_));
  return false;
}

ZORQDynamicArray<Ps_BodyTag*> BodyUtility::fixWireCurveSelfIntersection(ZORQMILVector&) {
  return bodyItself(Ps_AsTag<Ps_BodyTag>(body_));
}

void trimFaces(Ps_BodyTag*) {}

void removeDuplicateParts(const ZORQDynamicArray<Ps_AssemblyTag*>&, ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*>&) {}

}  // namespace Ps_ProcessingSeams
