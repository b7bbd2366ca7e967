/*
 * Turns the faces of one source body into kernel sheets, sews them on request and hands the result
 * to the importer. ImportTrimBody builds a creator and calls Run, which gathers the faces, passes
 * them one by one to makeFace and then sews. The cocoon inherited from the stitch controller is
 * the shared state: makeFace adds sheets to it and ImportTrimBody reads the bodies from it at the
 * end. Faces get their layers and attributes as soon as they are made, bodies only after the
 * sewing, when the final bodies exist.
 */
#include "trim/zorqgenerictrimcreator.h"

#include <source_location>

#include "attributes/ps_attribtransfer.h"
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "context/ps_translatortypes.h"
#include "gk_errmgr.h"
#include "gk_importcontext.h"
#include "gk_importmachine.h"
#include "importer/ps_importstage.h"
#include "importer/zorqgenericbrepimporter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "sheet/ps_sheetbody.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_shelltag.h"
#include "zorqattributeexporter.h"
#include "zorqbrepexporter.h"
#include "zorqbrepexporterutils.h"
#include "zorqentityevents.h"
#include "zorqtranslationevents.h"

namespace {

// Of several faces to be sewn, making them is this share of the work, sewing the rest.
constexpr double FaceShareBeforeSewing = 0.6;

// The G1 smoothing of geometry is off while faces are made, and as it was afterwards however the face loop
// ends.
class MakeG1Off {
 public:
  MakeG1Off() : saved_(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::MakeG1)) {
    if (Ps_OptionDoc::MakeG1) Ps_OptionDoc::MakeG1->SetValue(false);
  }
  // Covers the exits by exception. After a normal face loop restore() has already run, and the
  // saved value is then written a second time.
  ~MakeG1Off() { restore(); }
  MakeG1Off(const MakeG1Off&) = delete;
  MakeG1Off& operator=(const MakeG1Off&) = delete;
  void restore() {
    if (Ps_OptionDoc::MakeG1) Ps_OptionDoc::MakeG1->SetValue(saved_);
  }

 private:
  bool saved_;
};

// The children of a parent through a count query and an indexed one, in order.
template <class Count, class At>
void eachChild(const ZORQIdentifier& parent, Count count, At at, const auto& visit) {
  // Starts at 0 so that a query which writes nothing gives no children; the status of the query is
  // not looked at.
  int n = 0;
  count(parent, n);
  for (int i = 0; i < n; ++i) {
    ZORQIdentifier child;
    at(parent, i, child);
    visit(child);
  }
}

}  // namespace

void ZORQGenericTrimCallback::callback(Gk_RegionHandle) {
  if (!context_) return;
  const Ps_TranslatorTypes types = Ps_TranslatorTypes::of(context_);
  Gk_ImportMachine::fetchCallbackForEntity("TrimFace", types.target, types.source, false);
}

ZORQGenericTrimCreator::ZORQGenericTrimCreator(Ps_CocoonTag* cocoon, ZORQBRepExporter* source,
                                               Gk_ImportContext* context, ZORQGenericLayerImporter* layerImporter)
    : Ps_BaseStitchCntl(cocoon, context, source), trimCallback_(context), layerImporter_(layerImporter) {
  // The controller copies the given cocoon's bodies into one of its own and never holds the caller's, which
  // may live on the stack; without one the creator still needs a container for its sheets.
  if (!cocoon_.get()) cocoon_ = Ps_CocoonTagHandle(new Ps_CocoonTag);
  // Stays null without a source, in which case Run returns before it makes any face.
  if (source_) source_->GetAttributeExporter(attributeExporter_);
  // The controller is given the address of a member, so the creator has to stay where it was
  // built.
  registerCallback(&trimCallback_);
}

// Takes the first level that has anything: lumps if fromSolid is set, else shells, else the faces
// listed on the body. A solid with one lump, one volume and shells of 6 and 4 faces gives 10
// identifiers, in shell order. Levels are not mixed, so a face listed only on the body is left out
// once a lump or shell is found. The source must not be null; Run has tested it.
ZORQDynamicArray<ZORQIdentifier> ZORQGenericTrimCreator::gatherFaces(const ZORQIdentifier& body, bool fromSolid) const {
  ZORQDynamicArray<ZORQIdentifier> faces;
  ZORQBRepExporter& e = *source_;
  using E = ZORQBRepExporter;
  const auto count = [&e](auto query) { return [&e, query](const ZORQIdentifier& p, int& n) { (e.*query)(p, n); }; };
  const auto at = [&e](auto query) {
    return [&e, query](const ZORQIdentifier& p, int i, ZORQIdentifier& c) { (e.*query)(p, i, c); };
  };
  const auto addFace = [&faces](const ZORQIdentifier& face) { faces.add(face); };
  const auto facesOfShell = [&](const ZORQIdentifier& shell) {
    eachChild(shell, count(&E::GetNumberOfFacesFromShell), at(&E::GetFaceFromShellAt), addFace);
  };
  int lumps = 0, shells = 0;
  if (fromSolid) e.GetNumberOfLumpsFromBody(body, lumps);
  if (lumps > 0) {
    eachChild(body, count(&E::GetNumberOfLumpsFromBody), at(&E::GetLumpFromBodyAt), [&](const ZORQIdentifier& lump) {
      eachChild(lump, count(&E::GetNumberOfVolumesFromLump), at(&E::GetVolumeFromLumpAt),
                [&](const ZORQIdentifier& volume) {
                  eachChild(volume, count(&E::GetNumberOfShellsFromVolume), at(&E::GetShellFromVolumeAt), facesOfShell);
                });
    });
    return faces;
  }
  e.GetNumberOfShellsFromBody(body, shells);
  if (shells > 0) {
    eachChild(body, count(&E::GetNumberOfShellsFromBody), at(&E::GetShellFromBodyAt), facesOfShell);
    return faces;
  }
  eachChild(body, count(&E::GetNumberOfFacesFromBody), at(&E::GetFaceFromBodyAt), addFace);
  return faces;
}

