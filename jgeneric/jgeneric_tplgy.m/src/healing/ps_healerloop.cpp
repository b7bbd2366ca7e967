// The main loop of the older healer: whole-body steps first (simplification, orientation, tolerant
// modelling, G1 splitting, clean-up, mending), then passes that check the body and hand every fault, by its
// code, to one repair, until the check is clean, repeats itself or the passes run out; last, the healer's
// results are completed.
#include <optional>

#include "attributes/ps_attribtransfer.h"
#include "healing/ps_healer.h"
#include "healing/ps_healerentitycheck.h"
#include "healing/ps_healerlocal.h"
#include "healing/ps_healerrun.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/repair.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_stitcher.h"
#include "topology/ps_entitytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"
#include "zorqtranslationevents.h"

namespace {

// Given by standardCheck to the edges of faces whose own check does not finish.
constexpr double UnfinishedCheckEdgeTolerance = 1e-6;

// The fallback is passed on to the option lookup; callers that leave it out read the switch as off
// by default.
bool on(const ZORQOption* option, bool fallback = false) { return ZORQOptionUtils::GetBoolValue(option, fallback); }

bool cleanModel() {
  const ZORQOption* option =
      ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Postprocess_CleanModel);
  return option && ZORQOptionUtils::GetBoolValue(option);
}

// The check repeated in the passes. The high fault limit lets one pass hand many faults to their
// repairs instead of one at a time.
ZORQMILBodyCheckOpt standardOptions() {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = 1000;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.shellsAndRegions = 1;
  return options;
}

// Every part of the check on; the geometry depth as constructed.
ZORQMILBodyCheckOpt fullOptions(int maxFaults) {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = maxFaults;
  options.topologyGeometry = options.sizeBox = options.localStructure = options.loops = 1;
  options.faceSelfIntersection = options.shellsAndRegions = options.wireEdges = options.faceClash = 1;
  return options;
}

// Starts from the full check but lowers the geometry depth, turns the topology-geometry part off
// and puts sizeBox back to its constructed value.
ZORQMILBodyCheckOpt g1RecheckOptions() {
  ZORQMILBodyCheckOpt options = fullOptions(1000);
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = 0;
  options.sizeBox = ZORQMILBodyCheckOpt{}.sizeBox;
  return options;
}

// Five faults per face are enough here because the caller only wants to know which kinds occur,
// not to repair each one.
ZORQMILFaceCheckOpt toleranceFaceOptions() {
  ZORQMILFaceCheckOpt options;
  options.maxFaults = 5;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = options.localStructure = options.loops = options.faceSelfIntersection = 1;
  return options;
}

// The copy outlives the check object, so the list can be compared with that of a later pass.
Ps_FaultList copyOf(const Ps_BodyCheck& check) {
  Ps_FaultList faults;
  for (const ZORQMILCheckError& fault : check) faults.add(fault);
  return faults;
}

// Two empty lists do not count as the same, and the order and the exact points matter: the faults
// A, B followed by B, A are taken as a change, so the new list is dispatched.
bool sameFaults(const Ps_FaultList& a, const Ps_FaultList& b) {
  if (a.count() == 0 || a.count() != b.count()) return false;
  for (int i = 0; i < a.count(); ++i)
    if (a[i].code != b[i].code || a[i].entity != b[i].entity || a[i].secondEntity != b[i].secondEntity ||
        !(a[i].point == b[i].point))
      return false;
  return true;
}

// A failed query counts as not being a surface.
bool isSurface(int entity) {
  bool surface = false;
  return ZORQMILEntityIsSurface(entity, &surface) == ZORQMIL_OK && surface;
}

bool toleranceCode(int code) {
  return code == ZORQMIL_FAULT_VERTEX_OFF_EDGE || code == ZORQMIL_FAULT_VERTEX_OFF_FACE ||
         code == ZORQMIL_FAULT_EDGE_OFF_FACE || code == ZORQMIL_FAULT_CORRUPT;
}

}  // namespace

