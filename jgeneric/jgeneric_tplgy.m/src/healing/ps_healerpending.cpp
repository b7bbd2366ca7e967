// Repairs of the older healer that its loop calls and that are not written yet. Each answers that it
// repaired nothing and changes nothing, so that the loop goes on as it does when a repair finds nothing to
// do. This file goes as soon as their own files are in.
//
// Members: fixEdgeBadSPCurves, AttachMissingCurve, removeSmallEdges, removeSmallEdgesFromVertex,
// fixEdgeVerticesTouch, fixSurface, fixSurfaceDiscontinuity, fixdegeneracy, fixEntityStateInvalid,
// reverseFaceSurfOrient, repairFace, fixSpecialFaceXCase, fixBadLoops, splitFaceAtOverlappingVertices,
// fixFaFaInconsistency, fixWireCurveDiscontinuity, splitBodyAtG1Disc, fixCrvSelfIntersection.
// Shared helpers: edgeHasFaultCode, edgeLeavesFaceSurface, edgeChainBetweenJunctions,
// bsplineSurfaceDegeneratePole, faceEdgesBoundingBox, mergeVerticesAtFaceSelfIntersection,
// makeTrimmedSheetFromPCurves, collectEdgePCurves, rebuildFaceTrimmedAtTouchPoint.
#include "healing/ps_healer.h"
#include "healing/ps_healerlocal.h"

bool Ps_Healer::fixEdgeBadSPCurves(int) { return false; }
int Ps_Healer::AttachMissingCurve(int) { return 0; }
bool Ps_Healer::removeSmallEdges(int) { return false; }
bool Ps_Healer::removeSmallEdgesFromVertex(int, double) { return false; }
int Ps_Healer::fixEdgeVerticesTouch(int) { return Ps_NotRepaired; }
bool Ps_Healer::fixSurface(int, ZORQMILVector, bool, bool) { return false; }
bool Ps_Healer::fixSurfaceDiscontinuity(int, bool) { return false; }
void Ps_Healer::fixdegeneracy(int) {}
void Ps_Healer::fixEntityStateInvalid(int) {}
ZORQMILResult Ps_Healer::reverseFaceSurfOrient(int) { return Ps_NotRepaired; }
ZORQMILResult Ps_Healer::repairFace(int&) { return Ps_NotRepaired; }
bool Ps_Healer::fixSpecialFaceXCase(ZORQDynamicArray<ZORQMILCheckError>) { return false; }
ZORQMILResult Ps_Healer::fixBadLoops(int) { return Ps_NotRepaired; }
void Ps_Healer::splitFaceAtOverlappingVertices(int, ZORQMILVector) {}
ZORQDynamicArray<Ps_BodyTag*> Ps_Healer::fixFaFaInconsistency(Ps_BodyTag*, bool) { return {}; }
bool Ps_Healer::fixWireCurveDiscontinuity() { return false; }
ZORQMILResult Ps_Healer::splitBodyAtG1Disc(int) { return Ps_NotRepaired; }
void Ps_Healer::fixCrvSelfIntersection(int, ZORQMILVector) {}

namespace Ps_HealerLocal {

bool edgeHasFaultCode(int, int&, int) { return false; }
bool edgeLeavesFaceSurface(int, int, const ZORQMILVector*) { return false; }
bool edgeChainBetweenJunctions(int, const ZORQDynamicArray<int>&, ZORQDynamicArray<int>&, ZORQDynamicArray<int>&) {
  return false;
}
bool bsplineSurfaceDegeneratePole(int, ZORQMILVector&) { return false; }
bool faceEdgesBoundingBox(int, double[6]) { return false; }
bool mergeVerticesAtFaceSelfIntersection(int, const ZORQMILVector&, bool) { return false; }
bool makeTrimmedSheetFromPCurves(const ZORQMILSurfaceTrimDataDef&, const int, int&) { return false; }
bool collectEdgePCurves(ZORQDynamicArray<int>, const int, ZORQDynamicArray<int>&, ZORQDynamicArray<ZORQMILDomain>&,
                        ZORQDynamicArray<int>&, ZORQDynamicArray<int>&) {
  return false;
}
bool rebuildFaceTrimmedAtTouchPoint(int, int, int&, const ZORQMILVector&) { return false; }

}  // namespace Ps_HealerLocal
