// The import driver: one stage per group of source entities, and per source body the route that makes it.
#include <memory>
#include <new>

#include "context/ps_translatortypes.h"
#include "creator/zorqgenericbrepcreator.h"
#include "document/ps_documenttag.h"
#include "gk_importcontext.h"
#include "gk_importmachine.h"
#include "importer/ps_importstage.h"
#include "importer/zorqgenericbrepimporter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_bodytag.h"
#include "wire/zorqgenericwirecreator.h"
#include "zorqbrepexporter.h"
#include "zorqcallbackshared.h"
#include "zorqentityevents.h"
#include "zorqmorph.h"

namespace {

// This component's translator type, and those whose bodies it takes as they are.
constexpr const char* OwnType = "JGeneric";
constexpr const char* CopiedTypes[] = {"JUg", "JPlintovane"};

// The share of the whole import that making entities takes; post-processing takes the rest.
constexpr double MakingShare = 0.6;

bool sameType(const char* a, const char* b) { return ZORQCompareUtil::isEqual(a, b); }

// Whether a body of the source type is copied into the target type.
bool copies(const char* target, const char* source, ZORQBRepExporter& exporter, const ZORQIdentifier& body) {
  // Bodies of the same translator are copied whatever they hold. A kin type is copied only into
  // this component's own type and only with a lump or a shell: a JUg body with 0 lumps and 1 shell
  // is copied, while one with wires alone counts 0 and 0 and goes through the routes instead.
  if (!target || !source) return false;
  if (sameType(target, source)) return true;
  bool kin = false;
  for (const char* type : CopiedTypes) kin = kin || sameType(source, type);
  if (!kin || !sameType(target, OwnType)) return false;
  int lumps = 0, shells = 0;
  exporter.GetNumberOfLumpsFromBody(body, lumps);
  exporter.GetNumberOfShellsFromBody(body, shells);
  return lumps > 0 || shells > 0;
}

// The units whose bodies are copied unscaled: one the file does not tell, and the kernel's own.
bool keepsScale(ZORQUnit unit) { return unit == ZORQUnitUnspecified || unit == ZORQUnitMetre; }

}  // namespace

ZORIResult ZORQGenericBRepImporter::DoImport(ZORQExportRepresentation* source) {
  if (!source) return ZORIResult::MissingInput;
  if (document_) document_->UpdatePs_OptionDocUnit();
  return ImportEntities(dynamic_cast<ZORQBRepExporter*>(source), nullptr);
}

// Runs the groups one after another, lets them fill the cocoon, and hands the cocoon's bodies to
// the document at the end. Copied bodies are not among these: CopyBody adds them to the document
// at once, so they arrive before the others.
ZORIResult ZORQGenericBRepImporter::ImportEntities(ZORQBRepExporter* source, Gk_ImportContext* context) {
  if (!source) return ZORIResult::Failure;
  std::unique_ptr<Gk_ImportContext> owned;
  if (!context) {
    ZORQDocument* sourceDocument = source->GetDocument();
    ZORQDocument* targetDocument = GetDocument();
    if (!sourceDocument || !targetDocument) return ZORIResult::Failure;
    // The context made here lives in `owned` until the method returns, so no pointer to it may be
    // kept beyond the import. A caller's own context is only borrowed.
    owned.reset(new (std::nothrow) Gk_ImportContext(targetDocument, sourceDocument));
    if (!owned) return ZORIResult::Failure;
    context = owned.get();
  }
  if (source->GetType() != ZORQRepType::BRep) return ZORIResult::Failure;

  // The layers start as the process-wide ones, and which of them are filled is shared too.
  if (document_ && layerImporter_) {
    layerImporter_->SetLayers(Ps_DocumentTag::GetLayers());
    layerImporter_->SetLayerAttMap(Ps_DocumentTag::GetLayerAttMap());
  }

  int bodies = 0, surfaces = 0, curves = 0, points = 0;
  source->GetNumberOfBodies(bodies);
  source->GetNumberOfFreeSurfaces(surfaces);
  source->GetNumberOfFreeCurves(curves);
  source->GetNumberOfFreePoints(points);
  const double total = static_cast<double>(bodies) + surfaces + curves + points;
  // Each group gets its part of the 0.6 by its count: 3 bodies and 1 free curve make a total of 4,
  // so the body stage weighs 3 * 0.6 / 4 = 0.45 and the curve stage 0.15. With no entities at all
  // nothing is divided by zero, because an empty group is skipped before its weight is asked for.
  const auto weight = [total](int count) { return count * MakingShare / total; };

  using Worker = ZORIResult (ZORQGenericBRepImporter::*)(ZORQBRepExporter*, Gk_ImportContext*, int);
  const struct {
    const char* stage;
    int count;
    Worker work;
  } groups[] = {
      {"Body", bodies, &ZORQGenericBRepImporter::ImportBodies},
      {"FreeSurface", surfaces, &ZORQGenericBRepImporter::ImportFreeSurfaces},
      {"FreeCurve", curves, &ZORQGenericBRepImporter::ImportFreeCurves},
      {"FreePoint", points, &ZORQGenericBRepImporter::ImportFreePoints},
  };
  for (const auto& group : groups) {
    if (group.count == 0) continue;
    Ps_ImportStage stage(group.stage, group.count, weight(group.count), false);
    (this->*group.work)(source, context, group.count);
  }

  const int made = GetNumberOfCocoonSolids();
  if (!context->getTargetDocument()) return ZORIResult::Failure;
  for (int i = 0; i < made; ++i) AddBody(GetCocoonSolidAt(i));
  return ZORIResult::Success;
}