// Looked up by fault code in dispatch. A code without an entry gets no repair, and the fault is
// passed over.
const Ps_HealerRun::Route Ps_HealerRun::routes[] = {
    {ZORQMIL_FAULT_INSIDE_OUT, &Ps_HealerRun::reverseBody},
    {ZORQMIL_FAULT_SHELL_DISCONNECTED, &Ps_HealerRun::splitShells},
    {ZORQMIL_FAULT_SHELLS_MISPLACED, &Ps_HealerRun::splitShells},
    {ZORQMIL_FAULT_VERTEX_OFF_EDGE, &Ps_HealerRun::vertexOffEdge},
    {ZORQMIL_FAULT_EDGE_CURVE_REVERSED, &Ps_HealerRun::reverseEdgeCurve},
    {ZORQMIL_FAULT_COEDGE_CURVES_APART, &Ps_HealerRun::coedgeCurvesApart},
    {ZORQMIL_FAULT_EDGE_VERTICES_CLOSE, &Ps_HealerRun::edgeVerticesTouch},
    {ZORQMIL_FAULT_INVALID_GEOMETRY, &Ps_HealerRun::invalidGeometry},
    {ZORQMIL_FAULT_VERTEX_OFF_FACE, &Ps_HealerRun::vertexOffFace},
    {ZORQMIL_FAULT_EDGE_OFF_FACE, &Ps_HealerRun::edgeOffFace},
    {ZORQMIL_FAULT_LOOP_ORDER, &Ps_HealerRun::loopOrder},
    {ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX, &Ps_HealerRun::singularWithoutVertex},
    {ZORQMIL_FAULT_BAD_LOOPS, &Ps_HealerRun::badLoops},
    {ZORQMIL_FAULT_BOUNDARY_SELF_X, &Ps_HealerRun::boundarySelfIntersection},
    {ZORQMIL_FAULT_GEOMETRY_SELF_X, &Ps_HealerRun::geometrySelfIntersection},
    {ZORQMIL_FAULT_DEGENERATE_GEOMETRY, &Ps_HealerRun::degenerateGeometry},
    {ZORQMIL_FAULT_G1_DISCONTINUITY, &Ps_HealerRun::tangentBreak},
    {ZORQMIL_FAULT_GEOMETRY_MISSING, &Ps_HealerRun::missingGeometry},
};

bool Ps_Healer::healBody() { return Ps_HealerRun(*this).run(); }

Ps_HealerRun::Ps_HealerRun(Ps_Healer& healer) : healer(healer), body(healer.body) {}

