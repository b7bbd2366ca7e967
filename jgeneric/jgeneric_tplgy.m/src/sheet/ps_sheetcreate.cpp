// The kernel sheet from the collected parameter curves, over a ladder of tolerances, reacting to the state
// the kernel reports for each attempt; and the repairs of a sheet whose loop crosses itself at a corner or
// whose edges are redundant.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gk_def.h"
#include "jmil/curve.h"
#include "jmil/jmil.h"
#include "jmil/pcurve.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sheetbody.h"
#include "sheet/ps_sheetholders.h"
#include "sheet/ps_sheetkernel.h"
#include "sheet/ps_sheetrepairs.h"
#include "topology/ps_entitytag.h"

namespace {

using Ps_SheetKernel::flag;

constexpr double LadderStart = 1e-6, LadderFactor = 10.0, LadderLimit = 1e-3;
// Below this a coarse-tolerance state is not worth another attempt.
constexpr double CoarsestRetry = 1e-7;
constexpr double AreaChangeAllowed = 0.1;

bool same(double a, double b) { return std::fabs(a - b) <= Gk_Def::FuzzReal; }

ZORQMILSurfaceMakeTrimmedSheetOpt sheetOptions() {
  ZORQMILSurfaceMakeTrimmedSheetOpt options;
  options.closeGaps = options.crossSeams = options.orderCurves = true;
  return options;
}

// A made curve on the surface copy for collected curve i: a copy of its 2D curve on the copy, made again
// from a second copy when the continuity check refuses the first; any other failure, or a second refusal,
// leaves 0 and raises the assertion.
int madeCurve(int collected, int surfaceCopy) {
  ZORQMILPCurveDef def;
  if (PS_CALL(ZORQMILPCurveGetData, collected, &def) != ZORQMIL_OK) return 0;
  int made = 0;
  for (int tries = 0; tries < 2 && !made; ++tries) {
    int copy2D = 0;
    if (PS_CALL(ZORQMILCopyEntity, def.curve2D, &copy2D) != ZORQMIL_OK) return 0;
    ZORQMILPCurveDef onCopy = def;
    onCopy.curve2D = copy2D;
    onCopy.surface = surfaceCopy;
    const ZORQMILResult result = ZORQMILPCurveCreate(&onCopy, &made);
    if (result == ZORQMIL_OK) break;
    made = 0;
    Ps_SheetKernel::deleteEntity(copy2D);
    if (result != ZORQMIL_ERR_CONTINUITY_REFUSED || tries == 1) {
      Gk_ErrMgr::doAssert(__FILE__, __LINE__);
      break;
    }
  }
  return made;
}

// One attempt at the sheet: the surface copy and the curves made on it for the kernel.
struct Attempt {
  int surfaceCopy = 0;
  std::unique_ptr<Ps_TrimDataHolder> trim;
  ZORQHashMap<int, int> pairs{17};  // collected curve -> made curve

