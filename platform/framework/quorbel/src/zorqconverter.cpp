/*
 * Converts a document from a reader to a writer and reports what was lost. Convert sets up
 * options, a loss collector and the two documents, then hands the order of steps to one run
 * object: load, settle units, convert each shared representation, post-process, save. Converters
 * can nest for assemblies; nested ones write to the report and read the overrides of the
 * outermost, and hand back the option values as they found them. The error handlers, the event bus
 * and the abort request are reached through static calls and not through a converter, so just the
 * outermost conversion sets them up and clears them.
 */
#include "zorqconverter.h"

#include <exception>
#include <new>
#include <string>

#include "gk_errmgr.h"
#include "zorcconversionstageevent.h"
#include "zorcevent.h"
#include "zorqdocument.h"
#include "zorqentityevents.h"
#include "zorqerror.h"
#include "zorqinternaloptionmanager.h"
#include "zorqrepresentation.h"
#include "zorqtranslationevents.h"

namespace {

using ExporterHandle = ZORQReferenceHandleOf<ZORQExportRepresentation>;
using ImporterHandle = ZORQReferenceHandleOf<ZORQImportRepresentation>;

// Listens to a conversion for what it loses: failed entities, errors and assertions, warnings.
class LossCollector : public ZORCEventListener {
 public:
  // All three sources are given this object's address, so it must stay where it is while
  // registered. Just the outermost conversion makes one, because a second would take over the
  // handlers of the first.
  explicit LossCollector(ZORQConversionReport& report) : report_(report) {
    ZORCEventBus::Subscribe(this);
    Gk_ErrMgr::setAssertionHandler(&LossCollector::onAssertion, this);
    ZORQError::setHandler(&LossCollector::onReport, this);
  }
  ~LossCollector() override {
    ZORQError::setHandler(nullptr, nullptr);
    Gk_ErrMgr::setAssertionHandler(nullptr, nullptr);
    ZORCEventBus::Unsubscribe(this);
  }
  LossCollector(const LossCollector&) = delete;
  LossCollector& operator=(const LossCollector&) = delete;

  void OnEvent(ZORCEvent& event) override {
    switch (event.GetKind()) {
      case ZORCEvent::Kind::StartTranslateEntity: return noteEntity(static_cast<ZORQStartTranslateEntityEvent&>(event));
      case ZORCEvent::Kind::EndTranslateEntity: return noteEnd(static_cast<ZORQEndTranslateEntityEvent&>(event));
      case ZORCEvent::Kind::Error: return noteError(static_cast<ZORQErrorEvent&>(event));
      case ZORCEvent::Kind::Warning: return noteWarning(static_cast<ZORQWarningEvent&>(event));
      default: return;
    }
  }

 private:
  // Every entity announces itself; only a failed one is worth a text.
  void noteEntity(const ZORQStartTranslateEntityEvent& event) {
    lastKind_ = event.GetEntityKind();  // assignments reuse the strings' room
    lastRepresentation_ = event.GetRepresentation();
    lastNumber_ = event.GetNumber();
  }
  void noteEnd(const ZORQEndTranslateEntityEvent& event) {
    if (!event.GetResult().isFailure()) return;
    // Kind Face, number 12 and representation Brep give the text Face 12 of Brep; with no kind
    // noted yet the text is an entity.
    const std::string what = lastKind_.empty()
                                 ? std::string("an entity")
                                 : lastKind_ + " " + std::to_string(lastNumber_) + " of " + lastRepresentation_;
    report_.failedEntities.push_back({what, event.GetResult()});
  }
  void noteError(const ZORQErrorEvent& event) {
    report_.failedAssertions.push_back({event.GetFile() + ":" + std::to_string(event.GetLine()), event.GetCode()});
  }
  void noteWarning(const ZORQWarningEvent& event) { report_.warnings.push_back(event.GetText()); }

