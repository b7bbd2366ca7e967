// Edge, vertex and loop repairs of the default healer: the kernel tries its own repair or the gap is
// measured, and the entity's tolerance is widened just enough, in a short ladder that stays below the
// healer's bounds.
#include <algorithm>

#include "healing/ps_healer2.h"
#include "healing/ps_healercheck.h"
#include "healing/ps_healerstep.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "zorqoption.h"

namespace {

// An edge within this distance of its surfaces counts as fitting, and EdgeRepair leaves its
// tolerance alone. The limit for vertices below is ten times smaller.
constexpr double NeedsNoEdgeTolerance = 1e-7;
constexpr int EdgeSampleSteps = 10;
constexpr double FirstEdgeToleranceFactor = 2.0;
constexpr double EdgeToleranceGrowth = 5.0;
constexpr int EdgeToleranceTries = 4;
constexpr double NeedsNoVertexTolerance = 1e-8;
constexpr double VertexToleranceGrowth = 3.0;
constexpr int VertexToleranceTries = 5;
constexpr int VertexResetTries = 3;
// Lower limit for what resetTolerance asks for, so that a vertex whose edges have no tolerance
// does not get zero.
constexpr double SmallestVertexTolerance = 5e-9;
constexpr double ShortEdge = 1e-5;
// Given to each edge of a face that has an undecided loop, without measuring a gap first.
constexpr double UndecidedLoopEdgeTolerance = 1e-5;
constexpr int DeepHealingFull = 1;

bool deepHealing() { return ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing) == DeepHealingFull; }

// The minimum distance of the point from a curve or surface; d is left alone when the query fails.
ZORQMILResult distanceFrom(int geometry, const ZORQMILVector& point, double& d) {
  const ZORQMILGeomRangeVectorOpt options;
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeSingleReport report;
  const ZORQMILResult result = ZORQMILGeomGetMinDistanceFromVector(geometry, &point, &options, &found, &report);
  if (result == ZORQMIL_OK) d = report.distance;
  return result;
}

bool edgeHasGeometry(int edge) {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILVector ends[2];
  ZORQMILDomain interval;
  bool sense = true;
  ZORQMILEdgeGetGeometry(edge, false, &curve, &curveClass, ends, &interval, &sense);
  // Either a curve or a curve class is enough.
  return curve != ZORQMIL_NO_TAG || curveClass != ZORQMIL_CLASS_NONE;
}

