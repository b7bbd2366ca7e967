// The older healer's answer to a solid whose self-intersecting faces are all slivers between two coincident
// boundary curves: such faces have no extent, so the solid is opened, they are deleted, and the body is
// sewn closed again.
#include <vector>

#include "gk_def.h"
#include "gk_domain.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerqueries.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/jmil.h"
#include "jmil/measure.h"
#include "jmil/sew.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sewalone.h"
#include "zorqoption.h"

using namespace Ps_HealerQueries;

namespace {

constexpr int SolidLumps = 2;

// Whether the two edges lie on each other within the positional fuzz.
bool sliverPair(int first, int second) {
  Ps_KernelArray<double> deviations;
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> onFirst, onSecond;
  if (ZORQMILEdgeGetDeviation(first, second, 1, deviations.count(), deviations.data(), onFirst.data(),
                              onSecond.data()) != ZORQMIL_OK ||
      deviations.empty())
    return false;
  return Gk_Func::lesseq(deviations[0], Gk_Def::FuzzPos, Gk_Def::FuzzReal);
}

ZORQDynamicArray<int> faceEdges(int face) {
  Ps_KernelArray<int> edges;
  PS_CALL(ZORQMILFaceGetEdges, face, edges.count(), edges.data());
  ZORQDynamicArray<int> copy;
  for (int edge : edges) copy.add(edge);
  return copy;
}

// Whether the face's edges lie on at most two distinct curves.
bool onTwoCurves(const ZORQDynamicArray<int>& edges) {
  int a = edgeGeometry(edges[0]).curve, b = ZORQMIL_NO_TAG;
  for (int i = 1; i < edges.count(); ++i) {
    const int curve = edgeGeometry(edges[i]).curve;
    if (curve == ZORQMIL_NO_TAG) return false;
    if (curve == a) continue;
    if (b == ZORQMIL_NO_TAG) {
      b = curve;
    } else if (curve != b) {
      return false;
    }
  }
  return true;
}

// The faces of the faults when every fault is a code-22 face of two edges or of edges on two curves; none
// otherwise. A face named twice is collected twice.
ZORQDynamicArray<int> qualifyingFaces(const ZORQDynamicArray<ZORQMILCheckError>& faults, bool& refused) {
  ZORQDynamicArray<int> faces;
  refused = false;
  for (const ZORQMILCheckError& fault : faults) {
    if (fault.code != ZORQMIL_FAULT_BOUNDARY_SELF_X) continue;
    const ZORQDynamicArray<int> edges = faceEdges(fault.entity);
    if (edges.count() < 2) {
      refused = true;
      return {};
    }
    if (edges.count() == 2 || onTwoCurves(edges)) faces.add(fault.entity);
  }
  return faces;
}

// A wire of a copy of the curve over the domain; 0 when none was made.
int wireOver(int curve, const Gk_Domain& domain) {
  ZORQMILTag copy = ZORQMIL_NO_TAG, wire = ZORQMIL_NO_TAG;
  ZORQMILCopyEntity(curve, &copy);
  const ZORQMILDomain interval(domain.low(), domain.high());
  PS_CALL(ZORQMILCreateWireBodyFromCurve, copy, &interval, &wire);
  return wire;
}

int onlyEdge(int wire) {
  Ps_KernelArray<int> edges;
  PS_CALL(ZORQMILBodyGetEdges, wire, edges.count(), edges.data());
  return edges.size() == 1 ? edges[0] : ZORQMIL_NO_TAG;
}

enum class Sliver { No, Yes, Undecided };

// A face of many edges on two curves: the union of the edges on each curve, made wires, compared.
Sliver twoCurveSliver(const ZORQDynamicArray<int>& edges) {
  Gk_Domain onA(0, 0.0, 0.0, Gk_Def::FuzzKnot), onB(0, 0.0, 0.0, Gk_Def::FuzzKnot);
  int a = ZORQMIL_NO_TAG, b = ZORQMIL_NO_TAG;
  for (int edge : edges) {
    const Geometry g = edgeGeometry(edge);
    const Gk_Domain interval = g.sense ? Gk_Domain(g.interval.low, g.interval.high, Gk_Def::FuzzKnot)
                                       : Gk_Domain(g.interval.high, g.interval.low, Gk_Def::FuzzKnot);
    if (g.curve == ZORQMIL_NO_TAG) return Sliver::Undecided;
    if (a == ZORQMIL_NO_TAG) a = g.curve;
    if (g.curve == a) {
      onA.extend(interval);
    } else if (b == ZORQMIL_NO_TAG || g.curve == b) {
      b = g.curve;
      onB.extend(interval);
    } else {
      return Sliver::Undecided;
    }
  }
  if (b == ZORQMIL_NO_TAG) return Sliver::Undecided;
  int wires[2] = {wireOver(a, onA), wireOver(b, onB)};
  if (wires[0] == ZORQMIL_NO_TAG || wires[1] == ZORQMIL_NO_TAG) {
    for (int wire : wires)
      if (wire != ZORQMIL_NO_TAG) ZORQMILDeleteEntity(1, &wire);
    return Sliver::Undecided;
  }
  const int e1 = onlyEdge(wires[0]), e2 = onlyEdge(wires[1]);
  const bool sliver = e1 != ZORQMIL_NO_TAG && e2 != ZORQMIL_NO_TAG && sliverPair(e1, e2);
  ZORQMILDeleteEntity(2, wires);
  return sliver ? Sliver::Yes : Sliver::No;
}

Sliver sliverFace(int face) {
  const ZORQDynamicArray<int> edges = faceEdges(face);
  if (edges.count() == 2) return sliverPair(edges[0], edges[1]) ? Sliver::Yes : Sliver::No;
  return twoCurveSliver(edges);
}

}  // namespace

bool Ps_Healer::fixSpecialFaceXCase(ZORQDynamicArray<ZORQMILCheckError> faults) {
  if (bodyType != ZORQMIL_BODY_SOLID) return false;
  Ps_KernelArray<int> lumps;
  PS_CALL(ZORQMILBodyGetLumps, body, lumps.count(), lumps.data());
  if (lumps.size() != SolidLumps) return false;
  bool refused = false;
  const ZORQDynamicArray<int> collected = qualifyingFaces(faults, refused);
  if (refused || collected.isEmpty() || collected.count() != faults.count()) return false;

  bool opened = false, removed = false;
  ZORQDynamicArray<int> visited;
  for (int face : collected) {
    // A face named by two faults is deleted once.
    if (visited.contains(face)) continue;
    visited.add(face);
    const Sliver sliver = sliverFace(face);
    if (sliver == Sliver::Undecided) {
      removed = false;
      break;
    }
    if (sliver == Sliver::No) continue;
    if (!opened) {
      PS_CALL(ZORQMILRegionMakeVoid, lumps[1]);
      opened = true;
    }
    PS_CALL(ZORQMILFaceDeleteFromSheetBody, face);
    removed = true;
  }
  // An opened solid is always sewn again, also when a later face could not be decided.
  if (opened) Ps_SewBodyAlone(body, Ps_OptionSewLadder(), ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::MaxSewTol));
  return removed;
}
