// The curve repairs of Ps_PostProcessUtil for wire and general bodies: wires re-made from edge curves, and
// wires cut at tangent breaks and at points where a curve meets itself.
#include <cmath>
#include <vector>

#include "healing/ps_healer.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/topology.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "postprocessing/ps_postprocessutil.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"

using namespace Ps_PostProcessKernel;

namespace {

constexpr double PieceTolerance = 0.0001;  // of the B-spline of each piece, and the gap at a cut
constexpr double RestartTolerance = 0.00025;
constexpr double ShortestInterval = 1e-6;
constexpr double ShortestPiece = 1e-7;
constexpr double SameParameter = 1e-8;
constexpr double NotFound = -1000.0;
// Pieces that still meet themselves are split again at most this deep: a point outside the interval makes
// the same wire again.
constexpr int DeepestSplit = 8;

struct EdgeGeometry {
  int curve = 0;
  ZORQMILDomain interval;
};

// The edge's curve and interval, read as a rollback-protected step; false when that fails.
bool readGeometry(int edge, EdgeGeometry& geometry) {
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  int curveClass = 0;
  ZORQMILVector ends[2];
  bool sense = true;
  const bool done = Ps_Rollback::protect([&] {
    result = ZORQMILEdgeGetGeometry(edge, true, &geometry.curve, &curveClass, ends, &geometry.interval, &sense);
  });
  return done && result == ZORQMIL_OK;
}

int bsplineOver(int curve, const ZORQMILDomain& interval) {
  int bspline = 0;
  bool exact = false;
  if (ZORQMILGetBSplineOfCurve(curve, &interval, false, false, PieceTolerance, &bspline, &exact) != ZORQMIL_OK)
    return 0;
  return bspline;
}

// A wire over the whole domain of the curve; 0 when none was made.
int wireOverCurve(int curve) {
  ZORQMILDomain domain;
  if (ZORQMILGetCurveDomain(curve, &domain) != ZORQMIL_OK) return 0;
  int wire = 0;
  if (ZORQMILCreateWireBodyFromCurve(curve, &domain, &wire) != ZORQMIL_OK) return 0;
  return wire;
}

int pieceWire(int curve, const ZORQMILDomain& interval) {
  const int bspline = bsplineOver(curve, interval);
  return bspline ? wireOverCurve(bspline) : 0;
}

// Guarded where the caller knows the curve is a B-spline, so that a refusal there is raised.
std::vector<double> g1Breaks(int curve, bool guarded = false) {
  int count = 0;
  double* parameters = nullptr;
  std::vector<double> breaks;
  const ZORQMILResult found = guarded ? PS_CALL(ZORQMILFindG1DiscontinuityOnBSplineCurve, curve, &count, &parameters)
                                      : ZORQMILFindG1DiscontinuityOnBSplineCurve(curve, &count, &parameters);
  if (found == ZORQMIL_OK && parameters) breaks.assign(parameters, parameters + count);
  if (parameters) ZORQMILMemoryRelease(parameters);
  return breaks;
}

void etchAt(int edge, int curve, double t, int* beyond) {
  ZORQMILVector at[1];
  PS_CALL(ZORQMILEvaluateCurve, curve, t, 0, at);
  const ZORQMILPointDef def{at[0].x, at[0].y, at[0].z};
  int point = 0, vertex = 0;
  ZORQMILCreatePoint(&def, &point);
  ZORQMILEdgeEtchPoint(edge, point, &vertex, beyond);
}

void attachBSplineOver(int edge, int curve, const ZORQMILDomain& interval) {
  const int bspline = bsplineOver(curve, interval);
  ZORQMILTplgyDeleteGeom(edge);
  ZORQMILEdgeAttachCurves(1, &edge, &bspline);
}

// A wire of the edge's curve over its interval, reversed where the interval runs backwards.
bool makeWireFromEdge(int& edge, int& wire) {
  const SelfIntersectionCheckGuard selfIntersection(false);
  const ContinuityCheckGuard continuity(true);
  wire = 0;
  EdgeGeometry geometry;
  if (!readGeometry(edge, geometry) || !geometry.curve) return false;
  const ZORQMILDomain& interval = geometry.interval;
  if (std::fabs(interval.high - interval.low) < ShortestInterval) return false;
  const ZORQMILResult made = ZORQMILCreateWireBodyFromCurve(geometry.curve, &interval, &wire);
  if (made == ZORQMIL_ERR_BAD_INTERVAL && interval.low > interval.high) {
    int reversed = 0;
    const ZORQMILDomain backwards(interval.high, interval.low);
    if (ZORQMILReverseCurve(geometry.curve, &reversed) != ZORQMIL_OK ||
        ZORQMILCreateWireBodyFromCurve(reversed, &backwards, &wire) != ZORQMIL_OK)
      wire = 0;
  } else if (made != ZORQMIL_OK) {
    wire = 0;
  }
  return wire != 0;
}

// A wire of the edge: of its curve over its interval, or, when the kernel refuses the curve for a break that
// lies beyond the edge (it checks the whole curve), of a B-spline of the edge's part alone. 0 when neither.
int wireOfEdge(int edge) {
  int wire = 0;
  if (makeWireFromEdge(edge, wire)) return wire;
  EdgeGeometry geometry;
  if (!readGeometry(edge, geometry) || !geometry.curve) return 0;
  return pieceWire(geometry.curve, geometry.interval);
}

bool splitWireIntoEdgeWires(int body, ZORQDynamicArray<Ps_BodyTag*>& result) {
  const std::vector<int> edges = listOf(ZORQMILBodyGetEdges, body);
  if (edges.empty()) {
    result.add(asBody(body));
    return false;
  }
  for (int edge : edges) {
    int wire = 0;
    if (!makeWireFromEdge(edge, wire)) continue;
    const size_t count = listOf(ZORQMILBodyGetEdges, wire).size();
    if (count == 1)
      result.add(asBody(wire));
    else if (count > 1)
      splitWireIntoEdgeWires(wire, result);
  }
  return true;
}

bool splitAndFixWire(int body, ZORQDynamicArray<Ps_BodyTag*>& result) {
  ZORQDynamicArray<Ps_BodyTag*> pieces;
  splitWireIntoEdgeWires(body, pieces);
  if (pieces.count() <= 1) {
    result.add(asBody(body));
    return false;
  }
  for (Ps_BodyTag* piece : pieces)
    for (Ps_BodyTag* fixed : Ps_Healer::fixCurveGeomErrors(piece)) result.add(fixed);
  return true;
}

// The wire of the curve with its periodic flag cleared, over the whole new curve: what remains when a
// closed curve's cut at its own start leaves no piece.
int openedWire(int curve) {
  ZORQMILBSplCrvDef def;
  if (ZORQMILGetBSplineCurve(curve, &def) != ZORQMIL_OK) return 0;
  if (def.periodic && def.closed) def.periodic = false;
  int opened = 0;
  if (ZORQMILCreateBSplineCurve(&def, &opened) != ZORQMIL_OK) opened = 0;
  ZORQMILBSplCrvMemoryFree(def);
  return opened ? wireOverCurve(opened) : 0;
}

// The wire of a piece long enough to keep: 0 with made true for a piece too short to matter.
int keptPieceWire(int bspline, bool& made) {
  ZORQMILDomain domain;
  double length = 0.0;
  ZORQMILDomain used;
  made = bspline && ZORQMILGetCurveDomain(bspline, &domain) == ZORQMIL_OK &&
         ZORQMILGetCurveLength(bspline, &domain, &length, &used) == ZORQMIL_OK;
  if (!made || length <= ShortestPiece) return 0;
  const int wire = wireOverCurve(bspline);
  made = wire != 0;
  return wire;
}

// The wires of the curve cut at t, the two pieces parted by the piece tolerance unless that leaves a piece
// the geometry check refuses. Empty when any piece failed.
std::vector<int> splitAt(const EdgeGeometry& geometry, double t) {
  const double low = geometry.interval.low, high = geometry.interval.high;
  if (t < low || t > high) {
    const int wire = pieceWire(geometry.curve, geometry.interval);
    return wire ? std::vector<int>{wire} : std::vector<int>{};
  }
  if (t == low) {
    int wire = pieceWire(geometry.curve, ZORQMILDomain(t + PieceTolerance, high));
    if (!wire) wire = openedWire(geometry.curve);
    return wire ? std::vector<int>{wire} : std::vector<int>{};
  }
  if (t == high) {
    const int wire = pieceWire(geometry.curve, ZORQMILDomain(low, t - PieceTolerance));
    return wire ? std::vector<int>{wire} : std::vector<int>{};
  }
  int first = bsplineOver(geometry.curve, ZORQMILDomain(low, t - PieceTolerance));
  int second = bsplineOver(geometry.curve, ZORQMILDomain(t + PieceTolerance, high));
  if (!geometryIsClean(second) || !geometryIsClean(first)) {
    first = bsplineOver(geometry.curve, ZORQMILDomain(low, t));
    second = bsplineOver(geometry.curve, ZORQMILDomain(t, high));
  }
  std::vector<int> wires;
  for (int piece : {first, second}) {
    bool made = false;
    const int wire = keptPieceWire(piece, made);
    if (!made) return {};
    if (wire) wires.push_back(wire);
  }
  return wires;
}

void appendAll(ZORQDynamicArray<Ps_BodyTag*>& result, const std::vector<int>& bodies) {
  for (int body : bodies) result.add(asBody(body));
}

}  // namespace

