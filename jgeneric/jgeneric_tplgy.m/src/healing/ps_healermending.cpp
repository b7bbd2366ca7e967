// Mending and tolerant modelling of the older healer: the kernel's body repair kept only when it did no
// harm, and the ladders that raise (or lower) vertex and edge tolerances just far enough for the geometry
// that meets there.
#include <algorithm>
#include <cmath>

#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerentitycheck.h"
#include "healing/ps_healerlocal.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/measure.h"
#include "jmil/repair.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"
#include "zorqbox.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

namespace {

constexpr double OnGeometry = 1e-8;  // a vertex this near all its geometry needs no tolerance
// With growth 3 the five tries use 1, 3, 9, 27 and 81 times the starting tolerance, as far as the
// bound lets them.
constexpr int VertexTries = 5;
constexpr double VertexGrowth = 3.0;
constexpr double EdgeOnFaces = 1e-7;  // an edge this near its faces needs no tolerance
constexpr int EdgeSamples = 10;       // intervals: eleven points along the edge
// The first try is twice the measured deviation, so with growth 5 the four tries use 2, 10, 50 and
// 250 times that deviation while they stay below the edge limit.
constexpr int EdgeTries = 4;
constexpr double EdgeGrowth = 5.0;
constexpr double OverlapTolerance = 5e-9;  // an exact vertex
constexpr double TightEdgeTolerance = 1e-7;
constexpr double ReductionGrowth = 10.0;

// Neither call's result is looked at, so the vertex must be live and have a point for the position
// to mean anything.
ZORQMILVector vertexPosition(int vertex) {
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILPointDef def;
  ZORQMILVertexGetPoint(vertex, &point);
  ZORQMILGetPoint(point, &def);
  return {def.x, def.y, def.z};
}

// The distance of the point from a curve or surface; the query's result.
ZORQMILResult distanceFrom(int geometry, const ZORQMILVector& point, double& distance) {
  const ZORQMILGeomRangeVectorOpt options;
  ZORQMIRangeResultEnm outcome{};
  ZORQMILRangeSingleReport report;
  const ZORQMILResult result = ZORQMILGeomGetMinDistanceFromVector(geometry, &point, &options, &outcome, &report);
  // A failed query leaves the caller's distance as it was, so callers give it a starting value
  // first.
  if (result == ZORQMIL_OK) distance = report.distance;
  return result;
}

// The largest distance of the point from the curves of the edges and the surfaces of the faces at the
// vertex, with the result of the last query.
ZORQMILResult deviationAtVertex(int vertex, const ZORQMILVector& at, double& deviation, bool withEdgeTolerance) {
  ZORQMILResult last = ZORQMIL_OK;
  // Both captured variables belong to the enclosing function: a failed query changes only the
  // result, a good one can only raise the deviation. The value the caller passes in is therefore a
  // floor, and both callers start from 0.
  const auto widen = [&](int geometry) {
    double d = 0.0;
    last = distanceFrom(geometry, at, d);
    if (last == ZORQMIL_OK) deviation = std::max(deviation, d);
  };
  Ps_KernelArray<int> edges;
  last = ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), nullptr);
  for (int edge : edges) {
    // With the flag set, the answer cannot fall below the tolerance of an edge at the vertex. The
    // reduction needs this so that the vertex does not become tighter than its edges; the raising
    // path measures geometry alone.
    if (withEdgeTolerance) {
      double tolerance = 0.0;
      if (ZORQMILEdgeGetTolerance(edge, &tolerance) == ZORQMIL_OK) deviation = std::max(deviation, tolerance);
    }
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    ZORQMILEdgeGetCurve(edge, &curve);
    if (curve != ZORQMIL_NO_TAG) {
      widen(curve);
      // An edge with its own curve is measured by that curve alone. The curves of its coedges
      // count only when the edge has none.
      continue;
    }
    Ps_KernelArray<int> coedges;
    ZORQMILEdgeGetCoedges(edge, coedges.count(), coedges.data());
    for (int coedge : coedges) {
      ZORQMILTag pcurve = ZORQMIL_NO_TAG;
      ZORQMILCoedgeGetCurve(coedge, &pcurve);
      if (pcurve != ZORQMIL_NO_TAG) widen(pcurve);
    }
  }
  Ps_KernelArray<int> faces;
  // From here on the returned result speaks for the face list or the last surface query; results
  // of the curve queries above are overwritten.
  last = ZORQMILVertexGetFaces(vertex, faces.count(), faces.data());
  for (int face : faces) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(face, &surface);
    if (surface != ZORQMIL_NO_TAG) widen(surface);
  }
  return last;
}