  Attempt(int surface, ZORQDynamicArray<int>& curves, ZORQDynamicArray<ZORQMILDomain>& domains,
          ZORQDynamicArray<int>& loops, ZORQDynamicArray<int>& flags) {
    PS_CALL(ZORQMILCopyEntity, surface, &surfaceCopy);
    trim = std::make_unique<Ps_TrimDataHolder>(curves.count(), domains.data(), loops.data(), flags.data());
    for (int i = 0; i < curves.count() && surfaceCopy; ++i) {
      trim->slot(i) = madeCurve(curves[i], surfaceCopy);
      if (!pairs.contains(curves[i])) pairs.add(curves[i], trim->slot(i));
    }
  }
  ZORQMILResult make(double tolerance, ZORQMILTag& body, int& state) {
    const ZORQMILSurfaceMakeTrimmedSheetOpt options = sheetOptions();
    ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
    Ps_Rollback::protect([&] {
      result =
          ZORQMILSurfaceMakeSheetBodyFromTrimmedPCurves(surfaceCopy, trim->data(), tolerance, &options, &body, &state);
    });
    return result;
  }
  // The made curves and the surface copy belong to the attempt's body while it lives (a body to be deleted
  // takes them with it); without a body they go now.
  void drop(ZORQMILTag body) {
    const bool bodyLives = body && Ps_SheetKernel::exists(body);
    if (bodyLives) trim->keep();
    trim->release();
    if (!bodyLives && Ps_SheetKernel::exists(surfaceCopy)) Ps_SheetKernel::deleteEntity(surfaceCopy);
  }
};

bool hasClosedEdge(int body) {
  Ps_KernelArray<int> edges;
  ZORQMILBodyGetEdges(body, edges.count(), edges.data());
  for (int edge : edges) {
    ZORQMILTag ends[2] = {0, 0};
    if (ZORQMILEdgeGetVertices(edge, ends) == ZORQMIL_OK && ends[0] && ends[0] == ends[1]) return true;
  }
  return false;
}

std::vector<ZORQMILLoopTypeEnm> loopTypes(int body) {
  Ps_KernelArray<int> loops;
  PS_CALL(ZORQMILBodyGetLoops, body, loops.count(), loops.data());
  std::vector<ZORQMILLoopTypeEnm> types;
  for (int loop : loops) {
    ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
    ZORQMILLoopGetType(loop, &type);
    types.push_back(type);
  }
  return types;
}

void deleteIfLive(Ps_OwnedTagHolder& holder) {
  if (Ps_SheetKernel::exists(holder.tag)) Ps_SheetKernel::deleteEntity(holder.tag);
  holder = {};
}

void repairFaces(int body) {
  Ps_KernelArray<int> faces;
  PS_CALL(ZORQMILBodyGetFaces, body, faces.count(), faces.data());
  for (int face : faces) {
    const ZORQMILFaceRepairOpt options;
    ZORQMILTplgyTrack track;
    ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
    Ps_Rollback::protect([&] { result = ZORQMILFaceRepair(face, &options, &track); });
    if (result == ZORQMIL_OK) ZORQMILTrackMemoryFree(&track);
  }
}

bool onlyCodes(const Ps_SheetKernel::Faults& faults, std::initializer_list<int> codes) {
  return std::all_of(faults.list.begin(), faults.list.end(), [&](const ZORQMILCheckError& f) {
    return std::find(codes.begin(), codes.end(), f.code) != codes.end();
  });
}

bool someEdgeHasCode(int body, int code) {
  Ps_KernelArray<int> edges;
  PS_CALL(ZORQMILBodyGetEdges, body, edges.count(), edges.data());
  return std::any_of(edges.begin(), edges.end(),
                     [code](int edge) { return Ps_SheetKernel::checkEdge(edge).has(code); });
}

}  // namespace

// One climb of the ladder of tolerances: each rung is an attempt at the sheet, and the state the kernel reports
// for it decides whether the same rung is tried again (curves reversed, continuity check off, corners mended), the
// climb goes on, the ladder is moved down, or the climb stops.
struct Ps_SheetBody::Ladder {
  enum class Next { Climb, Stop };

  explicit Ladder(Ps_SheetBody& sheet) : sheet(sheet) {}

  void climb() {
    while (tolerance <= limit) {
      Attempt attempt(sheet.surface, sheet.pcurves, sheet.domains, sheet.loopIds, sheet.trimFlags);
      if (!attempt.surfaceCopy) break;
      makeRung(attempt);
      if (answer(attempt) == Next::Stop) break;
    }
  }

  // The sheet the climb settled on, handed to the sheet body; false when there is none.
  bool handOut() {
    if (latest.owns) deleteIfLive(latest);
    if (state != ZORQMIL_SHEET_GOOD && failUnlessGood) return failed();
    if (continuityOff && latest.tag) {
      ZORQMILSessionSetContinuityCheckFlag(true);
      if (!noHealing) repairFaces(latest.tag);
    }
    if (sheet.edgeCurveFailed && latest.tag &&
        Ps_SheetKernel::checkBody(latest.tag).has(ZORQMIL_FAULT_EDGE_VERTICES_CLOSE))
      return failed();
    if (keepFirst && first.tag && latest.tag) preferFirstWhenOnlyItCrosses();
    deleteIfLive(first);  // the first attempt's body, when not used, is handed to no one
    if (!latest.tag) return false;
    sheet.body = Ps_AsTag<Ps_BodyTag>(latest.tag);
    sheet.pcurveMap = latestPairs;
    if (state == ZORQMIL_SHEET_REDUNDANT_EDGES && !noHealing) sheet.rectifySheet();
    if (!sheet.surfaceSense) ZORQMILReverseBodyOrientation(latest.tag);
    sheet.FireTranslateEntityEvent(latest.tag);
    return true;
  }

