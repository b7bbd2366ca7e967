/*
 * Presents the model's component tree through identifiers whose entity field holds a number
 * instead of an address. A host asks for the top components, goes from a component to its
 * definition, and from there either to that definition's components or to a reader document loaded
 * with it. InstanceOf and DefinitionOf lead back from an identifier to the model and give null for
 * a wrong kind or a number out of range, which the callers turn into an error result.
 */
#include "reader/step_assembly_exporter.h"

#include "plugin/conversions.h"
#include "plugin/identifiers.h"
#include "reader/step_reader_document.h"

using namespace step;
using step::plugin::Kind;

// Shares ownership of the model, so the tree stays valid as long as this exporter. roots_ holds
// positions in model_->roots, not instances: if it is {1, 3}, top component 1 is model_->roots[3].
ZORQStepAssemblyExporter::ZORQStepAssemblyExporter(ZORQStepReaderDocument* document)
    : ZORQDefaultAssemblyExporter(document), model_(document->GetSharedModel()), roots_(document->GetAssemblyRoots()) {}

ZORIResult ZORQStepAssemblyExporter::GetRequiredOptions(ZORQOptions& options) {
  options.AddOption(plugin::SourceRecipeOption, ZORQValue(true));
  return ZORIResult::Success;
}

ZORQIdentifier ZORQStepAssemblyExporter::Name(void* entity, const char* type) {
  return ZORQIdentifier(entity, type, this, type);
}

// A component is its owner's number (0 for the roots) with its index there.
const Instance* ZORQStepAssemblyExporter::InstanceOf(const ZORQIdentifier& id) const {
  const auto number = plugin::numberOf(id, Kind::Component);
  if (!number) return nullptr;
  // The owner sits above 20 bits of index: component 2 of definition 3 is 3 * 1048576 + 2 =
  // 3145730, which splits back into 3 and 2. An index must therefore stay below 1048576.
  const auto owner = plugin::firstOf(*number);
  const std::size_t index = plugin::secondOf(*number);
  // Owner 0 is free to mean the top level because definitions are numbered from 1. The index
  // counts in roots_, as it does in GetComponent, and is not a position in model_->roots.
  if (owner == 0) return index < roots_.size() ? &model_->roots[roots_[index]] : nullptr;
  if (owner > model_->definitions.size()) return nullptr;
  const std::vector<Instance>& components = model_->definition(Id(owner)).components;
  return index < components.size() ? &components[index] : nullptr;
}

const Definition* ZORQStepAssemblyExporter::DefinitionOf(const ZORQIdentifier& id) const {
  const auto number = plugin::numberOf(id, Kind::Definition);
  // Tests the range before the lookup, so number 0 and numbers past the last definition give null.
  return number && *number >= 1 && *number <= model_->definitions.size() ? &model_->definition(Id(*number)) : nullptr;
}

