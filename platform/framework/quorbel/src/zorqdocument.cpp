#include "zorqdocument.h"

#include "zorqconverter.h"
#include "zorqrepresentation.h"

ZORQDocument::ZORQDocument() = default;

ZORQDocument::~ZORQDocument() { delete header_; }

ZORIResult ZORQDocument::GetType(ZORQString& type) const {
  type = ZORQString("UNKNOWN");
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::GetCADSystemKernelAndToolkitInfo(ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocument::Initialize() { return ZORIResult::Success; }
ZORIResult ZORQDocument::Finalize() { return ZORIResult::Success; }
ZORIResult ZORQDocument::GetNativeDocument(void*&, const ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocument::SetNativeDocument(void*, const ZORQString&) { return ZORIResult::NotSupported; }

ZORIResult ZORQDocument::SetFileHandle(const ZORQFileHandle& file) {
  if (&file != &file_) file_ = file;
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::InitializeOptions() {
  options_.Clear();
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::GetOptions(ZORQOptions*& options) {
  options = &options_;
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::GetOption(const ZORQString& name, ZORQOption*& option) {
  return options_.GetOption(name, option);
}

ZORIResult ZORQDocument::ProcessUserOptions() { return ZORIResult::Success; }
ZORIResult ZORQDocument::GetSupportedExportRepTypes(ZORQRepTypes&) { return ZORIResult::Success; }
ZORIResult ZORQDocument::GetSupportedImportRepTypes(const ZORQRepTypes&, ZORQRepTypes&) { return ZORIResult::Success; }
ZORIResult ZORQDocument::GetPreferredExportRepTypes(ZORQRepTypes&) { return ZORIResult::Success; }
ZORIResult ZORQDocument::InitializeRepLinker() { return ZORIResult::Success; }

ZORIResult ZORQDocument::SetUnit(ZORQUnit unit) {
  unit_ = unit;
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::GetUnit(ZORQUnit& unit) const {
  if (unit_ == ZORQUnitUnset) return ZORIResult::Failure;
  unit = unit_;
  return ZORIResult::Success;
}

bool ZORQDocument::GetNativeDocumentCaptive() const { return captive_; }
void ZORQDocument::SetNativeDocumentCaptive(bool captive) { captive_ = captive; }
ZORIResult ZORQDocument::ProcessInternalOptions() { return ZORIResult::Success; }
ZORIResult ZORQDocument::SetInternalOption(const ZORQString&, const ZORQValue&) { return ZORIResult::Success; }

ZORIResult ZORQDocument::GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) {
  if (type == ZORQRepType::Header)
    return ZORQRepresentation::LoadRepresentation("ZORQDefaultHeaderExporter", "ZORQCreateDefaultHeaderExporter", this,
                                                  representation);
  return ZORIResult::UnsupportedRepresentation;
}

ZORIResult ZORQDocument::GetTrevaneImportRep(ZORQRepType&, ZORQImportRepresentation*&) {
  return ZORIResult::UnsupportedRepresentation;
}

ZORIResult ZORQDocument::DoLoadHeader() { return ZORIResult::Success; }
ZORIResult ZORQDocument::DoLoad() { return ZORIResult::Success; }
ZORIResult ZORQDocument::DoPreProcess() { return ZORIResult::Success; }
ZORIResult ZORQDocument::DoPostProcess() { return ZORIResult::Success; }
ZORIResult ZORQDocument::DoSave() { return ZORIResult::NotSupported; }

ZORIResult ZORQDocument::SetTranslationContext(ZORQConverter* context) {
  context_ = context;
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::GetDefaultUnit(ZORQUnit&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocument::UpdateFileHeaderInfo() { return InitializeFileHeader(); }
bool ZORQDocument::AddBody(void*) { return false; }
bool ZORQDocument::AddAssembly(void*) { return false; }
ZORIResult ZORQDocument::SetExporterOptions(ZORQExportRepresentation*) { return ZORIResult::Success; }
ZORIResult ZORQDocument::GetRequiredOptions(ZORQOptions&) { return ZORIResult::Success; }

ZORIResult ZORQDocument::GetUserOption(const ZORQString& name, ZORQOption*& option) const {
  if (ZORQOption* own = userOptions_.GetOption(name)) {
    option = own;
    return ZORIResult::Success;
  }
  if (context_) return context_->GetUserOption(name, option);
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::GetFileHeader(ZORQFileHeader*& header) {
  if (!header_) return ZORIResult::Failure;
  header = header_;
  return ZORIResult::Success;
}

ZORIResult ZORQDocument::InitializeFileHeader() {
  if (!header_) header_ = new ZORQFileHeader();
  return ZORIResult::Success;
}
