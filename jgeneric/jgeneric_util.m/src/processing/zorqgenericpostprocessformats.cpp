// The post-processing recipes of the JMerin, VDA-FS, IGES and JTovu formats.
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "postprocessing/ps_postprocessutil.h"
#include "processing/ps_bodyfaults.h"
#include "processing/ps_documentsolids.h"
#include "processing/ps_partreplacement.h"
#include "processing/ps_sliverremovaloff.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "sheet/ps_stitcher.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"
#include "zorqtranslationevents.h"

namespace {

using Bodies = ZORQDynamicArray<Ps_BodyTag*>;
using Utility = Ps_PostProcessUtil;

// The tolerance at which curves are cut at their tangent breaks.
constexpr double DiscontinuityTolerance = 0.0001;

// The position is the body's index in the solids list as the recipe read it, not its place in the
// result.
void fireRepairEvent(int position) { ZORQStartTranslateRepairEvent::Fire("ToGenericRepair", "BRep", position); }

bool option(const ZORQOption* value, bool fallback = false) { return ZORQOptionUtils::GetBoolValue(value, fallback); }
bool noHealingAtAll() { return option(Ps_OptionDoc::AbsolutelyNoHealing); }
// AbsolutelyNoHealing overrules DoHealing: with both true this is false.
bool healing() { return option(Ps_OptionDoc::DoHealing, true) && !noHealingAtAll(); }
bool sewing() { return option(Ps_OptionDoc::SewBody, true); }

ZORQMILBodyTypeEnm typeOf(Ps_BodyTag* body) {
  // Preset to point, so a body whose type is not written gets neither sheet nor curve repairs and
  // is passed through.
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(Ps_TagOf(body), &type);
  return type;
}

ZORQMILBodyTypeEnm guardedTypeOf(int body) {
  // Preset to solid, which isCurveBody refuses, so a part whose type cannot be read is left alone.
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
  PS_CALL(ZORQMILBodyGetType, body, &type);
  return type;
}

bool isCurveBody(ZORQMILBodyTypeEnm type) { return type == ZORQMIL_BODY_WIRE || type == ZORQMIL_BODY_GENERAL; }

int loopCount(Ps_BodyTag* body) {
  Ps_KernelArray<int> loops;
  ZORQMILBodyGetLoops(Ps_TagOf(body), loops.count(), loops.data());
  return loops.empty() ? 0 : loops.size();
}

bool hasFaces(int body) {
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  return !faces.empty();
}

// The check that confirms a sliver: topology against geometry on basic geometry.
ZORQMILBodyCheckOpt sliverConfirmation() {
  ZORQMILBodyCheckOpt options;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = 1;
  return options;
}

// The check that tells a sheet of one loop whose loop bounds nothing.
ZORQMILBodyCheckOpt singleLoopConfirmation() {
  ZORQMILBodyCheckOpt options = sliverConfirmation();
  options.localStructure = 1;
  options.loops = 1;
  options.faceSelfIntersection = 0;
  options.shellsAndRegions = 1;
  options.faceClash = 1;
  return options;
}

// There are two ways to be removable: the utility calls the sheet a sliver, or it reports bad
// topology and the sheet's only loop proves bad. The code is written by isSliverSheet, so that
// call must come before the code is read.
bool IsRemovableSliverSheet(Ps_BodyTag* body, int loops, bool confirm) {
  Utility utility(Ps_TagOf(body));
  ZORQMILResult code = ZORQMIL_OK;
  // With confirm set, a sliver is removed only if the kernel check also finds a fault; without it
  // the utility's word is enough.
  if (utility.isSliverSheet(code)) return !confirm || !Ps_BodyFaults(Ps_TagOf(body), sliverConfirmation()).empty();
  // A sheet with two or more loops is kept, however bad its topology, because one bad loop does
  // not show that the others bound nothing.
  if (code != ZORQMIL_ERR_BAD_TOPOLOGY || loops != 1) return false;
  const Ps_BodyFaults faults(Ps_TagOf(body), singleLoopConfirmation());
  return !faults.empty() && faults.first().code == ZORQMIL_FAULT_BAD_LOOPS;
}

// The curve fix chosen by the first fault of a wire or general body, its products appended to result; false
// when no fix belongs to that fault.
bool fixCurveFault(Ps_BodyTag* body, const ZORQMILCheckError& fault, Bodies& result) {
  Utility utility(Ps_TagOf(body));
  ZORQMILVector point = fault.point;
  // True means that a fix was tried, not that it appended anything, so a caller that needs
  // products must look at the list.
  switch (fault.code) {
    case ZORQMIL_FAULT_WIRE_EDGES_CROSS: utility.fixBadEdgeEdge(result); return true;
    case ZORQMIL_FAULT_VERTEX_OFF_EDGE: utility.fixCurveBadEdgeVertex(result); return true;
    case ZORQMIL_FAULT_GEOMETRY_SELF_X: utility.fixCurveSelfIntersection(point, result); return true;
    case ZORQMIL_FAULT_G1_DISCONTINUITY:
      utility.fixCurveDiscontinuity(fault.entity, result, DiscontinuityTolerance);
      return true;
    default: return false;
  }
}

// --- JMerinV5

bool solidsAsFaceSheets() {
  const ZORQOption* topology = ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy);
  const ZORQOption* trim =
      ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim);
  bool byTopology = true, byTrim = false;
  // Both options must exist. The answer is then true for just one combination, topology false and
  // trim true; the presets above stand for the opposite.
  if (!topology || !trim) return false;
  topology->GetValue(byTopology);
  trim->GetValue(byTrim);
  return !byTopology && byTrim;
}