// True when healing is switched off, when the body is found clean before any repair, or when the
// last fault count is zero at the end. The preparation steps run once and set the flags that steer
// the passes.
bool Ps_HealerRun::run() {
  if (on(Ps_OptionDoc::AbsolutelyNoHealing)) return true;
  if (on(Ps_OptionDoc::SimplifyBodyBeforeHealing)) simplifyGeometry();
  if (on(Ps_OptionDoc::_checkAndFixReverseBody)) ZORQMILReverseBodyOrientation(body);
  lofting = on(Ps_OptionDoc::HealByLoftingSurf);
  // Rebuilding a surface as G1 is not allowed on a solid; there a G1 break only raises g1Flag,
  // which leads to splitting.
  g1 = on(Ps_OptionDoc::HealByMakeG1Surf) && healer.bodyType != ZORQMIL_BODY_SOLID;
  // The guard lives until run returns, so it covers the preparation, the passes and finish.
  const ContinuityCheckGuard continuityOn(true);

  Ps_FaultList first;
  {
    const Ps_BodyCheck standard(body, standardOptions());
    if (standard.result() != ZORQMIL_OK) return false;
    first = copyOf(standard);
  }
  // An empty standard list is not yet proof of a clean body. A full check limited to one fault
  // decides, and its fault, if there is one, becomes the list for the scan.
  if (first.count() == 0) {
    const Ps_BodyCheck single(body, fullOptions(1));
    if (single.clean()) return true;
    first = copyOf(single);
  }
  scanForTolerance(first, true);
  tolerantModelling(first);
  // Tolerant modelling changes the body, so the G1 breaks are looked for again before it is split
  // because of them.
  if (g1Flag) recheckG1();
  if (!on(Ps_OptionDoc::SplitenOnWire, true)) healer.fixWireCurveDiscontinuity();
  if (g1Flag) healer.splitBodyAtG1Disc(body);
  if (cleanModel()) cleanRedundantTopology();
  if (healer.bodyType != ZORQMIL_BODY_SHEET) healer.mendBody();

  // The increment also runs on continue: a pass number set to 0 in repeatedList comes back as 1,
  // and one lowered by 1 comes back unchanged.
  for (;; ++pass) {
    // The pass number alone does not end the loop; finishFlag must also show that a full check has
    // been made. Otherwise the next line forces one.
    if (pass >= FinalPass && finishFlag) break;
    if (pass == FinalPass) skipCheck = true;
    Ps_FaultList standard;
    if (!skipCheck) {
      const ZORQMILResult result = standardCheck(standard);
      // When the first pass meets a G1 break at the head of the list, the list is not dispatched;
      // pass 2 goes straight to the full check. After a G1 rebuild this shortcut is closed, so the
      // restarted pass 1 dispatches normally.
      if (g1 && !g1Rebuilt && pass == 1 && standard.count() > 0 && standard[0].code == ZORQMIL_FAULT_G1_DISCONTINUITY) {
        skipCheck = true;
        continue;
      }
      // The check has not succeeded even after the retry inside standardCheck, so the passes stop,
      // but results gathered so far are still handed over.
      if (result != ZORQMIL_OK) {
        keepFinalBody(false);
        // Faces set aside so far are already replaced by sheets in the result list; they must leave too.
        setAsideFacesLeave();
        return false;
      }
    }
    // After lofting, the standard check alone decides: an empty list ends the run without another
    // full check.
    if (loftingDone) {
      current = standard;
    } else if (skipCheck || standard.count() == 0) {
      // Used when the standard check found nothing or was skipped, so that the deeper faults get
      // their turn before the body counts as clean.
      fullCheck(current);
      finishFlag = true;
    } else {
      current = standard;
    }
    if (current.count() == 0) {
      lastFaultCount = 0;
      break;
    }
    // The comparison is with the last dispatched list. Equal lists mean that the repairs changed
    // nothing the check can see, so they are not run again.
    if (sameFaults(previous, current)) {
      if (repeatedList(current) == PassEnd::Leave) break;
      continue;
    }
    previous = current;
    dispatch(current);
  }
  finish();
  // The count comes from the last check, so repairs dispatched after it do not turn the answer to
  // true by themselves.
  return lastFaultCount == 0;
}

// Works inside the rollback protection; the message is sent only when the call succeeded and at
// least one geometry was replaced.
void Ps_HealerRun::simplifyGeometry() {
  int replaced = 0;
  ZORQMILResult result = ZORQMIL_OK;
  Ps_Rollback::protect([&] { result = ZORQMILBodySimplifyGeometry(body, true, &replaced, nullptr); });
  if (result == ZORQMIL_OK && replaced > 0)
    ZORQMessageEvent::Fire(
        "Geometry of body simplified to analytic or non-rational form. No. of geometries replaced = %d", replaced);
}

