/*
 * Brings a conversion's bodies and assemblies to their final state, and offers the face selection,
 * cache filling and stitching that work on the same kernel tags. DoPostProcess drives the closing
 * steps in a fixed order: optional body check, move out of the document partition, optional
 * layers, box test. The cache functions fill two maps, keyed by tag and shared by the whole
 * process, from which the body getters then answer.
 */
#include "document/ps_documenttag.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "partition/zorqgenericpartitionmgr.h"
#include "processing/ps_boxvalidity.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "sheet/ps_stitcher.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "topology/ps_lumptag.h"
#include "zorqconverter.h"
#include "zorqerror.h"
#include "zorqtranslationevents.h"

namespace {

// A body is valid when the kernel's check runs and finds nothing; a check that cannot run proves nothing.
bool isValidBody(int body) {
  if (body == 0) return false;
  const ZORQMILBodyCheckOpt checkOptions;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  return ZORQMILCheckBody(body, &checkOptions, faults.count(), faults.data()) == ZORQMIL_OK && faults.size() == 0;
}

struct SurfaceKind {
  int kernelClass;
  Ps_DocumentTag::SurfaceCode code;
};

// WholeBody has no row because selectedFaces handles it before looking at any face. A new
// SurfaceCode needs a row here, or its faces are never picked.
constexpr SurfaceKind surfaceKinds[] = {
    {ZORQMIL_CLASS_PLANE, Ps_DocumentTag::Plane},         {ZORQMIL_CLASS_CYLINDER, Ps_DocumentTag::Cylinder},
    {ZORQMIL_CLASS_CONE, Ps_DocumentTag::Cone},           {ZORQMIL_CLASS_SPHERE, Ps_DocumentTag::Sphere},
    {ZORQMIL_CLASS_TORUS, Ps_DocumentTag::Torus},         {ZORQMIL_CLASS_SPUN_SURFACE, Ps_DocumentTag::Spun},
    {ZORQMIL_CLASS_SWEPT_SURFACE, Ps_DocumentTag::Swept}, {ZORQMIL_CLASS_OFFSET_SURFACE, Ps_DocumentTag::Offset},
    {ZORQMIL_CLASS_BLEND_SURFACE, Ps_DocumentTag::Blend}, {ZORQMIL_CLASS_BSURFACE, Ps_DocumentTag::BSurface},
};

bool isChosen(int face, const ZORQHashList<int>& codes) {
  int surface = 0, surfaceClass = ZORQMIL_CLASS_NONE;
  bool sense = true;
  ZORQMILFaceGetOrientedSurface(face, &surface, &sense);
  ZORQMILEntityGetClass(surface, &surfaceClass);
  for (const SurfaceKind& kind : surfaceKinds)
    if (kind.kernelClass == surfaceClass) return codes.contains(kind.code);
  // A surface class without a row is never chosen, whatever codes were asked for.
  return false;
}

}  // namespace

// A block with one drilled hole has six planar faces and one cylindrical: the code Cylinder yields
// one sheet body, Plane yields six, one for each face. WholeBody wins over the other codes in the
// list and appends the original body, not a copy.
bool Ps_DocumentTag::selectedFaces(int body, ZORQDynamicArray<int>& out, ZORQHashList<int> codes) {
  if (codes.contains(WholeBody)) {
    out.add(body);
    return true;
  }
  // Choosing and making are two passes: the inner scope closes the kernel's face array before the
  // first sheet body is made.
  ZORQDynamicArray<int> chosen;
  {
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(body, faces.count(), faces.data());
    for (int face : faces)
      if (isChosen(face, codes)) chosen.add(face);
  }
  for (int face : chosen) {
    int sheet = 0;
    if (ZORQMILFaceMakeSheetBody(1, &face, &sheet) == ZORQMIL_OK) out.add(sheet);
  }
  return !out.isEmpty();
}

