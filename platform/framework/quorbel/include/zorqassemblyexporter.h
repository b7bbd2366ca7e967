// The assembly exporter: a source's component tree.
//
// The root components, each component's definition (a part or a sub-assembly), transforms and names.
// A part definition is translated by a nested conversion: the exporter loads it into a document of its
// own format (CreateDefinitionEmptyDocument, then LoadDefinitionDocument), which the importer converts.
// Every default answers "not supported" and leaves its outputs alone.
#pragma once

#include "zorqdocument.h"
#include "zorqrepresentation.h"

class ZORQAssemblyFeatureExporter;

class ZORQAssemblyExporter : public ZORQExportRepresentation {
 public:
  static constexpr const char* ZORQAssemblyTypeComponentDefinition = "ZORQAssemblyTypeComponentDefinition";
  static constexpr const char* ZORQAssemblyTypeComponent = "ZORQAssemblyTypeComponent";

  using ZORQExportRepresentation::ZORQExportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::Assembly; }

  virtual ZORIResult GetAssemblyFeatureExporter(ZORQAssemblyFeatureExporter*& exporter);
  virtual ZORIResult GetComponentsCount(const ZORQIdentifier& definition, int& count);
  virtual ZORIResult GetComponentsCount(int& count);
  virtual ZORIResult GetComponent(const ZORQIdentifier& definition, int index, ZORQIdentifier& component);
  virtual ZORIResult GetComponent(int index, ZORQIdentifier& component);
  virtual ZORIResult GetInstanceId(const ZORQIdentifier& component, ZORQString& id);
  virtual ZORIResult GetInstanceName(const ZORQIdentifier& component, ZORQString& name);
  virtual ZORIResult GetConfigName(const ZORQIdentifier& configuration, ZORQString& name);
  virtual ZORIResult GetRootConfigName(ZORQString& name);
  // Twelve doubles as in ZORQAssemblyComponentTransform, and a scale.
  virtual ZORIResult GetTransform(const ZORQIdentifier& component, double* transform, double& scale);
  virtual ZORIResult GetDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition);
  virtual ZORIResult GetDefinitionName(const ZORQIdentifier& definition, ZORQString& name);
  virtual ZORIResult GetDefinitionStorageName(const ZORQIdentifier& definition, ZORQString& name);
  virtual ZORIResult GetDefinitionDocumentType(const ZORQIdentifier& definition, ZORQString& type);
  virtual ZORIResult LoadDefinitionDocument(const ZORQIdentifier& definition, ZORQDocumentHandle& document);
  virtual ZORIResult IsSubAssembly(const ZORQIdentifier& definition, bool& subAssembly);
  // Distinct part definitions under a definition, or under all roots.
  virtual ZORIResult GetUniquePartsCount(const ZORQIdentifier& definition, int& count);
  virtual ZORIResult GetUniquePartsCount(int& count);
  virtual ZORIResult GetPartEntityWithComponentDefinitionPathCount(int& count);
  virtual ZORIResult GetPartEntityWithComponentDefinitionPath(int index, ZORQIdentifier& part, ZORQIdentifiers& path);
  virtual ZORIResult GetComponentDefinitionPath(const ZORQIdentifier& component, ZORQIdentifiers& path);
  virtual ZORIResult GetComponentDefinitionPath(int index, ZORQIdentifiers& path);
  virtual ZORIResult GetPartEntity(const ZORQIdentifier& definition, ZORQIdentifier& part);
  virtual ZORIResult GetComponentDefinitionPathCount(int& count);
  virtual ZORIResult GetOwnerComponentDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition);
  virtual ZORIResult GetLength(const ZORQIdentifiers& path, int& length);
  virtual ZORIResult GetComponentInstance(const ZORQIdentifiers& path, ZORQIdentifier& component);
  virtual ZORIResult GetStoragePath(const ZORQIdentifier& definition, ZORQString& path);

  // A new, empty reader document of this exporter's document type, made by the context's factory and
  // driven by the context. Released with ReleaseDefinitionDocument.
  ZORIResult CreateDefinitionEmptyDocument(ZORQConverter* context, ZORQDocumentHandle& document);
  ZORIResult ReleaseDefinitionDocument(ZORQDocumentHandle& document);
};
