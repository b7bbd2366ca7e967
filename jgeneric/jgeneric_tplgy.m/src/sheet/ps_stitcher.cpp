/*
 * Sews an array of sheet bodies into larger sheets or solids and replaces the array's contents
 * with the outcome. A run may first derive tolerances from face areas and drop sliver sheets, then
 * takes one of two routes. With rollback, copies are sewn and any serious fault leaves the array
 * as it was; without it, the sheets themselves are sewn and partial results are kept. The
 * tolerances travel through the global options MinSewTol and MaxSewTol, so they must be set before
 * the sewing reads them and restored afterwards.
 */
#include "sheet/ps_stitcher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "jmil/curve.h"
#include "jmil/jmil.h"
#include "jmil/measure.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sewladder.h"
#include "sheet/ps_sheetkernel.h"
#include "sheet/ps_sheetrepairs.h"
#include "topology/ps_bodytag.h"
#include "zorcconversionstageevent.h"
#include "zorqtranslationevents.h"

namespace {

// A sheet without an edge of fewer than two faces (a loopless ball counts): sewing on its own turns it into
// the solid it bounds, where it bounds one.
bool isClosedSheet(int body) {
  ZORQMILBodyTypeEnm type{};
  if (ZORQMILBodyGetType(body, &type) != ZORQMIL_OK || type != ZORQMIL_BODY_SHEET) return false;
  Ps_KernelArray<int> edges;
  if (ZORQMILBodyGetEdges(body, edges.count(), edges.data()) != ZORQMIL_OK) return false;
  for (int edge : edges) {
    ZORQMILEdgeGetType kind;
    // An edge whose type cannot be read counts as open, like one that is not manifold; a sheet
    // without edges skips this loop and is closed.
    if (ZORQMILGetEdgeType(edge, &kind) != ZORQMIL_OK || kind.useKind != ZORQMIL_EDGE_MANIFOLD) return false;
  }
  return true;
}

using Ps_SheetKernel::flag;

constexpr ZORIResult SewingFailure = ZORIResult::SewingFailure;
// Faces below this area do not take part in choosing the tolerances.
constexpr double SmallestArea = 1e-10;
constexpr double AreaAccuracy = 0.99;
// The largest tolerance taken from face areas is this fraction of the largest area.
constexpr double LargestAreaShare = 3.0;
constexpr int SewnCheckFaults = 100;

double doubleOption(const ZORQOption* option) { return ZORQOptionUtils::GetDoubleValue(option); }

// Reads the options at the time of the call, so it picks up tolerances that were just set from
// face areas.
std::vector<double> ladderFromOptions() {
  return Ps_SewLadder(doubleOption(Ps_OptionDoc::MinSewTol), doubleOption(Ps_OptionDoc::MaxSewTol),
                      doubleOption(Ps_OptionDoc::SewTolStep));
}

ZORQMILBodyTypeEnm typeOf(int body) {
  ZORQMILBodyTypeEnm type{};
  PS_CALL(ZORQMILBodyGetType, body, &type);
  return type;
}

ZORQMILSewBodiesOpt sewOptions(const std::vector<double>& ladder, bool keepPartial) {
  ZORQMILSewBodiesOpt options;
  options.makeSolids = true;
  options.orientSheets = true;
  options.allowGeneral = false;
  options.splitResult = 0;
  // Set for the route without rollback, which can use a partly sewn body; the route with rollback
  // rejects incomplete sewing anyway.
  if (keepPartial) options.keepPartial = 1;
  options.nTolerances = static_cast<int>(ladder.size());
  // The options keep a bare pointer into ladder, so the vector must stay alive and unchanged until
  // the sewing is over.
  options.tolerances = ladder.data();
  return options;
}

// What one call of the kernel's sewing handed back, freed as the kernel asks.
struct Sewing {
  // Stays ZORQMIL_OK when the step is rolled back, so callers must also test nSewn == 0 to notice
  // that failure.
  ZORQMILResult result = ZORQMIL_OK;
  int nSewn = 0, nUnsewn = 0, nProblems = 0;
  ZORQMILTag *sewn = nullptr, *unsewn = nullptr;
  ZORQMILBodyProblemGroup* problems = nullptr;

