/*
 * Recognises sheets and faces that are too thin to keep and removes or replaces them. The main
 * measure is the ratio of amount to periphery from the kernel's mass properties; isSliverSheet
 * falls back on the parameter span when the kernel cannot evaluate them. Sliver faces leave a body
 * either by subtracting sheets made from them or by deleting them and sewing what remains. The
 * methods work on the body tag held by the object, which fixCoincidentVertErrors replaces with a
 * new sheet. Steps that may have to be undone run inside Ps_Rollback::protect.
 */
#include "postprocessing/ps_postprocessutil.h"

#include <cmath>

#include "jmil/boolean.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/jmil.h"
#include "jmil/measure.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sewalone.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"

using namespace Ps_PostProcessKernel;

namespace {

constexpr double MassAccuracy = 0.995;
// Above this periphery the ratio amount / periphery is formed at all.
constexpr double SmallestPeriphery = 1e-10;
// A sheet is a sliver up to this ratio, a face of a body below the second: they differ on purpose.
constexpr double SliverSheetRatio = 5.5e-6;
constexpr double SliverFaceRatio = 5e-6;
// A closed sheet thin enough by volume.
constexpr double ThinClosedRatio = 3e-5;
constexpr double ThinClosedVolume = 5.5e-11;
// Beyond this loop count the kernel's detailed measure takes too long.
constexpr int DetailedMeasureLoops = 575;
constexpr double ThinSpan = 1e-5;
constexpr double BoxLimit = 500.0;

ZORQMILTplgyMassPropsOpt massOptions() {
  ZORQMILTplgyMassPropsOpt options;
  // The measure function has room for one amount, one periphery and nine inertia values, so a
  // change to these options must not ask for more.
  options.amount = 2;
  options.periphery = 1;
  options.inertia = 2;
  options.perRegion = false;
  return options;
}

// The kernel's mass-property query of one entity, as a rollback-protected step; an exception in the step
// answers ZORQMIL_ERR_COMPUTATION_FAILED with `completed` false.
ZORQMILResult measure(int tag, bool detailed, double& amount, double& periphery, bool& completed) {
  const ZORQMILTplgyMassPropsOpt options = massOptions();
  double mass = 0.0, centre[3] = {}, inertia[9] = {};
  ZORQMILResult result = ZORQMIL_OK;
  completed = Ps_Rollback::protect([&] {
    result =
        ZORQMILGetMassProps(1, &tag, MassAccuracy, &options, &amount, &mass, centre, inertia, &periphery, detailed);
  });
  return result;
}

// Callers must first check that the periphery is above SmallestPeriphery, as nothing here prevents
// a division by zero. An amount of 1.05e-5 over a periphery of 2 gives 5.25e-6: a sliver as a
// sheet, but not by the stricter limit for faces.
bool isSliverRatio(double amount, double periphery) { return std::fabs(amount / periphery) <= SliverSheetRatio; }

bool isSliverFace(int face) {
  double amount = 0.0, periphery = 0.0;
  // A face that cannot be measured is not a sliver, so the callers keep it unless its span is
  // degenerate. The periphery test must come before the division.
  return Ps_PostProcessUtil::findEntityMassProp(face, amount, periphery) && periphery > SmallestPeriphery &&
         std::fabs(amount / periphery) < SliverFaceRatio;
}

int surfaceClass(int surface) {
  int cls = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(surface, &cls);
  return cls;
}

bool closedPeriodicIn(const ZORQMILBSplSrfDef& def, bool inU) {
  return inU ? def.uPeriodic && def.uClosed : def.vPeriodic && def.vClosed;
}

// The sliver test of a loopless face through a sheet made over its span.
bool isSliverSpanSheet(int surface, const ZORQMILSpan& span) {
  int sheet = 0;
  {
    // The session checks are off only while the sheet is made; the block ends before the
    // measuring, which runs under the previous settings.
    const ChecksOff off;
    if (ZORQMILSurfaceMakeSheetBody(surface, &span, &sheet) != ZORQMIL_OK) sheet = 0;
  }
  if (!sheet) return false;
  ZORQMILResult result = ZORQMIL_OK;
  const bool sliver = Ps_PostProcessUtil(sheet).isSliverSheet(result);
  ZORQMILDeleteEntity(1, &sheet);
  return sliver;
}

// The fallback of isSliverSheet for sheets that cannot be measured: a face whose span is thin in a
// direction in which the surface does not close on itself.
bool isThinSpanSheet(Ps_PostProcessUtil& util) {
  const std::vector<int> faces = listOf(ZORQMILBodyGetFaces, util.getBody());
  if (faces.size() != 1) return false;
  ZORQMILSpan span;
  int surface = 0;
  ZORQMILFaceGetSpan(faces[0], &span);
  ZORQMILFaceGetSurface(faces[0], &surface);
  if (listOf(ZORQMILFaceGetLoops, faces[0]).empty() && isSliverSpanSheet(surface, span)) return true;
  // The widths are differences of surface parameters: a span from 0.2 to 0.200005 is 5e-6 wide and
  // counts as thin.
  const bool thinU = std::fabs(span.umin - span.umax) <= ThinSpan;
  const bool thinV = std::fabs(span.vmin - span.vmax) <= ThinSpan;
  switch (surfaceClass(surface)) {
    case ZORQMIL_CLASS_BSURFACE: {
      ZORQMILBSplSrfDef def;
      if (ZORQMILGetBSplineSurface(surface, &def) != ZORQMIL_OK) return false;
      // Worked out before the definition is freed, since it reads the definition's flags. A
      // direction that is both periodic and closed is not judged by its width.
      const bool thin = (thinU && !closedPeriodicIn(def, true)) || (thinV && !closedPeriodicIn(def, false));
      ZORQMILBSplSrfMemoryFree(def);
      return thin;
    }
    case ZORQMIL_CLASS_SWEPT_SURFACE:
    case ZORQMIL_CLASS_PLANE: return thinU || thinV;
    default: return false;
  }
}

}  // namespace