  static void onAssertion(const char* file, int line, void* context) {
    auto* self = static_cast<LossCollector*>(context);
    self->report_.failedAssertions.push_back(
        {std::string("assertion at ") + (file ? file : "?") + ":" + std::to_string(line), ZORIResult::Failure});
  }
  // Any kind but Warning goes into failedAssertions, which makes the report incomplete; a warning
  // does not.
  static void onReport(ZORQError::Kind kind, const char* message, void* context) {
    auto* self = static_cast<LossCollector*>(context);
    if (kind == ZORQError::Kind::Warning) {
      self->report_.warnings.push_back(message ? message : "");
    } else {
      self->report_.failedAssertions.push_back({message ? message : "", ZORIResult::Failure});
    }
  }

  ZORQConversionReport& report_;
  std::string lastKind_, lastRepresentation_;
  int lastNumber_ = 0;
};

void setInternal(const ZORQOptions& options) {
  for (int i = 0; i < options.Count(); ++i) {
    const ZORQOption* option = options.GetOptionAt(i);
    if (!option) continue;
    ZORQOption* internal = ZORQInternalOptionManager::GetOption(option->GetName());
    // An override may name an option that is not registered yet; it is added with an empty value
    // so that the value set below has a place to go.
    if (!internal) internal = ZORQInternalOptionManager::AddOption(option->GetName(), ZORQValue());
    if (internal) internal->SetValue(option->GetValue());
  }
}

// The options as they were saved; one made since, or unset then, goes back to its default.
void restoreOptions(const ZORQOptions& saved) {
  ZORQInternalOptionManager::RestoreValues(saved);
  // Taken after the restore so that options added during the conversion are in the list too. With
  // A saved as 5 and B added later, A stays at 5 and B is reset to its default.
  const ZORQOptions now = ZORQInternalOptionManager::SaveValues();
  for (int i = 0; i < now.Count(); ++i) {
    const ZORQString& name = now.GetOptionAt(i)->GetName();
    const ZORQOption* before = saved.GetOption(name);
    if (before && !before->GetValue().IsNone()) continue;
    if (ZORQOption* option = ZORQInternalOptionManager::GetOption(name)) option->ResetToDefault();
  }
}

// A unit the document could not tell is its format's default.
void settleUnit(ZORQDocument& document) {
  ZORQUnit unit = ZORQUnitUnset;
  // Success with an unset unit counts as unknown too. If the default is unset as well, the
  // document is left as it is.
  if (document.GetUnit(unit) == ZORIResult::Success && unit != ZORQUnitUnset) return;
  if (document.GetDefaultUnit(unit) == ZORIResult::Success && unit != ZORQUnitUnset) document.SetUnit(unit);
}

}  // namespace

// One run of a converter over its two documents: the order of calls, and what it leaves behind.
class ZORQConversionRun {
 public:
  ZORQConversionRun(ZORQConverter& converter, ZORQDocument& reader, ZORQDocument& writer)
      : converter_(converter), reader_(reader), writer_(writer), report_(converter.Outermost().report_) {}

  ZORIResult run(bool loadHeader, bool save) {
    // Fatal failures are kept in failed_ and not thrown: writerRoad returns at once if the reader
    // failed, and the check after it ends the run before anything is converted or saved.
    readerRoad(loadHeader);
    writerRoad();
    if (failed_.isFailure()) return failed_;
    for (const ZORQRepType& type : sharedTypes()) convertRepresentation(type);
    // An abort request leaves the run as ZORQAbortException, which Convert catches, so a request
    // made by now stops the run before post-processing and saving.
    ZORQConverter::CheckAbort();
    note(writer_.DoPostProcess(), "the writer's post-processing");
    if (save) fatal(writer_.DoSave(), "saving");
    if (failed_.isFailure()) return failed_;
    return partial_ ? ZORIResult::PartialSuccess : ZORIResult::Success;
  }