// Notes which kinds of fault call for tolerant modelling; a G1 break is repaired by a G1 surface on the spot
// where that is allowed. Stops once all three flags are set.
void Ps_HealerRun::scanForTolerance(const Ps_FaultList& faults, bool withLoopOrder) {
  // Only delays the early stop below; unlike the other two flags it is not kept after the scan.
  bool loopOrderSeen = !withLoopOrder;
  for (const ZORQMILCheckError& fault : faults) {
    if (toleranceCode(fault.code)) toleranceFlag = true;
    if (withLoopOrder && (fault.code == ZORQMIL_FAULT_EDGE_VERTICES_CLOSE || fault.code == ZORQMIL_FAULT_LOOP_ORDER))
      loopOrderSeen = true;
    if (fault.code == ZORQMIL_FAULT_G1_DISCONTINUITY) {
      if (g1) {
        // Remembered even when the rebuild succeeds, because repeatedList allows its later
        // single-face rebuild only after a first try.
        g1Tried = true;
        if (!healer.fixSurfaceDiscontinuity(fault.entity, false)) g1Flag = true;
      } else {
        g1Flag = true;
      }
    }
    // With loop order wanted, the scan goes on until all three kinds are seen, so later G1 faults
    // still get their rebuild. Without it, the first flag raised is enough.
    if (withLoopOrder ? (toleranceFlag && loopOrderSeen && g1Flag) : (toleranceFlag || g1Flag)) return;
  }
}

// Flags from the body check lead to the full tolerant modelling. Without them, and only when the
// option asks for it, missing edge curves are attached first and each face is checked by itself; a
// flag raised there makes the vertices and then the edges tolerant one by one.
void Ps_HealerRun::tolerantModelling(const Ps_FaultList& firstFaults) {
  if (g1Flag || toleranceFlag) {
    healer.doTolerantModelling();
    return;
  }
  if (!on(Ps_OptionDoc::DoFullTolModAlways)) return;
  for (const ZORQMILCheckError& fault : firstFaults)
    if (fault.code == ZORQMIL_FAULT_GEOMETRY_MISSING && Ps_ClassOf(fault.entity) == ZORQMIL_CLASS_EDGE)
      healer.AttachMissingCurve(fault.entity);
  {
    Ps_KernelArray<int> faces;
    PS_CALL(ZORQMILBodyGetFaces, body, faces.count(), faces.data());
    for (int face : faces) {
      const Ps_FaceCheck check(face, toleranceFaceOptions());
      Ps_FaultList faults;
      for (const ZORQMILCheckError& fault : check) faults.add(fault);
      scanForTolerance(faults, false);
      // One flagged face is enough, since the steps below treat the vertices and edges of the
      // whole body.
      if (toleranceFlag || g1Flag) break;
    }
  }
  if (!toleranceFlag && !g1Flag) return;
  {
    Ps_KernelArray<int> vertices;
    ZORQMILBodyGetVertices(body, vertices.count(), vertices.data());
    for (int vertex : vertices) healer.makeVertexTolerant(vertex);
  }
  Ps_KernelArray<int> edges;
  ZORQMILBodyGetEdges(body, edges.count(), edges.data());
  for (int edge : edges) healer.makeEdgeTolerant(edge, 0);
}

// Can only clear g1Flag, not raise it; a cleared flag keeps run from splitting the body.
void Ps_HealerRun::recheckG1() {
  const Ps_BodyCheck check(body, g1RecheckOptions());
  if (!check.has(ZORQMIL_FAULT_G1_DISCONTINUITY)) g1Flag = false;
}

void Ps_HealerRun::cleanRedundantTopology() {
  Ps_Rollback::protect([&] { PS_CALL(ZORQMILDeleteRedundantTplgy, body); });
}

