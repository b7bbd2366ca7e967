// The converter: drives a reader document and a writer document through a conversion.
//
// Order of calls (Convert):
//   reader: ProcessUserOptions, SetTranslationContext, DoLoadHeader (from a file), DoLoad;
//   writer: SetTranslationContext; the unit of either document still unset becomes its default unit;
//   the representation types the reader offers and the writer accepts, in the writer's order; for each:
//     reader's exporter, writer's importer (a null one skips the type: nothing of that kind);
//     exporter: ProcessUserOptions, the writer's SetExporterOptions on it, DoPreProcess;
//     importer: ProcessUserOptions, SetRequiredOptions (the exporter's GetRequiredOptions),
//               SetExporterOptions, DoImport, DoPostProcess; then the exporter's DoPostProcess;
//   writer: DoPostProcess, once every importer has finished; DoSave (to a file); both contexts cleared.
//
// A converter is the translation context of its two documents. One made inside an assembly import for a
// part definition is nested: GetAssemblyContext is the converter of that import (null for the outermost),
// and the factory, user options, abort and report are those of the outermost. The outermost conversion
// starts from every internal option's default (a host sets its own through SetInternalOptionOverrides),
// and every conversion leaves the internal options as it found them, so one does not colour the next and
// a nested one does not colour its parent. While the outermost runs, errors and warnings of ZORQError and
// assertions of Gk_ErrMgr go to its report, with what was lost: failed entities, representations that did
// part of their work, and the importers' summaries.
#pragma once

#include <string>
#include <vector>

#include "zoriresult.h"
#include "zorqoption.h"
#include "zorqreptype.h"
#include "zorqstring.h"

class ZORQDocument;
class ZORQDocumentFactory;

// What a conversion lost, for the user.
struct ZORQConversionReport {
  struct Item {
    std::string what;  // an entity kind and number, a representation, a source place
    ZORIResult result;
  };
  std::vector<Item> failedEntities;    // entities whose translation failed
  std::vector<Item> failedAssertions;  // errors and assertions raised on the way
  std::vector<Item> partialResults;    // steps that did part of their work, or failed without ending it
  std::vector<std::string> warnings;
  // What the importers say they made, item by item ("Solids", 3), with their representation type.
  struct SummaryItem {
    std::string representation;
    std::wstring label;
    int count;
  };
  std::vector<SummaryItem> summary;
  bool aborted = false;

  bool IsComplete() const;
  void Clear();
};

class ZORQConverter {
 public:
  ZORQConverter();
  // A converter nested in `assemblyContext`'s conversion.
  explicit ZORQConverter(ZORQConverter* assemblyContext);
  virtual ~ZORQConverter();
  ZORQConverter(const ZORQConverter&) = delete;
  ZORQConverter& operator=(const ZORQConverter&) = delete;

  // Without `loadHeader` the reader is already filled in memory (a part definition, native data) and
  // only DoLoad runs; without `save` the writer stays in memory.
  ZORIResult Convert(ZORQDocument& reader, ZORQDocument& writer, bool loadHeader = true, bool save = true);

  ZORQConverter* GetAssemblyContext() const { return assemblyContext_; }
  ZORQDocumentFactory* GetDocumentFactory() const;
  void SetDocumentFactory(ZORQDocumentFactory* factory) { factory_ = factory; }

  // The user's options, given to both documents: the outermost converter's, then this one's own.
  ZORQOptions& GetUserOptions() { return userOptions_; }
  ZORIResult GetUserOption(const ZORQString& name, ZORQOption*& option) const;
  // Adds user options for this converter's conversions only.
  ZORIResult AppendOptions(const ZORQOptions& options);
  // Internal options by key ("/JGeneric/..."), set again after every step that maps options, so that they
  // win over what the documents and representations set. Those of the outermost converter apply.
  ZORIResult SetInternalOptionOverrides(const ZORQOptions& options);

  // Limits the representation types converted; none set means all that both documents share.
  ZORIResult SetRepresentations(const ZORQRepTypes& types);
  const ZORQRepTypes& GetRepresentations() const { return representations_; }

  // Lengths of the reader's unit times the factor are lengths of the writer's; 1 while either unit is unset.
  ZORIResult GetScaleFactor(double& factor) const;

  // Safe from a signal handler: the conversion stops at its next step or guarded kernel call. The request
  // holds for the process until the outermost conversion has ended.
  static void Abort();
  static bool IsAborted();
  // Throws ZORQAbortException when the conversion was aborted.
  static void CheckAbort();

  const ZORQConversionReport& GetReport() const;

  ZORQDocument* GetReader() const { return reader_; }

 private:
  const ZORQConverter& Outermost() const;
  ZORQConverter& Outermost();

  friend class ZORQConversionRun;
  ZORQConverter* assemblyContext_;
  ZORQDocumentFactory* factory_ = nullptr;
  ZORQOptions userOptions_;
  ZORQOptions overrides_;
  ZORQRepTypes representations_;
  ZORQDocument* reader_ = nullptr;
  ZORQDocument* writer_ = nullptr;
  ZORQConversionReport report_;
};