// One sheet per face of the body, in face order; false, with the sheets made so far deleted, when a face
// gives none, so that the caller keeps the body whole.
bool faceSheets(int body, ZORQDynamicArray<int>& sheets) {
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  // Sheets are gathered apart from the caller's list, which so receives all of them or none. If
  // the fourth of six faces fails, the three sheets already made are deleted and the list is as
  // before. A body without faces would give true and no sheets, so the caller tests for faces
  // first.
  ZORQDynamicArray<int> made;
  for (int face : faces) {
    ZORQMILTag sheet = ZORQMIL_NO_TAG;
    if (ZORQMILFaceMakeSheetBody(1, &face, &sheet) != ZORQMIL_OK || sheet == ZORQMIL_NO_TAG) {
      if (!made.isEmpty()) ZORQMILDeleteEntity(made.count(), made.data());
      return false;
    }
    made.add(sheet);
  }
  sheets.append(made);
  return true;
}

// --- VDA-FS

void fixSheet(Ps_BodyTag* body, int position, Bodies& result) {
  if (IsRemovableSliverSheet(body, loopCount(body), true)) {
    Ps_EntityTag::deleteEntity(Ps_TagOf(body));
    return;
  }
  Utility utility(Ps_TagOf(body));
  // When this succeeds, the result list already holds what replaces the body, so the body is not
  // added again and no event is fired.
  if (utility.fixSliverFacesFromBody(result)) return;
  if (utility.fixCoincidentVertErrors()) {
    Ps_EntityTag::deleteEntity(Ps_TagOf(body));
    // The repair gives a different body. The old one is deleted and the variable moved on, so that
    // the line below stores the new one.
    body = Ps_AsTag<Ps_BodyTag>(utility.getBody());
  }
  result.add(body);
  fireRepairEvent(position);
}

// The wire pieces of a body cut at its tangent breaks carry the body's attributes. A step that fails is rolled
// back, and the pieces it had listed are dead: the list goes back to where it was and keeps the body.
void fixDiscontinuity(Ps_BodyTag* body, int edge, Bodies& result) {
  const int before = result.count();
  bool fixed = false;
  const bool completed = Ps_Rollback::protect(
      [&] { fixed = Utility(Ps_TagOf(body)).fixCurveDiscontinuity(edge, result, DiscontinuityTolerance); });
  // With four bodies in the list and two pieces added before the failure, the count is six: two
  // are removed and the original body becomes the fifth.
  if (!completed) result.removeLast(result.count() - before);
  if (!completed || (result.count() == before && !fixed)) {
    result.add(body);
    return;
  }
  // Only entries from this call are touched. The body itself may be among them and already has its
  // attributes.
  for (int i = before; i < result.count(); ++i)
    if (result[i] != body) Ps_AttribTransfer::transferAttribs(Ps_TagOf(body), Ps_TagOf(result[i]));
}

