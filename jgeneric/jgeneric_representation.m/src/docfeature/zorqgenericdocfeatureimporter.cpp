/*
 * Brings another format's coordinate systems, layer filters and notes into the kernel document.
 * DoImport runs the three steps in that order, each reading from the source exporter and writing
 * to groups or to the document's filter list. Coordinate systems and notes both become groups that
 * are marked by a group type and then filled with attributes. The two layer helpers are owned here
 * and shared by the filter methods, and DoPostProcess adds the coordinate system count to the
 * import summary.
 */
#include "docfeature/zorqgenericdocfeatureimporter.h"

#include <new>

#include "attributes/ps_attcoordsys.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpmi.h"
#include "document/ps_documenttag.h"
#include "layer/zorqgenericlayerfilterimporter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "zorqattributeexporter.h"
#include "zorqconverter.h"
#include "zorqdocumentfeatureexporter.h"
#include "zorqmorph.h"

ZORQGenericDocFeatureImporter::ZORQGenericDocFeatureImporter(ZORQDocument* document)
    : ZORQDocumentFeatureImporter(document),
      layerImporter_(new (std::nothrow) ZORQGenericLayerImporter()),
      filterImporter_(new (std::nothrow) ZORQGenericLayerFilterImporter()) {
  // The layer importer is pointed at the static layer list of Ps_DocumentTag, so it works with
  // layers that are not tied to this importer's lifetime.
  if (layerImporter_) layerImporter_->SetLayers(Ps_DocumentTag::_layerVec);
}

ZORQGenericDocFeatureImporter::~ZORQGenericDocFeatureImporter() {
  delete layerImporter_;
  delete filterImporter_;
}

// Null when the importer's document is missing or is not a Ps_DocumentTag; callers must test the
// result.
Ps_DocumentTag* ZORQGenericDocFeatureImporter::document() const { return dynamic_cast<Ps_DocumentTag*>(GetDocument()); }

