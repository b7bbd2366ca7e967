// Repairs of single edges by the older healer: an edge without a curve gets the intersection of its faces'
// surfaces, an edge whose coedge curves disagree a wider tolerance, short edges are merged away, and an
// edge whose vertices touch loses one of them. Also the edge queries and B-spline conversions that the
// main loop and the curve fixers share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gk_def.h"
#include "gk_errmgr.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerqueries.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/memory.h"
#include "jmil/repair.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "writing/ps_curvexltr.h"
#include "zorqbsplinedef.h"
#include "zorqmorph.h"
#include "zorqoption.h"

using namespace Ps_HealerQueries;

namespace {

constexpr ZORQMILResult NothingDone = ZORQMIL_ERR_NOTHING_DONE;
constexpr double CoincidentVertices = 1e-8;
constexpr double ShortEdge = 1e-5;
constexpr double LongEdge = 1e-4;
constexpr double SmallestVertexTolerance = 5e-9;
constexpr int VertexToleranceTries = 3;
constexpr double VertexToleranceGrowth = 3.0;
constexpr int DeviationSamples = 10;
constexpr double OnSurface = 1e-7;
constexpr double ClosingGap = 1e-5;
constexpr int JunctionEdges = 4;

using Faults = Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records>;

bool hasFault(const Faults& faults, int code) {
  return std::any_of(faults.begin(), faults.end(), [&](const ZORQMILCheckError& f) { return f.code == code; });
}

double vertexTolerance(int vertex) {
  double tolerance = 0.0;
  ZORQMILVertexGetTolerance(vertex, &tolerance);
  return tolerance;
}

double edgeTolerance(int edge) {
  double tolerance = 0.0;
  ZORQMILEdgeGetTolerance(edge, &tolerance);
  return tolerance;
}

// The sum of the distances of the curve from the two positions.
double distanceToEnds(int curve, const ZORQMILVector& a, const ZORQMILVector& b) {
  return distanceFrom(curve, a) + distanceFrom(curve, b);
}

// The reset of an edge's tolerance inside the repair of a missing curve: it counts as failed on the
// healers' own failure, a failed outcome, an exception, or no reset at all; a failed one is undone and the
// repair goes on as if it had succeeded. The repair ends when the edge has no two faces or the step fails
// otherwise.
struct Reset {
  ZORQMILResult result = ZORQMIL_OK;
  int outcome = ZORQMIL_RESET_FAILED;
  bool ends = false;
};

Reset resetBetweenFaces(int edge) {
  Reset reset;
  bool failedReset = false;
  const bool done = Ps_Rollback::protect([&] {
    ZORQDynamicArray<int> faces = facesOf(edge);
    if (faces.count() < 2) {
      reset.ends = true;
      return;
    }
    ZORQMILTag s1 = ZORQMIL_NO_TAG, s2 = ZORQMIL_NO_TAG;
    ZORQMILFaceGetSurface(faces[0], &s1);
    ZORQMILFaceGetSurface(faces[1], &s2);
    bool made = false;
    if (s1 != ZORQMIL_NO_TAG && s2 != ZORQMIL_NO_TAG) {
      ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_FAILED;
      try {
        reset.result = ZORQMILEdgeResetTolerance(edge, &outcome);
        reset.outcome = outcome;
        made = true;
      } catch (const Gk_Exception&) {
        made = false;
      }
    }
    if (!made || reset.result == NothingDone || reset.outcome == ZORQMIL_RESET_FAILED) {
      Ps_Rollback::getSeriousErrorStatus() = true;
      failedReset = true;
      reset.result = ZORQMIL_OK;
      reset.outcome = ZORQMIL_RESET_EXACT;
    }
  });
  if (!done && !failedReset) reset.ends = true;
  return reset;
}

bool loopsBoundNothing(const ZORQDynamicArray<int>& faces) {
  ZORQMILFaceCheckOpt options;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.faceSelfIntersection = 0;
  for (int face : faces) {
    Faults faults;
    ZORQMILFaceCheck(face, &options, faults.count(), faults.data());
    if (hasFault(faults, ZORQMIL_FAULT_BAD_LOOPS)) return true;
  }
  return false;
}

// A ring has no vertices to tell which way its new curve must run; run against its loops, it leaves its
// faces bounding nothing, and the loop repairs would then set them aside. The reversed curve is kept only
// where it mends that.
void turnRoundWhereLoopsFail(int edge, const ZORQDynamicArray<int>& faces) {
  if (!loopsBoundNothing(faces)) return;
  ZORQMILTag attached = ZORQMIL_NO_TAG, reversed = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetCurve(edge, &attached);
  if (ZORQMILReverseCurve(attached, &reversed) != ZORQMIL_OK || reversed == ZORQMIL_NO_TAG) return;
  Ps_Rollback::protect([&] {
    if (ZORQMILTplgyDeleteGeom(edge) != ZORQMIL_OK || ZORQMILEdgeAttachCurves(1, &edge, &reversed) != ZORQMIL_OK ||
        loopsBoundNothing(faces))
      Ps_Rollback::getSeriousErrorStatus() = true;
  });
}

// The intersection curve of the edge's first two faces nearest to its vertices, checked and attached.
int attachIntersection(int edge) {
  ZORQDynamicArray<int> faces = facesOf(edge);
  if (faces.count() < 2) return 0;
  ZORQMILTag s1 = ZORQMIL_NO_TAG, s2 = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(faces[0], &s1);
  ZORQMILFaceGetSurface(faces[1], &s2);
  Ps_KernelArray<int> curves;
  Ps_KernelArray<ZORQMILVector> points;
  ZORQMILSurfaceIntersectSurface(s1, s2, curves.count(), curves.data(), points.count(), points.data());
  if (curves.empty()) return 0;
  const EdgeEnds ends = edgeVertices(edge);
  const ZORQMILVector a = vertexPosition(ends.first), b = vertexPosition(ends.second);
  int chosen = curves[0];
  double best = distanceToEnds(chosen, a, b);
  for (int i = 1; i < curves.size(); ++i)
    if (const double d = distanceToEnds(curves[i], a, b); d < best) best = d, chosen = curves[i];
  const ZORQMILGeomCheckOpt options;
  Faults faults;
  if (ZORQMILGeometryCheck(chosen, &options, faults.count(), faults.data()) != ZORQMIL_OK || !faults.empty()) return 0;
  if (ZORQMILEdgeAttachCurves(1, &edge, &chosen) != ZORQMIL_OK) return 0;
  turnRoundWhereLoopsFail(edge, faces);
  return 1;
}

// The length of the curve over the interval, and whether it could be measured.
ZORQMILResult measured(int curve, const ZORQMILDomain& interval, double& length) {
  length = 0.0;
  ZORQMILDomain used;
  return ZORQMILGetCurveLength(curve, &interval, &length, &used);
}

// The kernel's B-spline curve as the framework's record.
ZORQBSplineDef3D bsplineCurveDefFromTag(int curve) {
  ZORQMILBSplCrvDef record;
  PS_CALL(ZORQMILGetBSplineCurve, curve, &record);
  const Gk_Partition knots(record.degree, record.knots, record.nKnots, record.multiplicities, record.nKnots, false,
                           Gk_Def::FuzzKnot);
  ZORQPolygonWeight3D points(record.nVertices);
  for (int i = 0; i < record.nVertices; ++i) {
    const double* pole = record.vertices + i * record.dimension;
    points[i].SetWeightedCoords(ZORQPoint3D(pole[0], pole[1], pole[2]));
    points[i].SetWeight(record.rational ? pole[3] : 1.0);
  }
  ZORQBSplineDef3D def(knots, points, record.periodic);
  ZORQMILBSplCrvMemoryFree(record);
  return def;
}

// The record as a kernel curve, its control points moved by the transform; 0 when the kernel made none. A
// degenerate degree-1 curve comes back as a line along its middle.
int kernelCurveFromBSplineDef(const ZORQBSplineDef3D& def, const ZORQMorph3D& transform) {
  const int degree = def.degree();
  std::vector<double> knots = def.knots().fullKnots();
  int count = def.numControlPoints();
  const int n = static_cast<int>(knots.size());
  if (def.isPeriodic() && n > degree + 1) {
    knots.erase(knots.begin(), knots.begin() + degree);
    knots.pop_back();
    // The kernel takes a periodic curve as its distinct poles over one period of knots: the poles that
    // wrap round to the start are left out.
    count = std::min(def.numControlPoints(), static_cast<int>(knots.size()) - 1);
  }
  std::vector<double> poles;
  for (int i = 0; i < count; ++i) {
    ZORQPoint3D p = def.controlPoint(i).GetCoords();
    p.Transform(transform);
    poles.insert(poles.end(), {p[0], p[1], p[2], def.controlPoint(i).GetWeight()});
  }
  int curve = ZORQMIL_NO_TAG;
  ZORQMILCreateBSplineCurve_2(4, degree + 1, count, poles.data(), knots.data(), def.isPeriodic(), &curve);
  if (curve == ZORQMIL_NO_TAG) return curve;
  Ps_CurveTranslator::setPsPeriodicCurveFlag(curve);
  if (degree != 1 || ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AbsolutelyNoHealing)) return curve;
  const ZORQMILGeomCheckOpt options;
  Faults faults;
  ZORQMILGeometryCheck(curve, &options, faults.count(), faults.data());
  if (!hasFault(faults, ZORQMIL_FAULT_DEGENERATE_GEOMETRY) && !hasFault(faults, ZORQMIL_FAULT_INVALID_GEOMETRY))
    return curve;
  // The middle of the made curve's own domain: a periodic record's shortened knot list has no knot n.
  ZORQMILDomain domain;
  ZORQMILGetCurveDomain(curve, &domain);
  ZORQMILVector at[2];
  ZORQMILEvaluateCurve(curve, 0.5 * (domain.low + domain.high), 1, at);
  const double length = std::sqrt(at[1].x * at[1].x + at[1].y * at[1].y + at[1].z * at[1].z);
  ZORQMILLineDef line;
  line.location = at[0];
  line.direction =
      length > 0.0 ? ZORQMILVector{at[1].x / length, at[1].y / length, at[1].z / length} : ZORQMILVector{0.0, 0.0, 0.0};
  int replaced = ZORQMIL_NO_TAG;
  if (ZORQMILCreateLine(&line, &replaced) != ZORQMIL_OK) return curve;
  return replaced;
}

