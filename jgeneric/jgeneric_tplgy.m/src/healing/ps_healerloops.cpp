// Repairs of one face's loops by the older healer: a face whose loops the check rejects is mended where it
// can be (an isolated loop at a collapsed B-spline side goes, an undecidable loop gets tight tolerances) or
// has its surface turned over once; a face that touches itself where two vertices coincide is split
// through that point; a face that touches itself at the end of a tiny edge loses that edge.
#include <cmath>

#include "gk_surface3.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerqueries.h"
#include "jmil/edit.h"
#include "jmil/evaluate.h"
#include "jmil/measure.h"
#include "jmil/repair.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"
#include "topology/ps_facetag.h"
#include "zorqgeometrytypes.h"
#include "zorqhashlist.h"
#include "zorqhashmap.h"

using namespace Ps_HealerQueries;

namespace {

constexpr ZORQMILResult NothingDone = ZORQMIL_ERR_NOTHING_DONE;
constexpr ZORQMILResult SetAside = ZORQMIL_ERR_SET_ASIDE;
// The framework surface type before the torus, which the older healer treats as a torus: one loop on it
// bounds nothing it can mend.
constexpr int TorusLikeSurfaceType = 5;
constexpr double UndecidedLoopTolerance = 1e-6;
constexpr double PoleCoincidence = 1e-7;
constexpr double ShortMergedEdge = 0.001;
constexpr double ShortCollapsedEdge = 0.0001;
constexpr int FewestCrossedEdges = 4;

// The loop types of the face once its undecidable loop has tight tolerances: 157 while one stays
// undecidable, 0 when nothing is left to mend, else -1 to go on.
int afterTightening(int face) {
  Ps_HealerLocal::setFaceTopologyTolerance(face, UndecidedLoopTolerance);
  bool outer = false, undecided = false;
  ZORQDynamicArray<int> loops = loopsOf(face);
  for (int loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
    if (ZORQMILLoopGetType(loop, &type) != ZORQMIL_OK) type = ZORQMIL_LOOP_OUTER;
    undecided |= type == ZORQMIL_LOOP_UNDECIDED;
    outer |= type == ZORQMIL_LOOP_OUTER || type == ZORQMIL_LOOP_LIKELY_OUTER;
  }
  if (undecided) return NothingDone;
  if (loops.isEmpty() || outer) return ZORQMIL_OK;
  return -1;
}

bool onCylinder(int face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  return ZORQMILFaceGetSurface(face, &surface) == ZORQMIL_OK && surface != ZORQMIL_NO_TAG &&
         entityClass(surface) == ZORQMIL_CLASS_CYLINDER;
}

// The isolated loop goes when its vertex sits on the apex of a collapsed side of the face's B-spline
// surface; 157 when it does not.
ZORQMILResult deleteLoopAtPole(int face, int loop) {
  ZORQMILVector pole;
  if (!Ps_HealerLocal::bsplineSurfaceDegeneratePole(face, pole)) return NothingDone;
  Ps_KernelArray<int> vertices;
  ZORQMILLoopGetVertices(loop, vertices.count(), vertices.data());
  if (vertices.empty()) return NothingDone;
  const ZORQMILVector at = vertexPosition(vertices[0]);
  if (std::hypot(at.x - pole.x, at.y - pole.y, at.z - pole.z) >= PoleCoincidence) return NothingDone;
  return ZORQMILLoopDeleteIsolated(loop);
}

// The edges and vertices of the face's edges that hold the point, each once.
struct Holders {
  ZORQHashList<int> edges, vertices;
};

Holders holdersOf(int face, const ZORQMILVector& point) {
  Holders holders;
  for (int edge : edgesOf(face)) {
    ZORQMILTag holder = ZORQMIL_NO_TAG;
    if (ZORQMILEdgeContainsVector(edge, &point, &holder) != ZORQMIL_OK || holder == ZORQMIL_NO_TAG) continue;
    const int cls = entityClass(holder);
    if (cls == ZORQMIL_CLASS_EDGE) holders.edges.add(holder);
    if (cls == ZORQMIL_CLASS_VERTEX) holders.vertices.add(holder);
  }
  return holders;
}

// A split of the face along one parameter line through (u, v), kept only when no piece touches itself.
bool splitKeptAt(int face, double parameter, ZORQMILSplitDirectionEnm direction) {
  return Ps_Rollback::protect([&] {
    const ZORQMILFaceSplitAtParamOpt options;
    Ps_KernelArray<int> edges, faces;
    const ZORQMILResult result = ZORQMILFaceSplitAtParam(face, parameter, direction, &options, edges.count(),
                                                         edges.data(), faces.count(), faces.data());
    ZORQMILVector at;
    bool selfIntersecting = result != ZORQMIL_OK || faces.empty() || Ps_Healer::hasfaceIntxnErrors(face, at);
    for (int i = 0; !selfIntersecting && i < faces.size(); ++i)
      selfIntersecting = Ps_Healer::hasfaceIntxnErrors(faces[i], at);
    if (selfIntersecting) Ps_Rollback::getSeriousErrorStatus() = true;
  });
}

// The merge of an edge's vertices with a tolerance given to the vertex that stays, as one step undone when
// either refuses or when asked of the face afterwards.
bool mergeAndWiden(int edge, int removed, int kept, double tolerance, int face, bool undoWhenStillCrossing,
                   bool& stillCrossing) {
  stillCrossing = false;
  return Ps_Rollback::protect([&] {
    if (ZORQMILEdgeEulerMergeVertices(edge, removed) != ZORQMIL_OK ||
        ZORQMILVertexSetTolerance(kept, tolerance) != ZORQMIL_OK) {
      Ps_Rollback::getSeriousErrorStatus() = true;
      return;
    }
    ZORQMILVector at;
    stillCrossing = Ps_Healer::hasfaceIntxnErrors(face, at);
    if (stillCrossing && undoWhenStillCrossing) Ps_Rollback::getSeriousErrorStatus() = true;
  });
}

double pointDistance(int a, int b) {
  ZORQMILTag pa = ZORQMIL_NO_TAG, pb = ZORQMIL_NO_TAG;
  ZORQMILVertexGetPoint(a, &pa);
  ZORQMILVertexGetPoint(b, &pb);
  return distanceBetween(pa, pb);
}

// An edge is short for the collapse when it has no curve or a curve of at most 0.0001.
bool collapsible(int edge) {
  const Geometry g = edgeGeometry(edge);
  return g.curve == ZORQMIL_NO_TAG || curveLength(g.curve, g.interval) <= ShortCollapsedEdge;
}

// Three hits: a vertex V met by two edges and an edge e* crossing the point; the short edge from e* to V goes.
bool mergeAtThreeHits(int face, const ZORQHashMap<int, int>& hits) {
  ZORQDynamicArray<int> keys, vertices, edges;
  int crossing = ZORQMIL_NO_TAG, vertexHits = 0, edgeHits = 0;
  for (int slot = 0; slot < hits.slotCount(); ++slot) {
    if (!hits.isUsed(slot)) continue;
    const int key = hits.keyAt(slot), holder = hits.valueAt(slot);
    keys.add(key);
    const int cls = entityClass(holder);
    if (cls == ZORQMIL_CLASS_VERTEX) {
      ++vertexHits;
      if (!vertices.contains(holder)) vertices.add(holder);
    } else if (cls == ZORQMIL_CLASS_EDGE) {
      ++edgeHits;
      if (!edges.contains(holder)) edges.add(holder);
      crossing = key;
    }
  }
  if (edgeHits != 1 || vertexHits != 2 || vertices.count() != 1 || edges.count() != 1) return false;
  const int v = vertices[0];
  ZORQDynamicArray<int> others;
  for (int key : keys)
    if (key != crossing) others.add(key);
  if (others.count() != 2 || sharedVertex(others[0], others[1]) != v) return false;
  int merged = ZORQMIL_NO_TAG, w = sharedVertex(others[0], crossing);
  if (w != ZORQMIL_NO_TAG) {
    merged = others[0];
  } else if ((w = sharedVertex(others[1], crossing)) != ZORQMIL_NO_TAG) {
    merged = others[1];
  } else {
    return false;
  }
  const double d = pointDistance(v, w);
  const Geometry g = edgeGeometry(merged);
  if (g.curve != ZORQMIL_NO_TAG && curveLength(g.curve, g.interval) > ShortMergedEdge) return false;
  bool stillCrossing = false;
  return mergeAndWiden(merged, w, v, d, face, false, stillCrossing) && !stillCrossing;
}

// Two hits on one vertex V of two edges: the one short edge at V collapses onto V's side.
void collapseAtTwoHits(int face, const ZORQHashMap<int, int>& hits) {
  ZORQDynamicArray<int> vertices;
  for (int slot = 0; slot < hits.slotCount(); ++slot) {
    if (!hits.isUsed(slot)) continue;
    const int holder = hits.valueAt(slot);
    if (entityClass(holder) != ZORQMIL_CLASS_VERTEX) return;
    if (!vertices.contains(holder)) vertices.add(holder);
  }
  if (vertices.count() != 1) return;
  const int v = vertices[0];
  ZORQDynamicArray<int> at = edgesAt(v);
  if (at.count() != 2) return;
  const bool short0 = collapsible(at[0]), short1 = collapsible(at[1]);
  // Both short: nothing tells which to keep. Neither short: collapsing a long edge would change the face.
  if (short0 == short1) return;
  const int k = short0 ? at[0] : at[1];
  const EdgeEnds ends = edgeVertices(k);
  const double d = pointDistance(ends.first, ends.second);
  bool stillCrossing = false;
  if (ends.first == v)
    mergeAndWiden(k, ends.first, ends.second, d, face, true, stillCrossing);
  else
    mergeAndWiden(k, ends.second, ends.first, d, face, true, stillCrossing);
}

}  // namespace

