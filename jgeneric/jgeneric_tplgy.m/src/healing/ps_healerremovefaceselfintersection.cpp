/*
 * Takes a point where a face's boundary touches itself, gathers the boundary edges that meet there
 * and picks a repair from the number of distinct vertices they end in. ClassifyIntersection has to
 * run first, since it fills the edge sets and the kind that the repairs depend on. It also changes
 * the model, because an edge that passes through the point is split there.
 * Ps_Healer2::RemFaceSelfIntersection drives the sequence for the boundary faults of a body check,
 * with one object per fault.
 */
#include "healing/ps_healerremovefaceselfintersection.h"

#include <cmath>

#include "healing/ps_healer2.h"
#include "healing/ps_healercheck.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"

namespace {

constexpr int SpikeVertices = 5;
constexpr int OmegaVertices = 6;
constexpr int StepDivisor = 100000;
constexpr int SplitAtConstantU = 0;
constexpr int SplitAtConstantV = 1;

// The end of the edge that is not the given vertex: its first vertex unless that is the given one.
int otherEnd(int edge, int vertex) {
  ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILEdgeGetVertices(edge, ends);
  return ends[0] != vertex ? ends[0] : ends[1];
}

// The first two entries of a set in slot order, 0 where it has fewer.
void firstTwo(const ZORQHashList<int>& set, int& a, int& b) {
  // A 0 left in either place tells the caller that the set ran short.
  a = b = 0;
  int taken = 0;
  for (int entry : set) {
    (taken == 0 ? a : b) = entry;
    if (++taken == 2) break;
  }
}

}  // namespace

Ps_HealerRemoveFaceSelfIntersection::Ps_HealerRemoveFaceSelfIntersection(int face, ZORQMILVector point)
    : face(face), faultPoint(point) {
  ZORQMILFaceSetApprox(1, &this->face);
}

Ps_HealerRemoveFaceSelfIntersection::~Ps_HealerRemoveFaceSelfIntersection() { ZORQMILFaceUnsetApprox(1, &face); }

// Files the edges of one vertex at the touch into one of two sets. The first two edges go to
// firstVertexEdges and those of a different vertex to otherEdges. lastFiled handles a vertex
// reached again through its second edge: if vertex 8 with edges 21 and 22 was filed first through
// 21, the visit through 22 puts both into the first set again, where they count once, and not into
// otherEdges. An etched vertex needs no such memory, as the edge list was read before the split
// and leads to it once.
void Ps_HealerRemoveFaceSelfIntersection::fileEdgesAt(int vertex, bool newVertex, int& lastFiled) {
  Ps_KernelArray<int> edges;
  Ps_KernelArray<bool, Ps_KernelRelease::Records> senses;
  ZORQMILVertexGetOrientedEdges(vertex, edges.count(), edges.data(), senses.data());
  for (int edge : edges) {
    if (firstVertexEdges.count() < 2 || (!newVertex && vertex == lastFiled)) {
      firstVertexEdges.add(edge);
      if (!newVertex) lastFiled = vertex;
    } else {
      otherEdges.add(edge);
    }
  }
}

// Finds what holds the point: nothing, the inside of the edge, or one of its vertices.
// Ps_HealerFailed is the answer that makes ClassifyIntersection give up.
ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::fileEdgesAtPoint(int edge, const ZORQMILVector& point,
                                                                    int& lastFiled) {
  ZORQMILTag holder = ZORQMIL_NO_TAG;
  const ZORQMILResult result = ZORQMILEdgeContainsVector(edge, &point, &holder);
  if (holder == ZORQMIL_NO_TAG) return result;
  if (holder == edge) {
    // The point lies inside the edge: it gets a vertex of its own there.
    const ZORQMILPointDef def{point.x, point.y, point.z};
    ZORQMILTag kernelPoint = ZORQMIL_NO_TAG, vertex = ZORQMIL_NO_TAG, beyond = ZORQMIL_NO_TAG;
    ZORQMILCreatePoint(&def, &kernelPoint);
    const ZORQMILResult etched = ZORQMILEdgeEtchPoint(edge, kernelPoint, &vertex, &beyond);
    if (etched == ZORQMIL_OK) fileEdgesAt(vertex, true, lastFiled);
    return etched;
  }
  Ps_KernelArray<int> edges;
  ZORQMILVertexGetOrientedEdges(holder, edges.count(), edges.data(), nullptr);
  // A vertex where three or more edges meet is not a touch this repair understands.
  if (edges.size() > 2) return Ps_HealerFailed;
  fileEdgesAt(holder, false, lastFiled);
  return ZORQMIL_OK;
}