 private:
  // Options and context come first because loading may depend on them; the unit is settled last
  // because the document may learn it just by loading.
  void readerRoad(bool loadHeader) {
    advise(reader_.ProcessUserOptions(), "the reader's options");
    advise(reader_.SetTranslationContext(&converter_), "the reader's context");
    ZORQConverter::CheckAbort();
    if (loadHeader && fatal(reader_.DoLoadHeader(), "loading the header")) return;
    if (fatal(reader_.DoLoad(), "loading")) return;
    settleUnit(reader_);
  }

  void writerRoad() {
    if (failed_.isFailure()) return;
    advise(writer_.SetTranslationContext(&converter_), "the writer's context");
    settleUnit(writer_);
    applyOverrides();
  }

  // The types the reader offers and the writer takes, in the writer's order.
  ZORQRepTypes sharedTypes() {
    // With A, B and C supported, no wanted list and a writer that answers C, A, the result is C,
    // A. An empty wanted list means all types. The last filter drops types the writer names but
    // was not offered.
    ZORQRepTypes supported, offered, accepted, shared;
    reader_.GetSupportedExportRepTypes(supported);
    const ZORQRepTypes& wanted = converter_.GetRepresentations();
    for (const ZORQRepType& type : supported)
      if (wanted.GetCount() == 0 || wanted.Contains(type)) offered.Add(type);
    writer_.GetSupportedImportRepTypes(offered, accepted);
    for (const ZORQRepType& type : accepted)
      if (offered.Contains(type)) shared.Add(type);
    return shared;
  }

  // Takes one type from exporter to importer. Each side's options are set before its work, and the
  // overrides are applied again after each such round so that they have the last word. A missing
  // adapter ends just this type, not the run.
  void convertRepresentation(ZORQRepType type) {
    ZORQConverter::CheckAbort();
    const std::string of = std::string(" of ") + type.GetName();
    ZORQExportRepresentation* exporter = nullptr;
    const ZORIResult exporterMade = reader_.GetTrevaneExportRep(type, exporter);
    // Made before the null check, so the early returns let go of the exporter too. The importer's
    // handle is declared later and so is destroyed first, while the exporter it read from is still
    // held.
    const ExporterHandle exporterHandle(exporter);
    if (!exporter) return noteMissing(exporterMade, "the exporter" + of);
    ZORQImportRepresentation* importer = nullptr;
    const ZORIResult importerMade = writer_.GetTrevaneImportRep(type, importer);
    const ImporterHandle importerHandle(importer);
    if (!importer) return noteMissing(importerMade, "the importer" + of);

    advise(exporter->ProcessUserOptions(), "the exporter's options" + of);
    advise(writer_.SetExporterOptions(exporter), "the writer's options on the exporter" + of);
    applyOverrides();
    ZORQConverter::CheckAbort();
    note(exporter->DoPreProcess(), "pre-processing" + of);

    advise(importer->ProcessUserOptions(), "the importer's options" + of);
    ZORQOptions required;
    advise(exporter->GetRequiredOptions(required), "the options required" + of);
    advise(importer->SetRequiredOptions(required), "the options required" + of);
    advise(importer->SetExporterOptions(exporter), "the importer's options on the exporter" + of);
    applyOverrides();
    ZORQConverter::CheckAbort();
    note(importer->DoImport(exporter), "the import" + of);
    ZORQConverter::CheckAbort();
    note(importer->DoPostProcess(), "post-processing" + of);
    collectSummary(*importer, type);
    // The exporter finishes last, after the importer has imported and post-processed, since either
    // step may still read from it.
    note(exporter->DoPostProcess(), "the exporter's post-processing" + of);
  }

  void collectSummary(ZORQImportRepresentation& importer, const ZORQRepType& type) {
    ZORQDefaultImporterSummary* summary = nullptr;
    if (importer.GetSummary(summary) != ZORIResult::Success || !summary) return;
    for (int i = 0; i < summary->GetNumberOfItems(); ++i) {
      const wchar_t* label = nullptr;
      int count = 0;
      if (summary->GetItemAt(i, label, count) == ZORIResult::Success)
        report_.summary.push_back({type.GetName(), label ? label : L"", count});
    }
  }