ZORQMILResult Ps_Healer::fixBadLoops(int face) {
  const Gk_Surface3Handle surface = Ps_AsTag<Ps_FaceTag>(face)->wrappedSurface();
  const int surfaceType = surface ? surface->GetGkSurfaceType3() : Gk_SurfaceType3::None;
  ZORQDynamicArray<int> loops = loopsOf(face);
  if (loops.isEmpty()) return NothingDone;
  if (loops.count() == 1 && (surfaceType == TorusLikeSurfaceType || surfaceType == Gk_SurfaceType3::Torus))
    return NothingDone;

  bool allWinding = true;
  ZORQDynamicArray<int> vertexLoops;
  for (int loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
    PS_CALL(ZORQMILLoopGetType, loop, &type);
    allWinding &= type == ZORQMIL_LOOP_WINDING;
    if (type == ZORQMIL_LOOP_VERTEX) vertexLoops.add(loop);
    if (type == ZORQMIL_LOOP_UNDECIDED) {
      if (const int settled = afterTightening(face); settled >= 0) return settled;
      break;
    }
  }
  if (loops.count() == 1 && allWinding && onCylinder(face)) return SetAside;
  if (loops.count() == 2 && vertexLoops.count() == 1)
    if (const ZORQMILResult deleted = deleteLoopAtPole(face, vertexLoops[0]); deleted != NothingDone) return deleted;

  if (reversedFaces.contains(face)) return NothingDone;
  reversedFaces.add(face);
  ZORQMILResult result = reverseFaceSurfOrient(face);
  if (Ps_HealerLocal::faceHasCheckFaults(face)) result = reverseFaceSurfOrient(face);
  return result;
}