 private:
  void makeRung(Attempt& attempt) {
    if (++attempts == 2 && keepFirst) {
      first = {latest.tag, false};
      firstPairs = latestPairs;
    } else if (latest.tag) {
      deleteIfLive(latest);
    }
    latest = {};
    state = 0;
    result = attempt.make(tolerance, latest.tag, state);
    latestPairs = attempt.pairs;
  }

  Next answer(Attempt& attempt) {
    if (state == ZORQMIL_SHEET_LOOP_DIRECTION && closedEdgeTestPending && latest.tag && hasClosedEdge(latest.tag))
      return climbPastClosedEdge(attempt);
    if (result != ZORQMIL_OK) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    if (result == ZORQMIL_ERR_CONTINUITY_REFUSED && !continuityRetried) return retryWithoutContinuityCheck(attempt);
    if (holeTestPending && result == ZORQMIL_OK && latest.tag) testForHoleLoops();
    if (state == ZORQMIL_SHEET_LOOP_DIRECTION && reversalAllowed && tolerance >= LadderStart - Gk_Def::FuzzReal)
      return retryReversed(attempt);
    if (state == ZORQMIL_SHEET_TOLERANCE_COARSE) return moveLadderDown(attempt, true);
    if (state == ZORQMIL_SHEET_LOOPS_CROSS && !checkHealed) return uncrossLoops(attempt);
    if (state == ZORQMIL_SHEET_UNCHECKED && isCleanOnceChecked(attempt)) return Next::Stop;
    return climbOn(attempt);
  }

  // The same rung once more, this rung's sheet deleted with the next.
  Next sameRungAgain(Attempt& attempt) {
    latest.owns = true;
    attempt.drop(latest.tag);
    return Next::Climb;
  }

  Next climbPastClosedEdge(Attempt& attempt) {
    closedEdgeTestPending = false;
    attempt.drop(latest.tag);
    tolerance *= LadderFactor;
    return Next::Climb;
  }

  // Once more with the continuity check off; a second refusal is a failure like any other.
  Next retryWithoutContinuityCheck(Attempt& attempt) {
    continuityRetried = continuityOff = true;
    ZORQMILSessionSetContinuityCheckFlag(false);
    return sameRungAgain(attempt);
  }

  // A loop the kernel takes for a hole is read as loops running the wrong way; a sheet whose only loop is
  // invalid must come out good or not at all.
  void testForHoleLoops() {
    holeTestPending = false;
    const std::vector<ZORQMILLoopTypeEnm> types = loopTypes(latest.tag);
    if (std::find(types.begin(), types.end(), ZORQMIL_LOOP_LIKELY_HOLE) != types.end())
      state = ZORQMIL_SHEET_LOOP_DIRECTION;
    if (types.size() == 1 && types.front() == ZORQMIL_LOOP_INVALID) failUnlessGood = true;
  }

  // The curves reversed twice at the most, then never again.
  Next retryReversed(Attempt& attempt) {
    sheet.reverseCurveArrays();
    if (!reversedOnce) {
      reversedOnce = true;
    } else {
      reversedOnce = false;
      reversalAllowed = false;
    }
    return sameRungAgain(attempt);
  }

  // The ladder moved two decades down and climbed from there, unless the tolerance is already the finest.
  Next moveLadderDown(Attempt& attempt, bool failUnless) {
    if (tolerance < CoarsestRetry) {
      attempt.drop(latest.tag);
      return Next::Stop;
    }
    tolerance /= 100.0;
    limit = LadderFactor * tolerance;
    ladderAdjusted = true;
    failUnlessGood = failUnlessGood || failUnless;
    latest.owns = true;
    attempt.drop(latest.tag);
    tolerance *= LadderFactor;
    return Next::Climb;
  }

  // Crossing loops: once, the corners where the boundary crosses itself are cut and the ladder starts again;
  // otherwise the ladder moves down.
  Next uncrossLoops(Attempt& attempt) {
    if (flag(Ps_OptionDoc::FixFaceSelfIntnAtCorners) && !noHealing && !cornerRepairTried) {
      cornerRepairTried = true;
      double area = 0.0;
      if (Ps_SheetRepairs::findEntityMassProp(latest.tag, area) && area != 0.0 &&
          sheet.removeSelfIntersectionAtCorners(area)) {
        tolerance = LadderStart;
        limit = LadderLimit;
        ladderAdjusted = true;
        return sameRungAgain(attempt);
      }
    }
    return moveLadderDown(attempt, false);
  }

