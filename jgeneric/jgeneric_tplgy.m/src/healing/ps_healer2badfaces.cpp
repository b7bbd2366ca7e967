// The default healer's ways of taking a body apart into sheets when faces cannot be repaired in place:
// faces that clash with others, and faces without any loop.
#include "healing/ps_healer2.h"
#include "healing/ps_healercheck.h"
#include "healing/ps_healerinstances.h"
#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_kernelarray.h"
#include "sheet/ps_stitcher.h"
#include "topology/ps_entitytag.h"
#include "zorqhashlist.h"
#include "zorqoption.h"
#include "zorqtranslationevents.h"

namespace {

constexpr const char* ClashingFacesUnstitched =
    "One or more Faces causing face-face-inconsistency in body are found. Unstitching them into separate sheet "
    "bodies and making separate sheet body for rest all faces.";

bool optionOn(const ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

ZORQMILBodyCheckOpt clashCheckOptions() {
  return Ps_HealerCheckOptions({&ZORQMILBodyCheckOpt::topologyGeometry, &ZORQMILBodyCheckOpt::sizeBox,
                                &ZORQMILBodyCheckOpt::localStructure, &ZORQMILBodyCheckOpt::loops,
                                &ZORQMILBodyCheckOpt::faceSelfIntersection, &ZORQMILBodyCheckOpt::faceClash});
}

// A sheet of the faces, 0 when none could be made.
int sheetOfFaces(int count, const int* faces) {
  ZORQMILTag sheet = ZORQMIL_NO_TAG;
  if (ZORQMILFaceMakeSheetBody(count, faces, &sheet) != ZORQMIL_OK) return ZORQMIL_NO_TAG;
  return sheet;
}

void deleteAll(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  for (Ps_BodyTag* made : bodies) {
    const ZORQMILTag tag = Ps_TagOf(made);
    ZORQMILDeleteEntity(1, &tag);
  }
  bodies = ZORQDynamicArray<Ps_BodyTag*>();
}

// The sheets of the faces that are not in the clash set: one sheet when it is clean; the pieces of its own
// split when it clashes again; the sheet itself when it has faults of other kinds; else one sheet per face,
// or nothing at all when even that fails.
void appendRestSheets(const ZORQDynamicArray<int>& rest, bool replaceInstances, ZORQDynamicArray<Ps_BodyTag*>& result) {
  const int restSheet = sheetOfFaces(rest.count(), rest.data());
  if (restSheet != ZORQMIL_NO_TAG) {
    const Ps_HealerCheck check(restSheet, clashCheckOptions());
    const bool clean = check.result() == ZORQMIL_OK && check.clean();
    ZORQDynamicArray<Ps_BodyTag*> pieces;
    if (!clean) pieces = Ps_Healer2::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(restSheet), replaceInstances);
    if (pieces.isEmpty()) {
      result.add(Ps_AsTag<Ps_BodyTag>(restSheet));
    } else {
      // The pieces stand for the rest sheet, which nobody else knows of.
      for (Ps_BodyTag* piece : pieces) result.add(piece);
      ZORQMILDeleteEntity(1, &restSheet);
    }
    return;
  }
  for (int face : rest) {
    const int single = sheetOfFaces(1, &face);
    if (single == ZORQMIL_NO_TAG) {
      deleteAll(result);
      return;
    }
    result.add(Ps_AsTag<Ps_BodyTag>(single));
  }
}

}  // namespace

ZORQDynamicArray<Ps_BodyTag*> Ps_Healer2::fixFaFaInconsistency(Ps_BodyTag* bodyTag, bool replaceInstances) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  if (optionOn(Ps_OptionDoc::AbsolutelyNoHealing)) return result;
  const int body = Ps_TagOf(bodyTag);
  Ps_KernelArray<int> faces;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  if (faces.size() < 2) return result;

  ZORQHashList<int> clashing;
  {
    Ps_HealerCheck check(body, clashCheckOptions());
    for (const ZORQMILCheckError& fault : check)
      if (fault.code == ZORQMIL_FAULT_INSIDE_OUT) ZORQMILReverseBodyOrientation(body);
    for (const ZORQMILCheckError& fault : check)
      if (fault.code == ZORQMIL_FAULT_FACES_CLASH) clashing.add(fault.entity);
  }
  if (clashing.count() == 0) return result;

  ZORQWarningEvent::Fire(ClashingFacesUnstitched);
  for (int face : clashing)
    if (const int sheet = sheetOfFaces(1, &face); sheet != ZORQMIL_NO_TAG) result.add(Ps_AsTag<Ps_BodyTag>(sheet));
  ZORQDynamicArray<int> rest;
  for (int face : faces)
    if (!clashing.contains(face)) rest.add(face);
  faces.free();
  if (!rest.isEmpty()) appendRestSheets(rest, replaceInstances, result);
  if (replaceInstances) Ps_PointInstancesAtBodies(body, result);
  return result;
}

ZORQMILResult Ps_Healer2::RemoveBadFacesFromBody() {
  if (badFaces.isEmpty()) return ZORQMIL_OK;
  ZORQDynamicArray<int> good;
  {
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    for (int face : faces)
      if (!badFaces.contains(face)) good.add(face);
  }
  if (good.isEmpty()) {
    removeBody = true;
    return ZORQMIL_OK;
  }
  ZORQMILTag sheet = ZORQMIL_NO_TAG;
  ZORQMILResult result = ZORQMILFaceMakeSheetBody(good.count(), good.data(), &sheet);
  if (result != ZORQMIL_OK) {
    for (int face : good) {
      ZORQMILTag single = ZORQMIL_NO_TAG;
      result = ZORQMILFaceMakeSheetBody(1, &face, &single);
      if (result == ZORQMIL_OK) cocoon.add(single);
    }
    return result;
  }
  if (!optionOn(Ps_OptionDoc::StitchSheetBodies) || bodyType != ZORQMIL_BODY_SOLID) {
    cocoon.add(sheet);
    return ZORQMIL_OK;
  }
  // Sewing a rebuilt solid must not take its sliver faces away.
  ZORQDynamicArray<Ps_BodyTag*> sewn;
  sewn.add(Ps_AsTag<Ps_BodyTag>(sheet));
  const bool removeSlivers = optionOn(Ps_OptionDoc::RemoveSliverSheets);
  Ps_OptionDoc::RemoveSliverSheets->SetValue(false);
  const ZORIResult sewing = Ps_Stitcher().stitchBodies(sewn, false);
  Ps_OptionDoc::RemoveSliverSheets->SetValue(removeSlivers);
  if (sewing == ZORIResult::Success && !sewn.isEmpty()) {
    for (Ps_BodyTag* made : sewn) cocoon.add(Ps_TagOf(made));
  } else {
    cocoon.add(sheet);
  }
  return ZORQMIL_OK;
}