// Every kernel face in the new sheets is given its data here, while the source face it came from
// is still known. Run ignores a false result, so such a face is simply missing from the outcome.
bool ZORQGenericTrimCreator::makeFace(const ZORQIdentifier& face, Gk_ObsWraper& observer) {
  int loops = 0;
  source_->GetNumberOfLoopsFromFace(face, loops);
  Ps_SheetBody sheet(context_);
  // A face without loops has no boundary to trim by, so it is made from its free surface; one loop
  // is enough for the trimmed way.
  if (!(loops > 0 ? sheet.seed(face, source_) : sheet.CreateFaceFromFreeSurface(face, source_))) return false;
  const ZORQDynamicArray<Ps_BodyTag*> sheets = sheet.getBodyVect();
  const bool attributes = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute);
  const bool layers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer);
  cocoon_->appendSolids(sheets);
  const ZORQIdentifier sourceFace(face.GetEntity(), ZORQBRepExporter::ZORQBRepTypeFace, nullptr, nullptr);
  for (Ps_BodyTag* sheet : sheets) {
    for (Ps_FaceTag* made : sheet->getFaces()) {
      observer.setEntityCallback(face.GetEntity(), Ps_TagOf(made));
      TransferLayers(face.GetEntity(), Ps_TagOf(made), attributeExporter_);
      if (attributes) Ps_AttribTransfer::transferAttribs(sourceFace, made, attributeExporter_, layers);
      const ZORQIdentifier created(made, "ZORQBRepTypeFace", nullptr, "Ps_FaceTag");
      if (ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, sourceFace, created))
        ZORQGenericMfgAttributeTransfer::SetAttTag(Ps_TagOf(made), Ps_TagOf(made));
      // Without an attribute exporter only the unbounded-plane mark is left out; the walk goes on.
      bool unbounded = false;
      if (attributeExporter_ && attributeExporter_->GetPlaneUnboundedness(face, unbounded).isSuccess() && unbounded)
        Ps_AttribTransfer::SetPlaneUnboundedness(Ps_TagOf(made));
    }
  }
  return true;
}

// A face that fails is left out, so without sewing 9 sheets from 10 faces still count as success.
// With sewing, the sewing's own result is returned.
ZORIResult ZORQGenericTrimCreator::Run(const ZORQIdentifier& body, bool stitch, bool fromSolid) {
  if (!source_) return ZORIResult::Success;
  const Ps_TranslatorTypes types = Ps_TranslatorTypes::of(context_);
  MakeG1Off makeG1;
  const ZORQDynamicArray<ZORQIdentifier> faces = gatherFaces(body, fromSolid);
  const int n = faces.count();
  Ps_OptionDoc::ImportSurfacePhase.setMax(n);
  Gk_ObsWraper observer = Gk_ImportMachine::fetchCallbackForEntity("TrimFace", types.target, types.source, false);
  // With 5 faces to sew, the two stages get 0.6 and 0.4 of the progress. A single face gets 1.0,
  // which leaves 0.0 for its sewing stage.
  const double faceWeight = stitch && n > 1 ? FaceShareBeforeSewing : 1.0;
  {
    Ps_ImportStage stage("TrimFace", n, faceWeight, true);
    for (int i = 0; i < n; ++i) {
      // An abort or a failed allocation must end the whole run and is passed on; makeG1 puts its
      // option back during unwinding. Any other exception costs just this one face.
      try {
        makeFace(faces[i], observer);
      } catch (const ZORQAbortException&) {
        throw;
      } catch (const ZORQAllocException&) {
        throw;
      } catch (...) {
        // This face is abandoned; the others are still made.
      }
      // Reached for failed faces too. The surface goes at once, while the release of the whole
      // face waits until the loop is over and no face remains to be made.
      source_->ReleaseGeometryOfTopology(faces[i], ZORQBRepExporter::SurfaceGeometry);
      Ps_OptionDoc::ImportSurfacePhase.setDone(i + 1);
      ZORQStartTranslateEntityEvent::Fire("TrimFace", "BRep", i + 1);
    }
    for (const ZORQIdentifier& face : faces) ZORQBRepExporterUtils::ReleaseGeometryOfFace(*source_, face, true);
  }
  Ps_OptionDoc::ImportSurfacePhase.setOver();
  // Done before the sewing, which therefore runs with the option as it was found.
  makeG1.restore();

  // A body without faces ends here as well, unless the cocoon was given bodies at construction.
  // The event's return value becomes the result.
  if (cocoon_->extractSolids().count() == 0) {
    const std::source_location where = std::source_location::current();
    return ZORQErrorEvent::Fire(ZORIResult::Failure, where.file_name(), static_cast<int>(where.line()));
  }
  if (!stitch) return ZORIResult::Success;

  Ps_ImportStage stage("Sewing", 1, 1.0 - faceWeight, false);
  Ps_OptionDoc::StitchPhase.setMax(-1);
  const ZORIResult sewn = sewBodies();
  // After a failed sewing the source body's attributes go on whatever the cocoon still holds.
  // ImportTrimBody transfers them to its bodies whatever the result.
  if (!sewn.isSuccess()) TransferAttributes(body);
  Ps_OptionDoc::StitchPhase.setOver();
  ZORQStartTranslateRepairEvent::Fire("Sewing", "BRep", 1);
  return sewn;
}

