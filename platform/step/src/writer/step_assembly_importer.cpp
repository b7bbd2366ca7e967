/*
 * Walks the source's component tree from the roots down and rebuilds it in the document's model.
 * DoImport hands each root to Component, which has Definition resolve what is placed; Definition
 * calls Component again for an assembly's children and Part for a leaf, whose geometry a nested
 * conversion fills in. The map from source entities to model ids lets a definition met again be
 * reused, and lost_ carries a loss below the roots up to the final result.
 */
#include "writer/step_assembly_importer.h"

#include "plugin/conversions.h"
#include "writer/step_writer_document.h"
#include "zorqassemblyexporter.h"
#include "zorqconverter.h"
#include "zorqerror.h"

using namespace step;

namespace {

// Twelve doubles column by column, the translation last.
Placement placementOf(const double m[12], double scale) {
  Placement p;
  p.x = {m[0], m[1], m[2]};
  p.y = {m[3], m[4], m[5]};
  p.z = {m[6], m[7], m[8]};
  p.translation = {m[9], m[10], m[11]};
  p.scale = scale;
  return p;
}

}  // namespace

ZORQStepAssemblyImporter::ZORQStepAssemblyImporter(ZORQStepWriterDocument* document)
    : ZORQDefaultAssemblyImporter(document), document_(document) {}

ZORIResult ZORQStepAssemblyImporter::DoImport(ZORQExportRepresentation* representation) {
  auto* source = dynamic_cast<ZORQAssemblyExporter*>(representation);
  if (!source) return ZORIResult::MissingInput;
  int roots = 0;
  if (source->GetComponentsCount(roots) != ZORIResult::Success || roots < 1) return ZORIResult::NothingDone;
  int made = 0;
  for (int i = 0; i < roots; ++i) {
    ZORQIdentifier component;
    if (source->GetComponent(i, component) != ZORIResult::Success || !component.IsValid()) continue;
    if (std::optional<Instance> root = Component(*source, component)) {
      document_->GetModel().roots.push_back(std::move(*root));
      ++made;
    }
  }
  // Comes before the failure return, so the summary is attempted even when no root was made.
  AddToSummary();
  if (made == 0) return ZORIResult::Failure;
  // Of 3 roots, 2 made give a partial success; so do 3 made when a part further down failed, as
  // lost_ is then set.
  return made == roots && !lost_ ? ZORIResult::Success : ZORIResult::PartialSuccess;
}

void ZORQStepAssemblyImporter::AddToSummary() {
  int assemblies = 0, parts = 0;
  // Counts definitions, not placements: a part placed four times adds one. A part whose conversion
  // failed is counted too, since its definition stays in the map.
  for (const auto& [source, id] : definitions_)
    (document_->GetModel().definition(id).isAssembly() ? assemblies : parts)++;
  InitializeZORQImporterSummary();
  ZORQDefaultImporterSummary* summary = nullptr;
  if (GetSummary(summary) != ZORIResult::Success || !summary) return;
  summary->AddItem(L"Assemblies", assemblies);
  summary->AddItem(L"Parts", parts);
}

std::optional<Instance> ZORQStepAssemblyImporter::Component(ZORQAssemblyExporter& source,
                                                            const ZORQIdentifier& component) {
  ZORQIdentifier definition;
  if (source.GetDefinition(component, definition) != ZORIResult::Success || !definition.IsValid()) return std::nullopt;
  const std::optional<Id> id = Definition(source, definition);
  if (!id) return std::nullopt;
  Instance instance{.definition = *id};
  double m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  double scale = 1;
  // Only a successful answer replaces the placement the instance starts with, so a component
  // without a readable transform is kept.
  if (source.GetTransform(component, m, scale) == ZORIResult::Success) instance.placement = placementOf(m, scale);
  ZORQString name;
  if (source.GetInstanceName(component, name) == ZORIResult::Success) instance.name = plugin::utf8(name);
  return instance;
}

std::optional<Id> ZORQStepAssemblyImporter::Definition(ZORQAssemblyExporter& source, const ZORQIdentifier& id) {
  if (auto known = definitions_.find(id.GetEntity()); known != definitions_.end()) return known->second;
  bool assembly = false;
  if (source.IsSubAssembly(id, assembly) != ZORIResult::Success) return std::nullopt;
  ZORQString nameText;
  const std::string name =
      source.GetDefinitionName(id, nameText) == ZORIResult::Success ? plugin::utf8(nameText) : std::string();
  if (!assembly) {
    const std::optional<Id> part = Part(source, id, name);
    // A part without an id is not remembered, so its next use tries again.
    if (part) definitions_.emplace(id.GetEntity(), *part);
    return part;
  }
  Model& model = document_->GetModel();
  const Id made = Model::add(model.definitions, step::Definition{.name = name});
  // Registered before the children are walked, so a definition met again beneath itself finds this
  // id and the recursion ends.
  definitions_.emplace(id.GetEntity(), made);
  int count = 0;
  source.GetComponentsCount(id, count);
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier component;
    if (source.GetComponent(id, i, component) != ZORIResult::Success || !component.IsValid()) continue;
    std::optional<Instance> instance = Component(source, component);
    if (!instance) {
      lost_ = true;
      continue;
    }
    // Looked up by id each time, because Component may have added definitions to the same
    // container since the last pass.
    model.definition(made).components.push_back(std::move(*instance));
  }
  return made;
}

// The source loads the part into a document of its own format, which a nested conversion reads into ours.
std::optional<Id> ZORQStepAssemblyImporter::Part(ZORQAssemblyExporter& source, const ZORQIdentifier& id,
                                                 const std::string& name) {
  // Placed before the context and the definition are made, so stopping here leaves neither behind.
  ZORQConverter::CheckAbort();
  ZORQConverter* context = nullptr;
  if (CreateDefinitionContext(context) != ZORIResult::Success || !context) return std::nullopt;
  Model& model = document_->GetModel();
  const Id made = Model::add(model.definitions, step::Definition{.name = name});
  ZORQDocumentHandle part;
  ZORIResult result = source.CreateDefinitionEmptyDocument(context, part);
  if (part.IsValid()) {
    result = source.LoadDefinitionDocument(id, part);
    ZORQRepTypes types;
    // Without a list from the part document, boundary geometry alone is asked for.
    if (GetPartRepresentations(part.get(), types) != ZORIResult::Success) types.Add(ZORQRepType::BRep);
    context->SetRepresentations(types);
    if (!result.isFailure()) {
      // The target shares this document's model and is given the new definition's id, so the
      // nested import adds to the same model and nothing has to be merged afterwards.
      ZORQDocumentHandle target(new ZORQStepWriterDocument(document_->GetSharedModel(), made));
      ZORQUnit unit = ZORQUnitUnset;
      // The part takes the assembly's unit, so that its shapes fit the placements around it.
      if (document_->GetUnit(unit) == ZORIResult::Success) target->SetUnit(unit);
      result = context->Convert(*part, *target, false, false);
    }
    // Reached after a failed load or conversion as well, so a valid part document is handed back
    // before its context is released.
    result &= source.ReleaseDefinitionDocument(part);
  }
  ReleaseDefinitionContext(context);
  if (result.isFailure()) {
    ZORQError::Printf("part %s could not be converted", name.c_str());
    lost_ = true;
  }
  // The id is returned even after a failure: the tree keeps its component and name, and other uses
  // of the part find this definition without converting it again.
  return made;
}