bool Ps_PostProcessUtil::findEntityMassProp(int& tag, double& amount, double& periphery) {
  // On failure both values stay at -1; the measuring goes through locals so that half-finished
  // figures do not reach the caller.
  amount = periphery = -1.0;
  double a = 0.0, p = 0.0;
  bool completed = false;
  if (measure(tag, true, a, p, completed) != ZORQMIL_OK || !completed) return false;
  amount = a;
  periphery = p;
  return true;
}

// The early answers (not a sheet, two or more faces, no edges) leave result untouched, so a caller
// that reads it must set it beforehand.
bool Ps_PostProcessUtil::isSliverSheet(ZORQMILResult& result) {
  if (bodyType(body) != ZORQMIL_BODY_SHEET) return false;
  const std::vector<int> faces = listOf(ZORQMILBodyGetFaces, body);
  if (faces.size() >= 2) return false;
  if (Ps_AsTag<Ps_BodyTag>(body)->getEdges().isEmpty()) return true;  // at most one face and no boundary
  const bool detailed = static_cast<int>(listOf(ZORQMILBodyGetLoops, body).size()) <= DetailedMeasureLoops;
  double amount = 0.0, periphery = 0.0;
  bool completed = false;
  const ZORQMILResult measured = measure(body, detailed, amount, periphery, completed);
  // A step that ended in an exception is reported as ZORQMIL_OK, so result alone does not show
  // that the measuring broke off.
  result = completed ? measured : ZORQMIL_OK;
  if (!completed || measured == ZORQMIL_ERR_NOT_EVALUABLE || measured == ZORQMIL_ERR_COMPUTATION_FAILED)
    return isThinSpanSheet(*this);
  if (measured != ZORQMIL_OK) {
    // For the remaining errors the single face is measured in place of the whole body, and the
    // same ratio decides.
    int face = faces.empty() ? 0 : faces[0];
    if (!findEntityMassProp(face, amount, periphery)) return false;
    if (periphery > SmallestPeriphery) return isSliverRatio(amount, periphery);
    return amount == 0.0 && periphery == 0.0;
  }
  // A usable periphery is decided by the ratio. Below that limit, both values at zero mean a
  // sliver, an amount without any periphery goes on to the volume test, and a tiny but nonzero
  // periphery answers false.
  if (periphery > SmallestPeriphery) return isSliverRatio(amount, periphery);
  if (amount == 0.0) return periphery == 0.0;
  if (periphery == 0.0) return IsSliverWhenCircuimferenceIsZero();
  return false;
}