// The kernel's own repair of one edge, undone when it failed, lost the edge or left it without geometry.
ZORQMILResult kernelEdgeRepair(int edge) {
  ZORQMILEdgeRepairOpt options;
  options.keepExact = true;
  // Holds the kernel's repair to the same bound as the tolerance ladder.
  options.maxTolerance = Ps_Healer2::maxEdgeTol;
  options.deepRepair = deepHealing();
  ZORQMILTplgyTrack track;
  // Remains the answer if the protected step is cut short before the kernel returns.
  ZORQMILResult result = Ps_HealerFailed;
  Ps_Rollback::protect([&] {
    result = ZORQMILEdgeRepair(1, &edge, &options, &track);
    if (result == ZORQMIL_OK) {
      // A successful repair may still have removed the edge, so its tag is asked about before its
      // geometry is read.
      bool exists = false;
      const ZORQMILResult asked = ZORQMILIsEntity(edge, &exists);
      if (asked == ZORQMIL_ERR_NOT_AN_ENTITY || (asked == ZORQMIL_OK && !exists) ||
          (asked == ZORQMIL_OK && !edgeHasGeometry(edge))) {
        result = Ps_HealerFailed;
      } else if (asked != ZORQMIL_OK) {
        // The query itself failed, which does not show that the edge is lost. Its code is
        // returned, but the error flag is not raised.
        result = asked;
        return;
      }
    }
    if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (track.count != 0) ZORQMILTrackMemoryFree(&track);
  return result;
}

// The edge's largest distance from the surfaces of its faces, sampled at eleven points; the result is that
// of the last failed distance query.
ZORQMILResult edgeDeviation(int curve, const ZORQMILDomain& domain, const Ps_KernelArray<int>& faces, double& d) {
  ZORQMILResult result = ZORQMIL_OK;
  d = 0.0;
  for (int face : faces) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(face, &surface);
    // Both ends are included: a domain from 0 to 2 is sampled at 0, 0.2, 0.4 and so on up to 2.
    for (int i = 0; i <= EdgeSampleSteps; ++i) {
      ZORQMILVector point;
      ZORQMILEvaluateCurve(curve, domain.low + i * (domain.high - domain.low) / EdgeSampleSteps, 0, &point);
      double distance = 0.0;
      const ZORQMILResult asked = distanceFrom(surface, point, distance);
      if (asked != ZORQMIL_OK) {
        result = asked;
        // Ends the sampling against this face only; the next face is still measured, and the
        // largest distance found so far is kept.
        break;
      }
      d = std::max(d, distance);
    }
  }
  return result;
}

// The tolerance ladder of an edge: 2t, 10t, 50t, 250t while below the bound.
ZORQMILResult widenEdgeTolerance(int edge, double t, ZORQMILResult result) {
  // A deviation of 3e-6 is tried as 6e-6, 3e-5, 1.5e-4 and 7.5e-4, stopping at the first value the
  // kernel takes or at the bound. If the first value already reaches the bound nothing is tried,
  // and the result passed in comes back.
  t *= FirstEdgeToleranceFactor;
  for (int attempt = 0; attempt < EdgeToleranceTries && t < Ps_Healer2::maxEdgeTol; ++attempt) {
    result = Ps_UndoneOnFailure([&] {
      Ps_KernelArray<int> widened;
      return ZORQMILEdgeSetTolerance(edge, t, widened.count(), widened.data());
    });
    if (result == ZORQMIL_OK) break;
    t *= EdgeToleranceGrowth;
  }
  return result;
}

ZORQMILVector vertexPosition(int vertex) {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILVertexGetPoint(vertex, &point);
  ZORQMILPointDef def;
  ZORQMILGetPoint(point, &def);
  return {def.x, def.y, def.z};
}

// The vertex's largest distance from the curves of its edges (or their coedges' curves) and the surfaces
// of its faces.
ZORQMILResult vertexGap(int vertex, double& d) {
  const ZORQMILVector at = vertexPosition(vertex);
  ZORQMILResult result = ZORQMIL_OK;
  d = 0.0;
  // A failed query does not touch the largest distance, but result is overwritten by each query
  // and so tells how the last one went.
  auto measure = [&](int geometry) {
    double distance = 0.0;
    result = distanceFrom(geometry, at, distance);
    if (result == ZORQMIL_OK) d = std::max(d, distance);
  };
  Ps_KernelArray<int> edges;
  Ps_KernelArray<bool, Ps_KernelRelease::Records> senses;
  ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), senses.data());
  for (int edge : edges) {
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    ZORQMILEdgeGetCurve(edge, &curve);
    // An edge with its own curve is measured once. One without it is represented by the curves of
    // its coedges, each measured separately, so that the largest gap on either side counts.
    if (curve != ZORQMIL_NO_TAG) {
      measure(curve);
      continue;
    }
    Ps_KernelArray<int> coedges;
    ZORQMILEdgeGetCoedges(edge, coedges.count(), coedges.data());
    for (int coedge : coedges) {
      ZORQMILTag onFace = ZORQMIL_NO_TAG;
      ZORQMILCoedgeGetCurve(coedge, &onFace);
      if (onFace != ZORQMIL_NO_TAG) measure(onFace);
    }
  }
  Ps_KernelArray<int> faces;
  ZORQMILVertexGetFaces(vertex, faces.count(), faces.data());
  for (int face : faces) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(face, &surface);
    measure(surface);
  }
  return result;
}

double edgeLength(int edge) {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILVector ends[2];
  ZORQMILDomain interval;
  bool sense = true;
  // An edge whose geometry cannot be read has length 0 here, which FixEdgeVerticesTouch takes for
  // a short edge.
  if (ZORQMILEdgeGetGeometry(edge, true, &curve, &curveClass, ends, &interval, &sense) != ZORQMIL_OK) return 0.0;
  double length = 0.0;
  ZORQMILDomain used;
  ZORQMILGetCurveLength(curve, &interval, &length, &used);
  return length;
}

// A closed edge that bounds its face alone, on a curve that closes without being periodic; `last` is the
// result of the last query made.
bool boundsItsFaceAlone(int edge, int& face, ZORQMILResult& last) {
  Ps_KernelArray<int> faces;
  last = ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
  // The face is written as soon as the edge turns out to have exactly one, even if a later test
  // answers false; the caller therefore uses it only after true.
  if (faces.size() != 1) return false;
  face = faces[0];
  Ps_KernelArray<int> faceEdges;
  last = ZORQMILFaceGetEdges(face, faceEdges.count(), faceEdges.data());
  if (faceEdges.size() != 1) return false;
  ZORQMILEdgeGetType type;
  last = ZORQMILGetEdgeType(faceEdges[0], &type);
  if (type.vertexKind != ZORQMIL_EDGE_CLOSED) return false;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILVector ends[2];
  ZORQMILDomain interval;
  bool sense = true;
  ZORQMILEdgeGetGeometry(faceEdges[0], true, &curve, &curveClass, ends, &interval, &sense);
  ZORQMILParamDef param;
  last = ZORQMILGetCurveParametrization(curve, &param);
  return param.lowKind == ZORQMIL_LIMIT_CLOSED_END;
}

