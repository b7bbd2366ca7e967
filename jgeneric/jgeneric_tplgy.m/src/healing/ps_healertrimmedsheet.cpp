// Faces rebuilt by the older healer as trimmed sheets: a sheet made from a surface and parameter-space
// curves over a ladder of tolerances that reacts to the state the kernel reports, the parameter curves of a
// list of edges, and a face whose two sides touch at a point rebuilt bounded by the sides cut there.
#include <cmath>
#include <vector>

#include "geometry/ps_curvetag.h"
#include "gk_def.h"
#include "gk_errmgr.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerqueries.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/measure.h"
#include "jmil/pcurve.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"
#include "zorqpoint.h"

using namespace Ps_HealerQueries;

namespace {

constexpr double FirstTolerance = 1e-6;
constexpr double LastTolerance = 0.001;
constexpr double ToleranceStep = 10.0;
constexpr double LowestSteppedTolerance = ToleranceStep * 1e-8;
constexpr double ShortestOwnPCurve = 1e-5;
constexpr double FirstProjectionTolerance = 1e-6;
constexpr double LastProjectionTolerance = 0.01;
constexpr double TouchingSide = 0.0001;
constexpr double CoincidentSides = 1e-6;
constexpr int LoopNumber = 1;
constexpr int TrimFlag = 1;
// The continuity refusal of the trimmed-sheet call, under either of the numbers it comes with.
constexpr ZORQMILResult ContinuityRefused = 84;
bool continuityRefused(ZORQMILResult result) {
  return result == ContinuityRefused || result == ZORQMIL_ERR_CONTINUITY_REFUSED;
}

void assertKernel(bool holds) {
  if (!holds) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

void deleteAll(std::vector<int>& entities) {
  for (int entity : entities)
    if (entity != ZORQMIL_NO_TAG) ZORQMILDeleteEntity(1, &entity);
  entities.clear();
}

// Copies of the caller's parameter curves on the surface copy, so that the kernel may adopt them.
std::vector<int> copiedPCurves(const ZORQMILSurfaceTrimDataDef& trim, int surface) {
  std::vector<int> made(trim.count, ZORQMIL_NO_TAG);
  for (int i = 0; i < trim.count; ++i) {
    ZORQMILPCurveDef def;
    ZORQMILPCurveGetData(trim.pcurves[i], &def);
    const int curve2D = def.curve2D;
    auto createOnCopy = [&] {
      ZORQMILCopyEntity(curve2D, &def.curve2D);
      def.surface = surface;
      return ZORQMILPCurveCreate(&def, &made[i]);
    };
    ZORQMILResult result = createOnCopy();
    if (continuityRefused(result)) result = createOnCopy();
    assertKernel(result == ZORQMIL_OK);
  }
  return made;
}

// The parameter curves made from a 3D curve on the surface, over a ladder of projection tolerances.
ZORQMILResult projected(int curve, const ZORQMILDomain& interval, int surface, bool sense, Ps_KernelArray<int>& made) {
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  for (double tolerance = FirstProjectionTolerance; tolerance <= LastProjectionTolerance * (1 + 1e-9);
       tolerance *= ToleranceStep) {
    made.free();
    result = ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, sense, tolerance, made.count(),
                                                    made.data());
    if (result == ZORQMIL_OK && made.size() == 1) break;
  }
  return result;
}

struct PCurveLists {
  ZORQDynamicArray<int>& pcurves;
  ZORQDynamicArray<ZORQMILDomain>& intervals;
  ZORQDynamicArray<int>& loops;
  ZORQDynamicArray<int>& trimFlags;

