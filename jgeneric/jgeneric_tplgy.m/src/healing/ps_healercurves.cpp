// Curve repairs and body splits of the older healer: a curve that the check finds self-intersecting is cut
// back, rebuilt or closed; wires and bodies are split where their geometry is not tangent-continuous; a
// body whose regions clash is split into its regions; and the healer's body can be deleted with its
// assembly instances pointed elsewhere.
#include <algorithm>
#include <cmath>

#include "gk_def.h"
#include "healing/ps_healer.h"
#include "healing/ps_healercheck.h"
#include "healing/ps_healerinstances.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerqueries.h"
#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/repair.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_shelltag.h"
#include "zorqoption.h"
#include "zorqpoint.h"

using namespace Ps_HealerQueries;

namespace {

constexpr double KeptShare = 0.75;
constexpr double RebuildTolerance = 1e-6;
constexpr double BreakFitTolerance = 1e-8;
constexpr double LastPieceTolerance = 1e-4;
// A distance in the curve's parameter, not a length: a first or last break this close to the end
// of the edge's interval is not cut, as it would leave a piece of almost no extent.
constexpr double AtDomainEnd = 1e-8;
constexpr double FoldedBack = 10 * Gk_Def::FuzzPos;
constexpr int RegionsToSplit = 3;

bool optionOn(const ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

ZORQPoint3D pointOf(const ZORQMILVector& v) { return ZORQPoint3D(v.x, v.y, v.z); }

ZORQMILVector evaluated(int curve, double t) {
  ZORQMILVector at;
  ZORQMILEvaluateCurve(curve, t, 0, &at);
  return at;
}

// Makes a point entity in the kernel, not a mere position, so the caller has to hand it on, as the
// etches do, or delete it, as fixCrvSelfIntersection does with its probe.
int pointAt(const ZORQMILVector& at) {
  const ZORQMILPointDef def{at.x, at.y, at.z};
  ZORQMILTag point = ZORQMIL_NO_TAG;
  ZORQMILCreatePoint(&def, &point);
  return point;
}

// The edge's geometry replaced by a B-spline of the curve over the interval.
ZORQMILResult refit(int edge, int curve, const ZORQMILDomain& interval, double tolerance) {
  // The B-spline is made before the edge gives up its curve, so a fit that fails leaves the edge
  // as it was. The old geometry has to go before the new curve is attached.
  ZORQMILTag bspline = ZORQMIL_NO_TAG;
  bool exact = false;
  ZORQMILResult result = ZORQMILGetBSplineOfCurve(curve, &interval, false, false, tolerance, &bspline, &exact);
  if (result == ZORQMIL_OK) result = ZORQMILTplgyDeleteGeom(edge);
  if (result == ZORQMIL_OK) result = ZORQMILEdgeAttachCurves(1, &edge, &bspline);
  return result;
}

// The parameter moved into [low, high] by whole periods of a periodic curve.
double intoInterval(int curve, double t, const ZORQMILDomain& interval) {
  ZORQMILParamDef param;
  // A period of zero or less is refused because the loops below would never end. With period 6 and
  // the interval [5, 8], t = 1 becomes 7. With [5, 6] no shift fits: 1 goes up to 7 and back to 1,
  // and keptPart then answers with the whole interval.
  if (ZORQMILGetCurveParametrization(curve, &param) != ZORQMIL_OK || param.periodicity == ZORQMIL_PARAM_NOT_PERIODIC ||
      param.period <= 0.0)
    return t;
  while (t < interval.low) t += param.period;
  while (t > interval.high) t -= param.period;
  return t;
}

// The longer side of the self-intersection at t, or the whole interval when t lies outside it.
ZORQMILDomain keptPart(double t, const ZORQMILDomain& interval) {
  if (t < interval.low || t > interval.high) return interval;
  // Longer is meant in the parameter: on [0, 10], t = 2 keeps [2, 10], and a tie at t = 5 keeps
  // [0, 5]. The true lengths are compared later, by the caller.
  return t - interval.low < interval.high - t ? ZORQMILDomain(t, interval.high) : ZORQMILDomain(interval.low, t);
}

// Each edge of a trimmed curve's basis is cut back to the longer side of the self-intersection, when that
// keeps three quarters of it; the number of edges so fixed.
int cutBackTrimmedEdges(Ps_Healer& healer, int basis, double t, ZORQMILResult (Ps_Healer::*makeVertexTolerant)(int)) {
  int fixed = 0;
  Ps_KernelArray<int> edges;
  ZORQMILGetCurveEdges(basis, edges.count(), edges.data());
  for (int edge : edges) {
    ZORQMILDomain interval;
    if (ZORQMILEdgeGetDomain(edge, &interval) != ZORQMIL_OK) continue;
    // A t that lies outside the edge's interval leaves kept equal to the interval. The edge then
    // passes the length test uncut and merely has its curve rebuilt as a B-spline.
    const ZORQMILDomain kept = keptPart(intoInterval(basis, t, interval), interval);
    double whole = 0.0, part = 0.0;
    ZORQMILDomain used;
    const bool measuredWhole = ZORQMILGetCurveLength(basis, &interval, &whole, &used) == ZORQMIL_OK;
    const bool measuredPart = ZORQMILGetCurveLength(basis, &kept, &part, &used) == ZORQMIL_OK;
    // With a whole length of 10, a remaining part of 7.5 is accepted and one of 7.4 leaves the
    // edge untouched.
    if (!(measuredWhole || measuredPart) || part < KeptShare * whole) continue;
    ZORQMILTag bspline = ZORQMIL_NO_TAG;
    bool exact = false;
    if (ZORQMILGetBSplineOfCurve(basis, &kept, false, false, RebuildTolerance, &bspline, &exact) != ZORQMIL_OK)
      continue;
    bool attached = false;
    // Deleting the old geometry and attaching the new curve form one protected step, so that a
    // refused attach gives the edge its old curve back and the edge is not counted as fixed.
    const bool kept_ = Ps_Rollback::protect([&] {
      ZORQMILTplgyDeleteGeom(edge);
      attached = ZORQMILEdgeAttachCurves(1, &edge, &bspline) == ZORQMIL_OK;
      if (!attached) {
        Ps_Rollback::getSeriousErrorStatus() = true;
        return;
      }
      // The shortened curve may no longer reach one of the edge's vertices. The edge check names
      // that vertex as the fault's second entity, and it is made tolerant within the same step, so
      // a rollback undoes both changes together.
      int second = ZORQMIL_NO_TAG;
      if (Ps_HealerLocal::edgeHasFaultCode(edge, second, ZORQMIL_FAULT_VERTEX_OFF_EDGE))
        (healer.*makeVertexTolerant)(second);
    });
    if (kept_) ++fixed;
  }
  return fixed;
}

// The curve's edges lose their geometry and are made exact again from their faces, each undone on failure.
void reintersectEdges(const Ps_KernelArray<int>& edges) {
  for (int edge : edges)
    Ps_Rollback::protect([&] {
      ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_FAILED;
      ZORQMILResult result = ZORQMILTplgyDeleteGeom(edge);
      if (result == ZORQMIL_OK) result = ZORQMILEdgeResetTolerance(edge, &outcome);
      // An outcome other than ZORQMIL_RESET_EXACT counts as failure even when the call itself
      // succeeded, and the edge gets its former curve back. Each edge has its own step, so one
      // failure does not undo the others.
      if (result != ZORQMIL_OK || outcome != ZORQMIL_RESET_EXACT) Ps_Rollback::getSeriousErrorStatus() = true;
    });
}

bool ownedByTrimmedCurve(int curve) {
  Ps_KernelArray<int> owners;
  ZORQMILGetGeometryOwners(curve, owners.count(), owners.data());
  return std::any_of(owners.begin(), owners.end(),
                     [](int owner) { return entityClass(owner) == ZORQMIL_CLASS_TRIMMED_CURVE; });
}

int regionOf(int face) {
  Ps_ShellTag* shell = Ps_AsTag<Ps_FaceTag>(face)->getShell();
  // Two faces that both have no shell compare as the same region, so a clash between them does not
  // count as one across regions.
  return shell ? Ps_TagOf(shell->getLump()) : ZORQMIL_NO_TAG;
}

}  // namespace

// The curve's class chooses the repair. Intersection curves are left alone; for a trimmed curve
// the edges of its basis are cut back, with the folded-curve case as fallback; other curves have
// their edges remade from the faces, then the folded case is tried, and last a single-edge
// B-spline wire may be closed. That last repair puts a new wire in finalBody and does not edit the
// body.
void Ps_Healer::fixCrvSelfIntersection(int curve, ZORQMILVector point) {
  bool isCurve = false;
  if (ZORQMILEntityIsCurve(curve, &isCurve) != ZORQMIL_OK || !isCurve) return;
  const int cls = entityClass(curve);
  if (cls == ZORQMIL_CLASS_INTERSECTION_CURVE) return;
  if (cls == ZORQMIL_CLASS_TRIMMED_CURVE) {
    ZORQMILTrimCurveDef trim;
    if (ZORQMILGetTrimCurveData(curve, &trim) != ZORQMIL_OK) {
      TrySpecialCaseofCrvSefX(curve);
      return;
    }
    int fixed = 0;
    {
      // The guard lives just as long as this block, so the switched-off self-intersection check
      // covers the cutting back but not the folded-curve attempt after it.
      const SelfIntersectionCheckGuard selfIntersectionOff(false);
      double t = 0.0;
      if (ZORQMILInvertCurve(trim.basis, &point, &t) == ZORQMIL_OK)
        fixed = cutBackTrimmedEdges(*this, trim.basis, t, &Ps_Healer::makeVertexTolerant);
    }
    if (fixed == 0) TrySpecialCaseofCrvSefX(curve);
    return;
  }

  Ps_KernelArray<int> edges;
  if (ZORQMILGetCurveEdges(curve, edges.count(), edges.data()) != ZORQMIL_OK) return;
  if (!ownedByTrimmedCurve(curve)) reintersectEdges(edges);
  if (TrySpecialCaseofCrvSefX(curve)) return;
  // Closing a curve replaces the whole wire, so a wire of several edges is turned away here: the
  // new body would hold just this one curve.
  if (cls != ZORQMIL_CLASS_BCURVE || bodyType != ZORQMIL_BODY_WIRE || edgesOf(body).count() > 1) return;
  ZORQMILBSplCrvDef record;
  if (PS_CALL(ZORQMILGetBSplineCurve, curve, &record) != ZORQMIL_OK || record.closed) {
    ZORQMILBSplCrvMemoryFree(record);
    return;
  }
  // A wire whose curve runs back onto its start is closed there; the self-intersection must lie at an end.
  bool atAnEnd = false;
  if (!edges.empty()) {
    // The point is a temporary entity, needed because the distance is measured between two
    // entities; it is deleted once both vertices have been compared.
    const int at = pointAt(point);
    const EdgeEnds ends = edgeVertices(edges[0]);
    for (int vertex : {ends.first, ends.second}) {
      ZORQMILTag p = ZORQMIL_NO_TAG;
      ZORQMILVertexGetPoint(vertex, &p);
      atAnEnd |= Gk_Func::equal(distanceBetween(at, p), 0.0, Gk_Def::FuzzReal);
    }
    ZORQMILDeleteEntity(1, &at);
  }
  ZORQMILTag closed = ZORQMIL_NO_TAG;
  if (atAnEnd && record.nVertices > 1) {
    // Overwrites the last pole with the first, over all its stored numbers. With dimension 3 and 5
    // poles, values 0 to 2 are copied to positions 12 to 14. The test for more than one pole keeps
    // source and target apart.
    std::copy_n(record.vertices, record.dimension, record.vertices + (record.nVertices - 1) * record.dimension);
    record.closed = true;
    ZORQMILCreateBSplineCurve(&record, &closed);
  }
  ZORQMILBSplCrvMemoryFree(record);
  if (closed == ZORQMIL_NO_TAG) return;
  int wire = ZORQMIL_NO_TAG;
  const bool made = Ps_Rollback::protect([&] {
    ZORQMILDomain domain;
    ZORQMILResult result = ZORQMILGetCurveDomain(closed, &domain);
    if (result == ZORQMIL_OK) result = ZORQMILCreateWireBodyFromCurve(closed, &domain, &wire);
    if (result != ZORQMIL_OK || wire == ZORQMIL_NO_TAG) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (made) finalBody = wire;
}

// Recognises a sheet's B-spline edge that runs out and returns along itself. True means that the
// shape was recognised, not that the kernel accepted the merge.
bool Ps_Healer::TrySpecialCaseofCrvSefX(int curve) {
  if (entityClass(curve) != ZORQMIL_CLASS_BCURVE || bodyType != ZORQMIL_BODY_SHEET) return false;
  Ps_KernelArray<int> edges;
  ZORQMILGetCurveEdges(curve, edges.count(), edges.data());
  if (edges.size() != 1) return false;
  const int edge = edges[0];
  const EdgeEnds ends = edgeVertices(edge);
  if (!pointOf(vertexPosition(ends.first)).IsWithinTolerance(pointOf(vertexPosition(ends.second)), FoldedBack))
    return false;
  ZORQMILDomain d;
  ZORQMILEdgeGetDomain(edge, &d);
  const ZORQPoint3D quarter = pointOf(evaluated(curve, d.low + 0.25 * (d.high - d.low)));
  const ZORQPoint3D middle = pointOf(evaluated(curve, d.low + 0.5 * (d.high - d.low)));
  const ZORQPoint3D threeQuarters = pointOf(evaluated(curve, d.low + 0.75 * (d.high - d.low)));
  // For a curve from 0 to 10 and back, the samples lie at 5, 10 and 5: the quarter points meet,
  // and the directions to and from the middle are opposite, with a dot product of -1. A product of
  // 1 would mean that the curve runs straight on, and is refused below.
  if (!quarter.IsWithinTolerance(threeQuarters, FoldedBack)) return false;
  ZORQPoint3D out = middle, back = threeQuarters;
  out.Substract(quarter);
  back.Substract(middle);
  if (Gk_Func::equal(out.Normalized().Dot(back.Normalized()), 1.0, Gk_Def::FuzzPos)) return false;
  // The curve goes out and comes back along itself: the edge's two ends become one vertex.
  if (ZORQMILEdgeEulerMergeVertices(edge, ends.first) == ZORQMIL_OK) makeVertexTolerant(ends.second);
  return true;
}

bool Ps_Healer::fixWireCurveDiscontinuity() {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
  ZORQMILBodyGetType(body, &type);
  if (type != ZORQMIL_BODY_WIRE) return false;
  // The list of edges is taken once, before any cut, so the pieces made by the etches below are
  // not visited again as edges of their own.
  for (int first : edgesOf(body)) {
    Geometry g;
    Ps_Rollback::protect([&] { g = edgeGeometry(first); });
    if (g.result != ZORQMIL_OK || g.curve == ZORQMIL_NO_TAG) continue;
    int cls = ZORQMIL_CLASS_NONE;
    PS_CALL(ZORQMILEntityGetClass, g.curve, &cls);
    if (cls != ZORQMIL_CLASS_BCURVE) continue;
    const int curve = g.curve;
    const double a = g.interval.low, b = g.interval.high;
    {
      Ps_KernelArray<double> breaks;
      PS_CALL(ZORQMILFindG1DiscontinuityOnBSplineCurve, curve, breaks.count(), breaks.data());
      ZORQMILBSplCrvDef record;
      ZORQMILGetBSplineCurve(curve, &record);
      // A periodic curve that has breaks first gets a vertex at the start of the edge's interval;
      // the cuts at the breaks follow.
      if (record.periodic && !breaks.empty()) {
        ZORQMILVector at;
        PS_CALL(ZORQMILEvaluateCurve, curve, a, 0, &at);
        ZORQMILEdgeEtchPoint(first, pointAt(at));
      }
      ZORQMILBSplCrvMemoryFree(record);
    }
    Ps_KernelArray<double> breaks;
    PS_CALL(ZORQMILFindG1DiscontinuityOnBSplineCurve, curve, breaks.count(), breaks.data());
    int edge = first;
    double s = a;
    // Walks along the edge, where s is the start of the piece still uncut. On [0, 10] with breaks
    // 0, 3 and 7, the break at 0 is skipped, the etches at 3 and 7 give pieces [0, 3] and [3, 7],
    // and [7, 10] is left for the fit after the loop. Without breaks, that fit covers the whole
    // interval.
    for (int i = 0; i < breaks.size(); ++i) {
      const double t = breaks[i];
      if ((i == 0 && std::abs(a - t) < AtDomainEnd) || (i == breaks.size() - 1 && std::abs(b - t) < AtDomainEnd))
        continue;
      ZORQMILVector at;
      PS_CALL(ZORQMILEvaluateCurve, curve, t, 0, &at);
      ZORQMILTag vertex = ZORQMIL_NO_TAG, beyond = ZORQMIL_NO_TAG;
      // When an etch fails or yields no further edge, the walk stops, and the piece from s to the
      // end is fitted as one, with its remaining breaks inside.
      if (ZORQMILEdgeEtchPoint(edge, pointAt(at), &vertex, &beyond) != ZORQMIL_OK || beyond == ZORQMIL_NO_TAG) break;
      refit(edge, curve, ZORQMILDomain(s, t), BreakFitTolerance);
      edge = beyond;
      s = t;
      Ps_Rollback::protect([&] { g = edgeGeometry(edge); });
    }
    // The last piece is fitted more loosely: it carries what the tighter fits left.
    refit(edge, curve, ZORQMILDomain(s, b), LastPieceTolerance);
  }
  return true;
}

ZORQMILResult Ps_Healer::splitBodyAtG1Disc(int target) {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
  ZORQMILBodyGetType(target, &type);
  // With MakeG1 on and SplitenOnWire off, a wire is not split, and ZORQMIL_OK is returned as for a
  // body that needed nothing.
  if (type == ZORQMIL_BODY_WIRE && optionOn(Ps_OptionDoc::MakeG1) && !optionOn(Ps_OptionDoc::SplitenOnWire))
    return ZORQMIL_OK;
  ZORQMILResult result = ZORQMIL_OK;
  // A split that was rolled back is also answered with ZORQMIL_OK, so the result alone does not
  // tell a caller that the body was split.
  if (!Ps_Rollback::protect([&] { result = ZORQMILBodySplitAtG1Discontinuity(target); })) return ZORQMIL_OK;
  return result;
}

// An empty answer means that the body was not split and remains in use; otherwise the answer holds
// all the pieces.
ZORQDynamicArray<Ps_BodyTag*> Ps_Healer::fixFaFaInconsistencyAcrossRegions(Ps_BodyTag* bodyTag, bool replaceInstances) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  if (optionOn(Ps_OptionDoc::AbsolutelyNoHealing)) return result;
  const int target = Ps_TagOf(bodyTag);
  Ps_KernelArray<int> lumps;
  ZORQMILBodyGetLumps(target, lumps.count(), lumps.data());
  if (lumps.size() < RegionsToSplit || facesOf(target).count() < 2) return result;
  const Ps_HealerCheck check(
      target, Ps_HealerCheckOptions({&ZORQMILBodyCheckOpt::topologyGeometry, &ZORQMILBodyCheckOpt::sizeBox,
                                     &ZORQMILBodyCheckOpt::localStructure, &ZORQMILBodyCheckOpt::loops,
                                     &ZORQMILBodyCheckOpt::faceSelfIntersection, &ZORQMILBodyCheckOpt::wireEdges,
                                     &ZORQMILBodyCheckOpt::faceClash}));
  // A clash between two faces of the same region does not count, since taking the regions apart
  // would leave both faces in one piece.
  const bool acrossRegions = std::any_of(check.begin(), check.end(), [](const ZORQMILCheckError& fault) {
    return fault.code == ZORQMIL_FAULT_FACES_CLASH && regionOf(fault.entity) != regionOf(fault.secondEntity);
  });
  if (!acrossRegions) return result;
  Ps_KernelArray<int> pieces;
  ZORQMILBodyDisjoin(target, pieces.count(), pieces.data());
  if (pieces.size() < 2) return result;
  // The first piece goes last: pieces A, B, C are returned as B, C, A. The instances are
  // redirected after that, because they need the complete list.
  for (int i = 1; i < pieces.size(); ++i) result.add(Ps_AsTag<Ps_BodyTag>(pieces[i]));
  result.add(Ps_AsTag<Ps_BodyTag>(pieces[0]));
  if (replaceInstances) Ps_PointInstancesAtBodies(target, result);
  return result;
}

bool Ps_Healer::delBody() { return Ps_DeleteBodyFromInstances(body); }
