#include "zorqassemblyexporter.h"

#include "zorqconverter.h"
#include "zorqdocumentfactory.h"

ZORIResult ZORQAssemblyExporter::GetAssemblyFeatureExporter(ZORQAssemblyFeatureExporter*&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetComponentsCount(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetComponentsCount(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetComponent(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetComponent(int, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetInstanceId(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetInstanceName(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetConfigName(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetRootConfigName(ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetTransform(const ZORQIdentifier&, double*, double&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetDefinition(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetDefinitionName(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetDefinitionStorageName(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetDefinitionDocumentType(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::LoadDefinitionDocument(const ZORQIdentifier&, ZORQDocumentHandle&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::IsSubAssembly(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetUniquePartsCount(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetUniquePartsCount(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetPartEntityWithComponentDefinitionPathCount(int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetPartEntityWithComponentDefinitionPath(int, ZORQIdentifier&, ZORQIdentifiers&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetComponentDefinitionPath(const ZORQIdentifier&, ZORQIdentifiers&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetComponentDefinitionPath(int, ZORQIdentifiers&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetPartEntity(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetComponentDefinitionPathCount(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetOwnerComponentDefinition(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetLength(const ZORQIdentifiers&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyExporter::GetComponentInstance(const ZORQIdentifiers&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyExporter::GetStoragePath(const ZORQIdentifier&, ZORQString&) { return ZORIResult::NotSupported; }

ZORIResult ZORQAssemblyExporter::CreateDefinitionEmptyDocument(ZORQConverter* context, ZORQDocumentHandle& document) {
  ZORQConverter* driver = context ? context : GetTranslationContext();
  ZORQDocumentFactory* factory = driver ? driver->GetDocumentFactory() : nullptr;
  if (!factory || !GetDocument()) return ZORIResult::Failure;
  ZORQString type;
  if (GetDocument()->GetType(type) != ZORIResult::Success) return ZORIResult::Failure;
  ZORQStringAsciiCharUtil typeText(type);
  return factory->CreateDocument(typeText.get(), true, driver, document);
}

ZORIResult ZORQAssemblyExporter::ReleaseDefinitionDocument(ZORQDocumentHandle& document) {
  if (!document.IsValid()) return ZORIResult::Failure;
  document.reset();
  return ZORIResult::Success;
}