  void applyOverrides() { setInternal(converter_.Outermost().overrides_); }

  // A step that sets options or context: what it could not do changes how, not what, is converted.
  void advise(ZORIResult result, const std::string& step) {
    // A warning leaves IsComplete unchanged, so a refused option alone does not turn Success into
    // PartialSuccess.
    if (result == ZORIResult::Success || result == ZORIResult::NothingDone) return;
    report_.warnings.push_back(step + " answered " + std::to_string(static_cast<int>(result)));
  }

  // A representation that could not be had. Nothing of that kind, or a sibling library that is absent, is no
  // loss; a document that takes the type but fails to make its adapter loses what the source holds of it.
  void noteMissing(ZORIResult result, const std::string& step) {
    if (result == ZORIResult::NotSupported || result == ZORIResult::UnsupportedRepresentation) return;
    // Success without an adapter becomes NothingDone, which note passes over. A result such as
    // Failure is recorded and makes the run partial.
    note(result == ZORIResult::Success ? ZORIResult(ZORIResult::NothingDone) : result, step);
  }

  // A step that may do part of its work: the conversion goes on, and the user hears of it.
  void note(ZORIResult result, const std::string& step) {
    if (result == ZORIResult::Success || result == ZORIResult::NothingDone) return;
    report_.partialResults.push_back({step, result});
    partial_ = true;
  }

  // A step without which there is nothing to convert or nothing written. True when it failed.
  bool fatal(ZORIResult result, const std::string& step) {
    if (!result.isFailure()) {
      note(result, step);
      return false;
    }
    report_.partialResults.push_back({step, result});
    failed_ = result;
    return true;
  }

  ZORQConverter& converter_;
  ZORQDocument& reader_;
  ZORQDocument& writer_;
  // Belongs to the outermost converter, so losses in nested conversions land in one report.
  ZORQConversionReport& report_;
  ZORIResult failed_ = ZORIResult::Success;
  bool partial_ = false;
};

bool ZORQConversionReport::IsComplete() const {
  return !aborted && failedEntities.empty() && failedAssertions.empty() && partialResults.empty();
}

void ZORQConversionReport::Clear() { *this = ZORQConversionReport(); }

ZORQConverter::ZORQConverter() : assemblyContext_(nullptr) {}
ZORQConverter::ZORQConverter(ZORQConverter* assemblyContext) : assemblyContext_(assemblyContext) {}
ZORQConverter::~ZORQConverter() = default;

// Follows the assembly contexts upward: a part inside a subassembly inside an assembly yields the
// assembly's converter.
const ZORQConverter& ZORQConverter::Outermost() const {
  return assemblyContext_ ? assemblyContext_->Outermost() : *this;
}

ZORQConverter& ZORQConverter::Outermost() { return assemblyContext_ ? assemblyContext_->Outermost() : *this; }

// The nearest factory wins; null means no converter in the chain has one, so the caller must
// check.
ZORQDocumentFactory* ZORQConverter::GetDocumentFactory() const {
  if (factory_) return factory_;
  return assemblyContext_ ? assemblyContext_->GetDocumentFactory() : nullptr;
}

ZORIResult ZORQConverter::GetUserOption(const ZORQString& name, ZORQOption*& option) const {
  if (ZORQOption* own = userOptions_.GetOption(name)) {
    option = own;
    return ZORIResult::Success;
  }
  if (assemblyContext_) return assemblyContext_->GetUserOption(name, option);
  // Success is also the answer when no converter in the chain has the option, and the pointer is
  // then untouched, so the caller must set it to null first and test it afterwards.
  return ZORIResult::Success;
}

ZORIResult ZORQConverter::AppendOptions(const ZORQOptions& options) {
  userOptions_.Append(options);
  return ZORIResult::Success;
}

// Replaces the earlier overrides as a whole. A run reads those of the outermost converter, so
// overrides set on a nested one have no effect on its conversion.
ZORIResult ZORQConverter::SetInternalOptionOverrides(const ZORQOptions& options) {
  overrides_ = options;
  return ZORIResult::Success;
}