bool isOnlyFaceOf(int body, int face) {
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  return faces.size() == 1 && faces[0] == face;
}

// Each state selects a remedy in RemoveBadLoop: a face without loops is noted as bad, an undecided
// loop gets wider edge tolerances, and any other face has its sense flipped.
enum class LoopState { NoLoop, Undecided, Other };

LoopState loopStateOf(int face) {
  Ps_KernelArray<int> loops;
  ZORQMILFaceGetLoops(face, loops.count(), loops.data());
  if (loops.empty()) return LoopState::NoLoop;
  for (int loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_INVALID;
    ZORQMILLoopGetType(loop, &type);
    // One undecided loop settles the state of the whole face, whatever the other loops are.
    if (type == ZORQMIL_LOOP_UNDECIDED) return LoopState::Undecided;
  }
  return LoopState::Other;
}

ZORQMILResult tolerizeFaceEdges(int face) {
  Ps_KernelArray<int> edges;
  ZORQMILResult result = ZORQMILFaceGetEdges(face, edges.count(), edges.data());
  for (int edge : edges) {
    Ps_KernelArray<int> widened;
    result = ZORQMILEdgeSetTolerance(edge, UndecidedLoopEdgeTolerance, widened.count(), widened.data());
    // Stops at the first edge that refuses; the edges before it keep their new tolerance.
    if (result != ZORQMIL_OK) break;
  }
  return result;
}

// Puts the face's surface back with the other sense, so that its loops bound a region again.
ZORQMILResult flipFaceSense(int face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  bool sense = true;
  // Surface and sense are read before the geometry is deleted from the face, since they could not
  // be asked from it afterwards.
  ZORQMILFaceGetOrientedSurface(face, &surface, &sense);
  // Detaching and attaching form one step, so that a refused attachment does not leave the face
  // without a surface.
  return Ps_UndoneOnFailure([&] {
    const ZORQMILResult detached = ZORQMILTplgyDeleteGeom(face);
    if (detached != ZORQMIL_OK) return detached;
    const bool flipped = !sense;
    return ZORQMILFacesAttachSurfaces(1, &face, &surface, &flipped);
  });
}

}  // namespace

// The kernel's own repair comes first. If it fails, the edge's distance from its surfaces is
// measured and the tolerance widened to cover it, which needs an edge with a curve of its own.
ZORQMILResult Ps_Healer2::EdgeRepair(int edge) {
  if (kernelEdgeRepair(edge) == ZORQMIL_OK) return ZORQMIL_OK;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetCurve(edge, &curve);
  if (curve == ZORQMIL_NO_TAG) return Ps_HealerFailed;
  ZORQMILDomain domain;
  ZORQMILEdgeGetDomain(edge, &domain);
  Ps_KernelArray<int> faces;
  ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
  double d = 0.0;
  const ZORQMILResult measured = edgeDeviation(curve, domain, faces, d);
  // The edge already lies on its surfaces, so the failed kernel repair is no longer held against
  // it.
  if (d <= NeedsNoEdgeTolerance) return ZORQMIL_OK;
  // The ladder starts from at least minEdgeTol. A gap that reaches maxEdgeTol is too wide to be
  // covered by tolerance, and the edge stays as it is.
  const double t = std::max(d, minEdgeTol);
  if (t >= maxEdgeTol) return measured;
  return widenEdgeTolerance(edge, t, measured);
}

// Unlike the edge ladder, this one begins at the measured gap itself and triples it: 1e-6 is
// followed by 3e-6, 9e-6, 2.7e-5 and 8.1e-5, as long as the value is below maxVertexTol. A gap
// under 1e-8 answers success without a change.
ZORQMILResult Ps_Healer2::TolerizeVertex(int vertex) {
  double d = 0.0;
  ZORQMILResult result = vertexGap(vertex, d);
  if (d < NeedsNoVertexTolerance) return ZORQMIL_OK;
  double t = d;
  for (int attempt = 0; attempt < VertexToleranceTries && t < maxVertexTol; ++attempt) {
    result = ZORQMILVertexSetTolerance(vertex, t);
    if (result == ZORQMIL_OK) break;
    t *= VertexToleranceGrowth;
  }
  return result;
}