bool Ps_PostProcessUtil::IsSliverWhenCircuimferenceIsZero() {
  // A body that already has a solid region is not a hollow sheet and is ruled out before anything
  // is copied.
  for (int lump : listOf(ZORQMILBodyGetLumps, body)) {
    bool solid = false;
    if (ZORQMILRegionIsSolid(lump, &solid) == ZORQMIL_OK && solid) return false;
  }
  int copy = 0;
  if (ZORQMILCopyEntity(body, &copy) != ZORQMIL_OK) copy = 0;
  // The regions are made solid on a copy, so that its measure covers the enclosed space while the
  // body itself stays as it was.
  for (int lump : listOf(ZORQMILBodyGetLumps, copy)) ZORQMILRegionMakeSolid(lump);
  double amount = 0.0, periphery = 0.0;
  const bool measured = findEntityMassProp(copy, amount, periphery);
  // Deleted before the results are judged, so that no exit below leaves the copy behind.
  if (copy) ZORQMILDeleteEntity(1, &copy);
  if (!measured) return false;
  if (periphery > SmallestPeriphery) {
    const double ratio = std::fabs(amount / periphery);
    // An amount of 4e-11 over a periphery of 2e-6 gives 2e-5: above the first limit, but within
    // both closed-sheet limits, so it is a sliver. An amount of 1e-10 over 5e-6 has the same ratio
    // and fails on volume.
    return ratio <= SliverSheetRatio || (ratio <= ThinClosedRatio && amount <= ThinClosedVolume);
  }
  return amount == 0.0 && periphery == 0.0;
}

bool Ps_PostProcessUtil::isTopolOutsideBox() {
  ZORQMILBox box;
  const ZORQMILResult bounded = ZORQMILBounds(body, &box);
  // The kernel refuses the box of a body beyond its own size box, which is this one.
  if (bounded == ZORQMIL_ERR_TOO_LARGE) return true;
  // Any other failure also answers false, so false does not prove that the body lies inside the
  // box.
  if (bounded != ZORQMIL_OK) return false;
  for (double value : {box.lowX, box.lowY, box.lowZ, box.highX, box.highY, box.highZ})
    if (value < -BoxLimit || value > BoxLimit) return true;
  return false;
}

bool Ps_PostProcessUtil::fixCoincidentVertErrors() {
  const std::vector<int> faces = listOf(ZORQMILBodyGetFaces, body);
  if (faces.size() != 1) return false;
  std::vector<ZORQMILCheckError> faults;
  Ps_Rollback::protect([&] { faults = checkFaults(body); });
  bool coincident = false;
  for (const ZORQMILCheckError& fault : faults) coincident |= fault.code == ZORQMIL_FAULT_EDGE_VERTICES_CLOSE;
  if (!coincident) return false;
  int surface = 0;
  ZORQMILFaceGetSurface(faces[0], &surface);
  // The new sheet is built on this same surface, so a faulty surface ends the attempt here.
  if (!geometryIsClean(surface)) return false;
  ZORQMILSpan span;
  ZORQMILFaceGetSpan(faces[0], &span);
  // The new tag is kept only once the step stands: a rolled-back sheet no longer exists.
  int sheet = 0;
  // A sheet that cannot be made or fails its check raises the serious-error flag, which makes
  // protect undo the step. The sheet is bounded by the face's parameter span, not by its old
  // loops.
  const bool made = Ps_Rollback::protect([&] {
    if (ZORQMILSurfaceMakeSheetBody(surface, &span, &sheet) != ZORQMIL_OK || !bodyIsClean(sheet))
      Ps_Rollback::getSeriousErrorStatus() = true;
  });
  if (!made || !sheet) return false;
  // After a true answer the object stands for another body, so callers must ask for the tag again.
  body = sheet;
  return true;
}

