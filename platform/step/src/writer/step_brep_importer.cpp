/*
 * Reads the source's bodies one after another through a single BodyReader and adds the results to
 * the document's body definition. Each body is announced, prepared, read, released and reported in
 * that order, and a body that fails does not stop the rest. The counts kept along the way decide
 * between success, partial success and failure at the end.
 */
#include "writer/step_brep_importer.h"

#include "writer/body_reader.h"
#include "writer/step_writer_document.h"
#include "zorqbrepexporter.h"
#include "zorqconverter.h"
#include "zorqentityevents.h"
#include "zorqerror.h"

using namespace step;

namespace {

// A user option the user turned off; absent ones are on, as users expect names, colours and layers kept.
bool switchedOff(const ZORQRepresentation& importer, const char* name) {
  // Stays null when the importer has no option of that name, which counts as not switched off.
  ZORQOption* option = nullptr;
  importer.GetUserOption(ZORQString(name), option);
  return option && !ZORQOptionUtils::GetBoolValue(option, true);
}

}  // namespace

ZORQStepBRepImporter::ZORQStepBRepImporter(ZORQStepWriterDocument* document)
    : ZORQDefaultBRepImporter(document), document_(document) {}

ZORIResult ZORQStepBRepImporter::DoImport(ZORQExportRepresentation* representation) {
  auto* source = dynamic_cast<ZORQBRepExporter*>(representation);
  if (!source) return ZORIResult::MissingInput;
  ZORQGeometryExporter* geometry = nullptr;
  if (source->GetGeometryExporter(geometry) != ZORIResult::Success || !geometry) return ZORIResult::MissingInput;
  ZORQAttributeExporter* attributes = nullptr;
  // With attributes switched off the exporter is not even asked for; a null pointer tells the
  // reader to take shapes only.
  if (switchedOff(*this, "TranslateAttributes") || source->GetAttributeExporter(attributes) != ZORIResult::Success)
    attributes = nullptr;

  int count = 0;
  if (source->GetNumberOfBodies(count) != ZORIResult::Success || count == 0) return ZORIResult::NothingDone;
  Model& model = document_->GetModel();
  plugin::BodyReader reader(model, *source, *geometry, attributes, !switchedOff(*this, "TranslateLayersAndFilters"));
  int whole = 0, bodies = 0, lost = 0;  // bodies read whole, bodies made, parts lost so far
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier body;
    ZORQConverter::CheckAbort();  // a user's abort stops the import between bodies
    if (source->GetBodyAt(i, body) != ZORIResult::Success || !body.IsValid()) continue;
    ZORQStartTranslateEntityEvent::Fire("Body", "BRep", i + 1);
    source->PreProcessBody(body);
    const std::vector<Id> made = reader.read(body);
    // Paired with PreProcessBody, and called before the result is looked at so that an unread body
    // is closed as well.
    source->PostProcessBody(body);
    if (made.empty()) {
      ZORQEndTranslateEntityEvent::Fire(ZORIResult::Failure, body, ZORQIdentifiers());
      ZORQError::Printf("body %d could not be read", i + 1);
      continue;
    }
    ++bodies;
    const bool complete = reader.lost() == lost;
    if (!complete) ZORQError::Printf("body %d lost %d faces, loops or edges", i + 1, reader.lost() - lost);
    lost = reader.lost();
    whole += complete;
    ZORQEndTranslateEntityEvent::Fire(complete ? ZORIResult::Success : ZORIResult::PartialSuccess, body,
                                      ZORQIdentifiers());
    // In a nested part conversion this is how the bodies reach the part's own definition in the
    // shared model.
    Definition& part = model.definition(document_->GetBodyDefinition());
    part.bodies.insert(part.bodies.end(), made.begin(), made.end());
  }
  InitializeZORQImporterSummary();
  ZORQDefaultImporterSummary* summary = nullptr;
  if (GetSummary(summary) == ZORIResult::Success && summary) summary->AddItem(L"Bodies", bodies);
  if (bodies == 0) return ZORIResult::Failure;
  // Compared with the source's count, so a skipped body also lowers the result: 2 whole bodies out
  // of 3 give a partial success.
  return whole == count ? ZORIResult::Success : ZORIResult::PartialSuccess;
}