void Ps_PostProcessUtil::fixBadEdgeEdge(ZORQDynamicArray<Ps_BodyTag*>& result) {
  bool made = false;
  for (int edge : listOf(ZORQMILBodyGetEdges, body)) {
    EdgeGeometry geometry;
    if (!readGeometry(edge, geometry) || !geometry.curve) continue;
    int wire = 0;
    if (ZORQMILCreateWireBodyFromCurve(geometry.curve, &geometry.interval, &wire) == ZORQMIL_OK && wire) {
      result.add(asBody(wire));
      made = true;
    }
  }
  if (!made) result.add(asBody(body));
}

bool Ps_PostProcessUtil::fixCurveBadEdgeVertex(ZORQDynamicArray<Ps_BodyTag*>& result) {
  Ps_KernelArray<ZORQMILTag> edges;
  EdgeGeometry geometry;
  const bool oneEdge = ZORQMILBodyGetEdges(body, edges.count(), edges.data()) == ZORQMIL_OK && edges.size() == 1;
  if (oneEdge && !readGeometry(edges[0], geometry)) {
    geometry = EdgeGeometry{};
    if (ZORQMILEdgeGetCurve(edges[0], &geometry.curve) != ZORQMIL_OK) geometry.curve = 0;
    ZORQMILEdgeGetDomain(edges[0], &geometry.interval);
  }
  const int wire = oneEdge && geometry.curve ? pieceWire(geometry.curve, geometry.interval) : 0;
  result.add(asBody(wire ? wire : body));
  return wire != 0;
}

