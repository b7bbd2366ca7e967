// The free geometry of a source (surfaces, curves and points, one body each), the post-processing of the
// document's bodies and the importer's summary of what was made.
#include <cmath>

#include "attributes/ps_attribtransfer.h"
#include "context/ps_translatortypes.h"
#include "conversion/ps_point.h"
#include "document/ps_documenttag.h"
#include "geometry/zorqgenericcurveimporter.h"
#include "geometry/zorqgenericsurfaceimporter.h"
#include "gk_def.h"
#include "gk_domain.h"
#include "gk_importcontext.h"
#include "gk_importmachine.h"
#include "importer/ps_importstage.h"
#include "importer/zorqgenericbrepimporter.h"
#include "jmil/jmil.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "zorqbrepexporter.h"
#include "zorqcallbackshared.h"
#include "zorqconverter.h"
#include "zorqentityevents.h"
#include "zorqgeometryexporter.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"

namespace {

// The share of the whole import that the repair takes.
constexpr double RepairShare = 0.4;

// The kernel's self-intersection check off and its continuity check on while a free body is made; both
// back as they were afterwards.
class CreationChecks {
 public:
  // The flags belong to the session, so their old values are read in the initialisers, before the
  // constructor's body changes them.
  CreationChecks()
      : selfIntersection_(ZORQMILSessionIsSelf_X_CheckEnabled()),
        continuity_(ZORQMILSessionIsContinuityCheckEnabled()) {
    ZORQMILSessionSetSelf_X_CheckFlag(false);
    ZORQMILSessionSetContinuityCheckFlag(true);
  }
  ~CreationChecks() {
    ZORQMILSessionSetSelf_X_CheckFlag(selfIntersection_);
    ZORQMILSessionSetContinuityCheckFlag(continuity_);
  }
  // A copy would put the flags back a second time, perhaps after someone else had changed them.
  CreationChecks(const CreationChecks&) = delete;
  CreationChecks& operator=(const CreationChecks&) = delete;

 private:
  bool selfIntersection_;
  bool continuity_;
};

// What every free-geometry stage needs of the source.
struct FreeStage {
  ZORQGeometryExporter* geometry = nullptr;
  ZORQAttributeExporter* attributes = nullptr;
  bool transferLayers = false;
  bool transferAttributes = false;
  Gk_ObsWraper observer;
};

// The stage's setting, or false when the source cannot give free geometry.
bool prepare(ZORQBRepExporter* source, Gk_ImportContext* context, const char* observerName, FreeStage& stage) {
  // False tells the stage to answer Failure; `stage` may then be only partly filled and must not
  // be used.
  if (!source || !context) return false;
  if (!source->GetGeometryExporter(stage.geometry).isSuccess() || !stage.geometry) return false;
  stage.transferLayers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer);
  stage.transferAttributes = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute);
  source->GetAttributeExporter(stage.attributes);
  const Ps_TranslatorTypes types = Ps_TranslatorTypes::of(context);
  stage.observer = Gk_ImportMachine::fetchCallbackForEntity(observerName, types.target, types.source, false);
  return true;
}

// The span a free surface's sheet takes: a plane's square of the import scale, a sphere's whole surface,
// otherwise the surface's own.
ZORQMILSpan sheetSpan(int surface, const ZORQMorph3D& morph) {
  ZORQMILSpan span;
  PS_CALL(ZORQMILSurfaceGetSpan, surface, &span);
  int surfaceClass = 0;
  PS_CALL(ZORQMILEntityGetClass, surface, &surfaceClass);
  if (surfaceClass == ZORQMIL_CLASS_PLANE) {
    // A plane has no bounds of its own, so its sheet is a square from the parameter origin with
    // the morph's scale as its side: a scale of 1000 gives 0 to 1000 in both directions.
    const double side = morph.scaleFactor();
    span = ZORQMILSpan(0.0, 0.0, side, side);
  } else if (surfaceClass == ZORQMIL_CLASS_SPHERE) {
    // Once round the axis, 0 to 2 pi, and from pole to pole, -pi/2 to pi/2.
    span = ZORQMILSpan(0.0, -Gk_Def::ZORQPI / 2.0, 2.0 * Gk_Def::ZORQPI, Gk_Def::ZORQPI / 2.0);
  }
  return span;
}

