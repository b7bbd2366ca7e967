#include "zorqdefaultbrepimporter.h"

#include "zorqbrepexporter.h"

ZORQDefaultBRepImporter::ZORQDefaultBRepImporter(ZORQDocument* document) : ZORQBRepImporter(document), unit_() {}

ZORIResult ZORQDefaultBRepImporter::SetUnit(ZORQUnit unit) {
  unit_ = unit;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultBRepImporter::AddCopiedBodyToLayer(const ZORQIdentifier&, void*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportSolid(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportTopology(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportTrim(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportWire(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportTopologyAsTrim(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportTopologyAsWire(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDefaultBRepImporter::ImportProperly(ZORQBRepExporter*, const ZORQIdentifier&, Gk_ImportContext*) {
  return ZORIResult::NotSupported;
}

ZORIResult ZORQDefaultBRepImporter::CoedgeVertex(ZORQBRepExporter* source, const ZORQIdentifier& coedge, bool atStart,
                                                 ZORQIdentifier& vertex) {
  if (!source || !coedge.IsValid()) return ZORIResult::Failure;
  ZORQIdentifier edge;
  ZORIResult result = source->GetEdgeFromCoedge(coedge, edge);
  if (result != ZORIResult::Success || !edge.IsValid()) return ZORIResult::Failure;
  bool forward = true;
  result = source->GetCoedgeEdgeOrientation(coedge, forward);
  if (result != ZORIResult::Success) return result;
  // A ring answers no vertices; the empty identifier is then the answer.
  ZORQIdentifier found;
  result = atStart == forward ? source->GetEdgeStartVertex(edge, found) : source->GetEdgeEndVertex(edge, found);
  vertex = found;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultBRepImporter::GetCoedgeStartVertex(ZORQBRepExporter* source, const ZORQIdentifier& coedge,
                                                         ZORQIdentifier& vertex) {
  return CoedgeVertex(source, coedge, true, vertex);
}

ZORIResult ZORQDefaultBRepImporter::GetCoedgeEndVertex(ZORQBRepExporter* source, const ZORQIdentifier& coedge,
                                                       ZORQIdentifier& vertex) {
  return CoedgeVertex(source, coedge, false, vertex);
}