  Sewing(const std::vector<int>& inputs, const ZORQMILSewBodiesOpt& options) {
    const double maxTolerance = doubleOption(Ps_OptionDoc::MaxSewTol);
    ZORQMILResult made = ZORQMIL_OK;
    if (Ps_Rollback::protect([&] {
          made = ZORQMILStitchBodies(static_cast<int>(inputs.size()), inputs.data(), maxTolerance, &options, &nSewn,
                                     &sewn, &nUnsewn, &unsewn, &nProblems, &problems);
        })) {
      result = made;
    } else {
      nSewn = nUnsewn = nProblems = 0;  // undone: the step's outputs are not the kernel's any more
      sewn = unsewn = nullptr;
      problems = nullptr;
    }
  }
  // Copies the tags, so the vector outlives release(); called after release(), it is empty.
  std::vector<int> sewnBodies() const { return {sewn, sewn + nSewn}; }
  std::vector<int> unsewnBodies() const { return {unsewn, unsewn + nUnsewn}; }
  // Frees the lists; true when the kernel reported problem groups.
  bool release() {
    // There is no destructor to do this, so whoever makes a Sewing has to call release() once the
    // lists are read.
    if (nSewn && sewn) PS_CALL(ZORQMILMemoryRelease, sewn);
    if (nUnsewn && unsewn) PS_CALL(ZORQMILMemoryRelease, unsewn);
    const bool hadProblems = nProblems > 0;
    if (problems) {
      // The entity list of each group has to go before the array that holds the groups.
      for (int i = 0; i < nProblems; ++i)
        if (problems[i].entities) ZORQMILArrayDelete(problems[i].entities);
      ZORQMILArrayDelete(problems);
    }
    sewn = unsewn = nullptr;
    problems = nullptr;
    nSewn = nUnsewn = nProblems = 0;
    return hadProblems;
  }
};

ZORQMILBodyCheckOpt withRollbackCheck() {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = SewnCheckFaults;
  options.geometry = 0;
  options.topologyGeometry = 1;
  options.localStructure = 1;
  return options;
}

ZORQMILBodyCheckOpt withoutRollbackCheck() {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = SewnCheckFaults;
  options.geometry = 0;
  options.topologyGeometry = 1;
  options.sizeBox = 0;
  options.localStructure = options.loops = options.faceSelfIntersection = options.shellsAndRegions = 1;
  options.wireEdges = options.faceClash = 1;
  return options;
}

// The check that tells a body that is no longer sound at all.
ZORQMILBodyCheckOpt corruptionCheck() {
  ZORQMILBodyCheckOpt options;
  // One fault is enough, because gone() looks at the first one alone.
  options.maxFaults = 1;
  options.geometry = 0;
  options.topologyGeometry = options.sizeBox = options.localStructure = options.loops = 1;
  options.faceSelfIntersection = options.shellsAndRegions = options.wireEdges = 1;
  options.faceClash = 0;
  return options;
}

// True for a body that no longer exists or whose first fault is corruption. Existence is asked
// first, since the check needs a live body.
bool gone(int body) {
  int kind = 0;
  if (ZORQMILEntityGetClass(body, &kind) == ZORQMIL_ERR_NOT_AN_ENTITY) return true;
  return Ps_SheetKernel::checkBody(body, corruptionCheck()).first() == ZORQMIL_FAULT_CORRUPT;
}

// Takes dead bodies out of the array without deleting anything in the kernel. The index stands
// still after a removal because the next body moves into that place; otherwise the second of two
// dead neighbours would be missed.
void prune(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  for (int i = 0; i < bodies.count();)
    if (gone(Ps_TagOf(bodies[i])))
      bodies.removeAt(i);
    else
      ++i;
}

// Faults after sewing with rollback: these make the sewing a failure.
bool failsSewing(const ZORQMILCheckError& fault, int body) {
  switch (fault.code) {
    case ZORQMIL_FAULT_FACES_CLASH:
    case ZORQMIL_FAULT_CORRUPT:
    case ZORQMIL_FAULT_BOUNDARY_SELF_X:
    case ZORQMIL_FAULT_BAD_LOOPS: return true;
    // Counts against a sheet only; on a solid the same fault is tolerated.
    case ZORQMIL_FAULT_EDGE_VERTICES_CLOSE: {
      ZORQMILBodyTypeEnm type{};
      return ZORQMILBodyGetType(body, &type) == ZORQMIL_OK && type == ZORQMIL_BODY_SHEET;
    }
    // The caller records a tolerated fault in tplErrAfterSewing.
    default: return false;
  }
}

// All or nothing: on success the array holds the bodies that were not sheets, then the sewn ones,
// and the original sheets are deleted. On failure the array and its sheets stay as they were.
ZORIResult sewWithRollback(ZORQDynamicArray<Ps_BodyTag*>& bodies, bool& problemGroup, bool& tplErrAfterSewing) {
  const std::vector<double> ladder = ladderFromOptions();
  std::vector<int> inputSheets, copies;
  ZORQDynamicArray<Ps_BodyTag*> result;
  for (Ps_BodyTag* body : bodies) {
    if (typeOf(Ps_TagOf(body)) == ZORQMIL_BODY_SHEET) {
      inputSheets.push_back(Ps_TagOf(body));
      // The kernel may use up what it sews, so it gets copies and the originals remain for the
      // failure case.
      copies.push_back(Ps_TagOf(body->Copy()));
    } else {
      result.add(body);
    }
  }
  Sewing sewing(copies, sewOptions(ladder, false));
  // A single unsewn sheet or problem group is enough to fail here, unlike in sewWithoutRollback.
  bool failed = sewing.nSewn == 0 || sewing.nUnsewn > 0 || sewing.nProblems > 0 || sewing.result != ZORQMIL_OK;
  const std::vector<int> sewn = sewing.sewnBodies();
  for (int body : sewn) {
    if (failed) break;
    const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkBody(body, withRollbackCheck());
    // A check that could not run proves nothing about the body, so it counts as a failure.
    if (!faults.ran()) failed = true;
    for (const ZORQMILCheckError& fault : faults.list) {
      if (failed) break;
      failed = failsSewing(fault, body);
      // Remains set even if a later fault fails the sewing.
      if (!failed) tplErrAfterSewing = true;
    }
  }
  if (failed) {
    std::vector<int> made;
    // A sewn body may carry the tag of one of the copies. Each tag is listed once, so that the
    // kernel is not asked to delete the same body twice.
    for (int body : sewn)
      if (std::find(made.begin(), made.end(), body) == made.end()) made.push_back(body);
    for (int copy : copies) {
      bool exists = false;
      if (PS_CALL(ZORQMILIsEntity, copy, &exists) == ZORQMIL_OK && exists &&
          std::find(made.begin(), made.end(), copy) == made.end())
        made.push_back(copy);
    }
    if (!made.empty()) PS_CALL(ZORQMILDeleteEntity, static_cast<int>(made.size()), made.data());
  } else {
    for (int body : sewn) result.add(Ps_AsTag<Ps_BodyTag>(body));
    // Each sheet has its own guarded step, so one deletion that is undone does not bring back the
    // others.
    for (int sheet : inputSheets) Ps_Rollback::protect([&] { PS_CALL(ZORQMILDeleteEntity, 1, &sheet); });
    bodies = result;
  }
  if (sewing.release()) problemGroup = true;
  return failed ? SewingFailure : ZORIResult::Success;
}

// Supplies the vertex that the kernel missed at a singular point of the face by imprinting a point
// at the reported position.
void imprintSingularPoint(const ZORQMILCheckError& fault) {
  const ZORQMILPointDef def{fault.point.x, fault.point.y, fault.point.z};
  int point = 0, vertex = 0;
  ZORQMILCreatePoint(&def, &point);
  ZORQMILFaceImprintPoint(fault.entity, point, &vertex);
}

// Sews the sheets themselves and keeps whatever comes out, sewn or not. Since the inputs may be
// used up, a failure cannot restore them; it only removes the dead ones from the array.
ZORIResult sewWithoutRollback(ZORQDynamicArray<Ps_BodyTag*>& bodies, bool& problemGroup, bool& tplErrAfterSewing) {
  const std::vector<double> ladder = ladderFromOptions();
  std::vector<int> sheets;
  ZORQDynamicArray<Ps_BodyTag*> result;
  for (Ps_BodyTag* body : bodies) {
    if (typeOf(Ps_TagOf(body)) == ZORQMIL_BODY_SHEET)
      sheets.push_back(Ps_TagOf(body));
    else
      result.add(body);
  }
  Sewing sewing(sheets, sewOptions(ladder, true));
  // Without healing the sewn bodies are not checked, so tplErrAfterSewing stays as it was.
  if (!Ps_SheetKernel::noHealing()) {
    for (int body : sewing.sewnBodies()) {
      for (const ZORQMILCheckError& fault : Ps_SheetKernel::checkBody(body, withoutRollbackCheck()).list) {
        if (fault.code == ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX)
          imprintSingularPoint(fault);
        else
          tplErrAfterSewing = true;
      }
    }
  }
  for (int body : sewing.sewnBodies()) result.add(Ps_AsTag<Ps_BodyTag>(body));
  for (int body : sewing.unsewnBodies()) result.add(Ps_AsTag<Ps_BodyTag>(body));
  // Has to be worked out before release(), which sets nSewn to 0. Unsewn sheets alone are no
  // failure here.
  const bool failed = sewing.nSewn == 0 || sewing.result != ZORQMIL_OK;
  if (sewing.release()) problemGroup = true;
  if (failed) {
    prune(bodies);
    return SewingFailure;
  }
  const int deepHealing = ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing);
  // Level 1 is enough by itself, level 2 also needs the option, and other values skip the repair.
  if (deepHealing == 1 || (deepHealing == 2 && flag(Ps_OptionDoc::FixFaFaInconsistency))) {
    // The loop changes result, so it walks over a copy.
    const ZORQDynamicArray<Ps_BodyTag*> visited = result;
    for (Ps_BodyTag* body : visited) {
      const ZORQDynamicArray<Ps_BodyTag*> fixed = Ps_SheetRepairs::fixFaFaInconsistency(body, false);
      if (fixed.isEmpty()) continue;
      result.remove(body);
      result.append(fixed);
      const int tag = Ps_TagOf(body);
      ZORQMILDeleteEntity(1, &tag);
    }
  }
  prune(result);
  // A sheet merged into another body may still exist and would be left behind. One whose tag lives
  // on in result is kept, and one that prune has just taken out is deleted here too.
  for (int sheet : sheets)
    if (!result.contains(Ps_AsTag<Ps_BodyTag>(sheet)) && Ps_SheetKernel::exists(sheet))
      PS_CALL(ZORQMILDeleteEntity, 1, &sheet);
  bodies = result;
  return ZORIResult::Success;
}