bool Ps_PostProcessUtil::fixSliverFacesFromBody(ZORQDynamicArray<Ps_BodyTag*>& result) {
  const std::vector<int> faces = listOf(ZORQMILBodyGetFaces, body);
  if (faces.size() < 2) return false;
  // Stays in force to the end of the method, covering the making of the sheets as well as the
  // subtraction.
  const ChecksOff off;
  std::vector<int> sheets;
  for (int face : faces) {
    if (!isSliverFace(face)) continue;
    int sheet = 0;
    if (ZORQMILFaceMakeSheetBody(1, &face, &sheet) == ZORQMIL_OK && sheet) sheets.push_back(sheet);
  }
  if (sheets.empty()) return false;
  Ps_KernelArray<ZORQMILTag> pieces;
  ZORQMILResult subtracted = ZORQMIL_ERR_NOTHING_DONE;
  if (!Ps_Rollback::protect([&] {
        subtracted = ZORQMILBodySubtractBodies(body, static_cast<int>(sheets.size()), sheets.data(), pieces.count(),
                                               pieces.data());
      }))
    return false;
  if (subtracted != ZORQMIL_OK) return false;
  // The pieces are appended to whatever result already holds; the object's own body tag is not
  // changed.
  for (int piece : pieces) result.add(asBody(piece));
  return true;
}

int Ps_PostProcessUtil::verifyAndDeleteGivenSliverFacesFromBody(int count, int* faces) {
  const ChecksOff off;
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  PS_CALL(ZORQMILBodyGetType, body, &type);
  Ps_KernelArray<ZORQMILTag> lumps;
  PS_CALL(ZORQMILBodyGetLumps, body, lumps.count(), lumps.data());
  // A sheet body needs no region voided, so the flag starts true for it. As a consequence the
  // sewing at the end runs for a sheet even when no face was a sliver, while other bodies are sewn
  // only after a sliver was found.
  bool regionMade = type == ZORQMIL_BODY_SHEET;
  int deleted = 0;
  for (int i = 0; i < count; ++i) {
    // A degenerate span settles the matter without the costlier measuring.
    const bool sliver = Ps_AsTag<Ps_FaceTag>(faces[i])->getSpan().isDegenerate() || isSliverFace(faces[i]);
    if (!sliver) continue;
    if (!regionMade) {
      // The region inside the outer one; a body of one region has none to void.
      if (lumps.holds(1)) PS_CALL(ZORQMILRegionMakeVoid, lumps[1]);
      regionMade = true;
    }
    // Only deletions the kernel accepted are counted; a refused face stays and the loop goes on.
    if (ZORQMILFaceDeleteFromSheetBody(faces[i]) == ZORQMIL_OK) ++deleted;
  }
  if (regionMade) sewBody();
  return deleted;
}

bool Ps_PostProcessUtil::deleteSliverFacesFromBody() {
  std::vector<int> faces = listOf(ZORQMILBodyGetFaces, body);
  // A body with a single face is left alone, since deleting that face would leave nothing.
  if (faces.size() < 2) return false;
  return verifyAndDeleteGivenSliverFacesFromBody(static_cast<int>(faces.size()), faces.data()) > 0;
}

bool Ps_PostProcessUtil::sewBody() {
  // MaxSewTol is read on each call, so a changed option applies from the next sewing on.
  return Ps_SewBodyAlone(body, Ps_OptionSewLadder(), ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::MaxSewTol));
}