// The standard check of a pass, with a second try after an unfinished check has had the edges of the faces
// that the kernel cannot finish made nearly exact.
ZORQMILResult Ps_HealerRun::standardCheck(Ps_FaultList& faults) {
  // Held in an optional so that emplace can destroy the first check before the second one starts
  // on the changed body.
  std::optional<Ps_BodyCheck> check(std::in_place, body, standardOptions());
  if (check->result() == ZORQMIL_ERR_CHECK_UNFINISHED) {
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    if (!faces.empty()) {
      for (int face : faces) {
        ZORQMILFaceCheckOpt options;
        options.maxFaults = 1000;
        // Only faces whose own check does not finish have their edges changed; the others keep
        // their tolerances.
        if (Ps_FaceCheck(face, options, Ps_CheckStep::Plain).result() != ZORQMIL_ERR_CHECK_UNFINISHED) continue;
        Ps_KernelArray<int> edges;
        ZORQMILFaceGetEdges(face, edges.count(), edges.data());
        for (int edge : edges) {
          Ps_KernelArray<int> changed;
          ZORQMILEdgeSetTolerance(edge, UnfinishedCheckEdgeTolerance, changed.count(), changed.data());
        }
      }
      check.emplace(body, standardOptions());
    }
  }
  // A check that threw has no count to trust, so the earlier one stays.
  if (!check->threw()) lastFaultCount = check->count();
  faults = copyOf(*check);
  return check->result();
}

void Ps_HealerRun::fullCheck(Ps_FaultList& faults) {
  const Ps_BodyCheck full(body, fullOptions(1000));
  if (!full.threw()) lastFaultCount = full.count();
  if (!full.clean()) {
    faults = copyOf(full);
    return;
  }
  // The full check came back clean, so a standard check with the constructed fault limit has the
  // last word, and its list and count replace those of the full check.
  ZORQMILBodyCheckOpt fallback = standardOptions();
  fallback.maxFaults = ZORQMILBodyCheckOpt{}.maxFaults;
  const Ps_BodyCheck second(body, fallback);
  if (!second.threw()) lastFaultCount = second.count();
  faults = copyOf(second);
}

// The same faults as in the last dispatched pass: a full check first, then the surface rebuilds that a
// self-intersecting surface may still allow, else the run gives up.
Ps_HealerRun::PassEnd Ps_HealerRun::repeatedList(const Ps_FaultList& list) {
  // The first repeat only asks for a full check. Lowering the number cancels the loop's increment,
  // so a repeat in pass 4 is followed by pass 4 again, now without the standard check.
  if (!finishFlag) {
    --pass;
    skipCheck = true;
    return PassEnd::Continue;
  }
  // Safe to index, because sameFaults is false for an empty list. The head of the list decides for
  // the whole list.
  const ZORQMILCheckError& head = list[0];
  if (head.code != ZORQMIL_FAULT_GEOMETRY_SELF_X) return PassEnd::Leave;
  if (!isSurface(head.entity)) return PassEnd::Continue;
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  const int faceCount = faces.empty() ? 0 : faces.size();
  // Tried once per run, and only on a sheet of several faces; the next pass then checks what it
  // achieved.
  if (!degeneracyDone && faceCount > 1 && healer.bodyType == ZORQMIL_BODY_SHEET) {
    degeneracyDone = true;
    for (const ZORQMILCheckError& fault : list) healer.fixdegeneracy(fault.entity);
    return PassEnd::Continue;
  }
  if (!lofting || loftingDone) return PassEnd::Continue;
  // Set before the work so that lofting is not entered twice, and read by run to choose the list
  // for later passes.
  loftingDone = true;
  bool lofted = true;
  for (const ZORQMILCheckError& fault : list) {
    lofted = healer.fixSurface(fault.entity, fault.point, true, false);
    // A failed attempt is repeated at the same point with the last argument switched on.
    if (!lofted) lofted = healer.fixSurface(fault.entity, fault.point, true, true);
  }
  if (!lofted && g1 && !g1Rebuilt && faceCount == 1 && g1Tried) {
    // Lofting is opened again because the face is about to get a new surface, while g1Rebuilt
    // keeps this branch from being taken a second time.
    loftingDone = false;
    healer.fixSurfaceDiscontinuity(faces[0], true);
    g1Rebuilt = true;
  } else if (healer.finalBody != 0) {
    // A replacement body already exists, so the passes end and finish hands it over.
    return PassEnd::Leave;
  }
  // The passes start again; the next one is number 1.
  pass = 0;
  // Must be cleared for the restart: with loftingDone set and the check skipped, the list would
  // stay empty and run would take the body as clean.
  skipCheck = false;
  return PassEnd::Continue;
}