bool Ps_PostProcessUtil::fixCurveDiscontinuity(int) {
  if (bodyType(body) != ZORQMIL_BODY_WIRE) return false;
  for (int edge : listOf(ZORQMILBodyGetEdges, body)) {
    EdgeGeometry geometry;
    if (!readGeometry(edge, geometry) || !geometry.curve) continue;
    int cls = ZORQMIL_CLASS_NONE;
    PS_CALL(ZORQMILEntityGetClass, geometry.curve, &cls);
    if (cls != ZORQMIL_CLASS_BCURVE) continue;
    const double low = geometry.interval.low, high = geometry.interval.high;
    ZORQMILBSplCrvDef def;
    const bool periodic = ZORQMILGetBSplineCurve(geometry.curve, &def) == ZORQMIL_OK && def.periodic;
    ZORQMILBSplCrvMemoryFree(def);
    if (periodic && !g1Breaks(geometry.curve, true).empty()) etchAt(edge, geometry.curve, low, nullptr);
    int current = edge;
    double previous = low;
    for (double t : g1Breaks(geometry.curve, true)) {
      // Only breaks strictly inside the edge cut it: those beyond would give pieces outside it.
      if (t <= low + SameParameter || t >= high - SameParameter) continue;
      int beyond = 0;
      etchAt(current, geometry.curve, t, &beyond);
      attachBSplineOver(current, geometry.curve, ZORQMILDomain(previous, t));
      previous = t;
      if (beyond) current = beyond;
    }
    attachBSplineOver(current, geometry.curve, ZORQMILDomain(previous, high));
  }
  return true;
}

bool Ps_PostProcessUtil::fixCurveDiscontinuity(int edge, ZORQDynamicArray<Ps_BodyTag*>& result, double tolerance) {
  return fixCurveDiscontinuity(edge, result, tolerance, false);
}