  // A sheet the kernel did not check is checked here: a clean one ends the climb, a faulty one is mended and
  // judged by the check's result.
  bool isCleanOnceChecked(Attempt& attempt) {
    const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkBody(latest.tag);
    if (faults.clean()) {
      attempt.drop(latest.tag);
      return true;
    }
    checkHealed = ladderAdjusted = true;
    if (!noHealing) Ps_SheetRepairs::mendBody(latest.tag);
    result = faults.result;
    return false;
  }

  // A good sheet ends the climb, and so does the top of a ladder never moved; otherwise the next rung.
  Next climbOn(Attempt& attempt) {
    if (result == ZORQMIL_OK && state == ZORQMIL_SHEET_GOOD) {
      attempt.drop(latest.tag);
      return Next::Stop;
    }
    if (same(tolerance, limit) && !ladderAdjusted) {
      attempt.drop(latest.tag);
      return Next::Stop;
    }
    if (latest.tag && !same(tolerance, limit)) latest.owns = true;
    attempt.drop(latest.tag);
    tolerance *= LadderFactor;
    return Next::Climb;
  }

  // The first rung's sheet replaces the last when it fails only by crossing itself while the last has edges
  // whose vertices lie too close.
  void preferFirstWhenOnlyItCrosses() {
    const Ps_SheetKernel::Faults firstFaults = Ps_SheetKernel::checkBody(first.tag);
    if (!firstFaults.list.empty() &&
        onlyCodes(firstFaults, {ZORQMIL_FAULT_GEOMETRY_SELF_X, ZORQMIL_FAULT_BOUNDARY_SELF_X}) &&
        someEdgeHasCode(latest.tag, ZORQMIL_FAULT_EDGE_VERTICES_CLOSE)) {
      deleteIfLive(latest);
      latest = first;
      first = {};
      latestPairs = firstPairs;
    }
  }

  bool failed() {
    deleteIfLive(latest);
    deleteIfLive(first);
    return false;
  }

  Ps_SheetBody& sheet;
  const bool noHealing = Ps_SheetKernel::noHealing();
  const bool keepFirst = flag(Ps_OptionDoc::ImportFaceWithChkErrThanDistorted);
  bool holeTestPending = flag(Ps_OptionDoc::CheckForHoleLoops) && !noHealing;
  bool reversalAllowed = !noHealing, reversedOnce = false, continuityOff = false, closedEdgeTestPending = true;
  bool failUnlessGood = false, ladderAdjusted = false, checkHealed = false;
  bool cornerRepairTried = false, continuityRetried = false;
  // The latest rung's sheet, and the first rung's kept beside it when the option asks for it.
  Ps_OwnedTagHolder latest, first;
  ZORQHashMap<int, int> latestPairs{17}, firstPairs{17};  // collected curve -> made curve
  ZORQMILResult result = ZORQMIL_OK;
  int state = 0, attempts = 0;
  double tolerance = LadderStart, limit = LadderLimit;
};

bool Ps_SheetBody::createSheetBody() {
  // Without a collected curve there is no boundary to trim the surface by.
  if (pcurves.isEmpty()) return false;
  Ladder ladder(*this);
  if (!surfaceSense) reverseCurveArrays();
  ladder.climb();
  return ladder.handOut();
}

ZORQMILResult Ps_SheetBody::rectifySheet() {
  const int sheet = Ps_TagOf(body);
  Ps_KernelArray<int> edges;
  PS_CALL(ZORQMILBodyGetEdges, sheet, edges.count(), edges.data());
  for (int edge : edges) {
    ZORQMILTolerResetResultEnm outcome{};
    ZORQMILEdgeResetTolerance(edge, &outcome);
  }
  ZORQMILDeleteRedundantTplgy(sheet);
  const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkBody(sheet);
  ZORQMILResult result = faults.result;
  for (const ZORQMILCheckError& fault : faults.list) {
    if (fault.code != ZORQMIL_FAULT_EDGE_SENSE_STALE) continue;
    int curve = 0;
    bool sense = true;
    ZORQMILEdgeGetOrientedCurve(fault.entity, &curve, &sense);
    if (!curve) return faults.result;
    ZORQMILTplgyDeleteGeom(fault.entity);
    result = ZORQMILEdgeAttachCurves(1, &fault.entity, &curve);
  }
  return result;
}