  // Every curve gets its own loop number and trim flag: the kernel reads one of each per curve.
  void add(int pcurve, const ZORQMILDomain& interval) {
    pcurves.add(pcurve);
    intervals.add(interval);
    loops.add(LoopNumber);
    trimFlags.add(TrimFlag);
  }
};

// One edge's contribution from its geometry over the interval: its own parameter curve when long enough,
// else the projections of its 3D curve; false when the edge's geometry could not be read.
bool addEdgeCurves(const Geometry& g, const ZORQMILDomain& interval, int surface, PCurveLists& lists) {
  if (g.curveClass == ZORQMIL_CLASS_SP_CURVE) {
    if (curveLength(g.curve, interval) >= ShortestOwnPCurve) lists.add(g.curve, interval);
    return true;
  }
  Ps_KernelArray<int> made;
  projected(g.curve, interval, surface, g.sense, made);
  if (g.result != ZORQMIL_OK) return false;
  for (int pcurve : made) {
    ZORQMILDomain domain;
    ZORQMILGetCurveDomain(pcurve, &domain);
    lists.add(pcurve, domain);
  }
  return true;
}

// The interval of an edge's curve cut at the parameter of the point: the longer side kept.
ZORQMILDomain cutAt(int curve, const ZORQMILDomain& interval, const ZORQMILVector& point) {
  const double t = Ps_AsTag<Ps_CurveTag>(curve)->invert(ZORQPoint3D(point.x, point.y, point.z));
  if (t < interval.low || t > interval.high) return interval;
  return std::abs(interval.low - t) <= std::abs(interval.high - t) ? ZORQMILDomain(t, interval.high)
                                                                   : ZORQMILDomain(interval.low, t);
}

double nearestBetween(int first, int second, ZORQMILRangeDualReport* report = nullptr) {
  const ZORQMILTplgyRangeOpt options;
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeDualReport local;
  ZORQMILRangeDualReport& r = report ? *report : local;
  if (ZORQMILGeomGetMinDistance(first, second, &options, &found, &r) != ZORQMIL_OK || found != ZORQMIL_RANGE_FOUND)
    return FarAway;
  return r.distance;
}

// The ladder of the trimmed-sheet call and the sheet it holds.
class TrimmedSheetLadder {
 public:
  TrimmedSheetLadder(const ZORQMILSurfaceTrimDataDef& trim, int surface) : trim_(trim), surface_(surface) {
    options_.closeGaps = options_.crossSeams = options_.orderCurves = true;
  }

  bool run(int& sheet) {
    while (tol_ <= max_) {
      if (!attempt()) break;
    }
    return handOut(sheet);
  }

 private:
  // One rung; false when the ladder stops.
  bool attempt() {
    int surfaceCopy = ZORQMIL_NO_TAG;
    ZORQMILCopyEntity(surface_, &surfaceCopy);
    assertKernel(surfaceCopy != ZORQMIL_NO_TAG);
    pcurves_ = copiedPCurves(trim_, surfaceCopy);
    if (held_ != ZORQMIL_NO_TAG) {
      PS_CALL(ZORQMILDeleteEntity, 1, &held_);
      held_ = ZORQMIL_NO_TAG;
      rejected_ = false;
    }
    ZORQMILSurfaceTrimDataDef data = trim_;
    data.pcurves = pcurves_.data();
    ZORQMILResult result = ZORQMIL_OK;
    int made = ZORQMIL_NO_TAG;
    state_ = 0;
    Ps_Rollback::protect([&] {
      result =
          PS_CALL(ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves, surfaceCopy, data, tol_, &options_, &made, &state_);
    });
    held_ = made;
    return react(result, surfaceCopy);
  }