// Scales the divisor by the root of the parameter box's area. A box of 200 by 50 has root 100 and
// gives 100000 / 100 = 1000, while a box of area 1 or less gives the full 100000.
int Ps_HealerRemoveFaceSelfIntersection::stepDivisor(const ZORQMILSpan& span) {
  const double root = std::sqrt((span.umax - span.umin) * (span.vmax - span.vmin));
  // Written as a negation so that a NaN root, from a box with a negative area, also takes this
  // exit.
  if (!(root > 1.0)) return StepDivisor;
  const double whole = std::trunc(root);
  // The comparison comes before the cast, so a huge root is never converted to int and the
  // quotient cannot fall to 0.
  return whole >= StepDivisor ? 1 : StepDivisor / static_cast<int>(whole);
}

ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::ClassifyIntersection(int face, ZORQMILVector point) {
  Ps_KernelArray<int> edges;
  ZORQMILResult result = ZORQMILFaceGetEdges(face, edges.count(), edges.data());
  int lastFiled = 0;
  for (int edge : edges) {
    result = fileEdgesAtPoint(edge, point, lastFiled);
    // Other kernel errors do not stop the walk, so the remaining edges are still filed.
    if (result == Ps_HealerFailed) return result;
  }
  // The ends are collected after the walk because etching changes the ends of the edges it splits.
  for (const ZORQHashList<int>* set : {&firstVertexEdges, &otherEdges}) {
    for (int edge : *set) {
      ZORQMILTag ends[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
      ZORQMILEdgeGetVertices(edge, ends);
      touchVertices.add(ends[0]);
      touchVertices.add(ends[1]);
    }
  }
  // Two separate pairs of edges end in 6 vertices: one at the touch for each pair and four far
  // ends. If an edge of one pair meets an edge of the other at a far end, that vertex counts once
  // and 5 remain, which is the spike.
  if (touchVertices.count() == SpikeVertices) {
    intersectionKind = Spike;
  } else if (touchVertices.count() == OmegaVertices) {
    intersectionKind = Omega;
  } else {
    result = Ps_HealerFailed;
  }
  return result;
}

ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::CommonVertexBtwTwoEdges(int edge1, int edge2, int& vertex) {
  if (edge1 == 0 || edge2 == 0) return Ps_HealerFailed;
  ZORQMILTag a[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG}, b[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILEdgeGetVertices(edge1, a);
  const ZORQMILResult result = ZORQMILEdgeGetVertices(edge2, b);
  // The order of the tests decides when the edges share both vertices: ends 3, 5 against 5, 3 give
  // 3, but 3, 5 against 3, 5 give 5.
  if (a[0] == b[1]) {
    vertex = a[0];
  } else if (a[1] == b[0] || a[1] == b[1]) {
    vertex = a[1];
  } else if (a[0] == b[0]) {
    vertex = a[0];
  }
  return result;
}

// Tries each edge of the first set with each of the second, as the spike's vertex joins the two
// sets away from the touch. The first pair that shares a vertex wins.
ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::GetSpikeVertexEdges(int& vertex, ZORQHashList<int>& edges) {
  int a1, a2, b1, b2;
  firstTwo(firstVertexEdges, a1, a2);
  firstTwo(otherEdges, b1, b2);
  const int pairs[4][2] = {{a1, b1}, {a1, b2}, {a2, b1}, {a2, b2}};
  for (const auto& pair : pairs) {
    if (pair[0] == 0 || pair[1] == 0) continue;
    // Reset for each pair, since CommonVertexBtwTwoEdges leaves it unchanged when nothing is
    // shared.
    int common = 0;
    if (CommonVertexBtwTwoEdges(pair[0], pair[1], common) != ZORQMIL_OK || common == 0) continue;
    vertex = common;
    edges.add(pair[0]);
    edges.add(pair[1]);
    return ZORQMIL_OK;
  }
  return Ps_HealerFailed;
}

ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::RemoveSpike() {
  int spike = 0;
  ZORQHashList<int> edges;
  GetSpikeVertexEdges(spike, edges);
  if (spike == 0) return Ps_HealerFailed;
  int f1, f2;
  firstTwo(edges, f1, f2);
  ZORQMILEdgeEulerMergeVertices(f1, otherEnd(f1, spike));
  // Read before the merge collapses f2, after which the edge could no longer be asked for its
  // ends. This vertex remains and is made tolerant.
  const int farEnd = otherEnd(f2, spike);
  ZORQMILEdgeEulerMergeVertices(f2, spike);
  return Ps_Healer2::TolerizeVertex(farEnd);
}

bool Ps_HealerRemoveFaceSelfIntersection::splitAtU(const ZORQMILUVPoint& at) {
  ZORQHashList<int> edges;
  for (int edge : firstVertexEdges) edges.add(edge);
  for (int edge : otherEdges) edges.add(edge);
  ZORQHashList<int> holes, outers;
  for (int edge : edges) {
    Ps_KernelArray<int> coedges;
    ZORQMILEdgeGetCoedges(edge, coedges.count(), coedges.data());
    for (int coedge : coedges) {
      ZORQMILTag loop = ZORQMIL_NO_TAG, owner = ZORQMIL_NO_TAG;
      ZORQMILCoedgeGetLoop(coedge, &loop);
      ZORQMILLoopGetFace(loop, &owner);
      // The edges can also bound neighbouring faces, whose loops must not be counted.
      if (owner != face) continue;
      ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_INVALID;
      ZORQMILLoopGetType(loop, &type);
      if (type == ZORQMIL_LOOP_HOLE) holes.add(loop);
      if (type == ZORQMIL_LOOP_OUTER) outers.add(loop);
    }
  }
  const bool choice = outers.count() == 1 && (holes.count() == 1 || holes.count() == 2);

  ZORQMILSpan span;
  ZORQMILFaceGetSpan(face, &span);
  const int n = stepDivisor(span);
  // One probe steps towards the upper u bound, the other towards the upper v bound. In a box of 0
  // to 200 by 0 to 50 with the point at (100, 25), n is 1000 and the probes are (100.1, 25) and
  // (100, 25.025).
  const ZORQMILUVPoint probes[2] = {{at.u + (span.umax - at.u) / n, at.v}, {at.u, at.v + (span.vmax - at.v) / n}};
  ZORQMILFaceContainsVectorOpt options;
  options.count = 2;
  options.points = probes;
  int answers[2] = {0, 0};
  ZORQMILFaceContainsVector(face, &options, answers);
  const bool firstInside = answers[0] != 0;
  if (!firstInside && answers[1] == 0) FixComplexSelfIntersection();
  // The split is at u when exactly one of the two holds: the loop pattern of one outer loop with
  // one or two holes, or a nonzero answer for the u probe. If both or neither hold, it is at v.
  return choice != firstInside;
}

ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::RemoveOmega() {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  ZORQMILUVPoint at;
  ZORQMILInvertOnSurface(surface, &faultPoint, &at);
  const bool atU = splitAtU(at);
  // Stays a failure unless the split inside the protected call sets it.
  ZORQMILResult result = Ps_HealerFailed;
  Ps_Rollback::protect([&] {
    const ZORQMILFaceSplitAtParamOpt options;
    Ps_KernelArray<int> made;
    int edgeCount = 0;
    result = ZORQMILFaceSplitAtParam(face, atU ? at.u : at.v, atU ? SplitAtConstantU : SplitAtConstantV, &options,
                                     &edgeCount, nullptr, made.count(), made.data());
    // A split that reports success but makes no face is also flagged as a serious error.
    if (result != ZORQMIL_OK || made.size() == 0) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  return result;
}

ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::FixComplexSelfIntersection() {
  Ps_KernelArray<int> edges;
  ZORQMILResult result = ZORQMILFaceGetEdges(face, edges.count(), edges.data());
  for (int edge : edges) {
    ZORQMILTag holder = ZORQMIL_NO_TAG;
    result = ZORQMILEdgeContainsVector(edge, &faultPoint, &holder);
  }
  return result;
}

// Does nothing for an unclassified touch and drops the repair's result; call RemoveSpike or
// RemoveOmega directly to see it.
ZORQMILResult Ps_HealerRemoveFaceSelfIntersection::RemoveIntersection() {
  if (intersectionKind == Spike) RemoveSpike();
  if (intersectionKind == Omega) RemoveOmega();
  return ZORQMIL_OK;
}

ZORQMILResult Ps_Healer2::RemFaceSelfIntersection() {
  Ps_HealerCheck check(
      body, Ps_HealerCheckOptions({&ZORQMILBodyCheckOpt::topologyGeometry, &ZORQMILBodyCheckOpt::sizeBox,
                                   &ZORQMILBodyCheckOpt::localStructure, &ZORQMILBodyCheckOpt::faceSelfIntersection,
                                   &ZORQMILBodyCheckOpt::shellsAndRegions, &ZORQMILBodyCheckOpt::wireEdges,
                                   &ZORQMILBodyCheckOpt::faceClash}));
  ZORQMILResult result = check.result();
  for (const ZORQMILCheckError& fault : check) {
    if (fault.code != ZORQMIL_FAULT_BOUNDARY_SELF_X) continue;
    // Lives for one pass of the loop, so the face's approximation is switched off again before the
    // next fault is handled.
    Ps_HealerRemoveFaceSelfIntersection touch(fault.entity, fault.point);
    result = touch.ClassifyIntersection(fault.entity, fault.point);
    if (result != ZORQMIL_OK) continue;
    if (touch.kind() == Ps_HealerRemoveFaceSelfIntersection::Spike) touch.RemoveSpike();
    if (touch.kind() == Ps_HealerRemoveFaceSelfIntersection::Omega) touch.RemoveOmega();
    // Reports that the touch was classified; the outcome of the repair itself is not passed on.
    result = ZORQMIL_OK;
  }
  return result;
}