// Faults are handled in the order of the check. A repair can stop the list, and the faults after
// it then wait for the next check.
void Ps_HealerRun::dispatch(const Ps_FaultList& list) {
  for (int i = 0; i < list.count(); ++i) {
    for (const Route& route : routes) {
      if (route.code != list[i].code) continue;
      if ((this->*route.fix)(list[i], i) == After::StopList) return;
      break;
    }
  }
}

// The bodies that stand for the input when healing replaced it.
void Ps_HealerRun::keepFinalBody(bool unlessBody) {
  // Does nothing when the result list already has entries. With unlessBody set, a final body that
  // is the input itself is not listed either.
  const int replacement = healer.finalBody;
  if (healer.cocoon.count() != 0 || replacement == 0 || (unlessBody && replacement == body)) return;
  Ps_AttribTransfer::transferAttribs(body, replacement);
  healer.cocoon.add(replacement);
}

// The replacement goes in first, because setAsideFacesLeave looks at whether the result list is
// empty before it marks the body for removal.
void Ps_HealerRun::finish() {
  keepFinalBody(true);
  setAsideFacesLeave();
}

// The faces set aside leave the result: the other faces become one sheet (sewn on its own for a solid when
// asked), or one sheet each when they cannot be made into one.
void Ps_HealerRun::setAsideFacesLeave() {
  if (setAsideFaces.count() == 0) return;
  ZORQDynamicArray<int> keep;
  {
    // The inner block releases the kernel's face array before sheets are made from the faces.
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    for (int face : faces)
      if (!setAsideFaces.contains(face)) keep.add(face);
  }
  // Faces set aside for being off their vertices are already replaced by sheets in the result list.
  if (keep.count() == 0 && healer.cocoon.count() == 0) healer.removeBody = true;
  ZORQMILTag sheet = ZORQMIL_NO_TAG;
  if (ZORQMILFaceMakeSheetBody(keep.count(), keep.begin(), &sheet) != ZORQMIL_OK) {
    // A face that cannot become a sheet even on its own is left out of the results.
    for (int face : keep) {
      ZORQMILTag single = ZORQMIL_NO_TAG;
      if (ZORQMILFaceMakeSheetBody(1, &face, &single) == ZORQMIL_OK) healer.cocoon.add(single);
    }
    return;
  }
  if (!on(Ps_OptionDoc::StitchSheetBodies) || healer.bodyType != ZORQMIL_BODY_SOLID) {
    healer.cocoon.add(sheet);
    return;
  }
  Ps_Stitcher stitcher;
  const bool removeSlivers = on(Ps_OptionDoc::RemoveSliverSheets);
  // Sliver removal is off during this sewing, and the saved value is put back right after it,
  // before any of the returns below.
  Ps_OptionDoc::RemoveSliverSheets->SetValue(false);
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  // The array is both input and output: it goes in with the one sheet and comes back with the
  // bodies that sewing made.
  bodies.add(Ps_AsTag<Ps_BodyTag>(sheet));
  const ZORIResult sewing = stitcher.stitchBodies(bodies, false);
  Ps_OptionDoc::RemoveSliverSheets->SetValue(removeSlivers);
  // What a successful sewing made of the sheet stands for it (the stitcher has deleted what it replaced); a
  // failed one leaves the sheet as it was.
  if (sewing != ZORIResult::Success || bodies.isEmpty()) {
    healer.cocoon.add(sheet);
    return;
  }
  for (Ps_BodyTag* sewn : bodies) healer.cocoon.add(Ps_TagOf(sewn));
}