  bool react(ZORQMILResult result, int surfaceCopy) {
    if (continuityRefused(result)) {
      // Once more at the same tolerance with the check off; a second refusal fails the ladder.
      ZORQMILSessionSetContinuityCheckFlag(false);
      rejected_ = true;
      releaseCurves();
      if (refusedOnce_) return false;
      refusedOnce_ = true;
      return true;
    }
    if (state_ == ZORQMIL_SHEET_TOLERANCE_COARSE) {
      saw36_ = true;
      return stepDown();
    }
    if (state_ == ZORQMIL_SHEET_LOOPS_CROSS && !saw37_) {
      saw22_ = true;
      return stepDown();
    }
    if (state_ == ZORQMIL_SHEET_UNCHECKED) {
      saw37_ = true;
      saw22_ = false;
      stepped_ = true;
      if (held_ != ZORQMIL_NO_TAG) Ps_Healer(held_).mendBody();
    }
    if (result == ZORQMIL_OK && state_ == ZORQMIL_SHEET_GOOD) return stop();
    const bool atMax = Gk_Func::equal(tol_, max_, Gk_Def::FuzzReal);
    if (atMax && !stepped_) return stop();
    if (held_ != ZORQMIL_NO_TAG) {
      if (!atMax) rejected_ = true;
    } else {
      ZORQMILDeleteEntity(1, &surfaceCopy);
    }
    return goOn();
  }

  bool stepDown() {
    if (Gk_Func::less(tol_, LowestSteppedTolerance, Gk_Def::FuzzReal)) return stop();
    tol_ /= ToleranceStep * ToleranceStep;
    max_ = tol_ * ToleranceStep;
    stepped_ = true;
    rejected_ = true;
    return goOn();
  }

  bool goOn() {
    releaseCurves();
    tol_ *= ToleranceStep;
    return true;
  }

  // The curves of a stop stay with the held sheet until it is known whether it is handed out.
  bool stop() { return false; }

  // The attempt's curves go, unless a sheet that may still be handed out uses them.
  void releaseCurves() {
    if (held_ == ZORQMIL_NO_TAG || rejected_) deleteAll(pcurves_);
    pcurves_.clear();
  }

  bool handOut(int& sheet) {
    const bool failed = (state_ != ZORQMIL_SHEET_GOOD && saw36_) || held_ == ZORQMIL_NO_TAG || rejected_;
    if (!failed) {
      sheet = held_;  // the sheet keeps the parameter curves it adopted
      return true;
    }
    deleteAll(pcurves_);
    if (held_ != ZORQMIL_NO_TAG) ZORQMILDeleteEntity(1, &held_);
    if (rejected_ && !(state_ != ZORQMIL_SHEET_GOOD && saw36_)) sheet = ZORQMIL_NO_TAG;
    return false;
  }

  const ZORQMILSurfaceTrimDataDef& trim_;
  const int surface_;
  ZORQMILSurfaceMakeTrimmedSheetOpt options_;
  double tol_ = FirstTolerance;
  double max_ = LastTolerance;
  bool stepped_ = false, saw22_ = false, saw36_ = false, saw37_ = false, refusedOnce_ = false;
  int held_ = ZORQMIL_NO_TAG;
  bool rejected_ = false;
  int state_ = 0;
  std::vector<int> pcurves_;
};

}  // namespace

