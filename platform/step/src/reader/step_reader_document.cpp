/*
 * Reads a STEP file once into a shared model and decides what the framework may export from it.
 * Load takes the path from the file handle, adopts the model, fills the header and sorts the roots
 * into bodies and assemblies. LoadDefinition is the other way in: it reads no file and takes one
 * part's bodies from a model that is already loaded. Both pass through Adopt, which is what makes
 * IsLoaded true, and the B-rep and assembly exporters are refused until then.
 */
#include "reader/step_reader_document.h"

#include "occ/step_reader.h"
#include "plugin/conversions.h"
#include "reader/step_assembly_exporter.h"
#include "reader/step_brep_exporter.h"
#include "zorqerror.h"
#include "zorqfile.h"
#include "zorqfileheader.h"
#include "zorqinternaloptionmanager.h"

using namespace step;

namespace {

// The receiving component heals what it takes from us with its STEP recipe; set on the process-wide option, which
// the conversion restores when it ends.
void selectSourceRecipe() {
  // The option may exist already from an earlier load; it is added only when the lookup finds
  // none, and a failed addition leaves the recipe unset without failing the load.
  ZORQOption* option = ZORQInternalOptionManager::GetOption(plugin::SourceRecipeOption);
  if (!option) option = ZORQInternalOptionManager::AddOption(plugin::SourceRecipeOption, ZORQValue());
  if (option) option->SetValue(true);
}

// The header fields the framework names, under its keys; the others keep the file's names.
const char* headerKey(const std::string& field) {
  static const std::pair<const char*, const char*> known[] = {
      {"name", ZORQFileHeader::FILE_NAME},          {"time stamp", ZORQFileHeader::MODIFICATION_DATE},
      {"author", ZORQFileHeader::AUTHOR},           {"organisation", ZORQFileHeader::ORGANIZATION},
      {"description", ZORQFileHeader::DESCRIPTION}, {"preprocessor", ZORQFileHeader::VERSION},
  };
  // The comparison is exact, so "time stamp" is translated but "Time Stamp" would keep its own
  // name.
  for (const auto& [name, key] : known)
    if (field == name) return key;
  // This pointer belongs to the caller's string and is good only while that string lives and stays
  // unchanged; the other results are the framework's own keys.
  return field.c_str();
}

}  // namespace

ZORIResult ZORQStepReaderDocument::GetType(ZORQString& type) const {
  type = ZORQString("STEP");
  return ZORIResult::Success;
}

ZORIResult ZORQStepReaderDocument::GetDefaultUnit(ZORQUnit& unit) {
  unit = ZORQUnitMillimetre;
  return ZORIResult::Success;
}

// Reads the whole file, not just its header, but leaves the process-wide recipe option alone. A
// later DoLoad finds the model in place and only has to set the option.
ZORIResult ZORQStepReaderDocument::DoLoadHeader() { return Load(); }

ZORIResult ZORQStepReaderDocument::DoLoad() {
  const ZORIResult result = Load();
  if (result == ZORIResult::Success) selectSourceRecipe();
  return result;
}

ZORIResult ZORQStepReaderDocument::Load() {
  // Repeated calls must stop here, or the loop below would append the same bodies and roots again.
  // It also lets a document filled by LoadDefinition pass without a file handle.
  if (IsLoaded()) return ZORIResult::Success;
  ZORQFilePath path;
  if (!GetFileHandle().IsValid() || GetFileHandle()->GetFilePath(path) != ZORIResult::Success)
    return ZORIResult::MissingInput;
  // The model stays local until reading has succeeded, so after a failure IsLoaded is still false
  // and another Load starts afresh.
  auto model = std::make_shared<Model>();
  const Outcome outcome = readStep(plugin::utf8(path.GetPath()), *model);
  if (!outcome) {
    // The message goes in as an argument, so a percent sign in it is not taken for a format.
    ZORQError::Printf("%s", outcome.message.c_str());
    return ZORIResult::CannotOpenFile;
  }
  // Must come before FillHeader and the loop, which both read through model_.
  Adopt(std::move(model));
  FillHeader();
  // Assemblies are kept as positions in roots, parts as the bodies they hold. With a part of
  // bodies 1 and 2, an assembly, and a part of body 3, bodies_ becomes 1, 2, 3 and assemblyRoots_
  // holds the index 1.
  for (std::size_t i = 0; i < model_->roots.size(); ++i) {
    const Definition& definition = model_->definition(model_->roots[i].definition);
    if (definition.isAssembly()) {
      assemblyRoots_.push_back(i);
    } else {
      bodies_.insert(bodies_.end(), definition.bodies.begin(), definition.bodies.end());
    }
  }
  return ZORIResult::Success;
}

ZORIResult ZORQStepReaderDocument::LoadDefinition(std::shared_ptr<const Model> model, Id definition) {
  // Definition ids count from one, so a model with three definitions accepts 1 to 3. The null test
  // comes first because the size is read through the pointer.
  if (!model || definition < 1 || definition > Id(model->definitions.size())) return ZORIResult::MissingInput;
  if (model->definition(definition).isAssembly()) return ZORIResult::InvalidObject;
  // The bodies are copied before the next line moves the pointer away; after it, model is empty.
  bodies_ = model->definition(definition).bodies;
  Adopt(std::move(model));
  return ZORIResult::Success;
}

void ZORQStepReaderDocument::Adopt(std::shared_ptr<const Model> model) {
  model_ = std::move(model);
  // A unit the framework has no code for stays unset: lengths then pass unscaled.
  SetUnit(plugin::unitCode(model_->unit));
}

void ZORQStepReaderDocument::FillHeader() {
  InitializeFileHeader();
  ZORQFileHeader* header = nullptr;
  // Without a header the fields are simply left out, and the load still succeeds.
  if (GetFileHeader(header) != ZORIResult::Success) return;
  for (const auto& [key, value] : model_->header)
    if (!value.empty()) header->SetValue(headerKey(key), plugin::text(value));
}

ZORIResult ZORQStepReaderDocument::GetSupportedExportRepTypes(ZORQRepTypes& types) {
  types.Add(ZORQRepType::Header);
  // Before loading it is not known whether the file has assemblies, so the type is offered;
  // afterwards it needs at least one assembly root. A document made for a single part thus offers
  // only the header and the B-rep.
  if (!IsLoaded() || !assemblyRoots_.empty()) types.Add(ZORQRepType::Assembly);
  types.Add(ZORQRepType::BRep);
  return ZORIResult::Success;
}

ZORIResult ZORQStepReaderDocument::GetPreferredExportRepTypes(ZORQRepTypes& types) {
  return GetSupportedExportRepTypes(types);
}

ZORIResult ZORQStepReaderDocument::GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) {
  if (type == ZORQRepType::BRep) {
    // An exporter is built on this document, and GetModel dereferences model_, so there has to be
    // a model first.
    if (!IsLoaded()) return ZORIResult::Failure;
    representation = new ZORQStepBRepExporter(this);
    return ZORIResult::Success;
  }
  if (type == ZORQRepType::Assembly) {
    if (!IsLoaded()) return ZORIResult::Failure;
    representation = new ZORQStepAssemblyExporter(this);
    return ZORIResult::Success;
  }
  return ZORQDocument::GetTrevaneExportRep(type, representation);
}
