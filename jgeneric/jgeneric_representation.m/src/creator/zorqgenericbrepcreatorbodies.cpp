/*
 * Builds kernel bodies piece by piece: a sub-creator registers the piece's topology, constructs
 * the body, and only then attaches geometry and attributes through the indexes it gave out. The
 * lump road keeps all sub-creators until every topology stands, while the face road finishes one
 * connected shell before it starts the next. When a piece is refused, both delete the bodies of
 * the earlier pieces and report false, which sends the caller to the fallback. Accepted bodies
 * move from the sub-creators into this creator's cocoon, from where they are handed out.
 */
#include <memory>
#include <vector>

#include "attributes/ps_attribtransfer.h"
#include "context/ps_translatortypes.h"
#include "creator/zorqgenericbrepcreator.h"
#include "gk_importmachine.h"
#include "jmil/entity.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorcconversionstageevent.h"
#include "zorqbrepexporter.h"
#include "zorqentityevents.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"
#include "zorqshellresolver.h"

namespace {

constexpr const char* BRep = "BRep";

// Fires the stage event a second time, now marked as finished, so each way out after the first
// firing has to pass here.
void finish(ZORQConversionStageEvent& stage) {
  stage.SetFinished();
  ZORCEventBus::Fire(stage);
}

// The first body a sub-creator's build put into its cocoon, null when none.
Ps_BodyTag* firstBody(const ZORQGenericBRepCreator& creator) {
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.getCocoon()->extractSolids();
  return bodies.isEmpty() ? nullptr : bodies[0];
}

std::unique_ptr<ZORQGenericBRepCreator> subCreator(ZORQBRepExporter* exporter, ZORQDefaultBRepImporter* importer,
                                                   Gk_ImportContext* context, ZORQGenericLayerImporter* layers) {
  // The seed is a new, empty cocoon and not an empty handle, because the constructor returns early
  // on an invalid seed and would leave the sub-creator without attribute exporter.
  return std::make_unique<ZORQGenericBRepCreator>(Ps_CocoonTagHandle(new Ps_CocoonTag), exporter, importer, context,
                                                  layers);
}

bool optionByName(const char* name, bool& value) {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(ZORQString(name));
  return option && option->GetValue(value) == ZORIResult::Success;
}

// Whether the trimmed-face fallback sews its sheets: not when the user asked for them loose.
bool fallbackStitches() {
  bool value = false;
  // The explode option wins: when it is found and set, the stitch option is not even read.
  if (optionByName(ZORQOptionName::JGeneric_Import_ExplodeIfFailed, value) && value) return false;
  // Remains false when the stitch option is not found.
  bool stitch = false;
  optionByName(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim_true_Stitch, stitch);
  return stitch;
}

}  // namespace

// Dropping a cocoon or a list leaves its bodies in the kernel, so the bodies of a given-up build
// have to be deleted one by one.
void ZORQGenericBRepCreator::deleteBodies(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  for (Ps_BodyTag* body : bodies) {
    const ZORQMILTag tag = Ps_TagOf(body);
    PS_CALL(ZORQMILDeleteEntity, 1, &tag);
  }
}

void ZORQGenericBRepCreator::announceBody(const ZORQIdentifier& body, Ps_BodyTag* made, bool fireEnd) {
  const Ps_TranslatorTypes types = Ps_TranslatorTypes::of(context_);
  Gk_ObsWraper observer = Gk_ImportMachine::fetchCallbackForEntity("TplgyBody", types.target, types.source, false);
  const bool transferLayers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer);
  // Attributes go over before the end event fires, so a handler of that event meets a body that
  // already has them. The observer and the layer transfer come after it.
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute))
    Ps_AttribTransfer::transferAttribs(body, Ps_AsTag<Ps_EntityTag>(Ps_TagOf(made)), attributes_, transferLayers);
  if (fireEnd)
    ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, body,
                                      ZORQIdentifier(made, ZORQBRepExporter::ZORQBRepTypeBody, nullptr, "Ps_BodyTag"));
  observer.setEntityCallback(body.GetEntity(), Ps_TagOf(made));
  transferLayer(body, Ps_TagOf(made));
}

