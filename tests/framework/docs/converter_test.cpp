/*
 * Runs the converter between two fake documents and compares the log of their calls with the
 * expected order. Documents, exporters and importers write into one shared list, so the list shows
 * how the two sides interleave. A test steers a run through the writer's import hook, which can
 * return a result, throw, fire events or start a nested conversion. After the run it reads the
 * log, the converter's report and the translation contexts, which are taken away from both
 * documents on success as well as on failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "gk_errmgr.h"
#include "gk_importmachine.h"
#include "zorqassemblyimporter.h"
#include "zorqconverter.h"
#include "zorqdocument.h"
#include "zorqentityevents.h"
#include "zorqinternaloptionmanager.h"
#include "zorqrepresentation.h"

namespace {

using Calls = std::vector<std::string>;
using Hook = std::function<ZORIResult()>;

std::string name(const ZORQRepType& type) { return type.GetName(); }

// Logs its calls under the name of its representation type and reports success throughout. The
// list is borrowed and has to outlive the exporter.
class RecordingExporter : public ZORQExportRepresentation {
 public:
  RecordingExporter(ZORQDocument* document, ZORQRepType type, Calls& calls)
      : ZORQExportRepresentation(document), type_(type), calls_(calls) {}
  ZORQRepType GetType() const override { return type_; }
  ZORIResult ProcessUserOptions() override { return log("ProcessUserOptions"); }
  ZORIResult DoPreProcess() override { return log("DoPreProcess"); }
  ZORIResult GetRequiredOptions(ZORQOptions& options) override {
    // Gives the conversion a required option that differs from the default, so that its effect
    // during the import and its reset afterwards can be seen.
    options.AddOption("Import/Mode/Solid/Tplgy", false);
    return log("GetRequiredOptions");
  }
  ZORIResult DoPostProcess() override { return log("DoPostProcess"); }

 private:
  ZORIResult log(const char* call) {
    calls_.push_back(name(type_) + " exporter " + call);
    return ZORIResult::Success;
  }
  ZORQRepType type_;
  Calls& calls_;
};

// Derives from the assembly importer for every type, because the nested conversion test needs its
// definition contexts.
class RecordingImporter : public ZORQAssemblyImporter {
 public:
  RecordingImporter(ZORQDocument* document, ZORQRepType type, Calls& calls, Hook onImport)
      : ZORQAssemblyImporter(document), type_(type), calls_(calls), onImport_(std::move(onImport)) {}
  ZORQRepType GetType() const override { return type_; }
  ZORIResult ProcessUserOptions() override { return log("ProcessUserOptions"); }
  ZORIResult SetRequiredOptions(const ZORQOptions& options) override {
    log("SetRequiredOptions");
    // Handing the options to the base as well as logging them lets them take effect during the
    // import.
    return ZORQImportRepresentation::SetRequiredOptions(options);
  }
  ZORIResult SetExporterOptions(ZORQExportRepresentation*) override { return log("SetExporterOptions"); }
  ZORIResult DoImport(ZORQExportRepresentation*) override {
    // Logged before the hook runs, so the call is on record even if the hook throws.
    log("DoImport");
    return onImport_ ? onImport_() : ZORIResult(ZORIResult::Success);
  }
  ZORIResult DoPostProcess() override { return log("DoPostProcess"); }

 private:
  ZORIResult log(const char* call) {
    calls_.push_back(name(type_) + " importer " + call);
    return ZORIResult::Success;
  }
  ZORQRepType type_;
  Calls& calls_;
  Hook onImport_;
};

// A document of type "FAKE" that logs the converter's calls. A reader offers its types in order; a
// writer takes, in its own order, those of its types that are offered.
class RecordingDocument : public ZORQDocument {
 public:
  // The role is the prefix of the log entries and has to be "writer" for the target of a test that
  // uses pairCalls.
  RecordingDocument(const char* role, std::vector<ZORQRepType> types, Calls& calls)
      : role_(role), types_(std::move(types)), calls_(calls) {}

  // Copied into each importer when it is made, so a test has to set it before Convert.
  Hook onImport;  // what the writer's importers do in DoImport
  // Lets a test make the reader fail at its first loading step.
  ZORIResult loadHeaderResult = ZORIResult::Success;

  ZORIResult GetType(ZORQString& type) const override {
    type = "FAKE";
    return ZORIResult::Success;
  }
  ZORIResult ProcessUserOptions() override { return log("ProcessUserOptions"); }
  ZORIResult SetTranslationContext(ZORQConverter* context) override {
    // A null context marks the end of a conversion and is logged under a name of its own; the base
    // call keeps GetTranslationContext in step.
    log(context ? "SetTranslationContext" : "SetTranslationContext(none)");
    return ZORQDocument::SetTranslationContext(context);
  }
  ZORIResult DoLoadHeader() override {
    log("DoLoadHeader");
    return loadHeaderResult;
  }
  ZORIResult DoLoad() override { return log("DoLoad"); }
  ZORIResult GetSupportedExportRepTypes(ZORQRepTypes& offered) override {
    for (const ZORQRepType& type : types_) offered.Add(type);
    return ZORIResult::Success;
  }
  ZORIResult GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted) override {
    // The loop runs over the writer's own list, so the writer decides the order: BRep comes before
    // Assembly although the reader offers Assembly first.
    for (const ZORQRepType& type : types_)
      if (offered.Contains(type)) accepted.Add(type);
    return ZORIResult::Success;
  }
  ZORIResult GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& exporter) override {
    exporter = new RecordingExporter(this, type, calls_);
    return ZORIResult::Success;
  }
  // PMI stands for a sibling library that is absent: no importer, and the conversion goes on.
  ZORIResult GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& importer) override {
    if (type == ZORQRepType::PMI) return ZORIResult::NotSupported;
    importer = new RecordingImporter(this, type, calls_, onImport);
    return ZORIResult::Success;
  }
  ZORIResult SetExporterOptions(ZORQExportRepresentation*) override { return log("SetExporterOptions"); }
  ZORIResult DoPostProcess() override { return log("DoPostProcess"); }
  ZORIResult DoSave() override { return log("DoSave"); }

 private:
  ZORIResult log(const char* call) {
    calls_.push_back(role_ + " " + call);
    return ZORIResult::Success;
  }
  std::string role_;
  std::vector<ZORQRepType> types_;
  Calls& calls_;
};

// The calls of one representation type, from the exporter's options to the importer's post-processing.
Calls pairCalls(const char* type) {
  // Exporter and importer take turns: the exporter has been prepared before the importer sees its
  // options, the required options pass from one to the other before DoImport, and the importer
  // finishes before the exporter.
  const std::string exporter = std::string(type) + " exporter ", importer = std::string(type) + " importer ";
  return {exporter + "ProcessUserOptions", "writer SetExporterOptions",     exporter + "DoPreProcess",
          importer + "ProcessUserOptions", exporter + "GetRequiredOptions", importer + "SetRequiredOptions",
          importer + "SetExporterOptions", importer + "DoImport",           importer + "DoPostProcess",
          exporter + "DoPostProcess"};
}

Calls concat(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class Conversion : public ::testing::Test {
 protected:
  // Declared before the documents, which hold a reference to it, and so destroyed after them.
  Calls calls;
  ZORQConverter converter;
  RecordingDocument reader{
      "reader", {ZORQRepType::Assembly, ZORQRepType::BRep, ZORQRepType::Header, ZORQRepType::PMI}, calls};
  RecordingDocument writer{"writer", {ZORQRepType::BRep, ZORQRepType::PMI, ZORQRepType::Assembly}, calls};

  void SetUp() override {
    // The extra reference keeps the count above zero when the converter's handles let go.
    reader.RaiseReference();  // on the stack: no handle may delete them
    writer.RaiseReference();
  }
};

// Header is missing from the log because the writer does not take it. PMI is accepted but gets no
// importer, so that pair is skipped without a logged call and the result is still success.
TEST_F(Conversion, CallsBothDocumentsInTheOrderOfTheRoads) {
  EXPECT_EQ(converter.Convert(reader, writer), ZORIResult::Success);
  const Calls expected = concat({{"reader ProcessUserOptions", "reader SetTranslationContext", "reader DoLoadHeader",
                                  "reader DoLoad", "writer SetTranslationContext"},
                                 pairCalls("BRep"),
                                 pairCalls("Assembly"),
                                 {"writer DoPostProcess", "writer DoSave", "reader SetTranslationContext(none)",
                                  "writer SetTranslationContext(none)"}});
  EXPECT_EQ(calls, expected);
}

TEST_F(Conversion, InMemoryLoadsNoHeaderAndSavesNothing) {
  // Limits the conversion to one of the types both sides support, so the Assembly calls are absent
  // too.
  converter.SetRepresentations([] {
    ZORQRepTypes only;
    only.Add(ZORQRepType::BRep);
    return only;
  }());
  // With both flags false the reader still loads its model and the writer still runs its
  // post-processing; just DoLoadHeader and DoSave drop out.
  EXPECT_EQ(converter.Convert(reader, writer, false, false), ZORIResult::Success);
  const Calls expected = concat(
      {{"reader ProcessUserOptions", "reader SetTranslationContext", "reader DoLoad", "writer SetTranslationContext"},
       pairCalls("BRep"),
       {"writer DoPostProcess", "reader SetTranslationContext(none)", "writer SetTranslationContext(none)"}});
  EXPECT_EQ(calls, expected);
}

// The failed header ends the run before DoLoad, and the reader's code comes back unchanged. The
// writer never received a context, yet its context is cleared like the reader's.
TEST_F(Conversion, StopsBeforeTheWriterWhenTheReaderCannotLoad) {
  reader.loadHeaderResult = ZORIResult::CannotOpenFile;
  EXPECT_EQ(converter.Convert(reader, writer), ZORIResult::CannotOpenFile);
  EXPECT_EQ(calls, (Calls{"reader ProcessUserOptions", "reader SetTranslationContext", "reader DoLoadHeader",
                          "reader SetTranslationContext(none)", "writer SetTranslationContext(none)"}));
  EXPECT_FALSE(converter.GetReport().IsComplete());
}

// The exporter requires topology off; the writer's representations see it through the import machine, and
// the next conversion starts from the default again.
TEST_F(Conversion, PassesRequiredOptionsAndResetsThemAfterwards) {
  // Starts at true, so the test fails if the hook does not run.
  bool seenDuringImport = true;
  writer.onImport = [&] {
    seenDuringImport = Gk_ImportMachine::filterForTplgy("JFake", "JFake");
    return ZORIResult::Success;
  };
  converter.Convert(reader, writer);
  EXPECT_FALSE(seenDuringImport);
  // Required options hold for one conversion; left in place, they would change the next one in the
  // same process.
  EXPECT_TRUE(Gk_ImportMachine::filterForTplgy("JFake", "JFake"));
}

TEST_F(Conversion, RestoresTheOptionsAfterANestedConversion) {
  ZORQOption* option = ZORQInternalOptionManager::AddOption("/JFake/CheckAndFixReverseBody", false);
  // A log of its own keeps the nested calls apart from the outer ones.
  Calls nestedCalls;
  RecordingDocument part("part", {ZORQRepType::BRep}, nestedCalls);
  RecordingDocument partTarget("target", {ZORQRepType::BRep}, nestedCalls);
  // These two are on the stack as well, and the nested converter takes handles to them.
  part.RaiseReference();
  partTarget.RaiseReference();
  bool nestedHadAnAssemblyContext = false, nestedSawTheOuterUserOption = false, restored = false;
  partTarget.onImport = [&] {
    // Changes an internal option, which is shared by the whole process, from within the nested
    // conversion.
    option->SetValue(true);
    ZORQOption* user = nullptr;
    partTarget.GetUserOption("TranslateFreePoints", user);
    nestedSawTheOuterUserOption = user != nullptr;
    nestedHadAnAssemblyContext = partTarget.GetTranslationContext()->GetAssemblyContext() != nullptr;
    return ZORIResult::Success;
  };
  // Set on the outer converter alone; the nested target has to find it through its own context.
  converter.GetUserOptions().AddOption("TranslateFreePoints", false);
  writer.onImport = [&] {
    ZORQConverter* context = nullptr;
    RecordingImporter importer(&writer, ZORQRepType::Assembly, calls, nullptr);
    importer.RaiseReference();
    // The context comes from the importer and goes back to it: create, convert, release. The
    // option is read after the release, when the outer conversion's value has to be back.
    EXPECT_EQ(importer.CreateDefinitionContext(context), ZORIResult::Success);
    const ZORIResult nested = context->Convert(part, partTarget, false, false);
    importer.ReleaseDefinitionContext(context);
    // The fallback is true, so a missing option would not pass as restored.
    restored = !ZORQOptionUtils::GetBoolValue(option, true);
    return nested;
  };
  // The outer conversion has no assembly context, so the one seen inside belongs to the nested
  // run.
  EXPECT_EQ(converter.GetAssemblyContext(), nullptr);
  EXPECT_EQ(converter.Convert(reader, writer), ZORIResult::Success);
  EXPECT_TRUE(nestedHadAnAssemblyContext);
  EXPECT_TRUE(nestedSawTheOuterUserOption);
  EXPECT_TRUE(restored);
  // In memory: no header to load, nothing to save, the writer road whole.
  for (const char* call : {"part DoLoadHeader", "target DoSave"})
    EXPECT_EQ(std::count(nestedCalls.begin(), nestedCalls.end(), call), 0) << call;
  EXPECT_EQ(nestedCalls.back(), "target SetTranslationContext(none)");
}

TEST_F(Conversion, AbortEndsTheConversionBeforeAnythingIsSaved) {
  writer.onImport = [] {
    // Abort leaves a request behind and returns; the check on the next line is what throws and
    // leaves the import.
    ZORQConverter::Abort();
    Gk_ErrMgr::checkAbort();  // as the next guarded kernel call would
    return ZORIResult::Success;
  };
  // An abort comes back as a failure, and the report's flag tells it from other failures.
  EXPECT_EQ(converter.Convert(reader, writer), ZORIResult::Failure);
  EXPECT_TRUE(converter.GetReport().aborted);
  // The abort strikes in the first importer, so even that importer's own post-processing is left
  // out.
  for (const char* never : {"writer DoPostProcess", "writer DoSave", "BRep importer DoPostProcess"})
    EXPECT_EQ(std::count(calls.begin(), calls.end(), never), 0) << never;
  EXPECT_FALSE(ZORQConverter::IsAborted()) << "the next conversion may run";
}

TEST_F(Conversion, CollectsWhatWasLost) {
  writer.onImport = [] {
    // The start event names the entity and the end event brings its result. The report joins the
    // two into "Body 2 of BRep".
    ZORQStartTranslateEntityEvent::Fire("Body", "BRep", 2);
    ZORQEndTranslateEntityEvent::Fire(ZORIResult::Failure, ZORQIdentifier(), ZORQIdentifier());
    Gk_ErrMgr::doAssert("creator.cpp", 12);
    // A partial result does not stop the run: both importers do their work, and the converter
    // passes the partial success on.
    return ZORIResult::PartialSuccess;
  };
  EXPECT_EQ(converter.Convert(reader, writer), ZORIResult::PartialSuccess);
  const ZORQConversionReport& report = converter.GetReport();
  // The hook runs once for BRep and once for Assembly and fires the same events in both, hence two
  // entries with one text.
  ASSERT_EQ(report.failedEntities.size(), 2u);  // one per importer
  EXPECT_EQ(report.failedEntities[0].what, "Body 2 of BRep");
  ASSERT_FALSE(report.failedAssertions.empty());
  EXPECT_NE(report.failedAssertions[0].what.find("creator.cpp:12"), std::string::npos);
  ASSERT_EQ(report.partialResults.size(), 2u);
  EXPECT_EQ(report.partialResults[0].what, "the import of BRep");
  EXPECT_EQ(writer.GetTranslationContext(), nullptr);
}

TEST_F(Conversion, GathersWhatTheImportersSayTheyMade) {
  ZORQRepTypes only;
  // With one type there is one importer, so exactly one summary line is expected.
  only.Add(ZORQRepType::Assembly);
  converter.SetRepresentations(only);
  struct Summarising : RecordingDocument {
    using RecordingDocument::RecordingDocument;
    ZORIResult GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& importer) override {
      // The base makes the importer and logs as usual; the summary is added before the converter
      // receives it. It has to be initialised before GetSummary can hand it out.
      RecordingDocument::GetTrevaneImportRep(type, importer);
      importer->InitializeZORQImporterSummary();
      ZORQDefaultImporterSummary* summary = nullptr;
      importer->GetSummary(summary);
      summary->AddItem(L"Assemblies", 2);
      return ZORIResult::Success;
    }
  } summarising("writer", {ZORQRepType::Assembly}, calls);
  summarising.RaiseReference();
  EXPECT_EQ(converter.Convert(reader, summarising), ZORIResult::Success);
  ASSERT_EQ(converter.GetReport().summary.size(), 1u);
  EXPECT_EQ(converter.GetReport().summary[0].label, L"Assemblies");
  EXPECT_EQ(converter.GetReport().summary[0].count, 2);
}

// A failing component may throw a kernel exception, a standard one or something that is no
// exception class. The converter has to turn each of them into a failure, with words about the
// cause in the report.
TEST_F(Conversion, FailsWithoutSavingWhenARepresentationThrowsAndSaysWhy) {
  struct Thrown {
    std::function<void()> raise;
    const char* said;
  };
  const Thrown cases[] = {{[] { throw Gk_Exception("no surface"); }, "no surface"},
                          {[] { throw std::bad_alloc(); }, "out of memory"},
                          {[] { throw 7; }, "unknown kind"}};  // as a library beneath a component might
  // One converter serves the three cases in turn, which also shows that it can be used again after
  // a failure.
  for (const Thrown& thrown : cases) {
    // Without this the count of DoSave would include the calls of the earlier cases.
    calls.clear();
    writer.onImport = [&]() -> ZORIResult {
      thrown.raise();
      return ZORIResult::Success;
    };
    EXPECT_EQ(converter.Convert(reader, writer), ZORIResult::Failure) << thrown.said;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "writer DoSave"), 0);
    ASSERT_FALSE(converter.GetReport().failedAssertions.empty());
    // The cause is looked for in the last entry, as a part of the text, so the wording around it
    // is free to change.
    EXPECT_NE(converter.GetReport().failedAssertions.back().what.find(thrown.said), std::string::npos);
    // The context has to be cleared on the way out of a throw too, or the reader would keep a
    // pointer to a finished conversion.
    EXPECT_EQ(reader.GetTranslationContext(), nullptr);
  }
}

}  // namespace