namespace Ps_HealerLocal {

bool makeTrimmedSheetFromPCurves(const ZORQMILSurfaceTrimDataDef& trim, const int surface, int& sheet) {
  return TrimmedSheetLadder(trim, surface).run(sheet);
}

bool collectEdgePCurves(ZORQDynamicArray<int> edges, const int surface, ZORQDynamicArray<int>& pcurves,
                        ZORQDynamicArray<ZORQMILDomain>& intervals, ZORQDynamicArray<int>& loops,
                        ZORQDynamicArray<int>& trimFlags) {
  PCurveLists lists{pcurves, intervals, loops, trimFlags};
  for (int edge : edges) {
    Ps_KernelArray<int> coedges;
    const ZORQMILResult asked = ZORQMILEdgeGetCoedges(edge, coedges.count(), coedges.data());
    if (asked != ZORQMIL_OK || coedges.empty()) return false;
    Geometry g = coedgeGeometry(coedges[0]);
    g.result = asked;
    if (!addEdgeCurves(g, g.interval, surface, lists)) return false;
  }
  return true;
}

bool pcurvesFromEdgeCurves(ZORQDynamicArray<int> edges, const int surface,
                           const ZORQDynamicArray<ZORQMILDomain>& edgeIntervals, ZORQDynamicArray<int>& pcurves,
                           ZORQDynamicArray<ZORQMILDomain>& intervals, ZORQDynamicArray<int>& loops,
                           ZORQDynamicArray<int>& trimFlags) {
  PCurveLists lists{pcurves, intervals, loops, trimFlags};
  for (int i = 0; i < edges.count(); ++i) {
    const Geometry g = edgeGeometry(edges[i]);
    if (!addEdgeCurves(g, edgeIntervals[i], surface, lists)) return false;
  }
  return true;
}

bool rebuildFaceTrimmedAtTouchPoint(int face, int leftOut, int& sheet, const ZORQMILVector& point) {
  Ps_KernelArray<int> edges;
  if (ZORQMILFaceGetEdges(face, edges.count(), edges.data()) != ZORQMIL_OK || edges.size() < 3 || edges.size() > 4)
    return false;
  const ZORQMILPointDef def{point.x, point.y, point.z};
  ZORQMILTag at = ZORQMIL_NO_TAG;
  ZORQMILCreatePoint(&def, &at);
  struct Side {
    int edge = ZORQMIL_NO_TAG, curve = ZORQMIL_NO_TAG;
  } sides[2];
  int touching = 0, far = ZORQMIL_NO_TAG;
  for (int edge : edges) {
    if (edge == leftOut) continue;
    const Geometry g = edgeGeometry(edge);
    if (nearestBetween(g.curve, at) < TouchingSide) {
      if (touching < 2) sides[touching] = {edge, g.curve};
      ++touching;
    } else {
      far = edge;
    }
  }
  ZORQMILDeleteEntity(1, &at);
  if (touching != 2 || sides[0].curve == ZORQMIL_NO_TAG || sides[1].curve == ZORQMIL_NO_TAG || far == ZORQMIL_NO_TAG)
    return false;
  ZORQMILRangeDualReport report;
  if (nearestBetween(sides[0].curve, sides[1].curve, &report) > CoincidentSides) return false;
  const ZORQMILVector onA = report.firstPoint, onB = report.secondPoint;
  const int end = edgeVertices(far).second;
  const ZORQDynamicArray<int> atEnd = edgesAt(end);
  if (atEnd.count() != 2) return false;
  const int e2 = atEnd[0] == far ? atEnd[1] : atEnd[0];
  const int third = e2 == sides[1].edge ? sides[0].edge : sides[1].edge;
  // Intervals in the curves' own parameters: the edges' senses say nothing about where on them they lie.
  const Geometry farG = edgeGeometry(far), e2G = edgeGeometry(e2), thirdG = edgeGeometry(third);
  ZORQDynamicArray<int> chain;
  chain.add(far);
  chain.add(e2);
  chain.add(third);
  ZORQDynamicArray<ZORQMILDomain> cut;
  cut.add(farG.interval);
  cut.add(cutAt(e2G.curve, e2G.interval, e2 == sides[0].edge ? onA : onB));
  cut.add(cutAt(thirdG.curve, thirdG.interval, third == sides[1].edge ? onB : onA));
  ZORQMILTag surface = ZORQMIL_NO_TAG, copy = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &surface);
  ZORQMILCopyEntity(surface, &copy);
  ZORQDynamicArray<int> pcurves, loops, flags;
  ZORQDynamicArray<ZORQMILDomain> intervals;
  pcurvesFromEdgeCurves(chain, copy, cut, pcurves, intervals, loops, flags);
  ZORQMILSurfaceTrimDataDef trim;
  trim.count = pcurves.count();
  trim.pcurves = pcurves.data();
  trim.intervals = intervals.data();
  trim.loops = loops.data();
  trim.regions = flags.data();
  return makeTrimmedSheetFromPCurves(trim, copy, sheet);
}

}  // namespace Ps_HealerLocal
