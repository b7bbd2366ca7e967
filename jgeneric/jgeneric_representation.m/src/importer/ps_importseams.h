// The steps of the writer road that belong to parts of the component not built yet: the default and
// per-format post-processing, and the layer importer. Each answers that it could not do its work
// (ZORIResult::NotSupported, or nothing made) and reports that through an error event, so that a conversion
// never takes a missing step for a done one. When a part arrives, its seam here is replaced by the call into it.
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
// The repair of the document's bodies, and the post-processing of the source's format.
ZORIResult postProcessDefaultBrep(Ps_DocumentTag* document);
ZORIResult postProcessBrep(Ps_DocumentTag* document);
// A new layer importer, or null.
ZORQGenericLayerImporter* makeLayerImporter();
void releaseLayerImporter(ZORQGenericLayerImporter* importer);
// Gives the layer importer the document's layers and layer-attribute map.
void shareLayers(ZORQGenericLayerImporter* importer, Ps_DocumentTag* document);
// Gives the created entity the layer of the source entity.
void transferLayer(ZORQGenericLayerImporter* importer, void* source, int created, ZORQAttributeExporter* attributes);

}  // namespace Ps_ImportSeams