// Sets the vertex tolerance, growing it after each refusal while it stays below the bound.
ZORQMILResult vertexLadder(int vertex, double tolerance, double bound) {
  // The first tolerance is tried whatever the bound is; the bound stops only the grown ones.
  // Starting at 0.002 with a bound of 0.01, the tries are 0.002 and 0.006, and 0.018 ends the
  // ladder with the last refusal as the answer.
  ZORQMILResult result = ZORQMIL_OK;
  for (int attempt = 0; attempt < VertexTries; ++attempt) {
    result = ZORQMILVertexSetTolerance(vertex, tolerance);
    if (result == ZORQMIL_OK) break;
    tolerance *= VertexGrowth;
    if (!(tolerance < bound)) break;
  }
  return result;
}

// The largest distance of eleven points of the edge's curve from the surfaces of its faces.
double edgeDeviation(int curve, const ZORQMILDomain& domain, const Ps_KernelArray<int>& faces) {
  double deviation = 0.0;
  for (int face : faces) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(face, &surface);
    for (int i = 0; i <= EdgeSamples; ++i) {
      ZORQMILVector point;
      // Both ends of the domain are sampled: a domain from 0 to 5 gives 0, 0.5, 1 and so on up to
      // 5. If an evaluation or distance query fails, the rest of this face's points are skipped,
      // but the deviation found so far stays and the next face is still measured.
      const double t = domain.low + i * (domain.high - domain.low) / EdgeSamples;
      if (ZORQMILEvaluateCurve(curve, t, 0, &point) != ZORQMIL_OK) break;
      double d = 0.0;
      if (distanceFrom(surface, point, d) != ZORQMIL_OK) break;
      deviation = std::max(deviation, d);
    }
  }
  return deviation;
}

// The list of changed entities is taken because the call hands one out; callers get the result
// code alone.
ZORQMILResult setEdgeTolerance(int edge, double tolerance) {
  Ps_KernelArray<int> changed;
  return ZORQMILEdgeSetTolerance(edge, tolerance, changed.count(), changed.data());
}

// An option that is not registered does not count as false, so the callers' shortcuts apply only
// where the option exists and is switched off.
bool optionRegisteredFalse(const char* name) {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(name);
  return option && !ZORQOptionUtils::GetBoolValue(option);
}

// The body check of mending: at most 1000 faults, the basic geometry depth, the rest as constructed.
ZORQMILBodyCheckOpt mendCheckOptions() {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = 1000;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  return options;
}

// True as soon as one fault carries one of the codes, so a single such fault among many is enough
// for mending to be undone.
bool hasCode(const Ps_BodyCheck& check, std::initializer_list<int> codes) {
  for (const ZORQMILCheckError& fault : check)
    for (int code : codes)
      if (fault.code == code) return true;
  return false;
}

// An empty check also answers true; mending asks only after it has seen that there are faults.
bool allCode(const Ps_BodyCheck& check, int code) {
  for (const ZORQMILCheckError& fault : check)
    if (fault.code != code) return false;
  return true;
}

}  // namespace