// A closed edge whose B-spline curve ends a hair apart gets a periodic copy of the curve whose last control
// point is its first.
ZORQMILResult closeEdgeCurve(int edge) {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  bool sense = true;
  ZORQMILResult last = ZORQMILEdgeGetOrientedCurve(edge, &curve, &sense);
  if (entityClass(curve) != ZORQMIL_CLASS_BCURVE) return last;
  ZORQBSplineDef3D def = bsplineCurveDefFromTag(curve);
  const int n = def.numControlPoints();
  if (n < 2) return last;
  const ZORQPoint3D first = def.controlPoint(0).GetCoords(), end = def.controlPoint(n - 1).GetCoords();
  const double gap = std::hypot(first[0] - end[0], first[1] - end[1], first[2] - end[2]);
  if (gap > ClosingGap) return last;
  def.controlPoint(n - 1) = def.controlPoint(0);
  def.setPeriodicFlag(true);
  int closed = kernelCurveFromBSplineDef(def, ZORQMorph3D());
  if (closed == ZORQMIL_NO_TAG) return last;
  // The old curve goes last, once the edge holds the new one, so that a refusal leaves the edge its curve.
  if (ZORQMILTplgyDeleteGeom(edge) != ZORQMIL_OK) return ZORQMILDeleteEntity(1, &closed);
  if (ZORQMILEdgeAttachCurves(1, &edge, &closed) != ZORQMIL_OK) {
    ZORQMILEdgeAttachCurves(1, &edge, &curve);
    return ZORQMILDeleteEntity(1, &closed);
  }
  return ZORQMILDeleteEntity(1, &curve);
}

}  // namespace