// Sends each kind of content to its own route, so one body can take several: with 1 lump and 2
// wires it goes through ImportSolidBody and then, if the wire filter passes, through
// ImportWireBody. For these routes `taken` records that one was chosen, not that it made a body;
// for a copy it needs a valid one. NothingDone is the answer when `taken` stays false for the
// whole list.
ZORIResult ZORQGenericBRepImporter::ImportBodies(ZORQBRepExporter* source, Gk_ImportContext* context, int count) {
  if (!source || !context) return ZORIResult::Failure;
  const auto [target, sourceType] = Ps_TranslatorTypes::of(context);
  bool taken = false;
  ZORIResult result = ZORIResult::Success;
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier body;
    result = source->GetBodyAt(i, body);
    if (copies(target, sourceType, *source, body)) {
      // CopyBody must stand on the left of the ||: with `taken` first, the short circuit would
      // skip every copy after the first successful one.
      taken = CopyBody(source, body, result) || taken;
    } else {
      result = source->PreProcessBody(body);
      int lumps = 0;
      result = source->GetNumberOfLumpsFromBody(body, lumps);
      if (lumps != 0) {
        result = ImportSolidBody(source, body, context);
        taken = true;
      }
      int shells = 0;
      result = source->GetNumberOfShellsFromBody(body, shells);
      if (shells != 0 && Gk_ImportMachine::filterForTrim(target, sourceType)) {
        if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::ImportSingleFace2DShellAsTopology))
          result = ImportShellsAsTopology(source, body, context);
        else
          result =
              ImportTrimBody(source, body, context, Gk_ImportMachine::flagForTrimStitch(target, sourceType), false);
        taken = true;
      }
      // A body with faces but neither lumps nor shells matches no route above, so it is sent the
      // way of a solid.
      if (shells == 0 && lumps == 0) {
        int faces = 0;
        result = source->GetNumberOfFacesFromBody(body, faces);
        if (faces > 0) {
          result = ImportSolidBody(source, body, context);
          taken = true;
        }
      }
      int wires = 0, acorns = 0;
      source->GetNumberOfWiresFromBody(body, wires);
      result = source->GetNumberOfAcornsFromBody(body, acorns);
      // Wires and acorns share one call, so a body holding both is not imported twice. Each kind
      // has its own filter, and one passing is enough.
      if ((wires != 0 && Gk_ImportMachine::filterForWire(target, sourceType)) ||
          (acorns != 0 && Gk_ImportMachine::filterForPoint(target, sourceType))) {
        result = ImportWireBody(source, body, context, false);
        taken = true;
      }
    }
    ZORQStartTranslateEntityEvent::Fire("Body", "BRep", i + 1);
    ZORQCallbackShared::IsAborted();
  }
  if (!taken) return ZORIResult::NothingDone;
  return result;
}