// With the option missing or off, or without a layer importer, the call does nothing. A failed
// transfer does not stop the face.
void ZORQGenericTrimCreator::TransferLayers(void* source, int created, ZORQAttributeExporter* attributes) {
  if (Ps_OptionDoc::TransferLayer && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer) && layerImporter_)
    layerImporter_->TransferLayer(source, created, attributes);
}

ZORIResult ZORQGenericTrimCreator::TransferAttributes(const ZORQIdentifier& body) {
  if (!Ps_OptionDoc::TransferAttribute || !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute))
    return ZORIResult::Success;
  ZORQAttributeExporter* attributes = nullptr;
  if (source_) source_->GetAttributeExporter(attributes);
  const bool layers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer);
  for (Ps_BodyTag* made : cocoon_->extractSolids())
    Ps_AttribTransfer::transferAttribs(ZORQIdentifier(body), made, attributes, layers);
  return ZORIResult::Success;
}

// The importer's trimmed-face route: the creator's bodies join the importer's, with the source body's
// attributes, layer and, for a source body of one shell, that shell's name on every shell made.
ZORIResult ZORQGenericBRepImporter::ImportTrimBody(ZORQBRepExporter* source, void* body, Gk_ImportContext* context,
                                                   bool stitch, bool fromSolid) {
  if (!context) return ZORIResult::Failure;
  Ps_CocoonTagHandle fresh(new Ps_CocoonTag);
  ZORQGenericTrimCreator creator(fresh.get(), source, context, GetLayerImporter());
  const ZORQIdentifier sourceBody(body, ZORQBRepExporter::ZORQBRepTypeBody, nullptr, nullptr);
  const ZORIResult result = creator.Run(sourceBody, stitch, fromSolid);

  // Read from the creator's own cocoon, because the creator works on a copy and fresh stays empty.
  // The bodies are collected even when the result is a failure, so sheets that could not be sewn
  // still reach the importer.
  const ZORQDynamicArray<Ps_BodyTag*> created = creator.getCocoon()->extractSolids();
  for (Ps_BodyTag* made : created) CollectFree(made);

  const Ps_TranslatorTypes types = Ps_TranslatorTypes::of(context);
  Gk_ObsWraper observer = Gk_ImportMachine::fetchCallbackForEntity("TrimBody", types.target, types.source, false);
  const bool attributes = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute);
  const bool layers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer);
  ZORQAttributeExporter* attributeExporter = nullptr;
  if (source) source->GetAttributeExporter(attributeExporter);
  for (Ps_BodyTag* made : created) {
    if (attributes) Ps_AttribTransfer::transferAttribs(sourceBody, made, attributeExporter, layers);
    observer.setEntityCallback(body, Ps_TagOf(made));
    if (layers && GetLayerImporter()) GetLayerImporter()->TransferLayer(body, Ps_TagOf(made), attributeExporter);
  }
  if (!attributes || !source || !attributeExporter) return result;
  for (Ps_BodyTag* made : created) {
    int shells = 0;
    source->GetNumberOfShellsFromBody(sourceBody, shells);
    // With two or more source shells nothing here tells which made shell came from which, so no
    // name is given. With exactly one, all made shells take its name, for example each of 3 sheets
    // left unsewn.
    if (shells != 1) continue;
    ZORQIdentifier shell;
    source->GetShellFromBodyAt(sourceBody, 0, shell);
    for (int i = 0; i < made->getNumberOfShells(); ++i) {
      ZORQString name;
      if (attributeExporter->GetName(shell, name).isSuccess() && !name.IsEmpty())
        Ps_AttribTransfer::setAttLabel(Ps_TagOf(made->getShellAt(i)), name);
    }
  }
  return result;
}