int Ps_Healer::AttachMissingCurve(int edge) {
  const EdgeEnds ends = edgeVertices(edge);
  ZORQMILTag p1 = ZORQMIL_NO_TAG, p2 = ZORQMIL_NO_TAG;
  ZORQMILVertexGetPoint(ends.first, &p1);
  ZORQMILVertexGetPoint(ends.second, &p2);
  if (p1 != ZORQMIL_NO_TAG && p2 != ZORQMIL_NO_TAG && distanceBetween(p1, p2) < CoincidentVertices)
    return ZORQMILEdgeEulerMergeVertices(edge, ends.first) == ZORQMIL_OK ? 1 : 0;

  const Reset reset = resetBetweenFaces(edge);
  if (reset.ends) return 0;
  if (reset.result != ZORQMIL_OK || (reset.outcome != ZORQMIL_RESET_EXACT && reset.outcome != ZORQMIL_RESET_FAILED))
    return 0;
  const ZORQMILEdgeCheckOpt options;
  Faults faults;
  ZORQMILEdgeCheck(edge, &options, faults.count(), faults.data());
  if (!hasFault(faults, ZORQMIL_FAULT_GEOMETRY_MISSING)) return 1;
  return attachIntersection(edge);
}

bool Ps_Healer::fixEdgeBadSPCurves(int edge) {
  double d = 0.0;
  ZORQDynamicArray<int> coedges = coedgesOf(edge);
  if (coedges.count() == 2) {
    const Geometry a = coedgeGeometry(coedges[0]), b = coedgeGeometry(coedges[1]);
    if (a.curveClass == ZORQMIL_CLASS_SP_CURVE && b.curveClass == ZORQMIL_CLASS_SP_CURVE)
      getDistanceOfCurveFromCurve(a.curve, a.interval, b.curve, b.interval, d);
  }
  d = std::max({d, edgeTolerance(edge), minEdgeTol});
  while (d < maxEdgeTol) {
    bool accepted = false;
    Ps_Rollback::protect([&] {
      Ps_KernelArray<int> changed;
      ZORQMILEdgeSetTolerance(edge, d, changed.count(), changed.data());
      ZORQMILEdgeCheckOpt options;
      options.maxFaults = 1;
      Faults faults;
      ZORQMILEdgeCheck(edge, &options, faults.count(), faults.data());
      accepted = faults.empty() || faults[0].code != ZORQMIL_FAULT_COEDGE_CURVES_APART;
      if (!accepted) Ps_Rollback::getSeriousErrorStatus() = true;
    });
    if (accepted) return true;
    d *= 2.0;
  }
  return false;
}