ZORIResult ZORQStepAssemblyExporter::GetComponentsCount(const ZORQIdentifier& id, int& count) {
  const Definition* definition = DefinitionOf(id);
  if (!definition) return ZORIResult::Failure;
  count = static_cast<int>(definition->components.size());
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetComponentsCount(int& count) {
  count = static_cast<int>(roots_.size());
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetComponent(const ZORQIdentifier& id, int index, ZORQIdentifier& component) {
  const Definition* definition = DefinitionOf(id);
  if (!definition || index < 0 || index >= static_cast<int>(definition->components.size())) return ZORIResult::Failure;
  // DefinitionOf has already accepted the identifier, so numberOf is sure to hold a value here.
  const auto owner = *plugin::numberOf(id, Kind::Definition);
  component =
      Name(plugin::entityOf(Kind::Component, plugin::pair(owner, std::uintptr_t(index))), ZORQAssemblyTypeComponent);
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetComponent(int index, ZORQIdentifier& component) {
  if (index < 0 || index >= static_cast<int>(roots_.size())) return ZORIResult::Failure;
  component =
      Name(plugin::entityOf(Kind::Component, plugin::pair(0, std::uintptr_t(index))), ZORQAssemblyTypeComponent);
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetInstanceName(const ZORQIdentifier& id, ZORQString& name) {
  const Instance* instance = InstanceOf(id);
  // An instance without a name is answered as not supported, whereas GetDefinitionName hands out
  // even an empty text with Success.
  if (!instance || instance->name.empty()) return ZORIResult::NotSupported;
  name = plugin::text(instance->name);
  return ZORIResult::Success;
}

// Column by column: the images of x, y and z, then the translation.
ZORIResult ZORQStepAssemblyExporter::GetTransform(const ZORQIdentifier& id, double* transform, double& scale) {
  const Instance* instance = InstanceOf(id);
  if (!instance || !transform) return ZORIResult::Failure;
  const Placement& p = instance->placement;
  const Vec3 columns[] = {p.x, p.y, p.z, p.translation};
  // Column j fills entries 3j to 3j + 2, so the translation lands in 9, 10 and 11 and the array
  // needs room for twelve numbers. The axes go out without the scale, which is returned on its
  // own.
  for (int j = 0; j < 4; ++j) {
    transform[3 * j] = columns[j].x;
    transform[3 * j + 1] = columns[j].y;
    transform[3 * j + 2] = columns[j].z;
  }
  scale = p.scale;
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetDefinition(const ZORQIdentifier& id, ZORQIdentifier& definition) {
  const Instance* instance = InstanceOf(id);
  if (!instance) return ZORIResult::Failure;
  // Instances of the same definition get the same entity number here, which is how a part placed
  // twice shows up as one.
  definition = Name(plugin::entityOf(Kind::Definition, std::uintptr_t(instance->definition)),
                    ZORQAssemblyTypeComponentDefinition);
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetDefinitionName(const ZORQIdentifier& id, ZORQString& name) {
  const Definition* definition = DefinitionOf(id);
  if (!definition) return ZORIResult::Failure;
  name = plugin::text(definition->name);
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetDefinitionDocumentType(const ZORQIdentifier& id, ZORQString& type) {
  if (!DefinitionOf(id)) return ZORIResult::Failure;
  type = ZORQString("STEP");
  return ZORIResult::Success;
}

// Into the document made by CreateDefinitionEmptyDocument, or into a new one when given none.
ZORIResult ZORQStepAssemblyExporter::LoadDefinitionDocument(const ZORQIdentifier& id, ZORQDocumentHandle& document) {
  const auto number = plugin::numberOf(id, Kind::Definition);
  if (!number) return ZORIResult::Failure;
  ZORQDocumentHandle loaded = document.IsValid() ? document : ZORQDocumentHandle(new ZORQStepReaderDocument());
  // A document the caller brings may be of another type; the cast finds that out before anything
  // is loaded into it.
  auto* reader = dynamic_cast<ZORQStepReaderDocument*>(loaded.get());
  if (!reader) return ZORIResult::WrongNativeType;
  // Hands the shared model on, so the definition's document reads the same data and the file is
  // not parsed again for it. The caller's handle is set only on success.
  const ZORIResult result = reader->LoadDefinition(model_, Id(*number));
  if (result == ZORIResult::Success) document = loaded;
  return result;
}

ZORIResult ZORQStepAssemblyExporter::IsSubAssembly(const ZORQIdentifier& id, bool& subAssembly) {
  const Definition* definition = DefinitionOf(id);
  if (!definition) return ZORIResult::Failure;
  subAssembly = definition->isAssembly();
  return ZORIResult::Success;
}

ZORIResult ZORQStepAssemblyExporter::GetOwnerComponentDefinition(const ZORQIdentifier& id, ZORQIdentifier& definition) {
  const auto number = plugin::numberOf(id, Kind::Component);
  // A top component has owner 0 and thus no owning definition, so the question fails. InstanceOf
  // is called just to confirm that the owner and the index exist.
  if (!number || !InstanceOf(id) || plugin::firstOf(*number) == 0) return ZORIResult::Failure;
  definition = Name(plugin::entityOf(Kind::Definition, plugin::firstOf(*number)), ZORQAssemblyTypeComponentDefinition);
  return ZORIResult::Success;
}