void fixVdaCurves(Ps_BodyTag* body, int position, Bodies& result) {
  const Ps_BodyFaults faults(Ps_TagOf(body));
  if (!faults.empty()) {
    const ZORQMILCheckError& fault = faults.first();
    Utility utility(Ps_TagOf(body));
    ZORQMILVector point = fault.point;
    // Unlike fixCurveFault, a vertex off its edge is not repaired here, and a tangent break goes
    // through the rolled-back variant. Any other fault keeps the body as it is.
    switch (fault.code) {
      case ZORQMIL_FAULT_WIRE_EDGES_CROSS: utility.fixBadEdgeEdge(result); return;
      case ZORQMIL_FAULT_GEOMETRY_SELF_X: utility.fixCurveSelfIntersection(point, result); return;
      case ZORQMIL_FAULT_G1_DISCONTINUITY: fixDiscontinuity(body, fault.entity, result); return;
      default: break;
    }
  }
  result.add(body);
  fireRepairEvent(position);
}

// --- IGES and JTovu

struct IgesLists {
  // sew takes sheets, solids and whatever is neither curve nor point; only this list reaches the
  // stitcher. The lists are stored in the order declared, so a document of wire, sheet, point
  // comes out as sheet, wire, point.
  Bodies sew, curves, points;
};

void sortSheet(Ps_BodyTag* body, int position, bool testSlivers, IgesLists& lists) {
  const bool slivers = testSlivers && option(Ps_OptionDoc::RemoveSliverSheets) && !noHealingAtAll();
  if (slivers) {
    const int loops = loopCount(body);
    // When sewing is on, every sheet is a suspect and the kernel check is skipped. When it is off,
    // only a sheet with at least one fault is.
    const bool suspect = sewing() || Ps_BodyFaults(Ps_TagOf(body)).count() >= 1;
    if (suspect && IsRemovableSliverSheet(body, loops, false)) {
      Ps_EntityTag::deleteEntity(Ps_TagOf(body));
      return;
    }
  }
  lists.sew.add(body);
  fireRepairEvent(position);
}

void sortCurveBody(Ps_BodyTag* body, int position, IgesLists& lists) {
  // Without healing the body is kept unchecked, even if the kernel would find faults in it.
  if (healing()) {
    const Ps_BodyFaults faults(Ps_TagOf(body));
    if (!faults.empty()) {
      const ZORQMILCheckError& fault = faults.first();
      // The fix has put its products in the curves list, so the original must not be added beside
      // them.
      if (fixCurveFault(body, fault, lists.curves)) return;
      // Geometry outside the size box cannot be saved.
      if (fault.code == ZORQMIL_FAULT_INVALID_GEOMETRY && Utility(Ps_TagOf(body)).isTopolOutsideBox()) return;
    }
  }
  lists.curves.add(body);
  fireRepairEvent(position);
}

IgesLists sortIgesBodies(Ps_DocumentTag* document, bool testSlivers) {
  IgesLists lists;
  const Bodies solids = document->GetSolids();
  for (int k = 0; k < solids.count(); ++k) {
    Ps_BodyTag* body = solids[k];
    const ZORQMILBodyTypeEnm type = typeOf(body);
    if (type == ZORQMIL_BODY_SHEET) {
      sortSheet(body, k, testSlivers, lists);
    } else if (isCurveBody(type)) {
      sortCurveBody(body, k, lists);
    } else {
      (type == ZORQMIL_BODY_POINT ? lists.points : lists.sew).add(body);
      fireRepairEvent(k);
    }
  }
  return lists;
}