// A short edge is collapsed by merging its two vertices. A longer one is kept, and at most the
// body is marked for removal.
ZORQMILResult Ps_Healer2::FixEdgeVerticesTouch(int edge) {
  if (edgeLength(edge) < ShortEdge) {
    ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
    ZORQMILEdgeGetVertices(edge, vertices);
    const ZORQMILResult merged = ZORQMILEdgeEulerMergeVertices(edge, vertices[0]);
    if (merged != ZORQMIL_OK) return merged;
    // The merge may leave this vertex off the curves and surfaces that meet there, so its gap is
    // measured anew. The outcome does not change the answer, which is that of the merge.
    TolerizeVertex(vertices[1]);
    return ZORQMIL_OK;
  }
  // A degenerate face closed by this edge alone is dropped with the body only when it is all of the body.
  int face = ZORQMIL_NO_TAG;
  ZORQMILResult last = ZORQMIL_OK;
  // Only sets the flag; nothing is deleted here.
  if (boundsItsFaceAlone(edge, face, last) && isOnlyFaceOf(body, face)) removeBody = true;
  return last;
}

// Undoes needless widening around an edge in two passes. The first resets the tolerances of the
// edges at both ends and notes the largest that remains at each vertex; the second lowers the
// vertices to that value.
ZORQMILResult Ps_Healer2::resetTolerance(int edge) {
  ZORQMILResult result = ZORQMIL_OK;
  double wanted[2] = {0.0, 0.0}, old[2] = {0.0, 0.0};
  ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  for (int end = 0; end < 2; ++end) {
    ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
    ZORQMILEdgeGetVertices(edge, vertices);
    ends[end] = vertices[end];
    // The vertex's present tolerance is the ceiling for the second pass.
    ZORQMILVertexGetTolerance(ends[end], &old[end]);
    double largest = SmallestVertexTolerance;
    Ps_KernelArray<int> edges;
    Ps_KernelArray<bool, Ps_KernelRelease::Records> senses;
    ZORQMILVertexGetOrientedEdges(ends[end], edges.count(), edges.data(), senses.data());
    for (int neighbour : edges) {
      ZORQMILTolerResetResultEnm outcome{};
      result = ZORQMILEdgeResetTolerance(neighbour, &outcome);
      double tolerance = 0.0;
      // Read after the reset, so that an edge which still needs its tolerance keeps the vertex at
      // least as wide.
      if (ZORQMILEdgeGetTolerance(neighbour, &tolerance) == ZORQMIL_OK) largest = std::max(largest, tolerance);
    }
    wanted[end] = largest;
  }
  for (int end = 0; end < 2; ++end) {
    double t = wanted[end];
    // The tolerance may only go down. With an old value of 1e-5 and 2e-6 wanted, 2e-6 and then
    // 6e-6 are tried; the next step, 1.8e-5, is above the old value, so the vertex stays as it
    // was.
    for (int attempt = 0; attempt < VertexResetTries && t < old[end]; ++attempt) {
      result = ZORQMILVertexSetTolerance(ends[end], t);
      if (result == ZORQMIL_OK) break;
      t *= VertexToleranceGrowth;
    }
  }
  return result;
}

ZORQMILResult Ps_Healer2::RemoveBadLoop() {
  Ps_HealerCheck check(body, Ps_HealerCheckOptions({&ZORQMILBodyCheckOpt::topologyGeometry,
                                                    &ZORQMILBodyCheckOpt::sizeBox, &ZORQMILBodyCheckOpt::localStructure,
                                                    &ZORQMILBodyCheckOpt::loops, &ZORQMILBodyCheckOpt::shellsAndRegions,
                                                    &ZORQMILBodyCheckOpt::wireEdges, &ZORQMILBodyCheckOpt::faceClash}));
  if (check.clean()) return check.result();
  ZORQMILResult result = check.result();
  for (const ZORQMILCheckError& fault : check) {
    // Other faults are passed over. The result is that of the last bad loop treated, or of the
    // check itself if there was none.
    if (fault.code != ZORQMIL_FAULT_BAD_LOOPS) continue;
    switch (loopStateOf(fault.entity)) {
      case LoopState::NoLoop:
        // Without a loop there is no edge to widen and no region to turn round, so the face is
        // only collected, and this counts as success.
        badFaces.add(fault.entity);
        result = ZORQMIL_OK;
        break;
      case LoopState::Undecided: result = tolerizeFaceEdges(fault.entity); break;
      case LoopState::Other: result = flipFaceSense(fault.entity); break;
    }
  }
  return result;
}
