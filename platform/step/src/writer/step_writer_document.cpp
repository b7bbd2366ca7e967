#include "writer/step_writer_document.h"

#include <algorithm>

#include "occ/step_writer.h"
#include "plugin/conversions.h"
#include "writer/step_assembly_importer.h"
#include "writer/step_brep_importer.h"
#include "zorqconverter.h"
#include "zorqerror.h"
#include "zorqfile.h"
#include "zorqoptionname.h"
#include "zorqrepresentation.h"

using namespace step;

ZORQStepWriterDocument::ZORQStepWriterDocument() : model_(std::make_shared<Model>()) {}

ZORQStepWriterDocument::ZORQStepWriterDocument(std::shared_ptr<Model> model, Id definition)
    : model_(std::move(model)), definition_(definition), part_(true) {}

ZORIResult ZORQStepWriterDocument::GetType(ZORQString& type) const {
  type = ZORQString("STEP");
  return ZORIResult::Success;
}

ZORIResult ZORQStepWriterDocument::GetDefaultUnit(ZORQUnit& unit) {
  unit = ZORQUnitMillimetre;
  return ZORIResult::Success;
}

// Lengths pass unscaled: the file takes the source's unit.
ZORIResult ZORQStepWriterDocument::SetTranslationContext(ZORQConverter* context) {
  const ZORIResult result = ZORQDocument::SetTranslationContext(context);
  ZORQUnit unit = ZORQUnitUnset;
  if (context && context->GetReader() && context->GetReader()->GetUnit(unit) == ZORIResult::Success &&
      plugin::lengthUnit(unit))
    SetUnit(unit);
  return result;
}

ZORIResult ZORQStepWriterDocument::GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted) {
  for (const ZORQRepType& type : {ZORQRepType::BRep, ZORQRepType::Assembly})
    if (offered.Contains(type) && !(part_ && type == ZORQRepType::Assembly)) accepted.Add(type);
  return ZORIResult::Success;
}

ZORIResult ZORQStepWriterDocument::GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation) {
  if (type == ZORQRepType::BRep) {
    representation = new ZORQStepBRepImporter(this);
    return ZORIResult::Success;
  }
  if (type == ZORQRepType::Assembly && !part_) {
    representation = new ZORQStepAssemblyImporter(this);
    return ZORIResult::Success;
  }
  return ZORQDocument::GetTrevaneImportRep(type, representation);
}

// The source prepares its bodies with its recipe for a STEP target.
ZORIResult ZORQStepWriterDocument::SetExporterOptions(ZORQExportRepresentation* exporter) {
  if (!exporter) return ZORIResult::MissingInput;
  return exporter->SetOption(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JStep, ZORQValue(true));
}

ZORIResult ZORQStepWriterDocument::DoPostProcess() { return ZORIResult::Success; }

Id ZORQStepWriterDocument::GetBodyDefinition() {
  if (definition_ == 0) {
    definition_ = Model::add(model_->definitions, Definition{});
    model_->roots.push_back(Instance{.definition = definition_});
  }
  return definition_;
}

// The part of the bodies taken at the top has no name of its own. A reader names the unnamed solids of a part
// after it, and flattens free parts into one list of bodies; so bodies that all carry one name go back to a part
// of that name, and bodies that all carry names, not all the same, to one free part for each name, in the order
// met. Otherwise the part takes the file's name.
void ZORQStepWriterDocument::NameBodyDefinition(const std::filesystem::path& file) {
  if (!model_->definition(definition_).name.empty()) return;
  const std::vector<Id> bodies = model_->definition(definition_).bodies;
  std::vector<std::string> names;
  bool allNamed = !bodies.empty();
  for (Id body : bodies) {
    const std::string& name = model_->body(body).name;
    if (name.empty())
      allNamed = false;
    else if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  if (!allNamed) {
    model_->definition(definition_).name = file.stem().string();
    return;
  }
  std::vector<Id> parts{definition_};
  model_->definition(definition_).name = names[0];
  model_->definition(definition_).bodies.clear();
  for (std::size_t k = 1; k < names.size(); ++k) {
    parts.push_back(Model::add(model_->definitions, Definition{.name = names[k]}));
    model_->roots.push_back(Instance{.definition = parts.back()});
  }
  for (Id body : bodies) {
    const auto k = std::find(names.begin(), names.end(), model_->body(body).name) - names.begin();
    model_->definition(parts[k]).bodies.push_back(body);
  }
}

ZORIResult ZORQStepWriterDocument::DoSave() {
  if (part_) return ZORIResult::NotSupported;
  ZORQFilePath path;
  if (!GetFileHandle().IsValid() || GetFileHandle()->GetFilePath(path) != ZORIResult::Success)
    return ZORIResult::MissingInput;
  ZORQUnit code = ZORQUnitUnset;
  GetUnit(code);
  const std::optional<LengthUnit> unit = plugin::lengthUnit(code);
  model_->unit = unit ? *unit : LengthUnit{};
  if (definition_ != 0) NameBodyDefinition(plugin::utf8(path.GetPath()));
  const Outcome outcome = writeStep(*model_, plugin::utf8(path.GetPath()), WriteOptions{model_->unit});
  if (!outcome) {
    ZORQError::Printf("%s", outcome.message.c_str());
    return ZORIResult::CannotOpenFile;
  }
  return ZORIResult::Success;
}