ZORIResult Ps_DocumentTag::DoPostProcess() {
  if (!writer_) return ZORIResult::Success;
  ZORIResult result = ZORIResult::Success;
  // The check only reports; its outcome does not enter the result.
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::CheckBody)) Validate();
  // A part of an assembly conversion stays where it is: the outermost document moves the results once.
  const ZORQConverter* context = GetTranslationContext();
  if (context && !context->GetAssemblyContext() && !TransferEntitiesToOldPartition()) {
    ZORQError::Printf("Some bodies or assemblies could not be kept and are missing from the result.");
    // A loss lowers the result but does not stop the layers and the box test below.
    result &= ZORIResult::PartialSuccess;
  }
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer)) CreateLayers(nullptr);
  result &= IsBoxValid(solids_, assemblies_, metresPerUnit());
  return result;
}

// 1.0 when the document has no unit.
double Ps_DocumentTag::metresPerUnit() const {
  ZORQUnit unit = ZORQUnitUnset;
  Gk_Unit gkUnit;
  if (GetUnit(unit) != ZORIResult::Success || unit == ZORQUnitUnset) return 1.0;
  if (GetGkUnitFromZORQUnit(unit, gkUnit) != ZORIResult::Success) return 1.0;
  // The factor multiplies a document length into metres, so millimetres give 0.001.
  return gkUnit.mapTo(Gk_Unit::meter);
}

bool Ps_DocumentTag::TransferEntitiesToOldPartition() {
  ZORQGenericPartitionMgr& manager = ZORQGenericPartitionMgr::GetInstance();
  // The copy must come before the reset, which ends the document partition. The outcome is kept in
  // a variable so that the reset runs even when something was lost.
  const bool allKept = ZORQGenericPartitionMgr::CopyEntitiesToPartition(manager, this);
  manager.ResetPartition(true);
  return allKept;
}

namespace {

void fillShellEntry(int shell) {
  Ps_ShellTag* tag = Ps_AsTag<Ps_ShellTag>(shell);
  if (shell == 0 || Ps_DocumentTag::shellCacheMap.find(tag)) return;
  auto* entry = new ZORQPSShellCache();
  entry->fill(tag);
  Ps_DocumentTag::shellCacheMap.insert(tag, entry);
}

// The body's entry and the entries of its lumps' shells; with wire frames, those of its wire-frame shells
// too, which hold the only record of its wire edges.
void fillBodyEntries(Ps_BodyTag* body, bool wireFrames) {
  // An entry already present is kept, so a body placed several times is filled once. A body
  // changed after that keeps its old lists until the caches are emptied.
  if (!body || Ps_DocumentTag::bodyCacheMap.find(body)) return;
  auto* entry = new ZORQPSBodyCache();
  entry->fill(body);
  Ps_DocumentTag::bodyCacheMap.insert(body, entry);
  // From here on the body's own getters answer from its entry.
  for (int i = 0; i < body->getNumberOfLumps(); ++i)
    for (Ps_ShellTag* shell : body->getLumpAt(i)->getShells()) fillShellEntry(Ps_TagOf(shell));
  if (!wireFrames) return;
  for (int i = 0; i < body->getNumberOfWireFrameShells(); ++i) fillShellEntry(Ps_TagOf(body->getWireFrameShellAt(i)));
}

}  // namespace

void Ps_DocumentTag::FillCache() {
  for (Ps_BodyTag* solid : solids_) fillBodyEntries(solid, true);
  for (Ps_AssemblyTag* assembly : assemblies_)
    for (Ps_BodyTag* body : assembly->getSolidsEnum(assembly)) fillBodyEntries(body, true);
}

void Ps_DocumentTag::FillCache(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  for (Ps_BodyTag* body : bodies) fillBodyEntries(body, false);
}

// Five solids of which one is faulty fire the event with 5 and 4. Bodies placed in assemblies are
// not counted, and the return is Success however many solids fail.
ZORIResult Ps_DocumentTag::Validate(bool) {
  int valid = 0;
  for (Ps_BodyTag* solid : solids_)
    if (isValidBody(Ps_TagOf(solid))) ++valid;
  ZORQConversionSummaryEvent::Fire(solids_.count(), valid, "JGeneric");
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::stitchBodies() {
  Ps_Stitcher stitcher;
  return stitcher.stitchBodies(solids_, true);
}
