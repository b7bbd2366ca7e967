// The steps of the writer road that belong to parts of the component not built yet: the curve and
// surface importers, the default and per-format post-processing, and the layer importer. Each answers that it
// could not do its work (ZORIResult::NotSupported, or nothing made) and
// reports that through an error event, so that a conversion never takes a missing step for a done one. When a part
// arrives, its seam here is replaced by the call into it.
#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"

class Gk_Domain;
class Gk_ImportContext;
class Ps_BodyTag;
class Ps_CocoonTag;
class Ps_DocumentTag;
class ZORQAttributeExporter;
class ZORQBRepExporter;
class ZORQGenericBRepImporter;
class ZORQGenericLayerImporter;
class ZORQGeometryExporter;
class ZORQIdentifier;
class ZORQMorph3D;

namespace Ps_ImportSeams {

// The wire route (the wire creator): wire, acorn and point bodies of the body go into `made`.
ZORIResult importWires(ZORQGenericBRepImporter& importer, ZORQBRepExporter* source, const ZORQIdentifier& body,
                       Gk_ImportContext* context, bool fromSolid, Ps_CocoonTag& made);
// A kernel surface (surface, 0 when none) for a source surface, under the morph.
ZORIResult importSurface(ZORQGeometryExporter* geometry, const ZORQIdentifier& surface, const ZORQMorph3D& morph,
                         int& made);
// A kernel curve for a source curve over the domain, under the morph; the domain becomes the kernel's.
ZORIResult importCurve(ZORQGeometryExporter* geometry, const ZORQIdentifier& curve, const ZORQMorph3D& morph,
                       Gk_Domain& domain, int& made);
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
