// The framework's document: one file of one format, opened for reading or for writing.
//
// A component derives its document from ZORQDocument and overrides the operations its format needs; the
// converter (zorqconverter.h) drives it through them in a fixed order. The base keeps what every document
// has: the length unit (0 while unset), the file, the user's options, the file header, the converter that
// drives it (null when none does) and the captive flag: a captive document owns the native entities it
// holds and deletes them when it dies. Documents are reference-counted; ZORQDocumentHandle holds one.
#pragma once

#include "zoriresult.h"
#include "zorqfile.h"
#include "zorqfileheader.h"
#include "zorqoption.h"
#include "zorqreferencecount.h"
#include "zorqreptype.h"
#include "zorqstring.h"
#include "zorqunit.h"

class ZORQConverter;
class ZORQExportRepresentation;
class ZORQImportRepresentation;

class ZORQDocument : public ZORQReferenceCount {
 public:
  ZORQDocument();
  ~ZORQDocument() override;
  ZORQDocument(const ZORQDocument&) = delete;
  ZORQDocument& operator=(const ZORQDocument&) = delete;

  // The document type, "GENERIC", "STEP" ...; the base answers "UNKNOWN".
  virtual ZORIResult GetType(ZORQString& type) const;
  virtual ZORIResult GetCADSystemKernelAndToolkitInfo(ZORQString& info);
  virtual ZORIResult Initialize();
  virtual ZORIResult Finalize();
  // Native data: entities handed over in memory under a type name instead of through a file.
  virtual ZORIResult GetNativeDocument(void*& native, const ZORQString& type);
  virtual ZORIResult SetNativeDocument(void* native, const ZORQString& type);
  // Safe with the document's own handle.
  virtual ZORIResult SetFileHandle(const ZORQFileHandle& file);
  virtual ZORIResult InitializeOptions();
  virtual ZORIResult GetOptions(ZORQOptions*& options);
  virtual ZORIResult GetOption(const ZORQString& name, ZORQOption*& option);
  virtual ZORIResult ProcessUserOptions();
  virtual ZORIResult GetSupportedExportRepTypes(ZORQRepTypes& types);
  virtual ZORIResult GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted);
  virtual ZORIResult GetPreferredExportRepTypes(ZORQRepTypes& types);
  virtual ZORIResult InitializeRepLinker();
  virtual ZORIResult SetUnit(ZORQUnit unit);
  virtual ZORIResult GetUnit(ZORQUnit& unit) const;
  virtual bool GetNativeDocumentCaptive() const;
  virtual void SetNativeDocumentCaptive(bool captive);
  virtual ZORIResult ProcessInternalOptions();
  virtual ZORIResult SetInternalOption(const ZORQString& name, const ZORQValue& value);
  // The exporter or importer of a representation type; the representation is new and the caller's.
  virtual ZORIResult GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation);
  virtual ZORIResult GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation);
  virtual ZORIResult DoLoadHeader();
  virtual ZORIResult DoLoad();
  virtual ZORIResult DoPreProcess();
  virtual ZORIResult DoPostProcess();
  virtual ZORIResult DoSave();
  // Null detaches the document from its converter.
  virtual ZORIResult SetTranslationContext(ZORQConverter* context);
  virtual ZORIResult GetDefaultUnit(ZORQUnit& unit);
  virtual ZORIResult UpdateFileHeaderInfo();
  // Native entities made by an importer; false when the document does not take them.
  virtual bool AddBody(void* body);
  virtual bool AddAssembly(void* assembly);
  // This format's options on another format's exporter, before its pre-processing.
  virtual ZORIResult SetExporterOptions(ZORQExportRepresentation* exporter);
  // Options this format requires of an importer that takes its data.
  virtual ZORIResult GetRequiredOptions(ZORQOptions& options);

  // The user's option of that name: the document's own, else the converter's. option stays null when
  // there is none, and the answer is still success.
  ZORIResult GetUserOption(const ZORQString& name, ZORQOption*& option) const;
  ZORQOptions& GetUserOptions() { return userOptions_; }

  ZORIResult GetFileHeader(ZORQFileHeader*& header);
  ZORIResult InitializeFileHeader();

  ZORQConverter* GetTranslationContext() const { return context_; }
  const ZORQFileHandle& GetFileHandle() const { return file_; }
  // The document's own pre-processing, for representations that need it before they walk.
  ZORIResult PreProcess() { return DoPreProcess(); }

 private:
  ZORQConverter* context_ = nullptr;
  ZORQUnit unit_ = ZORQUnitUnset;
  ZORQFileHandle file_;
  ZORQOptions userOptions_;
  ZORQOptions options_;
  ZORQFileHeader* header_ = nullptr;
  bool captive_ = true;
};

using ZORQDocumentHandle = ZORQReferenceHandleOf<ZORQDocument>;