// Answers 0 for a body without faces; ImportFreeSurfaces then gives no face attributes.
int firstFace(int body) {
  Ps_KernelArray<ZORQMILTag> faces;
  PS_CALL(ZORQMILBodyGetFaces, body, faces.count(), faces.data());
  return faces.empty() ? 0 : *faces.begin();
}

// The summary's body kinds, by kernel body type, in the order they are listed.
struct SummaryItem {
  ZORQMILBodyTypeEnm type;
  const wchar_t* label;
};
constexpr SummaryItem summaryItems[] = {
    {ZORQMIL_BODY_GENERAL, L"Mixed Bodies"}, {ZORQMIL_BODY_SOLID, L"Solid Bodies"},
    {ZORQMIL_BODY_SHEET, L"Sheet Bodies"},   {ZORQMIL_BODY_WIRE, L"Wire Bodies"},
    {ZORQMIL_BODY_ACORN, L"Acorn Bodies"},   {ZORQMIL_BODY_POINT, L"Free Points"},
};
// Sizes the counters that FillImporterSummary indexes by body type. The types in summaryItems must
// not exceed ZORQMIL_BODY_GENERAL, because their counters are read there without a range check.
constexpr int BodyTypes = ZORQMIL_BODY_GENERAL + 1;

}  // namespace

// The frame of the three stages: each valid source entity that yields a body is collected, given its
// attributes and layer, told to the observer and counted.
template <class Make, class AlsoGive = void (*)(const ZORQIdentifier&)>
void importFree(
    ZORQGenericBRepImporter& importer, ZORQBRepExporter& source, FreeStage& stage, int count, const char* kind,
    ZORIResult (ZORQBRepExporter::*entityAt)(int, ZORQIdentifier&), Make make,
    AlsoGive alsoGive = [](const ZORQIdentifier&) {}) {
  // `make` turns one entity into a body or answers null, and a null skips the rest of the round.
  // The body is collected first, so it is kept whatever the options say about attributes and
  // layers. Skipped entities fire no event but keep their number: of three with the second
  // invalid, 1 and 3 are reported.
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier entity;
    (source.*entityAt)(i, entity);
    if (!entity.IsValid()) continue;
    Ps_BodyTag* body = make(entity);
    if (!body) continue;
    importer.CollectFree(body);
    if (stage.transferAttributes) {
      Ps_AttribTransfer::transferAttribs(entity, body, stage.attributes, stage.transferLayers);
      alsoGive(entity);
    }
    stage.observer.setEntityCallback(entity.GetEntity(), Ps_TagOf(body));
    // Layers have their own switch, so they are transferred even when attributes are not.
    if (stage.transferLayers && importer.GetLayerImporter())
      importer.GetLayerImporter()->TransferLayer(entity.GetEntity(), Ps_TagOf(body), stage.attributes);
    ZORQStartTranslateEntityEvent::Fire(kind, "BRep", i + 1);
    ZORQCallbackShared::IsAborted();
  }
}