ZORQMILResult Ps_Healer::getDistanceOfCurveFromCurve(const int& curve1, const ZORQMILDomain& domain1, const int& curve2,
                                                     const ZORQMILDomain& domain2, double& distance) {
  distance = -1.0;
  ZORQMILResult last = ZORQMIL_OK;
  auto sample = [&](int from, const ZORQMILDomain& domain, int to) {
    for (int i = 0; i <= DeviationSamples; ++i) {
      const double t = domain.low + i * (domain.high - domain.low) / DeviationSamples;
      ZORQMILVector at;
      if (ZORQMILEvaluateCurve(from, t, 0, &at) != ZORQMIL_OK) continue;
      double d = 0.0;
      bool found = false;
      last = measureFrom(to, at, d, found);
      if (found) distance = std::max(distance, d);
    }
  };
  sample(curve1, domain1, curve2);
  sample(curve2, domain2, curve1);
  return last;
}

bool Ps_Healer::removeSmallEdges(int edge) {
  ZORQMILDomain domain;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetDomain(edge, &domain);
  ZORQMILEdgeGetCurve(edge, &curve);
  const bool small = curveLength(curve, domain) < ShortEdge;
  const EdgeEnds ends = edgeVertices(edge);
  bool merged = false;
  struct Shortest {
    int edge = ZORQMIL_NO_TAG;
    int vertex = ZORQMIL_NO_TAG;
    double length = 0.0;
  } shortest;
  for (int vertex : {ends.first, ends.second}) {
    if (vertex == ZORQMIL_NO_TAG) continue;
    for (int other : edgesAt(vertex)) {
      if (other == edge) continue;
      const Geometry g = edgeGeometry(other);
      double length = 0.0;
      ZORQMILResult last = g.result;
      if (last == ZORQMIL_OK) last = measured(g.curve, g.interval, length);
      if (shortest.edge == ZORQMIL_NO_TAG || length < shortest.length) shortest = {other, vertex, length};
      if (length < ShortEdge && !small) {
        last = ZORQMILEdgeEulerMergeVertices(other, vertex);
        if (last == ZORQMIL_OK) {
          merged = true;
          if (makeEdgeTolerant(edge, 1) == 0) return true;
          continue;
        }
      }
      if (last != ZORQMIL_OK) return false;
    }
  }
  if (merged) return true;
  if (!small) return false;
  if (shortest.edge != ZORQMIL_NO_TAG)
    ZORQMILEdgeEulerMergeVertices(edge, shortest.vertex == ends.first ? ends.second : ends.first);
  return false;
}

