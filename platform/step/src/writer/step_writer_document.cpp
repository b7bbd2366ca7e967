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

// The part of the bodies taken at the top has no name of its own: it takes the name its bodies share (a lone
// body's, or that of bodies named after the part they came from), or else the file's.
void ZORQStepWriterDocument::NameBodyDefinition(const std::filesystem::path& file) {
  Definition& part = model_->definition(definition_);
  if (!part.name.empty()) return;
  const auto differs = [&](Id body) { return model_->body(body).name != model_->body(part.bodies[0]).name; };
  if (!part.bodies.empty() && std::none_of(part.bodies.begin(), part.bodies.end(), differs))
    part.name = model_->body(part.bodies[0]).name;
  if (part.name.empty()) part.name = file.stem().string();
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
