#include "importer/ps_importseams.h"

#include <source_location>

#include "zorqtranslationevents.h"

namespace {

ZORIResult missing(const std::source_location where = std::source_location::current()) {
  return ZORQErrorEvent::Fire(ZORIResult::NotSupported, where.file_name(), static_cast<int>(where.line()));
}

}  // namespace

namespace Ps_ImportSeams {

ZORIResult importWires(ZORQGenericBRepImporter&, ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*, bool,
                       Ps_CocoonTag&) {
  return missing();
}

ZORIResult importSurface(ZORQGeometryExporter*, const ZORQIdentifier&, const ZORQMorph3D&, int&) { return missing(); }

ZORIResult importCurve(ZORQGeometryExporter*, const ZORQIdentifier&, const ZORQMorph3D&, Gk_Domain&, int&) {
  return missing();
}

bool makeSheet(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*, bool, ZORQDynamicArray<Ps_BodyTag*>&) {
  missing();
  return false;
}

ZORIResult sewBodies(ZORQDynamicArray<Ps_BodyTag*>&, Gk_ImportContext*) { return missing(); }

ZORIResult postProcessDefaultBrep(Ps_DocumentTag*) { return missing(); }

ZORIResult postProcessBrep(Ps_DocumentTag*) { return missing(); }

ZORQGenericLayerImporter* makeLayerImporter() { return nullptr; }

void releaseLayerImporter(ZORQGenericLayerImporter*) {}

void shareLayers(ZORQGenericLayerImporter*, Ps_DocumentTag*) {}

void transferLayer(ZORQGenericLayerImporter*, void*, int, ZORQAttributeExporter*) { missing(); }

bool setAttTag(int) { return false; }

}  // namespace Ps_ImportSeams
