// The steps of the writer road that the B-rep importer reaches through one door: the wire route and the layer
// importer.
#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"

class Gk_ImportContext;
class Ps_BodyTag;
class Ps_CocoonTag;
class Ps_DocumentTag;
class ZORQAttributeExporter;
class ZORQBRepExporter;
class ZORQGenericBRepImporter;
class ZORQGenericLayerImporter;
class ZORQIdentifier;

namespace Ps_ImportSeams {

// The wire route (the wire creator): wire, acorn and point bodies of the body go into `made`.
ZORIResult importWires(ZORQGenericBRepImporter& importer, ZORQBRepExporter* source, const ZORQIdentifier& body,
                       Gk_ImportContext* context, bool fromSolid, Ps_CocoonTag& made);
// A new layer importer, or null.
ZORQGenericLayerImporter* makeLayerImporter();
void releaseLayerImporter(ZORQGenericLayerImporter* importer);
// Gives the layer importer the document's layers and layer-attribute map.
void shareLayers(ZORQGenericLayerImporter* importer, Ps_DocumentTag* document);
// Gives the created entity the layer of the source entity.
void transferLayer(ZORQGenericLayerImporter* importer, void* source, int created, ZORQAttributeExporter* attributes);

}  // namespace Ps_ImportSeams
