#include "importer/ps_importseams.h"

#include <source_location>

#include "document/ps_documenttag.h"
#include "importer/zorqgenericbrepimporter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "wire/zorqgenericwirecreator.h"
#include "zorqtranslationevents.h"

namespace {

ZORIResult missing(const std::source_location where = std::source_location::current()) {
  return ZORQErrorEvent::Fire(ZORIResult::NotSupported, where.file_name(), static_cast<int>(where.line()));
}

}  // namespace

namespace Ps_ImportSeams {

ZORIResult importWires(ZORQGenericBRepImporter& importer, ZORQBRepExporter* source, const ZORQIdentifier& body,
                       Gk_ImportContext* context, bool fromSolid, Ps_CocoonTag& made) {
  ZORQGenericWireCreator creator(&made, source, context, importer.GetLayerImporter());
  creator.Run(body, fromSolid);
  return ZORIResult::Success;
}

ZORIResult postProcessDefaultBrep(Ps_DocumentTag*) { return missing(); }

ZORIResult postProcessBrep(Ps_DocumentTag*) { return missing(); }

ZORQGenericLayerImporter* makeLayerImporter() { return new ZORQGenericLayerImporter(); }

void releaseLayerImporter(ZORQGenericLayerImporter* importer) { delete importer; }

// The B-rep importer's layers start as the process-wide ones, and which of them are filled is shared too.
void shareLayers(ZORQGenericLayerImporter* importer, Ps_DocumentTag*) {
  if (!importer) return;
  importer->SetLayers(Ps_DocumentTag::GetLayers());
  importer->SetLayerAttMap(Ps_DocumentTag::GetLayerAttMap());
}

void transferLayer(ZORQGenericLayerImporter* importer, void* source, int created, ZORQAttributeExporter* attributes) {
  if (importer) importer->TransferLayer(source, created, attributes);
}

}  // namespace Ps_ImportSeams
