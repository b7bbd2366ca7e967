#include "zorqassemblyimporter.h"

#include "zorqconverter.h"

ZORIResult ZORQAssemblyImporter::GetPartPreferredRepresentation(ZORQDocument*, ZORQRepType&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyImporter::GetPartRepresentations(ZORQDocument*, ZORQRepTypes&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyImporter::GetPartImportDocumentType(ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyImporter::GetPartImportDocumentSaveFormatType(ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyImporter::GetPartSavePath(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyImporter::Scale(double&) { return ZORIResult::NotSupported; }
ZORIResult ZORQAssemblyImporter::UpdateUnitOf(ZORIDocument&) { return ZORIResult::NotSupported; }

ZORIResult ZORQAssemblyImporter::CreateDefinitionContext(ZORQConverter*& context) {
  ZORQConverter* outer = GetTranslationContext();
  if (!outer) return ZORIResult::Failure;
  context = new ZORQConverter(outer);
  return ZORIResult::Success;
}

ZORIResult ZORQAssemblyImporter::ReleaseDefinitionContext(ZORQConverter*& context) {
  delete context;
  context = nullptr;
  return ZORIResult::Success;
}