bool Ps_PostProcessUtil::fixCurveDiscontinuity(int edge, ZORQDynamicArray<Ps_BodyTag*>& result, double tolerance,
                                               bool restarted) {
  // The pieces stand for the whole body: a body with faces would lose them, so it is kept as it is.
  if (!listOf(ZORQMILBodyGetFaces, body).empty()) {
    result.add(asBody(body));
    return false;
  }
  EdgeGeometry geometry;
  if (!readGeometry(edge, geometry) || !geometry.curve) {
    geometry.curve = 0;
    if (ZORQMILEdgeGetCurve(edge, &geometry.curve) != ZORQMIL_OK || !geometry.curve) {
      result.add(asBody(body));
      return false;
    }
    ZORQMILResult domain = ZORQMIL_ERR_NOTHING_DONE;
    if (!Ps_Rollback::protect([&] { domain = ZORQMILEdgeGetDomain(edge, &geometry.interval); }) || domain != ZORQMIL_OK)
      ZORQMILGetCurveDomain(geometry.curve, &geometry.interval);
  }
  const double low = geometry.interval.low, high = geometry.interval.high;
  std::vector<double> cuts{low};
  for (double t : g1Breaks(geometry.curve))
    if (t >= low && t <= high) cuts.push_back(t);
  cuts.push_back(high);
  if (cuts[cuts.size() - 1] != cuts[cuts.size() - 2]) cuts.back() += tolerance;
  std::vector<int> wires;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = cuts[i + 1];
    if (a == b) continue;
    const int bspline = bsplineOver(geometry.curve, ZORQMILDomain(i == 0 ? a : a + tolerance, b - tolerance));
    if (!bspline) continue;
    const int wire = wireOverCurve(bspline);
    if (!wire) {
      // This run's pieces are dropped; one restart with the wider gap, then the body stands for itself.
      if (!wires.empty()) ZORQMILDeleteEntity(static_cast<int>(wires.size()), wires.data());
      if (!restarted) return fixCurveDiscontinuity(edge, result, RestartTolerance, true);
      result.add(asBody(body));
      return true;
    }
    wires.push_back(wire);
  }
  if (wires.empty()) {
    result.add(asBody(body));
    return true;
  }
  // The pieces stand for the whole body, so every other edge must come along: a body with an edge that
  // makes no wire stands for itself instead.
  for (int other : listOf(ZORQMILBodyGetEdges, body)) {
    if (other == edge) continue;
    const int wire = wireOfEdge(other);
    if (!wire) {
      ZORQMILDeleteEntity(static_cast<int>(wires.size()), wires.data());
      result.add(asBody(body));
      return true;
    }
    wires.push_back(wire);
  }
  appendAll(result, wires);
  return true;
}

bool Ps_PostProcessUtil::fixCurveSelfIntersection(ZORQMILVector& point, ZORQDynamicArray<Ps_BodyTag*>& result) {
  if (bodyType(body) != ZORQMIL_BODY_WIRE) {
    result.add(asBody(body));
    return false;
  }
  const std::vector<int> edges = listOf(ZORQMILBodyGetEdges, body);
  if (edges.size() >= 2) return splitAndFixWire(body, result);
  const SelfIntersectionCheckGuard selfIntersection(false);
  const ContinuityCheckGuard continuity(true);
  std::vector<int> wires;
  Ps_Rollback::protect([&] {
    EdgeGeometry geometry;
    if (edges.empty() || !readGeometry(edges[0], geometry) || !geometry.curve) return;
    double t = NotFound;
    if (ZORQMILInvertCurve(geometry.curve, &point, &t) != ZORQMIL_OK) return;
    wires = splitAt(geometry, t);
  });
  if (wires.empty()) {
    result.add(asBody(body));
    return false;
  }
  appendAll(result, wires);
  return true;
}

ZORQDynamicArray<Ps_BodyTag*> Ps_PostProcessUtil::fixWireCurveSelfIntersection(ZORQMILVector& point) {
  return fixWireCurveSelfIntersection(point, 0);
}

ZORQDynamicArray<Ps_BodyTag*> Ps_PostProcessUtil::fixWireCurveSelfIntersection(ZORQMILVector& point, int depth) {
  ZORQDynamicArray<Ps_BodyTag*> pieces;
  if (!fixCurveSelfIntersection(point, pieces)) return pieces;
  ZORQDynamicArray<Ps_BodyTag*> result;
  for (Ps_BodyTag* piece : pieces) {
    std::vector<ZORQMILCheckError> faults;
    Ps_Rollback::protect([&] { faults = checkFaults(Ps_TagOf(piece)); });
    if (!faults.empty() && faults[0].code == ZORQMIL_FAULT_GEOMETRY_SELF_X && depth < DeepestSplit) {
      ZORQMILVector again = faults[0].point;
      for (Ps_BodyTag* split : Ps_PostProcessUtil(Ps_TagOf(piece)).fixWireCurveSelfIntersection(again, depth + 1))
        result.add(split);
    } else {
      result.add(piece);
    }
  }
  return result;
}