Ps_CocoonTagHandle ZORQGenericBRepCreator::fallBack(const ZORQIdentifier&) {
  [[maybe_unused]] const bool stitch = fallbackStitches();
  // The trimmed-face creator runs here on the body, stitching as decided, once it exists; until then the
  // fallback hands on what the creator's cocoon holds, which after a refusal is nothing.
  Ps_CocoonTagHandle trimmed(new Ps_CocoonTag);
  for (Ps_BodyTag* body : cocoon->extractSolids()) trimmed->insertSolids(body);
  return trimmed;
}

Ps_CocoonTagHandle ZORQGenericBRepCreator::CreateSolidFromBody(const ZORQIdentifier& body) {
  if (BuildBodyFromLumps(body)) return cocoon;
  return fallBack(body);
}

bool ZORQGenericBRepCreator::BuildBodyFromLumps(const ZORQIdentifier& body) {
  if (!body.IsValid() || !exporter_) return false;
  Ps_OptionDoc::ImportPhase.setMax(-1);
  int lumpCount = 0;
  exporter_->GetNumberOfLumpsFromBody(body, lumpCount);
  // Without lumps, the body's faces are gathered and sorted into connected shells, each of which
  // becomes a piece.
  if (lumpCount == 0) {
    int faceCount = 0;
    exporter_->GetNumberOfFacesFromBody(body, faceCount);
    if (faceCount == 0) return false;
    ZORQDynamicArray<ZORQIdentifier> faces;
    for (int i = 0; i < faceCount; ++i) {
      ZORQIdentifier face;
      exporter_->GetFaceFromBodyAt(body, i, face);
      faces.add(face);
    }
    const bool built = BuildBodiesFromFaces(faces);
    for (Ps_BodyTag* made : cocoon->extractSolids()) announceBody(body, made, true);
    Ps_OptionDoc::ImportPhase.setOver();
    return built;
  }

  ZORQConversionStageEvent stage("Lump", lumpCount, 1.0, false);
  ZORCEventBus::Fire(stage);
  // The sub-creators outlive the first loop because the second needs their index maps and created
  // tags to place geometry and attributes.
  std::vector<std::unique_ptr<ZORQGenericBRepCreator>> lumps;
  ZORQDynamicArray<Ps_BodyTag*> results;
  for (int i = 0; i < lumpCount; ++i) {
    ZORQIdentifier lump;
    exporter_->GetLumpFromBodyAt(body, i, lump);
    lumps.push_back(subCreator(exporter_, importer_, context_, layers_));
    // The refused lump has added nothing to the results, which hold the bodies of the lumps before
    // it. If the third of four lumps is refused, the bodies of the first two are deleted and the
    // fourth is not tried.
    if (!lumps.back()->BuildLump(lump)) {
      lumps.clear();
      deleteBodies(results);
      Ps_OptionDoc::ImportPhase.setOver();
      finish(stage);
      return false;
    }
    if (Ps_BodyTag* made = firstBody(*lumps.back())) results.add(made);
  }
  // Geometry only once every lump's topology stands: a refused lump must not leave geometry behind.
  for (int i = 0; i < lumpCount; ++i) {
    // The result is not checked: a lump whose faces got no surface still counts as built and keeps
    // its body.
    lumps[i]->AttachGeometry();
    lumps[i]->TransferEntityAttributes();
    ZORQStartTranslateEntityEvent::Fire("Lump", BRep, i + 1);
    // Frees the lump's maps and lists early; its body stays in the kernel and in the results.
    lumps[i].reset();
  }
  finish(stage);

  // Three lumps become one body here, and the list shrinks to that one. When the merge gives null,
  // the three stay separate and each is announced and listed.
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MapLumpToRegion, true) && results.count() > 1)
    if (Ps_BodyTag* merged = Ps_BodyTag::mergeBodies(results)) results = ZORQDynamicArray<Ps_BodyTag*>(1, merged);
  for (Ps_BodyTag* made : results) {
    announceBody(body, made, true);
    cocoon->insertSolids(made);
  }
  Ps_OptionDoc::ImportPhase.setOver();
  return true;
}