ZORIResult ZORQGenericBRepImporter::ImportFreeSurfaces(ZORQBRepExporter* source, Gk_ImportContext* context, int count) {
  FreeStage stage;
  if (!prepare(source, context, "Free Surface", stage)) return ZORIResult::Failure;
  const ZORQMorph3D& morph = context->getMorph();
  int face = 0;  // the sheet's face, which gets the source's attributes after its body
  importFree(
      *this, *source, stage, count, "FreeSurface", &ZORQBRepExporter::GetFreeSurfaceAt,
      [&](const ZORQIdentifier& entity) -> Ps_BodyTag* {
        ZORQGenericSurfaceImporter importer(stage.geometry, true, Gk_Span());
        importer.SetTransform(morph);
        importer.Import(entity);
        const int surface = importer.GetSurface();
        if (surface == 0) return nullptr;
        const ZORQMILSpan span = sheetSpan(surface, morph);
        ZORQMILTag body = 0;
        {
          // The block puts the session's checks back as soon as the sheet is made, before the face
          // is looked up and listeners are told.
          CreationChecks checks;
          PS_CALL(ZORQMILSurfaceMakeSheetBody, surface, &span, &body);
        }
        if (body == 0) return nullptr;
        // Set anew for each body made. importFree calls the second lambda for the same entity, and
        // not at all when no body came out, so a face left from an earlier surface is not used.
        face = firstFace(body);
        const ZORQIdentifier made(Ps_AsTag<Ps_EntityTag>(face), ZORQBRepExporter::ZORQBRepTypeFace, nullptr, "FACE");
        ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, entity, made);
        return Ps_AsTag<Ps_BodyTag>(body);
      },
      [&](const ZORQIdentifier& entity) {
        if (face != 0)
          Ps_AttribTransfer::transferAttribs(entity, Ps_AsTag<Ps_EntityTag>(face), stage.attributes,
                                             stage.transferLayers);
      });
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepImporter::ImportFreeCurves(ZORQBRepExporter* source, Gk_ImportContext* context, int count) {
  FreeStage stage;
  if (!prepare(source, context, "Free Curve", stage)) return ZORIResult::Failure;
  const ZORQMorph3D& morph = context->getMorph();
  importFree(*this, *source, stage, count, "FreeCurve", &ZORQBRepExporter::GetFreeCurveAt,
             [&](const ZORQIdentifier& entity) -> Ps_BodyTag* {
               double low = 0.0, high = 0.0;
               stage.geometry->GetCurveDomain(entity, low, high);
               Gk_Domain domain(low, high, Gk_Def::FuzzKnot);
               ZORQGenericCurveImporter importer;
               importer.SetTransform(morph);
               importer.SetDomain(domain);
               bool forward = true;
               importer.Import(entity, stage.geometry, &forward);
               const int curve = importer.GetCurve();
               if (curve == 0) return nullptr;
               // The interval is read back from the importer and not from `domain`, so the wire
               // body gets the bounds that belong to the imported curve, including any change made
               // to them during the import.
               const ZORQMILDomain interval(importer.GetDomain().low(), importer.GetDomain().high());
               ZORQMILTag body = 0;
               {
                 CreationChecks checks;
                 PS_CALL(ZORQMILCreateWireBodyFromCurve, curve, &interval, &body);
               }
               return body ? Ps_AsTag<Ps_BodyTag>(body) : nullptr;
             });
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepImporter::ImportFreePoints(ZORQBRepExporter* source, Gk_ImportContext* context, int count) {
  FreeStage stage;
  if (!prepare(source, context, "Free Point", stage)) return ZORIResult::Failure;
  // Captured by reference in the lambda, so the stage answers with the read status of the last
  // point; without points it stays Success.
  ZORIResult result = ZORIResult::Success;
  importFree(*this, *source, stage, count, "FreePoint", &ZORQBRepExporter::GetFreePointAt,
             [&](const ZORQIdentifier& entity) -> Ps_BodyTag* {
               double xyz[3] = {0.0, 0.0, 0.0};
               result = stage.geometry->GetCartesianPointData(entity, xyz);
               // A point whose coordinates cannot be read is not made at all.
               if (!result.isSuccess()) return nullptr;
               Ps_Pt3 position(xyz[0], xyz[1], xyz[2]);
               // Surfaces and curves hand the morph to their importers. A point has none, so its
               // coordinates are transformed here, before the kernel point is made from them.
               position.Transform(context->getMorph(), false);
               const ZORQMILPointDef def = position;
               ZORQMILTag point = 0, body = 0;
               if (PS_CALL(ZORQMILCreatePoint, &def, &point) != ZORQMIL_OK) return nullptr;
               PS_CALL(ZORQMILCreatePointMinimumBody, point, &body);
               return body ? Ps_AsTag<Ps_BodyTag>(body) : nullptr;
             });
  return result;
}

// The public way in for importFree, which is no member and cannot reach Collect.
void ZORQGenericBRepImporter::CollectFree(Ps_BodyTag* body) { Collect(body); }

// Repair comes first, so that grouping and summary work on the repaired bodies. The inner block
// ends the repair stage before either begins; its weight of 0.4 completes the 0.6 that the driver
// spreads over making.
ZORIResult ZORQGenericBRepImporter::DoPostProcess() {
  if (!document_) return ZORIResult::Failure;
  {
    Ps_ImportStage stage("ToGenericRepair", document_->GetNumberOfSolids(), RepairShare, true);
    // The default repair runs only with DoHealing on and HealBodyPostProcessStep off. Both options
    // are tested for null before they are read, and a null one skips this repair.
    if (Ps_OptionDoc::DoHealing && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::DoHealing) &&
        Ps_OptionDoc::HealBodyPostProcessStep && !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::HealBodyPostProcessStep))
      ZORQGenericPostprocessUtils::postProcessEntitiesDefaultBrep(document_);
    // This second repair does not depend on the healing options: it needs a converter that has no
    // assembly context.
    const ZORQConverter* converter = document_->GetTranslationContext();
    if (converter && !converter->GetAssemblyContext()) ZORQGenericPostprocessUtils::postProcessEntitiesBrep(document_);
  }
  if (ZORQOptionUtils::GetBoolValue(
          ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Import_Mode_Free_true_Assem))) {
    // The body list is emptied last, because the assembly is made from it. Afterwards the bodies
    // are reached through the assembly and no longer stand beside it as free ones.
    Ps_AssemblyTag* assembly = document_->CreateAssemblyFromBodies(document_->GetSolids());
    document_->appendAssembly(assembly);
    document_->EmptyBodyVector();
  }
  UpdateImporterSummary();
  return ZORIResult::Success;
}

