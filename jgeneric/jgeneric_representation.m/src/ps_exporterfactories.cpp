// The document hands out this library part's exporters and importers through its adapter factories, which
// are filled here when the library is loaded.
#include "assembly/zorqgenericassemblyexporter.h"
#include "assembly/zorqgenericassemblyimporter.h"
#include "brep/zorqgenericbrepexporter.h"
#include "docfeature/zorqgenericdocfeatureexporter.h"
#include "docfeature/zorqgenericdocfeatureimporter.h"
#include "document/ps_documentadapters.h"
#include "document/ps_documenttag.h"
#include "importer/zorqgenericbrepimporter.h"

namespace {

template <class Exporter>
ZORQExportRepresentation* make(Ps_DocumentTag* document) {
  return new Exporter(document);
}

template <class Importer>
ZORQImportRepresentation* makeImporter(Ps_DocumentTag* document) {
  return new Importer(document);
}

const bool registered = [] {
  Ps_DocumentAdapters::brepExporter = &make<ZORQGenericBRepExporter>;
  Ps_DocumentAdapters::assemblyExporter = &make<ZORQGenericAssemblyExporter>;
  Ps_DocumentAdapters::docFeatureExporter = &make<ZORQGenericDocFeatureExporter>;
  Ps_DocumentAdapters::brepImporter = &makeImporter<ZORQGenericBRepImporter>;
  Ps_DocumentAdapters::assemblyImporter = &makeImporter<ZORQGenericAssemblyImporter>;
  Ps_DocumentAdapters::docFeatureImporter = &makeImporter<ZORQGenericDocFeatureImporter>;
  return true;
}();

}  // namespace