ZORIResult ZORQConverter::SetRepresentations(const ZORQRepTypes& types) {
  representations_ = types;
  return ZORIResult::Success;
}

ZORIResult ZORQConverter::GetScaleFactor(double& factor) const {
  factor = 1.0;
  ZORQUnit from = ZORQUnitUnset, to = ZORQUnitUnset;
  if (!reader_ || !writer_ || reader_->GetUnit(from) != ZORIResult::Success ||
      writer_->GetUnit(to) != ZORIResult::Success)
    return ZORIResult::Failure;
  Gk_Unit source, target;
  if (GetGkUnitFromZORQUnit(from, source) != ZORIResult::Success ||
      GetGkUnitFromZORQUnit(to, target) != ZORIResult::Success)
    return ZORIResult::Failure;
  factor = source.mapTo(target);
  return ZORIResult::Success;
}

void ZORQConverter::Abort() { Gk_ErrMgr::requestAbort(); }
bool ZORQConverter::IsAborted() { return Gk_ErrMgr::isAbortRequested(); }
void ZORQConverter::CheckAbort() { Gk_ErrMgr::checkAbort(); }

const ZORQConversionReport& ZORQConverter::GetReport() const { return Outermost().report_; }

ZORIResult ZORQConverter::Convert(ZORQDocument& reader, ZORQDocument& writer, bool loadHeader, bool save) {
  const bool outermost = assemblyContext_ == nullptr;
  // A nested conversion hands its options back as it found them; the outermost starts from the defaults.
  const ZORQOptions saved = ZORQInternalOptionManager::SaveValues();
  LossCollector* collector = nullptr;
  if (outermost) {
    report_.Clear();
    ZORQInternalOptionManager::ResetAllToDefaults();
    ZORCEventBus::CloseAllStages();
    collector = new LossCollector(report_);
  }
  reader_ = &reader;
  writer_ = &writer;

  // Stays Failure when the run ends by an exception, since the assignment below is then not
  // reached.
  ZORIResult result = ZORIResult::Failure;
  try {
    result = ZORQConversionRun(*this, reader, writer).run(loadHeader, save);
  } catch (const ZORQAbortException&) {
    Outermost().report_.aborted = true;
    // The throw below skips the common clean-up after the handlers, so a nested conversion drops
    // its contexts and restores its options here.
    if (!outermost) {
      reader.SetTranslationContext(nullptr);
      writer.SetTranslationContext(nullptr);
      restoreOptions(saved);
      throw;  // the outermost conversion ends it
    }
  } catch (const std::bad_alloc&) {
    // what() of a failed allocation names a type, not the cause.
    Outermost().report_.failedAssertions.push_back({"stopped: out of memory", ZORIResult::Failure});
  } catch (const std::exception& raised) {
    // A representation gave up by throwing: the conversion fails, and the user hears why.
    Outermost().report_.failedAssertions.push_back({std::string("stopped by ") + raised.what(), ZORIResult::Failure});
  } catch (...) {
    // A library beneath a component threw what is no standard exception: the conversion fails all the same.
    Outermost().report_.failedAssertions.push_back({"stopped by a failure of unknown kind", ZORIResult::Failure});
  }

  reader.SetTranslationContext(nullptr);
  writer.SetTranslationContext(nullptr);
  restoreOptions(saved);
  if (outermost) {
    delete collector;
    // Cleared so that the next conversion does not stop at its first abort check; a nested
    // conversion leaves the request standing for the outer ones.
    Gk_ErrMgr::clearAbort();
    ZORCEventBus::CloseAllStages();
  }
  // Losses heard by the collector do not touch partial_. If each step answers Success but one
  // entity failed, IsComplete is false and the result becomes PartialSuccess here.
  if (outermost && result == ZORIResult::Success && !report_.IsComplete()) result = ZORIResult::PartialSuccess;
  return result;
}
