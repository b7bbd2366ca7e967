// The representation adapters that a document hands out, one factory per representation type. The adapters
// register their factories when their library part is loaded; a type without a factory has no adapter.
#pragma once

class Ps_DocumentTag;
class ZORQExportRepresentation;
class ZORQImportRepresentation;

struct Ps_DocumentAdapters {
  using ExporterFactory = ZORQExportRepresentation* (*)(Ps_DocumentTag* document);
  using ImporterFactory = ZORQImportRepresentation* (*)(Ps_DocumentTag* document);

  static ExporterFactory brepExporter;
  static ExporterFactory assemblyExporter;
  static ExporterFactory docFeatureExporter;
  static ImporterFactory brepImporter;
  static ImporterFactory assemblyImporter;
  static ImporterFactory docFeatureImporter;
};