// Volumes are not kept as a level of their own: the shells of all volumes go into one numbering
// and one kernel body. A shell that two volumes name is registered once, as the second attempt
// changes nothing.
bool ZORQGenericBRepCreator::BuildLump(const ZORQIdentifier& lump) {
  if (!exporter_) return false;
  int volumeCount = 0;
  exporter_->GetNumberOfVolumesFromLump(lump, volumeCount);
  for (int v = 0; v < volumeCount; ++v) {
    ZORQIdentifier volume;
    exporter_->GetVolumeFromLumpAt(lump, v, volume);
    int shellCount = 0;
    exporter_->GetNumberOfShellsFromVolume(volume, shellCount);
    for (int s = 0; s < shellCount; ++s) {
      ZORQIdentifier shell;
      exporter_->GetShellFromVolumeAt(volume, s, shell);
      RegisterShell(shell);
    }
  }
  return cnsrtctBody();
}

bool ZORQGenericBRepCreator::BuildBodiesFromFaces(const ZORQDynamicArray<ZORQIdentifier>& faces) {
  if (!exporter_) return false;
  const ZORQShellResolver resolver(exporter_, faces);
  const int shellCount = resolver.GetNumberOfShells();
  ZORQDynamicArray<Ps_BodyTag*> created;
  ZORQConversionStageEvent stage("Shell", shellCount, 1.0, false);
  ZORCEventBus::Fire(stage);
  for (int i = 0; i < shellCount; ++i) {
    const std::unique_ptr<ZORQGenericBRepCreator> sub = subCreator(exporter_, importer_, context_, layers_);
    // The resolver's shell has no identifier of its own: it is simply the first entity.
    const int shell = sub->appendEntity(ZORQMIL_CLASS_SHELL);
    for (const ZORQIdentifier& face : resolver.GetShell(i))
      if (sub->RegisterFace(face)) sub->AddRelation(shell, sub->GetFaceIndex(face));
    // The bodies deleted here already carry geometry and attributes, since each shell is completed
    // in its own pass.
    if (!sub->cnsrtctBody()) {
      deleteBodies(created);
      finish(stage);
      return false;
    }
    // Has to follow the construction, because the kernel tags it looks up by index are 0 before
    // that.
    sub->AttachGeometry();
    if (Ps_BodyTag* made = firstBody(*sub)) created.add(made);
    sub->TransferEntityAttributes();
    ZORQStartTranslateEntityEvent::Fire("Shell", BRep, i + 1);
  }
  finish(stage);
  const ZORQDynamicArray<Ps_BodyTag*> bodies =
      ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::ResolveContainment) ? created : resolveContainment(created);
  for (Ps_BodyTag* made : bodies) cocoon->insertSolids(made);
  // Also false when no piece was refused but no body came out.
  return !bodies.isEmpty();
}

Ps_CocoonTagHandle ZORQGenericBRepCreator::CreateBodyFromShells(const ZORQIdentifier& body) {
  if (!body.IsValid() || !exporter_) return Ps_CocoonTagHandle();
  Ps_OptionDoc::ImportPhase.setMax(-1);
  bool ok = true;
  int shellCount = 0;
  exporter_->GetNumberOfShellsFromBody(body, shellCount);
  if (shellCount != 0) {
    // The faces of all shells go into one list, so the pieces follow from how the faces connect
    // and not from the source's own division into shells.
    ZORQDynamicArray<ZORQIdentifier> faces;
    for (int s = 0; s < shellCount; ++s) {
      ZORQIdentifier shell;
      exporter_->GetShellFromBodyAt(body, s, shell);
      int faceCount = 0;
      exporter_->GetNumberOfFacesFromShell(shell, faceCount);
      for (int f = 0; f < faceCount; ++f) {
        ZORQIdentifier face;
        exporter_->GetFaceFromShellAt(shell, f, face);
        faces.add(face);
      }
    }
    BuildBodiesFromFaces(faces);
    const ZORQDynamicArray<Ps_BodyTag*> made = cocoon->extractSolids();
    // Success is judged by what lies in the cocoon, not by the return value of the build.
    ok = !made.isEmpty();
    // No end event is fired for these bodies, unlike on the lump road.
    for (Ps_BodyTag* result : made) announceBody(body, result, false);
  }
  Ps_OptionDoc::ImportPhase.setOver();
  return ok ? cocoon : fallBack(body);
}