bool ZORQGenericBRepImporter::CopyBody(ZORQBRepExporter* source, const ZORQIdentifier& body, ZORIResult& result) {
  Ps_ImportStage stage("CopyData", 2, 1.0, true);
  ZORQIdentifier copy;
  const ZORIResult copied = source->Copy(body, copy);
  bool taken = false;
  if (copy.IsValid()) {
    ZORQUnit unit = ZORQUnitUnset;
    if (document_) document_->GetUnit(unit);
    double factor = 1.0;
    // The copy is scaled by the inverse of the unit's factor: a factor of 0.001 gives 1.0 / 0.001
    // = 1000. It stays as it is when the unit keeps its scale or the factor cannot be had. Scaling
    // comes before AddBody, so the document receives the final geometry.
    if (document_ && !keepsScale(unit) && GetUnitScaleFactor(unit, factor).isSuccess())
      static_cast<Ps_BodyTag*>(copy.GetEntity())->apply(ZORQMorph3D(1.0 / factor));
    AddBody(copy.GetEntity());
    taken = true;
    result = ZORIResult::Success;
  } else {
    result = copied;
  }
  // Both steps are reported after a failed copy too, matching the count of 2 the stage was made
  // with.
  ZORQStartTranslateEntityEvent::Fire("CopyData", "BRep", 1);
  ZORQStartTranslateEntityEvent::Fire("CopyData", "BRep", 2);
  return taken;
}

// The first rule that fits the pair of translators decides: topology, then trimmed faces, then
// wires. The last two are told that the body comes from a solid. When no rule fits, or without a
// context, nothing is made and the answer is still Success.
ZORIResult ZORQGenericBRepImporter::ImportSolidBody(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                    Gk_ImportContext* context) {
  if (!context) return ZORIResult::Success;
  const auto [target, sourceType] = Ps_TranslatorTypes::of(context);
  if (Gk_ImportMachine::filterForTplgy(target, sourceType)) return ImportTopologyBody(source, body, context);
  if (Gk_ImportMachine::adapterForTplgyToTrim(target, sourceType)) {
    const bool stitch = Gk_ImportMachine::flagForTplgyToTrimStitch(target, sourceType);
    if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::ImportSolidAsSheetUsingTopolRoute))
      return ImportTopologyBody(source, body, context);
    return ImportTrimBody(source, body, context, stitch, true);
  }
  if (Gk_ImportMachine::adapterForTplgyToWire(target, sourceType)) return ImportWireBody(source, body, context, true);
  return ZORIResult::Success;
}

// The creator handles its own failures (its fallback is the trimmed-face route): the route answers 0.
ZORIResult ZORQGenericBRepImporter::ImportTopologyBody(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                       Gk_ImportContext* context) {
  ZORQGenericBRepCreator creator(body, source, this, context, layerImporter_);
  const Ps_CocoonTagHandle made = creator.CreateSolidFromBody(body);
  Collect(made.get());
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepImporter::ImportShellsAsTopology(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                           Gk_ImportContext* context) {
  ZORQGenericBRepCreator creator(body, source, this, context, layerImporter_);
  const Ps_CocoonTagHandle made = creator.CreateBodyFromShells(body);
  Collect(made.get());
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepImporter::ImportWireBody(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                   Gk_ImportContext* context, bool fromSolid) {
  // The creator fills a fresh cocoon instead of the importer's own, so Collect appends just the
  // bodies of this run.
  ZORQGenericWireCreator creator(new Ps_CocoonTag, source, context, layerImporter_);
  creator.Run(body, fromSolid);
  Collect(creator.getCocoon().get());
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepImporter::ImportWireBody(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                   Gk_ImportContext* context) {
  // Naming the class switches off virtual dispatch: an override of the longer overload is not
  // reached from here, so a derived importer that replaces the wire route must override this one
  // as well.
  return ZORQGenericBRepImporter::ImportWireBody(source, body, context, false);
}

ZORIResult ZORQGenericBRepImporter::ImportWireBodyForwarding(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                             Gk_ImportContext* context, bool fromSolid) {
  return ZORQGenericBRepImporter::ImportWireBody(source, body, context, fromSolid);
}

ZORIResult ZORQGenericBRepImporter::ImportTrimBody(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                                   Gk_ImportContext* context, bool stitch, bool fromSolid) {
  return ZORQGenericBRepImporter::ImportTrimBody(source, body.GetEntity(), context, stitch, fromSolid);
}