// Counts the body's faults, repairs the body inside a rollback step, counts again and undoes the
// step when the second count looks worse. The answer tells whether the repair and the last check
// went through, not whether the repair was kept: one undone for raising the fault count from 3 to
// 4 still answers true if both calls returned OK.
bool Ps_Healer::mendBody() {
  const bool doMenden = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::DoMenden, true);
  // Lives to the end of the method, so that the checks before and after the repair run under the
  // same setting and their counts can be compared.
  const ContinuityCheckGuard continuityOn(true);
  const ZORQMILBodyCheckOpt options = mendCheckOptions();

  int before = 0;
  bool hadVertexOffEdge = false;
  {
    const Ps_BodyCheck first(body, options);
    before = first.count();
    // Remembered because the face-by-face count below is wanted only when the repair itself
    // brought in this fault.
    hadVertexOffEdge = first.has(ZORQMIL_FAULT_VERTEX_OFF_EDGE);
    // A body without faults skips the repair only when the option is registered and off; otherwise
    // it is repaired too, and the zero count selects the stricter test for new faults.
    if (first.clean() && first.result() == ZORQMIL_OK &&
        optionRegisteredFalse(ZORQOptionName::JGeneric_Import_Postprocess_CleanModel))
      return true;
  }

  ZORQMILResult repaired = ZORQMIL_OK;
  ZORQMILResult lastCheck = ZORQMIL_OK;
  // Stays false if the step is left before the second check is done, so that the two OK starting
  // values cannot pass for success.
  bool answered = false;
  ZORQSetSignals();
  Ps_Rollback::protect([&] {
    bool& undo = Ps_Rollback::getSeriousErrorStatus();
    repaired = PS_CALL(ZORQMILRepairBody, &body);
    const Ps_BodyCheck after(body, options, Ps_CheckStep::Plain);
    lastCheck = after.result();
    answered = true;
    const int now = after.count();
    // With 3 faults before, 4 after undoes the repair, and 3 or fewer keeps it unless missing
    // geometry or a stale edge sense is among them, even if it was there before. With none before,
    // new faults are accepted only when the option is on and each one is a boundary
    // self-intersection; 2 of those pass, but 1 of those with 1 of another kind does not.
    if (repaired != ZORQMIL_OK || lastCheck != ZORQMIL_OK ||
        (before > 0 && hasCode(after, {ZORQMIL_FAULT_GEOMETRY_MISSING, ZORQMIL_FAULT_EDGE_SENSE_STALE})) ||
        (before > 0 && now > before) ||
        (before == 0 && now > 0 && (!doMenden || !allCode(after, ZORQMIL_FAULT_BOUNDARY_SELF_X)))) {
      undo = true;
      return;
    }
    if (before == 0 || !after.has(ZORQMIL_FAULT_VERTEX_OFF_EDGE) || hadVertexOffEdge) return;
    // A body check that stops at a vertex off its edge may hide faults that the faces show one by one.
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    // Sums the faults of the faces for comparison with the body's count before the repair. With 2
    // before and faces showing 1, 0 and 2, the total of 3 is worse, but it undoes the repair only
    // if one of the faults is something other than a vertex off its edge.
    int total = 0;
    bool otherCode = false;
    for (int face : faces) {
      const Ps_FaceCheck check(face, ZORQMILFaceCheckOpt{});
      // Only an exception in a face check undoes the repair; a refusal is only the answer's.
      if (!check.threw()) undo = false;
      if (!check.threw()) lastCheck = check.result();
      if (check.result() == ZORQMIL_OK) total += check.count();
      if (!otherCode)
        for (const ZORQMILCheckError& fault : check)
          if (fault.code != ZORQMIL_FAULT_VERTEX_OFF_EDGE) otherCode = true;
      // The total only grows and the other flag is not cleared again, so no later face could
      // change this verdict.
      if (total > before && otherCode) break;
    }
    // The face checks share the rollback flag with the repair: a face check that threw undoes it too.
    if (total > before && otherCode) undo = true;
  });
  // Pairs with the set call before the step; a return added between the two would leave the signal
  // handling switched on.
  ZORQUnsetSignals();
  return answered && repaired == ZORQMIL_OK && lastCheck == ZORQMIL_OK;
}

// Treats the vertices, then the edges. Each call overwrites the result, so the answer is that of
// the last edge, or of the edge query when there are no edges; earlier refusals do not stop the
// run and are not reported.
ZORQMILResult Ps_Healer::doTolerantModelling() {
  ZORQMILResult result = ZORQMIL_OK;
  {
    Ps_KernelArray<int> vertices;
    result = ZORQMILBodyGetVertices(body, vertices.count(), vertices.data());
    for (int vertex : vertices) result = makeVertexTolerant(vertex);
  }
  Ps_KernelArray<int> edges;
  result = ZORQMILBodyGetEdges(body, edges.count(), edges.data());
  for (int edge : edges) result = makeEdgeTolerant(edge, 0);
  return result;
}