bool Ps_Healer::removeSmallEdgesFromVertex(int vertex, double maxLength) {
  if (entityClass(vertex) != ZORQMIL_CLASS_VERTEX) return false;
  bool lastMerged = false;
  for (int edge : edgesAt(vertex)) {
    const EdgeEnds ends = edgeVertices(edge);
    ZORQMILTag p1 = ZORQMIL_NO_TAG, p2 = ZORQMIL_NO_TAG;
    ZORQMILVertexGetPoint(ends.first, &p1);
    ZORQMILVertexGetPoint(ends.second, &p2);
    if (distanceBetween(p1, p2) > maxLength) continue;
    const Geometry g = edgeGeometry(edge);
    if (g.result != ZORQMIL_OK || g.curve == ZORQMIL_NO_TAG || curveLength(g.curve, g.interval) >= maxLength) continue;
    lastMerged = ZORQMILEdgeEulerMergeVertices(edge, otherVertex(edge, vertex)) == ZORQMIL_OK;
  }
  if (lastMerged) makeVertexTolerant(vertex);
  return lastMerged;
}

int Ps_Healer::fixEdgeVerticesTouch(int edge) {
  const EdgeEnds ends = edgeVertices(edge);
  ZORQMILTag p1 = ZORQMIL_NO_TAG, p2 = ZORQMIL_NO_TAG;
  ZORQMILVertexGetPoint(ends.first, &p1);
  ZORQMILVertexGetPoint(ends.second, &p2);
  const double d = distanceBetween(p1, p2);
  const int vertices[2] = {ends.first, ends.second};
  const double before[2] = {vertexTolerance(ends.first), vertexTolerance(ends.second)};
  ZORQMILResult last = ZORQMIL_OK;
  for (int i = 0; i < 2; ++i) {
    double t = SmallestVertexTolerance;
    for (int other : edgesAt(vertices[i])) {
      ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_FAILED;
      last = ZORQMILEdgeResetTolerance(other, &outcome);
      t = std::max(t, edgeTolerance(other));
    }
    for (int tries = 0; tries < VertexToleranceTries && before[i] > t; ++tries) {
      last = ZORQMILVertexSetTolerance(vertices[i], t);
      if (last == ZORQMIL_OK) break;
      t *= VertexToleranceGrowth;
    }
  }
  if (d >= ShortEdge) return last;
  if (d >= CoincidentVertices) {
    const Geometry g = edgeGeometry(edge);
    if (g.result != ZORQMIL_OK) return g.result;
    double length = 0.0;
    if (const ZORQMILResult r = measured(g.curve, g.interval, length); r != ZORQMIL_OK) return r;
    if (length >= ShortEdge) {
      if (vertexTolerance(ends.first) <= d && vertexTolerance(ends.second) <= d) return last;
      if (length >= LongEdge) return last;
    }
  }
  const ZORQMILResult merge = ZORQMILEdgeEulerMergeVertices(edge, ends.first);
  if (merge == ZORQMIL_OK) makeVertexTolerant(ends.second);
  if (merge != ZORQMIL_ERR_EDGE_CANNOT_MERGE) return merge;
  return closeEdgeCurve(edge);
}