void fireStage(ZORQConversionStageEvent& stage) { ZORCEventBus::Fire(stage); }

void finishStage(ZORQConversionStageEvent& stage, const char* name) {
  ZORQStartTranslateRepairEvent::Fire(name, "BRep", 1);
  stage.SetFinished();
  ZORCEventBus::Fire(stage);
}

}  // namespace

// Saves the tolerances at once, so that resetSewTolerances has valid values even if none were set
// from areas.
Ps_Stitcher::Ps_Stitcher()
    : savedMinSewTol(doubleOption(Ps_OptionDoc::MinSewTol)),
      savedMaxSewTol(doubleOption(Ps_OptionDoc::MaxSewTol)),
      problemGroup(false),
      tplErrAfterSewing(false) {}

void Ps_Stitcher::resetSewTolerances() {
  if (Ps_OptionDoc::MinSewTol) Ps_OptionDoc::MinSewTol->SetValue(savedMinSewTol);
  if (Ps_OptionDoc::MaxSewTol) Ps_OptionDoc::MaxSewTol->SetValue(savedMaxSewTol);
}

void Ps_Stitcher::setSewTolerancesFromFaceAreas(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  // Saved before any early return, because stitchBodies resets the tolerances even when they were
  // not changed.
  savedMinSewTol = doubleOption(Ps_OptionDoc::MinSewTol);
  savedMaxSewTol = doubleOption(Ps_OptionDoc::MaxSewTol);
  if (bodies.isEmpty()) return;
  std::vector<double> areas;
  for (Ps_BodyTag* body : bodies) {
    ZORQMILBodyTypeEnm type{};
    if (ZORQMILBodyGetType(Ps_TagOf(body), &type) != ZORQMIL_OK || type != ZORQMIL_BODY_SHEET) continue;
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(Ps_TagOf(body), faces.count(), faces.data());
    for (int face : faces) {
      ZORQMILTplgyMassPropsOpt options;
      options.amount = 1;
      options.periphery = 0;
      double amount = 0.0, mass = 0.0, centre[3] = {}, inertia[9] = {}, periphery = 0.0;
      // A face that cannot be measured is left out rather than ending the search.
      if (ZORQMILGetMassProps(1, &face, AreaAccuracy, &options, &amount, &mass, centre, inertia, &periphery, false) ==
              ZORQMIL_OK &&
          amount >= SmallestArea)
        areas.push_back(amount);
    }
  }
  if (areas.empty()) return;
  double smallest = areas.front(), largest = areas.front();
  for (double area : areas) {
    if (area < smallest) smallest = area;
    if (area > largest) largest = area;
  }
  // Both tolerances must exceed the areas. With 0.01 and 1 against areas from 0.004 to 0.6, they
  // become 0.004 and 0.2; with a largest area of 5 both would stay.
  if (savedMinSewTol > smallest && savedMaxSewTol > largest) {
    Ps_OptionDoc::MinSewTol->SetValue(smallest);
    Ps_OptionDoc::MaxSewTol->SetValue(largest / LargestAreaShare);
  }
}