namespace {

struct Crossing {
  bool once = false;
  double onFirst = 0.0, onSecond = 0.0;
};

int curve2DOf(int pcurve) {
  ZORQMILPCurveDef def;
  ZORQMILPCurveGetData(pcurve, &def);
  return def.curve2D;
}

Crossing crossing(int a, const ZORQMILDomain& da, int b, const ZORQMILDomain& db) {
  const ZORQMILCurveIntersectCurveOpt options;
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> points;
  Ps_KernelArray<double> onA, onB;
  Ps_KernelArray<int> kinds;
  int n = 0;
  Crossing c;
  if (ZORQMILCurveIntersectCurve(curve2DOf(a), &da, curve2DOf(b), &db, &options, &n, points.data(), onA.data(),
                                 onB.data(), kinds.data()) != ZORQMIL_OK)
    return c;
  *points.count() = *onA.count() = *onB.count() = *kinds.count() = n;
  if (n != 1) return c;
  return {true, onA[0], onB[0]};
}

// The end of the domain nearer the parameter moves onto it; on equal distance the low end.
void moveNearerEnd(ZORQMILDomain& domain, double t) {
  if (std::fabs(domain.low - t) <= std::fabs(domain.high - t))
    domain.low = t;
  else
    domain.high = t;
}

}  // namespace

bool Ps_SheetBody::removeSelfIntersectionAtCorners(double area) {
  if (numLoops() >= 2) return false;
  std::vector<int> work;
  for (int curve : pcurves) {
    int copy = 0;
    PS_CALL(ZORQMILCopyEntity, curve, &copy);
    work.push_back(copy);
  }
  std::vector<ZORQMILDomain> workDomains(domains.begin(), domains.end());
  std::vector<int> workLoops(loopIds.begin(), loopIds.end());
  const auto discard = [&] {
    for (int curve : work) Ps_SheetKernel::deleteEntity(curve);
    return false;
  };

  bool changed = false;
  for (int i = 0; i < static_cast<int>(work.size()) && work.size() >= 2; ++i) {
    const int n = static_cast<int>(work.size());
    const int j = (i + 1) % n, m = (i + 2) % n;
    if (const Crossing c = crossing(work[i], workDomains[i], work[j], workDomains[j]); c.once) {
      changed = true;
      moveNearerEnd(workDomains[i], c.onFirst);
      moveNearerEnd(workDomains[j], c.onSecond);
    }
    if (n < 3) break;
    if (const Crossing c = crossing(work[i], workDomains[i], work[m], workDomains[m]); c.once) {
      changed = true;
      moveNearerEnd(workDomains[i], c.onFirst);
      moveNearerEnd(workDomains[m], c.onSecond);
      Ps_SheetKernel::deleteEntity(work[j]);
      work.erase(work.begin() + j);
      workDomains.erase(workDomains.begin() + j);
      workLoops.erase(workLoops.begin() + j);
      if (j < i) --i;
    }
  }
  if (!changed) return discard();

  ZORQDynamicArray<int> curves, loops, flags;
  ZORQDynamicArray<ZORQMILDomain> intervals;
  for (std::size_t k = 0; k < work.size(); ++k) {
    curves.add(work[k]);
    intervals.add(workDomains[k]);
    loops.add(workLoops[k]);
    flags.add(trimFlags[static_cast<int>(k)]);
  }
  bool accepted = false;
  {
    Attempt test(surface, curves, intervals, loops, flags);
    ZORQMILTag sheet = 0;
    int state = 0;
    test.make(LadderStart, sheet, state);
    double after = 0.0;
    accepted = state != ZORQMIL_SHEET_LOOPS_CROSS && sheet && Ps_SheetRepairs::findEntityMassProp(sheet, after) &&
               after > 0.0 && std::fabs(area - after) / area < AreaChangeAllowed;
    if (Ps_SheetKernel::exists(sheet)) Ps_SheetKernel::deleteEntity(sheet);
    test.drop(0);
  }
  if (!accepted) return discard();
  PS_CALL(ZORQMILDeleteEntity, pcurves.count(), pcurves.data());
  pcurves = curves;
  domains = intervals;
  loopIds = loops;
  trimFlags = flags;
  return true;
}
