// A representation of a document: one kind of its data (B-rep, assembly, header ...) seen through an
// exporter (reader road) or an importer (writer road).
//
// A representation is reference-counted and made over its document, which it does not own. Options: each
// representation keeps the options set on it, and SetOption also sets the process-wide internal option of
// its document's translator: "A/B.true/C" on a representation of a "JGeneric" document is the internal
// option "/JGeneric/A/B.true/C"; a name that begins with "/" is a key as it stands. Every operation answers
// a result; the defaults of this family answer "not supported" and leave their out-arguments alone, so a
// caller that presets them can tell an answer from none.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zoriresult.h"
#include "zorqidentifier.h"
#include "zorqoption.h"
#include "zorqreferencecount.h"
#include "zorqreptype.h"
#include "zorqstring.h"
#include "zorqunit.h"

class ZORQAttributeExporter;
class ZORQConverter;
class ZORQDefaultImporterSummary;
class ZORQDocument;
class ZORQDocumentFactory;
class ZORQExportRepresentation;
class ZORQImportRepresentation;

class ZORQRepresentation : public ZORQReferenceCount {
 public:
  explicit ZORQRepresentation(ZORQDocument* document);
  ~ZORQRepresentation() override;
  ZORQRepresentation(const ZORQRepresentation&) = delete;
  ZORQRepresentation& operator=(const ZORQRepresentation&) = delete;

  virtual ZORQRepType GetType() const = 0;
  virtual bool IsExporter() const = 0;
  virtual ZORQDocument* GetDocument() const;
  // The converter that drives the document; null outside a conversion.
  virtual ZORQConverter* GetTranslationContext() const;
  virtual ZORQDocumentFactory* GetDocumentFactory() const;
  virtual ZORIResult InitializeOptions();
  virtual ZORQOptions& GetOptions();
  virtual ZORIResult SetOption(const ZORQString& name, const ZORQValue& value);
  // The value last set on this representation under that name; non-zero when none was.
  virtual ZORIResult GetOption(const ZORQString& name, ZORQValue& value) const;
  // The user's option of that name, from the document or else the converter; option stays null when none.
  virtual ZORIResult GetUserOption(const ZORQString& name, ZORQOption*& option) const;
  virtual ZORIResult ProcessUserOptions();

  // Loads a representation from a sibling library by name: `library` is the library's name, `factory` the
  // name of its creating function, `ZORIResult factory(ZORQDocument*, ZORQExportRepresentation*&)`. The
  // header exporter is built in and found without a library; a library that is absent answers "not
  // supported" with a null representation, which the conversion takes as "nothing of that kind".
  static ZORIResult LoadRepresentation(const char* library, const char* factory, ZORQDocument* document,
                                       ZORQExportRepresentation*& representation);
  static ZORIResult LoadRepresentation(const char* library, const char* factory, ZORQDocument* document,
                                       ZORQImportRepresentation*& representation);

 private:
  ZORQDocument* document_;
  ZORQOptions options_;
};

class ZORQExportRepresentation : public ZORQRepresentation {
 public:
  using ZORQRepresentation::ZORQRepresentation;
  bool IsExporter() const override { return true; }
  // Options the importer must be given for what this exporter hands out.
  virtual ZORIResult GetRequiredOptions(ZORQOptions& options);
  virtual ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter);
  virtual ZORIResult DoPreProcess();
  virtual ZORIResult DoPostProcess();
};

// The items of an importer's summary: a label and a count each, in the order added.
class ZORQDefaultImporterSummary {
 public:
  ZORIResult AddItem(const wchar_t* label, int count);
  int GetNumberOfItems() const { return static_cast<int>(items_.size()); }
  ZORIResult GetItemAt(int index, const wchar_t*& label, int& count) const;

 private:
  struct Item {
    std::wstring label;
    int count;
  };
  std::vector<Item> items_;
};

class ZORQImportRepresentation : public ZORQRepresentation {
 public:
  using ZORQRepresentation::ZORQRepresentation;
  ~ZORQImportRepresentation() override;
  bool IsExporter() const override { return false; }
  // Which target entities were made from a source entity.
  virtual ZORIResult DeclareLinks(const ZORQIdentifier& source, const ZORQIdentifiers& created);
  virtual ZORIResult GetEntitiesCreatedFrom(const ZORQIdentifier& source, ZORQIdentifiers& created) const;
  virtual ZORIResult ProcessOptions();
  // The summary, once InitializeZORQImporterSummary made one; summary stays null before.
  virtual ZORIResult GetSummary(ZORQDefaultImporterSummary*& summary);
  // Sets every option the exporter requires on this importer.
  virtual ZORIResult SetRequiredOptions(const ZORQOptions& options);
  virtual ZORIResult SetExporterOptions(ZORQExportRepresentation* exporter);
  virtual ZORIResult DoImport(ZORQExportRepresentation* source);
  virtual ZORIResult SetUnit(ZORQUnit unit);
  virtual ZORIResult DoPostProcess();

  ZORIResult InitializeZORQImporterSummary();

 private:
  ZORQDefaultImporterSummary* summary_ = nullptr;
  std::vector<std::pair<ZORQIdentifier, ZORQIdentifiers>> links_;
};