void ZORQGenericBRepImporter::UpdateImporterSummary() {
  if (!document_) return;
  const ZORQDynamicArray<Ps_BodyTag*> solids = document_->GetSolids();
  if (solids.count() == 0) return;
  int* tags = nullptr;
  // The buffer comes from the kernel's allocator and must go back through its release call. It
  // stays this method's own: FillImporterSummary only reads it. An empty document returns earlier,
  // so no zero-sized block is requested and no summary is made for it.
  if (PS_CALL(ZORQMILMemoryAllocate, sizeof(int) * solids.count(), &tags) != ZORQMIL_OK || !tags) return;
  for (int i = 0; i < solids.count(); ++i) tags[i] = Ps_TagOf(solids[i]);
  FillImporterSummary(solids.count(), tags);
  PS_CALL(ZORQMILMemoryRelease, tags);
}

void ZORQGenericBRepImporter::FillImporterSummary(int count, int*& tags) {
  ZORQDefaultImporterSummary* summary = nullptr;
  GetSummary(summary);
  // The summary is made on first need and then fetched again, since only GetSummary fills the
  // pointer.
  if (!summary && InitializeZORQImporterSummary().isSuccess()) GetSummary(summary);
  if (!summary) return;
  int counts[BodyTypes] = {};
  for (int i = 0; i < count; ++i) {
    int entityClass = 0;
    // An assembly has no body type, so it is left out before the type is asked for. A tag whose
    // type cannot be read is passed over too, and a type outside the array is not counted.
    if (ZORQMILEntityGetClass(tags[i], &entityClass) == ZORQMIL_OK && entityClass == ZORQMIL_CLASS_ASSEMBLY) continue;
    ZORQMILBodyTypeEnm type{};
    if (ZORQMILBodyGetType(tags[i], &type) != ZORQMIL_OK) continue;
    if (type >= 0 && type < BodyTypes) ++counts[type];
  }
  // Every kind is listed, also with a count of zero: two solids and one sheet give 2 for "Solid
  // Bodies", 1 for "Sheet Bodies" and 0 for the rest.
  for (const SummaryItem& item : summaryItems) summary->AddItem(item.label, counts[item.type]);
}
