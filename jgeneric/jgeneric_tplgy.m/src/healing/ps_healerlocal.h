// Small face, edge and trimmed-sheet operations that the older healer's files share among themselves; no
// caller outside the healer uses them.
#pragma once

#include "jmil/trim.h"
#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

// The healers' own answers beside the kernel's: nothing repaired, and a face set aside.
inline constexpr ZORQMILResult Ps_NotRepaired = ZORQMIL_ERR_NOTHING_DONE;
inline constexpr ZORQMILResult Ps_FaceSetAside = ZORQMIL_ERR_SET_ASIDE;

namespace Ps_HealerLocal {

// Mending and tolerant modelling.
bool setFaceTopologyTolerance(int face, double tolerance);
bool faceHasCheckFaults(int face);
void resetOverlappingVertexTolerances(int count, const int* vertices);
void tightenFaceTolerances(int face);
// True when the face's box contains its surface's box and differs from it.
bool faceBoxInsideSurfaceBox(int face, bool& boundsFailed, bool& noSurface, bool& failed);

// Edges.
bool edgeHasFaultCode(int edge, int& second, int code);
bool edgeLeavesFaceSurface(int face, int edge, const ZORQMILVector* pole);
bool edgeChainBetweenJunctions(int edge, const ZORQDynamicArray<int>& junctionEdges, ZORQDynamicArray<int>& chain,
                               ZORQDynamicArray<int>& rest);

// Surfaces.
bool bsplineSurfaceDegeneratePole(int face, ZORQMILVector& pole);
bool faceEdgesBoundingBox(int face, double box[6]);
int countRelevantFaceLoops(const int& face);
// Deletes a surface without faces; re-creates the surface of a single face.
ZORQMILResult recreateOrDeleteSurface(int surface);

// Loops.
bool mergeVerticesAtFaceSelfIntersection(int face, const ZORQMILVector& point, bool enabled);

// Trimmed sheets.
bool makeTrimmedSheetFromPCurves(const ZORQMILSurfaceTrimDataDef& trim, const int surface, int& sheet);
bool collectEdgePCurves(ZORQDynamicArray<int> edges, const int surface, ZORQDynamicArray<int>& pcurves,
                        ZORQDynamicArray<ZORQMILDomain>& intervals, ZORQDynamicArray<int>& loops,
                        ZORQDynamicArray<int>& trimFlags);
bool pcurvesFromEdgeCurves(ZORQDynamicArray<int> edges, const int surface,
                           const ZORQDynamicArray<ZORQMILDomain>& edgeIntervals, ZORQDynamicArray<int>& pcurves,
                           ZORQDynamicArray<ZORQMILDomain>& intervals, ZORQDynamicArray<int>& loops,
                           ZORQDynamicArray<int>& trimFlags);
bool rebuildFaceTrimmedAtTouchPoint(int face, int edge, int& sheet, const ZORQMILVector& point);

}  // namespace Ps_HealerLocal