ZORQMILResult Ps_Healer::makeVertexTolerant(int vertex) {
  const ZORQMILVector at = vertexPosition(vertex);
  double deviation = 0.0;
  const ZORQMILResult last = deviationAtVertex(vertex, at, deviation, false);
  if (deviation < OnGeometry) return ZORQMIL_OK;
  // Too far off for a tolerance within the limit: the vertex is left alone and the last distance
  // query's result is passed on, which can be OK although nothing was set.
  if (deviation >= maxVertexTol) return last;
  return vertexLadder(vertex, deviation, maxVertexTol);
}

// Works in two stages. The kernel's edge repair is tried first and, if it is kept, settles the
// answer; only when it is undone is the edge measured against its faces and given a tolerance.
ZORQMILResult Ps_Healer::makeEdgeTolerant(int edge, int forceTolerance) {
  ZORQMILEdgeRepairOpt repairOptions;
  repairOptions.maxTolerance = maxEdgeTol;
  ZORQMILTplgyTrack track;
  int faultsLeft = 0;
  const bool kept = Ps_Rollback::protect([&] {
    const ZORQMILResult repaired = ZORQMILEdgeRepair(1, &edge, &repairOptions, &track);
    bool failed = repaired != ZORQMIL_OK;
    if (!failed) {
      ZORQMILEdgeCheckOpt checkOptions;
      // One fault is enough to tell whether the edge is still faulty, so the count below is 0 or 1
      // and the code tests look at that fault alone.
      checkOptions.maxFaults = 1;
      const Ps_EdgeCheck check(edge, checkOptions, Ps_CheckStep::Plain);
      // Only these outcomes undo the repair. Other faults keep it and make the method answer that
      // the edge is not repaired. Missing geometry counts against the repair on a wire body alone.
      failed = check.result() == ZORQMIL_ERR_NOT_AN_ENTITY || check.has(ZORQMIL_FAULT_INVALID_GEOMETRY) ||
               (bodyType == ZORQMIL_BODY_WIRE && check.has(ZORQMIL_FAULT_GEOMETRY_MISSING));
      faultsLeft = check.count();
    }
    if (failed) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  // Freed before the return below, so that the kept and the undone path both release it.
  ZORQMILTrackMemoryFree(&track);
  if (kept) return faultsLeft > 0 ? Ps_NotRepaired : ZORQMIL_OK;

  ZORQMILTag curve = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetCurve(edge, &curve);
  // Without a curve of its own the edge has nothing to sample, so no deviation can be measured.
  if (curve == ZORQMIL_NO_TAG) return Ps_NotRepaired;
  ZORQMILDomain domain;
  ZORQMILEdgeGetDomain(edge, &domain);
  Ps_KernelArray<int> faces;
  ZORQMILEdgeGetFaces(edge, faces.count(), faces.data());
  double deviation = edgeDeviation(curve, domain, faces);
  if (deviation <= EdgeOnFaces) {
    // An edge already on its faces needs nothing unless the caller forces a tolerance; then it is
    // treated as being off by the smallest edge tolerance.
    if (forceTolerance == 0) return ZORQMIL_OK;
    deviation = minEdgeTol;
  }
  deviation = std::max(deviation, minEdgeTol);
  ZORQMILResult result = ZORQMIL_OK;
  // With a limit of 0.01, a deviation of 0.0008 gives tries at 0.0016 and 0.008, and 0.04 ends the
  // loop. A deviation of 0.006 passes this test but doubles to 0.012, so no try is made and the
  // result stays OK. An OK answer thus does not prove that a tolerance was set.
  if (deviation < maxEdgeTol) {
    double tolerance = 2.0 * deviation;
    for (int attempt = 0; attempt < EdgeTries && tolerance < maxEdgeTol; ++attempt) {
      // Each try is a step of its own, so a refused one is undone before the next larger tolerance
      // is set.
      Ps_Rollback::protect([&] {
        result = setEdgeTolerance(edge, tolerance);
        if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
      });
      if (result == ZORQMIL_OK) break;
      tolerance *= EdgeGrowth;
    }
  }
  // The tolerance call's answer, not the release's: the healer reads a swallowed short edge (25) from it.
  return result;
}

ZORQMILResult Ps_Healer::reduceVertexTolerance(int vertex) {
  const ZORQMILVector at = vertexPosition(vertex);
  double tolerance = 0.0;
  ZORQMILVertexGetTolerance(vertex, &tolerance);
  double target = 0.0;
  deviationAtVertex(vertex, at, target, true);
  // When nothing measurable was found, the target becomes the present tolerance; the loop is then
  // not entered and the vertex stays as it is.
  if (!(target > 0.0)) target = tolerance;

  ZORQMILResult result = ZORQMIL_OK;
  Ps_Rollback::protect([&] {
    bool edgesStillOff = false;
    // Looks for the smallest target that the kernel accepts and that keeps the edges on the
    // vertex, growing tenfold. From 0.01 with a target of 0.00002 the tries are 0.00002, 0.0002
    // and 0.002; 0.02 ends the loop, so the tolerance is never raised above where it began.
    while (tolerance > target) {
      // Only a last try that left an edge off its vertex is undone; a refused one changed nothing.
      edgesStillOff = false;
      result = ZORQMILVertexSetTolerance(vertex, target);
      if (result != ZORQMIL_OK) {
        target *= ReductionGrowth;
        continue;
      }
      Ps_KernelArray<int> edges;
      ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), nullptr);
      ZORQMILEdgeCheckOpt options;
      options.geometry = ZORQMIL_GEOMCHECK_BASIC;
      options.topologyGeometry = 1;
      options.localStructure = 1;
      for (int edge : edges)
        if (Ps_EdgeCheck(edge, options, Ps_CheckStep::Plain).has(ZORQMIL_FAULT_VERTEX_OFF_EDGE)) edgesStillOff = true;
      if (!edgesStillOff) break;
      target *= ReductionGrowth;
    }
    if (edgesStillOff) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  return result;
}

// Chooses between shrinking and widening by how far the fault lies from the nearest vertex of the
// face, so the fault's entity must be a face.
ZORQMILResult Ps_Healer::reComputeVertexTolerance(ZORQMILCheckError& fault) {
  if (optionRegisteredFalse(ZORQOptionName::JGeneric_Import_Repair_FixSelfIntersectingFaces)) return Ps_NotRepaired;
  Ps_KernelArray<int> vertices;
  ZORQMILFaceGetVertices(fault.entity, vertices.count(), vertices.data());
  int nearest = ZORQMIL_NO_TAG;
  // Also the search radius: a vertex 1000 or more away is not taken. Of vertices equally near, the
  // first is kept.
  double distance = 1000.0;
  for (int vertex : vertices) {
    const ZORQMILVector at = vertexPosition(vertex);
    const double d = std::hypot(at.x - fault.point.x, at.y - fault.point.y, at.z - fault.point.z);
    if (d < distance) {
      distance = d;
      nearest = vertex;
    }
  }
  // A fault practically on the vertex, say 3e-9 away, is answered by reducing that vertex's
  // tolerance. One 0.002 away, if below the vertex limit, gets a tolerance that reaches the fault
  // instead.
  if (nearest != ZORQMIL_NO_TAG && distance < OnGeometry)
    return reduceVertexTolerance(nearest) == ZORQMIL_OK ? ZORQMIL_OK : Ps_NotRepaired;
  // The ladder's result is not passed on: from here the answer is OK, also when no vertex was near
  // enough to be changed.
  if (nearest != ZORQMIL_NO_TAG && distance < maxVertexTol) vertexLadder(nearest, distance, maxVertexTol);
  return ZORQMIL_OK;
}

// The fault's code is not looked at, so whatever the check reports under these options counts. The
// point is written only when the answer is true; callers must not read it otherwise.
bool Ps_Healer::hasfaceIntxnErrors(const int& face, ZORQMILVector& point) {
  ZORQMILFaceCheckOpt options;
  options.maxFaults = 1;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = options.sizeBox = options.localStructure = 1;
  const Ps_FaceCheck check(face, options);
  if (check.clean()) return false;
  point = check[0].point;
  return true;
}

namespace Ps_HealerLocal {

// Sets the value without comparing it with the present one, so it may raise as well as lower. The
// answer covers the last edge and the last vertex, or the list query where a list is empty.
bool setFaceTopologyTolerance(int face, double tolerance) {
  ZORQMILResult edgeResult = ZORQMIL_OK, vertexResult = ZORQMIL_OK;
  {
    Ps_KernelArray<int> edges;
    edgeResult = ZORQMILFaceGetEdges(face, edges.count(), edges.data());
    for (int edge : edges) edgeResult = setEdgeTolerance(edge, tolerance);
  }
  Ps_KernelArray<int> vertices;
  vertexResult = ZORQMILFaceGetVertices(face, vertices.count(), vertices.data());
  for (int vertex : vertices) vertexResult = ZORQMILVertexSetTolerance(vertex, tolerance);
  return edgeResult == ZORQMIL_OK && vertexResult == ZORQMIL_OK;
}

bool faceHasCheckFaults(int face) {
  ZORQMILFaceCheckOpt options;
  options.maxFaults = 1;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  // Loop checking is switched on here, unlike in the self-intersection test. The loop repair
  // relies on it to decide whether a turned surface must be turned back.
  options.topologyGeometry = options.sizeBox = options.localStructure = options.loops = 1;
  return !Ps_FaceCheck(face, options).clean();
}

void resetOverlappingVertexTolerances(int count, const int* vertices) {
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) {
      // The same vertex may be listed twice; its distance from itself is 0, so without this it
      // would count as overlapping and lose its tolerance.
      if (vertices[i] == vertices[j]) continue;
      double ti = 0.0, tj = 0.0;
      // Read again for each pair, so a reset made for an earlier pair enters the later ones and
      // the order of the list matters.
      ZORQMILVertexGetTolerance(vertices[i], &ti);
      ZORQMILVertexGetTolerance(vertices[j], &tj);
      const ZORQMILVector a = vertexPosition(vertices[i]), b = vertexPosition(vertices[j]);
      // Vertices overlap when they are no further apart than the mean of their tolerances. With
      // 0.01 and 0.002 the mean is 0.006: 0.005 apart resets both, 0.007 apart leaves them.
      if (std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) > (ti + tj) / 2.0) continue;
      if (ti > OverlapTolerance) ZORQMILVertexSetTolerance(vertices[i], OverlapTolerance);
      if (tj > OverlapTolerance) ZORQMILVertexSetTolerance(vertices[j], OverlapTolerance);
    }
}

void tightenFaceTolerances(int face) {
  {
    Ps_KernelArray<int> vertices;
    ZORQMILFaceGetVertices(face, vertices.count(), vertices.data());
    if (!vertices.empty()) resetOverlappingVertexTolerances(vertices.size(), vertices.begin());
  }
  Ps_KernelArray<int> edges;
  ZORQMILFaceGetEdges(face, edges.count(), edges.data());
  for (int edge : edges) {
    double tolerance = 0.0;
    ZORQMILEdgeGetTolerance(edge, &tolerance);
    // Tolerances are only lowered here; an edge at or below the value keeps its own.
    if (tolerance > TightEdgeTolerance) setEdgeTolerance(edge, TightEdgeTolerance);
  }
}

bool faceBoxInsideSurfaceBox(int face, bool& boundsFailed, bool& noSurface, bool& failed) {
  // Cleared first, so the caller need not set them. The last flag goes up with either of the
  // others, which lets a caller tell a plain false from one where no comparison was made.
  boundsFailed = noSurface = failed = false;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  if (surface == ZORQMIL_NO_TAG) {
    noSurface = failed = true;
    return false;
  }
  ZORQMILBox bounds;
  if (ZORQMILBounds(face, &bounds) != ZORQMIL_OK) {
    boundsFailed = failed = true;
    return false;
  }
  const ZORQBox3D faceBox(ZORQPoint3D(bounds.lowX, bounds.lowY, bounds.lowZ),
                          ZORQPoint3D(bounds.highX, bounds.highY, bounds.highZ), Gk_Def::FuzzKnot);
  const Ps_SurfaceTag* wrapped = Ps_AsTag<Ps_SurfaceTag>(surface);
  ZORQBox3D surfaceBox;
  wrapped->GetBoundingBox(wrapped->getSpan(), surfaceBox);
  // Equal boxes answer false before containment is asked, so a face whose box matches that of its
  // whole surface does not count as inside it.
  return !faceBox.isEqual(surfaceBox) && faceBox.isContained(surfaceBox);
}

}  // namespace Ps_HealerLocal