void Ps_Healer::splitFaceAtOverlappingVertices(int face, ZORQMILVector point) {
  const Holders holders = holdersOf(face, point);
  if (holders.vertices.count() != 2 || holders.edges.count() != 0) return;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILUVPoint uv;
  if (ZORQMILFaceGetSurface(face, &surface) != ZORQMIL_OK || ZORQMILInvertOnSurface(surface, &point, &uv) != ZORQMIL_OK)
    return;
  if (!splitKeptAt(face, uv.u, ZORQMIL_SPLIT_CONSTANT_U)) splitKeptAt(face, uv.v, ZORQMIL_SPLIT_CONSTANT_V);
}

namespace Ps_HealerLocal {

bool mergeVerticesAtFaceSelfIntersection(int face, const ZORQMILVector& point, bool enabled) {
  if (!enabled || entityClass(face) != ZORQMIL_CLASS_FACE) return false;
  Ps_KernelArray<int> edges;
  if (ZORQMILFaceGetEdges(face, edges.count(), edges.data()) != ZORQMIL_OK || edges.size() < FewestCrossedEdges)
    return false;
  ZORQHashMap<int, int> hits;
  for (int edge : edges) {
    ZORQMILTag holder = ZORQMIL_NO_TAG;
    if (ZORQMILEdgeContainsVector(edge, &point, &holder) == ZORQMIL_OK && holder != ZORQMIL_NO_TAG &&
        !hits.contains(edge))
      hits.add(edge, holder);
  }
  edges.free();
  if (hits.count() == 3) return mergeAtThreeHits(face, hits);
  if (hits.count() == 2) collapseAtTwoHits(face, hits);
  return false;
}

}  // namespace Ps_HealerLocal