// The edge repairs that no repair of the healer reaches: the kernel's own edge repair within the healer's
// bound, a reversal, a split at the curve's tangent breaks and the measurements they would use.
ZORQMILResult Ps_Healer::RepairEdge(int edge) {
  ZORQMILEdgeRepairOpt options;
  options.maxTolerance = maxEdgeTol;
  ZORQMILTplgyTrack track;
  ZORQMILResult result = NothingDone;
  Ps_Rollback::protect([&] {
    result = ZORQMILEdgeRepair(1, &edge, &options, &track);
    if (result != ZORQMIL_OK) Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (track.count != 0) ZORQMILTrackMemoryFree(&track);
  return result;
}

ZORQMILResult Ps_Healer::reverseEdge(int edge) { return ZORQMILReverseEdge(edge); }

ZORQMILResult Ps_Healer::splitEdgeAtG1Disc(int edge) {
  const Geometry g = edgeGeometry(edge);
  if (g.result != ZORQMIL_OK) return g.result;
  if (g.curveClass != ZORQMIL_CLASS_BCURVE) return NothingDone;
  Ps_KernelArray<double> breaks;
  ZORQMILResult result = ZORQMILFindG1DiscontinuityOnBSplineCurve(g.curve, breaks.count(), breaks.data());
  std::vector<double> inside;
  for (double t : breaks)
    if (t > g.interval.low && t < g.interval.high) inside.push_back(t);
  std::sort(inside.begin(), inside.end());
  // An etch leaves the piece up to the point on the edge and the rest on the new edge, so the breaks
  // still to come lie on the new edge when the edge runs with its curve, and on the edge when against it.
  int piece = edge;
  for (double t : inside) {
    ZORQMILVector at;
    if ((result = ZORQMILEvaluateCurve(g.curve, t, 0, &at)) != ZORQMIL_OK) return result;
    const ZORQMILPointDef def{at.x, at.y, at.z};
    ZORQMILTag point = ZORQMIL_NO_TAG;
    ZORQMILTag vertex = ZORQMIL_NO_TAG, made = ZORQMIL_NO_TAG;
    if ((result = ZORQMILCreatePoint(&def, &point)) != ZORQMIL_OK) return result;
    if ((result = ZORQMILEdgeEtchPoint(piece, point, &vertex, &made)) != ZORQMIL_OK) return result;
    if (g.sense) piece = made;
  }
  return result;
}

ZORQMILResult Ps_Healer::getDistanceOfCurveFromFace(const int& curve, const ZORQMILDomain& domain, const int& face,
                                                    double& distance) {
  distance = -1.0;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILResult result = ZORQMILFaceGetSurface(face, &surface);
  if (result != ZORQMIL_OK) return result;
  for (int i = 0; i <= DeviationSamples; ++i) {
    ZORQMILVector at;
    const double t = domain.low + i * (domain.high - domain.low) / DeviationSamples;
    if ((result = ZORQMILEvaluateCurve(curve, t, 0, &at)) != ZORQMIL_OK) continue;
    double d = 0.0;
    if ((result = getDistanceOfPointFromGeom(at, surface, d)) == ZORQMIL_OK) distance = std::max(distance, d);
  }
  return result;
}

ZORQMILResult Ps_Healer::getDistanceOfPointFromGeom(const ZORQMILVector& point, const int& geometry, double& distance) {
  bool found = false;
  return measureFrom(geometry, point, distance, found);
}

double Ps_Healer::distance(const ZORQMILVector& from, const ZORQMILVector& to) {
  return std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
}

namespace Ps_HealerLocal {

bool edgeHasFaultCode(int edge, int& second, int code) {
  ZORQMILEdgeCheckOpt options;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = 1;
  options.localStructure = 1;
  Faults faults;
  ZORQMILEdgeCheck(edge, &options, faults.count(), faults.data());
  for (const ZORQMILCheckError& fault : faults)
    if (fault.code == code) {
      second = fault.secondEntity;
      return true;
    }
  return false;
}

bool edgeLeavesFaceSurface(int face, int edge, const ZORQMILVector*) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  const EdgeEnds ends = edgeVertices(edge);
  const double d1 = distanceFrom(surface, vertexPosition(ends.first));
  const double d2 = distanceFrom(surface, vertexPosition(ends.second));
  if (d1 >= OnSurface && d2 >= OnSurface) return false;
  const double off = d1 < OnSurface ? d2 : d1;
  // The curve's own interval: the edge's sense says nothing about where on the curve it lies.
  const double length = edgeLength(edge);
  if (length <= 0.0) return false;
  const double ratio = off / length;
  return 0.1 < ratio && ratio < 1.0;
}

bool edgeChainBetweenJunctions(int edge, const ZORQDynamicArray<int>&, ZORQDynamicArray<int>& chain,
                               ZORQDynamicArray<int>& rest) {
  chain.add(edge);
  const EdgeEnds ends = edgeVertices(edge);
  int junction = ZORQMIL_NO_TAG, walking = ZORQMIL_NO_TAG;
  for (int vertex : {ends.first, ends.second}) {
    if (vertex == ZORQMIL_NO_TAG) continue;
    if (edgesAt(vertex).count() == JunctionEdges)
      junction = vertex;
    else
      walking = vertex;
  }
  if (walking == ZORQMIL_NO_TAG) return false;
  int current = edge;
  while (walking != junction) {
    ZORQDynamicArray<int> at = edgesAt(walking);
    if (at.count() == JunctionEdges) return false;
    int next = ZORQMIL_NO_TAG;
    for (int candidate : at)
      if (candidate != current) {
        next = candidate;
        break;
      }
    if (next == ZORQMIL_NO_TAG || chain.contains(next)) return false;
    chain.add(next);
    current = next;
    walking = otherVertex(next, walking);
  }
  ZORQMILTag body = ZORQMIL_NO_TAG;
  ZORQMILEdgeGetBody(current, &body);
  for (int other : edgesOf(body))
    if (!chain.contains(other)) rest.add(other);
  return true;
}

}  // namespace Ps_HealerLocal