// Sews the sheets and bodies, then merges what the sewing left redundant when it reported problems.
void sewAndStoreIges(Ps_DocumentTag* document, IgesLists& lists) {
  // Starts as a failure so that with sewing switched off the merging below never runs.
  ZORIResult sewn = ZORIResult::Failure;
  bool problems = false;
  if (sewing()) {
    // Lives only to the end of this block, so the option has its old value again before the bodies
    // are stored.
    const Ps_SliverRemovalOff sliversKept;
    Ps_Stitcher stitcher;
    sewn = stitcher.stitchBodies(lists.sew, true);
    problems = stitcher.isProblemGroup() || stitcher.isTplErrAfterSewing();
  }
  const bool tidy = sewn == ZORIResult::Success && problems && !noHealingAtAll();
  document->EmptyBodyVector();
  for (Ps_BodyTag* body : lists.sew) {
    // Each body is protected on its own: a merge that fails is undone for that body alone, and the
    // body is stored all the same.
    if (tidy) Ps_Rollback::protect([&] { ZORQMILDeleteRedundantTplgy(Ps_TagOf(body)); });
    document->appendSolid(body);
  }
  for (Ps_BodyTag* body : lists.curves) document->appendSolid(body);
  for (Ps_BodyTag* body : lists.points) document->appendSolid(body);
}

ZORIResult runIgesBrep(Ps_DocumentTag* document, bool testSlivers, bool withAssemblies);

// --- curve fixes of bodies placed in assemblies

bool FixPartCurveErrors(int body);
// Declared ahead because FixAssemblyPart and this function call each other to walk nested
// assemblies.
bool ForEachAssemblyBody(int assembly);

bool ReplacePartInInstances(int part, const Bodies& replacements) {
  return Ps_ReplacePartInInstances(part, replacements);
}

bool FixPartCurveErrors(int body) {
  if (!isCurveBody(guardedTypeOf(body))) return false;
  Bodies fixed;
  {
    const Ps_BodyFaults faults(body);
    if (!faults.empty()) fixCurveFault(Ps_AsTag<Ps_BodyTag>(body), faults.first(), fixed);
  }
  // Judged by the list, not by fixCurveFault's answer: with no products there is nothing to point
  // the instances at, and the part stays in place.
  if (fixed.isEmpty()) return false;
  ReplacePartInInstances(body, fixed);
  return true;
}

// Bodies end the recursion and assemblies continue it, so curve bodies are reached at any depth of
// nesting. Parts of other classes are passed over.
bool FixAssemblyPart(int part) {
  switch (Ps_ClassOf(part)) {
    case ZORQMIL_CLASS_BODY: return FixPartCurveErrors(part);
    case ZORQMIL_CLASS_ASSEMBLY: return ForEachAssemblyBody(part);
    default: return false;
  }
}

// True says that the parts were visited, not that one was repaired. The list is read before the
// first repair, so re-pointing instances does not disturb the walk.
bool ForEachAssemblyBody(int assembly) {
  Ps_KernelArray<int> parts;
  if (ZORQMILAssemblyGetParts(assembly, parts.count(), parts.data()) != ZORQMIL_OK || parts.empty()) return false;
  for (int part : parts) FixAssemblyPart(part);
  return true;
}

void fixAssemblyCurves(Ps_DocumentTag* document) {
  // Only AbsolutelyNoHealing stops these fixes; DoHealing set to false does not, whereas it does
  // stop those of the free curve bodies.
  if (noHealingAtAll()) return;
  for (Ps_AssemblyTag* assembly : document->GetAssemblies()) {
    Ps_KernelArray<int> parts;
    ZORQMILAssemblyGetParts(Ps_TagOf(assembly), parts.count(), parts.data());
    for (int part : parts) FixAssemblyPart(part);
  }
}