// Runs the whole sewing on the array in place. The two flags describe this run alone, as they are
// cleared even when there is nothing to sew.
ZORIResult Ps_Stitcher::stitchBodies(ZORQDynamicArray<Ps_BodyTag*>& bodies, bool leaveSingleBody) {
  problemGroup = tplErrAfterSewing = false;
  // One body is left alone, unless it is a closed sheet: it would otherwise never become the solid it bounds.
  if (leaveSingleBody && (bodies.isEmpty() || (bodies.count() == 1 && !isClosedSheet(Ps_TagOf(bodies[0])))))
    return ZORIResult::Success;
  const bool fromAreas = flag(Ps_OptionDoc::SetSewTolerancesFromFaceAreas);
  // Comes before the sliver removal, so the areas of slivers still count towards the smallest one.
  if (fromAreas) setSewTolerancesFromFaceAreas(bodies);

  ZORQConversionStageEvent preprocessing("SewingPreprocessing", 1, 0.3, true);
  fireStage(preprocessing);
  if (flag(Ps_OptionDoc::RemoveSliverSheets) && !Ps_SheetKernel::noHealing()) removeSliverSheets(bodies);
  finishStage(preprocessing, "SewingPreprocessing");

  ZORQConversionStageEvent processing("SewingProcessing", 1, 0.7, true);
  fireStage(processing);
  // The result is held back so that the stage is finished and the tolerances are restored after a
  // failure too.
  const ZORIResult result = flag(Ps_OptionDoc::RollbackSewOnError)
                                ? sewWithRollback(bodies, problemGroup, tplErrAfterSewing)
                                : sewWithoutRollback(bodies, problemGroup, tplErrAfterSewing);
  finishStage(processing, "SewingProcessing");
  if (fromAreas) resetSewTolerances();
  return result;
}

void Ps_Stitcher::removeSliverSheets(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  for (int i = 0; i < bodies.count();) {
    Ps_BodyTag* body = bodies[i];
    Ps_KernelArray<int> edges;
    // Only the number of edges is wanted, hence no array for the tags.
    ZORQMILBodyGetEdges(Ps_TagOf(body), edges.count(), nullptr);
    ZORQMILResult sliverResult = ZORQMIL_OK;
    // A positive answer counts only if the test itself ended with one of these two results; after
    // another error the body is kept unless it has no edges.
    const bool sliver = Ps_SheetRepairs::isSliverSheet(body, sliverResult) &&
                        (sliverResult == ZORQMIL_OK || sliverResult == ZORQMIL_ERR_BAD_TOPOLOGY);
    if (edges.size() == 0 || sliver) {
      const int tag = Ps_TagOf(body);
      ZORQMILDeleteEntity(1, &tag);
      bodies.removeAt(i);
    } else {
      ++i;
    }
  }
}
