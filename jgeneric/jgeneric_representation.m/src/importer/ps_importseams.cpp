/*
 * Thin forwarding functions to the wire creator and the layer importer, so that a caller needs
 * only their forward declarations. A layer importer made here belongs to the caller until it goes
 * back through releaseLayerImporter. Making one can fail, so shareLayers and transferLayer take a
 * null one and then do nothing.
 */
#include "importer/ps_importseams.h"

#include <new>

#include "document/ps_documenttag.h"
#include "importer/zorqgenericbrepimporter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "wire/zorqgenericwirecreator.h"
#include "zorqtranslationevents.h"

namespace Ps_ImportSeams {

ZORIResult importWires(ZORQGenericBRepImporter& importer, ZORQBRepExporter* source, const ZORQIdentifier& body,
                       Gk_ImportContext* context, bool fromSolid, Ps_CocoonTag& made) {
  ZORQGenericWireCreator creator(&made, source, context, importer.GetLayerImporter());
  // Success is answered whatever the run yields; a caller looks into `made` for the bodies.
  creator.Run(body, fromSolid);
  return ZORIResult::Success;
}

ZORQGenericLayerImporter* makeLayerImporter() { return new (std::nothrow) ZORQGenericLayerImporter(); }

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