// The bodies are sorted before sewing because curves and points must stay out of the stitcher.
// Empty assemblies are removed last, once the fixes of placed parts are over. A null document
// counts as success with nothing to do.
ZORIResult runIgesBrep(Ps_DocumentTag* document, bool testSlivers, bool withAssemblies) {
  if (!document) return ZORIResult::Success;
  IgesLists lists = sortIgesBodies(document, testSlivers);
  if (withAssemblies) fixAssemblyCurves(document);
  sewAndStoreIges(document, lists);
  if (withAssemblies) document->removeEmptyAssemblies();
  return ZORIResult::Success;
}

}  // namespace

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesV4(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  Bodies result;
  const Bodies solids = document->GetSolids();
  for (int k = 0; k < solids.count(); ++k) {
    Ps_BodyTag* body = solids[k];
    if (typeOf(body) == ZORQMIL_BODY_WIRE) {
      const Ps_BodyFaults faults(Ps_TagOf(body));
      // Points into faults, so it may be used only inside this block.
      const ZORQMILCheckError* selfCrossing = nullptr;
      // Searches the whole fault list, where the other recipes act on the first fault alone: a
      // self-crossing listed third is still found.
      for (const ZORQMILCheckError& fault : faults)
        if (fault.code == ZORQMIL_FAULT_GEOMETRY_SELF_X) {
          selfCrossing = &fault;
          break;
        }
      if (selfCrossing) {
        ZORQMILVector point = selfCrossing->point;
        result.append(Utility(Ps_TagOf(body)).fixWireCurveSelfIntersection(point));
        continue;
      }
    }
    // A body that no longer exists is dropped.
    int entityClass = ZORQMIL_CLASS_NONE;
    // The class itself is not used; the query serves as a test that the tag is still alive.
    if (ZORQMILEntityGetClass(Ps_TagOf(body), &entityClass) == ZORQMIL_OK) result.add(body);
    fireRepairEvent(k);
  }
  Ps_SetDocumentSolids(document, result);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesV5(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  const Bodies solids = document->GetSolids();
  for (int k = 0; k < solids.count(); ++k) {
    // Done for every body before any splitting, so that a rubber face does not become a sheet of
    // its own.
    ZORQMILBodyDeleteRubberFaces(Ps_TagOf(solids[k]));
    fireRepairEvent(k);
  }
  if (!solidsAsFaceSheets()) return ZORIResult::Success;
  // Bodies without faces (wires, points) are kept as they are, after the sheets.
  ZORQDynamicArray<int> sheets, kept;
  for (Ps_BodyTag* solid : solids) {
    const int body = Ps_TagOf(solid);
    guardedTypeOf(body);
    // The order matters: faceSheets would report success for a body without faces, and that body
    // would then be lost. A body that cannot be split completely is kept whole.
    if (!hasFaces(body) || !faceSheets(body, sheets))
      kept.add(body);
    else
      solid->release();
  }
  // The reset comes first and the kept bodies are added behind it. A solid of six faces and a wire
  // thus give six sheets followed by the wire, seven entities in all.
  document->ResetBodyArray(sheets);
  for (int body : kept) document->AddEntity(body);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesVda(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  Bodies result;
  const Bodies solids = document->GetSolids();
  for (int k = 0; k < solids.count(); ++k) {
    Ps_BodyTag* body = solids[k];
    const ZORQMILBodyTypeEnm type = typeOf(body);
    // Sheets and curve bodies go to their own repairs, which decide whether the body, its
    // replacements or nothing enters the result. Solids and points pass unchanged.
    if (type == ZORQMIL_BODY_SHEET) {
      fixSheet(body, k, result);
    } else if (isCurveBody(type)) {
      fixVdaCurves(body, k, result);
    } else {
      result.add(body);
      fireRepairEvent(k);
    }
  }
  // The document's list is rewritten only after the loop, when the fate of every body is settled.
  Ps_SetDocumentSolids(document, result);
  return ZORIResult::Success;
}

// Treats the document's own bodies only; parts placed in assemblies are not visited.
ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesIgesBrep(Ps_DocumentTag* document) {
  return runIgesBrep(document, true, false);
}

// Adds the curve fixes of placed parts and the removal of empty assemblies to the work on the
// document's own bodies.
ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesIges(Ps_DocumentTag* document) {
  return runIgesBrep(document, true, true);
}

// Sheets go to sewing without the sliver test, even when RemoveSliverSheets is on.
ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesTovuBrep(Ps_DocumentTag* document) {
  return runIgesBrep(document, false, false);
}

// The counterpart for assemblies alone: the solids list is neither sorted, sewn nor rewritten.
ZORIResult ZORQGenericPostprocessUtils::postProcessEntitiesIgesAssembly(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::Success;
  fixAssemblyCurves(document);
  document->removeEmptyAssemblies();
  return ZORIResult::Success;
}
