#include "zorqrepresentation.h"

#include <dlfcn.h>

#include <string>

#include "zorqconverter.h"
#include "zorqdefaultheaderexporter.h"
#include "zorqdocument.h"
#include "zorqdocumentutils.h"
#include "zorqinternaloptionmanager.h"

namespace {

// The internal option a representation's option stands for: "/<translator>/<name>", or the name itself
// when it is a key already.
ZORQString internalKey(const ZORQDocument* document, const ZORQString& name) {
  if (name.StartsWith("/")) return name;
  const char* translator = ZORQDocumentUtils::GetXType(document);
  if (!translator) return ZORQString();
  return ZORQString("/") + ZORQString(translator) + ZORQString("/") + name;
}

// Made without a default, so that resetting the options between conversions unsets it again.
void setInternalOption(const ZORQString& key, const ZORQValue& value) {
  ZORQOption* option = ZORQInternalOptionManager::GetOption(key);
  if (!option) option = ZORQInternalOptionManager::AddOption(key, ZORQValue());
  if (option) option->SetValue(value);
}

std::string folderOfThisLibrary() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&folderOfThisLibrary), &info) || !info.dli_fname) return {};
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A sibling library's function by name: beside this library first, then on the loader's path. Libraries
// once opened stay open for the process.
void* siblingFunction(const char* library, const char* function) {
  if (!library || !function) return nullptr;
  const std::string file = std::string("lib") + library + ".so";
  void* handle = dlopen((folderOfThisLibrary() + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle ? dlsym(handle, function) : nullptr;
}

template <typename Representation>
ZORIResult loadRepresentation(const char* library, const char* factory, ZORQDocument* document,
                              Representation*& representation) {
  using Factory = ZORIResult (*)(ZORQDocument*, Representation*&);
  auto create = reinterpret_cast<Factory>(siblingFunction(library, factory));
  representation = nullptr;
  if (!create) return ZORIResult::NotSupported;
  return create(document, representation);
}

}  // namespace

ZORQRepresentation::ZORQRepresentation(ZORQDocument* document) : document_(document) {}
ZORQRepresentation::~ZORQRepresentation() = default;

ZORQDocument* ZORQRepresentation::GetDocument() const { return document_; }

ZORQConverter* ZORQRepresentation::GetTranslationContext() const {
  return document_ ? document_->GetTranslationContext() : nullptr;
}

ZORQDocumentFactory* ZORQRepresentation::GetDocumentFactory() const {
  ZORQConverter* context = GetTranslationContext();
  return context ? context->GetDocumentFactory() : nullptr;
}

ZORIResult ZORQRepresentation::InitializeOptions() {
  options_.Clear();
  return ZORIResult::Success;
}

ZORQOptions& ZORQRepresentation::GetOptions() { return options_; }

ZORIResult ZORQRepresentation::SetOption(const ZORQString& name, const ZORQValue& value) {
  if (name.IsEmpty()) return ZORIResult::MissingInput;
  options_.AddOption(name, value);
  const ZORQString key = internalKey(document_, name);
  if (!key.IsEmpty()) setInternalOption(key, value);
  return ZORIResult::Success;
}

ZORIResult ZORQRepresentation::GetOption(const ZORQString& name, ZORQValue& value) const {
  return options_.GetValue(name, value);
}

ZORIResult ZORQRepresentation::GetUserOption(const ZORQString& name, ZORQOption*& option) const {
  if (document_) return document_->GetUserOption(name, option);
  ZORQConverter* context = GetTranslationContext();
  return context ? context->GetUserOption(name, option) : ZORIResult(ZORIResult::Success);
}

ZORIResult ZORQRepresentation::ProcessUserOptions() { return ZORIResult::Success; }

ZORIResult ZORQRepresentation::LoadRepresentation(const char* library, const char* factory, ZORQDocument* document,
                                                  ZORQExportRepresentation*& representation) {
  if (factory && std::string(factory) == "ZORQCreateDefaultHeaderExporter")
    return ZORQCreateDefaultHeaderExporter(document, representation);
  return loadRepresentation(library, factory, document, representation);
}

ZORIResult ZORQRepresentation::LoadRepresentation(const char* library, const char* factory, ZORQDocument* document,
                                                  ZORQImportRepresentation*& representation) {
  return loadRepresentation(library, factory, document, representation);
}

ZORIResult ZORQExportRepresentation::GetRequiredOptions(ZORQOptions&) { return ZORIResult::Success; }
ZORIResult ZORQExportRepresentation::GetAttributeExporter(ZORQAttributeExporter*&) { return ZORIResult::NotSupported; }
ZORIResult ZORQExportRepresentation::DoPreProcess() { return ZORIResult::Success; }
ZORIResult ZORQExportRepresentation::DoPostProcess() { return ZORIResult::Success; }

ZORIResult ZORQDefaultImporterSummary::AddItem(const wchar_t* label, int count) {
  items_.push_back({label ? label : L"", count});
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultImporterSummary::GetItemAt(int index, const wchar_t*& label, int& count) const {
  if (index < 0 || index >= GetNumberOfItems()) return ZORIResult::Failure;
  const Item& item = items_[static_cast<std::size_t>(index)];
  label = item.label.c_str();
  count = item.count;
  return ZORIResult::Success;
}

ZORQImportRepresentation::~ZORQImportRepresentation() { delete summary_; }

ZORIResult ZORQImportRepresentation::DeclareLinks(const ZORQIdentifier& source, const ZORQIdentifiers& created) {
  if (!source.IsValid()) return ZORIResult::MissingInput;
  for (auto& [known, made] : links_) {
    if (known == source) {
      made.append(created);
      return ZORIResult::Success;
    }
  }
  links_.emplace_back(source, created);
  return ZORIResult::Success;
}

ZORIResult ZORQImportRepresentation::GetEntitiesCreatedFrom(const ZORQIdentifier& source,
                                                            ZORQIdentifiers& created) const {
  for (const auto& [known, made] : links_) {
    if (known == source) {
      created = made;
      return ZORIResult::Success;
    }
  }
  return ZORIResult::Failure;
}

ZORIResult ZORQImportRepresentation::ProcessOptions() { return ZORIResult::Success; }

ZORIResult ZORQImportRepresentation::GetSummary(ZORQDefaultImporterSummary*& summary) {
  summary = summary_;
  return ZORIResult::Success;
}

ZORIResult ZORQImportRepresentation::InitializeZORQImporterSummary() {
  if (!summary_) summary_ = new ZORQDefaultImporterSummary();
  return ZORIResult::Success;
}

ZORIResult ZORQImportRepresentation::SetRequiredOptions(const ZORQOptions& options) {
  for (int i = 0; i < options.Count(); ++i) {
    const ZORQOption* option = options.GetOptionAt(i);
    if (option) SetOption(option->GetName(), option->GetValue());
  }
  return ZORIResult::Success;
}

ZORIResult ZORQImportRepresentation::SetExporterOptions(ZORQExportRepresentation*) { return ZORIResult::Success; }
ZORIResult ZORQImportRepresentation::DoImport(ZORQExportRepresentation*) { return ZORIResult::NotSupported; }
ZORIResult ZORQImportRepresentation::SetUnit(ZORQUnit) { return ZORIResult::NotSupported; }
ZORIResult ZORQImportRepresentation::DoPostProcess() { return ZORIResult::Success; }