ZORIResult ZORQGenericDocFeatureImporter::DoImport(ZORQExportRepresentation* representation) {
  auto* source = dynamic_cast<ZORQDocumentFeatureExporter*>(representation);
  // A representation of another kind holds no document features, so there is nothing to import and
  // this is not an error.
  if (!source) return ZORIResult::Success;
  ZORQAttributeExporter* attributes = nullptr;
  source->GetAttributeExporter(attributes);

  // Each step runs whatever the one before it returned. The combined result stays local and does
  // not reach the caller.
  ZORIResult partial = ImportWorkingCoordinateSystems(source);
  if (filterImporter_) partial &= ImportLayerFilters(source, attributes);
  partial &= ImportNotes(source);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureImporter::ImportWorkingCoordinateSystems(ZORQDocumentFeatureExporter* source) {
  if (!source) return ZORIResult::Failure;
  // With -1 as the start value the loop does not run when the exporter fails without setting a
  // count.
  int count = -1;
  ZORIResult result = source->GetNumberOfWorkingCoordinateSystems(count);
  for (int i = 0; i < count; ++i) {
    void* system = nullptr;
    source->GetWorkingCoordinateSystemAt(i, system);
    // Fresh for each system, so no system writes into the group of the one before.
    int group = 0;
    result &= ImportWorkingCoordinateSystem(source, system, group);
  }
  return result;
}

ZORIResult ZORQGenericDocFeatureImporter::ImportLayerFilters(ZORQDocumentFeatureExporter*& source,
                                                             ZORQAttributeExporter*& attributes) {
  if (!filterImporter_ || !source) return ZORIResult::Failure;
  // Filters are created first and filled with their layers second; after that they are handed to
  // the document one by one. The returned result is that of the filling step, not of the
  // hand-over.
  filterImporter_->ImportLayerFilters(source, layerImporter_, attributes);
  const ZORIResult result = filterImporter_->FillAllLayerFilters(layerImporter_);
  Ps_DocumentTag* target = document();
  int filters = 0;
  filterImporter_->GetNumberOfFilters(filters);
  for (int i = 0; i < filters && target; ++i) {
    ZORQGenericLayerFilter* filter = nullptr;
    if (filterImporter_->GetFilterAt(i, filter) == ZORIResult::Success) target->AddLayerFilter(filter);
  }
  return result;
}

ZORIResult ZORQGenericDocFeatureImporter::FillAllLayerFilter(ZORQGenericLayerImporter& layers) {
  if (!filterImporter_) return ZORIResult::Failure;
  return filterImporter_->FillAllLayerFilters(&layers);
}

ZORIResult ZORQGenericDocFeatureImporter::SetLayerFilterList(ZORQDynamicArray<ZORQGenericLayerFilter*>& filters) {
  if (!filterImporter_) return ZORIResult::Failure;
  filterImporter_->SetFilters(filters);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureImporter::CreateWCSGroup(int& group) {
  // Zero means no group: it is what the caller gets when there is no document or the creation
  // fails, and it is what the return value is decided by.
  group = 0;
  if (Ps_DocumentTag* target = document()) target->CreateGroupUnderDummyPointBody(group);
  if (group != 0) Ps_AttGroupType::Instance().set(group, Ps_AttGroupType::CoordinateSystemGroup);
  return group != 0 ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericDocFeatureImporter::SetWCSTransform(int& group, const ZORQMorph3D& morph) {
  return ZORQGenAttCoordinateSystem::Instance().Set(group, morph) ? ZORIResult::Success : ZORIResult::Failure;
}

// Without a factor from the conversion the origin keeps its place: source and target lengths agree.
ZORQMorph3D ZORQGenericDocFeatureImporter::storedMorph(ZORQDocumentFeatureExporter* source,
                                                       const ZORQMorph3D& morph) const {
  ZORQConverter* context = source->GetTranslationContext();
  // Without a translation context the morph goes back exactly as it came, before any scale is
  // taken out.
  if (!context) return morph;
  ZORQMorph3D fixed = morph;
  fixed.FixScaleFactor();
  double factor = 0.0;
  // A failed query and a factor of 0 are both read as 1, since scaling by 0 would move every
  // origin to the same point.
  if (context->GetScaleFactor(factor) != ZORIResult::Success || factor == 0.0) factor = 1.0;
  ZORQPoint3D origin = fixed.GetTranslation();
  // Lengths are converted in the origin alone. With a factor of 1000, an origin at (1, 2, 0) is
  // stored as (1000, 2000, 0), while the axes stay as they are and the final scale is 1.
  origin.Transform(ZORQMorph3D(factor), false);
  return ZORQMorph3D(fixed.GetAffine(), origin, 1.0);
}

ZORIResult ZORQGenericDocFeatureImporter::ImportWorkingCoordinateSystem(ZORQDocumentFeatureExporter* source,
                                                                        void* system, int& group) {
  if (!system || !source) return ZORIResult::Failure;
  CreateWCSGroup(group);
  ZORQMorph3D morph;
  // A system whose morph cannot be read keeps its group, without a transform; its current flag and
  // attributes are still attempted.
  if (source->GetMorphFromWorkingCoordinateSystem(system, morph) == ZORIResult::Success)
    SetWCSTransform(group, storedMorph(source, morph));
  bool current = false;
  if (source->GetStateFromWorkingCoordinateSystem(system, current) == ZORIResult::Success)
    ZORQGenAttCurrent::Instance().Set(group, current);
  return ImportWCSAttributes(source, system, group);
}

ZORIResult ZORQGenericDocFeatureImporter::ImportWCSAttributes(ZORQDocumentFeatureExporter* source, void* system,
                                                              int& group) {
  ZORQAttributeExporter* attributes = nullptr;
  // The option is tested first, so the exporter is not asked when transfer is off. Having no
  // attributes to read counts as success.
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute) ||
      source->GetAttributeExporter(attributes) != ZORIResult::Success || !attributes)
    return ZORIResult::Success;
  const ZORQIdentifier identifier(system, ZORQDocumentFeatureExporter::ZORQDocumentFeatureTypeWorkingCoordinateSystem,
                                  source, nullptr);
  ZORQString name;
  if (attributes->GetName(identifier, name) == ZORIResult::Success)
    ZORQGenericAttUnicodeName::Instance().Set(group, name);
  // Starts at -1, which is the value the group gets when GetLayer supplies no number.
  int layer = -1;
  attributes->GetLayer(identifier, layer);
  Ps_AttLayer::Instance().set(group, layer);
  // Starts as shown, so a group is hidden only on an explicit false from the exporter. The result
  // of this last query is what the method returns.
  bool shown = true;
  const ZORIResult result = attributes->GetShow(identifier, shown);
  if (!shown) Ps_AttShow::Instance().set(group, 0);
  return result;
}

ZORIResult ZORQGenericDocFeatureImporter::ImportNotes(ZORQDocumentFeatureExporter*& source) {
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute)) return ZORIResult::Success;
  if (!source) return ZORIResult::Failure;
  int notes = 0;
  source->GetNumberOfNotes(notes);
  if (notes == 0) return ZORIResult::NothingDone;
  Ps_DocumentTag* target = document();
  for (int i = 0; i < notes; ++i) {
    ZORQIdentifier note;
    source->GetIthNote(i, note);
    if (!note.IsValid()) continue;
    int parameters = 0;
    source->GetNumberOfParametersInNote(note, parameters);
    int group = 0;
    for (int j = 0; j < parameters; ++j) {
      ZORQIdentifier parameter;
      source->GetIthParameterFromNote(note, j, parameter);
      if (!parameter.IsValid()) continue;
      // The group is made at the first valid parameter and reused for the others, so a note with
      // no valid parameters leaves no empty group behind.
      if (group == 0 && target) target->CreateGroupUnderDummyPointBody(group);
      ZORQString name, value;
      int type = 0;
      source->GetParameterInfo(parameter, name, value, type);
      ZORQGenericNoteAttrib::Instance().Set(group, name, value, type);
    }
    // Reached with 0 when no group was made; type and name need a group to sit on, so the note is
    // skipped.
    if (group == 0) continue;
    Ps_AttGroupType::Instance().set(group, Ps_AttGroupType::NoteGroup);
    ZORQString name;
    source->GetNameOfNote(note, name);
    ZORQGenericAttUnicodeName::Instance().Set(group, name);
  }
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureImporter::DoPostProcess() {
  ZORQDefaultImporterSummary* summary = nullptr;
  ZORIResult result = GetSummary(summary);
  if (result != ZORIResult::Success || !summary) {
    // No summary exists yet, so one is set up and fetched again; the second result replaces the
    // first and is what the method returns.
    InitializeZORQImporterSummary();
    result = GetSummary(summary);
  }
  Ps_DocumentTag* target = document();
  if (result == ZORIResult::Success && summary && target)
    summary->AddItem(L"Working Coordinate Systems", target->GetNumberOfWCS());
  return result;
}
