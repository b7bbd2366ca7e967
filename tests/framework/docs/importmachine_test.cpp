/*
 * Checks how import decisions are read from path-like option keys, and how documents and
 * representations reach those options and their header data. A decision is looked up by target and
 * source name and falls back to a default when no key applies. Options set through a
 * representation land in the same store under the name of its document's translator. The store is
 * static and is not reset between tests, so the tests keep apart by using their own target names.
 */
#include <gtest/gtest.h>

#include "gk_importmachine.h"
#include "zorqdefaultheaderexporter.h"
#include "zorqdocument.h"
#include "zorqinternaloptionmanager.h"
#include "zorqrepresentation.h"

namespace {

// The field order must match the order of calls in decide and the order of the literals in the
// tests, since both fill the struct by position.
struct Decisions {
  bool topology, topologyAsTrim, topologyAsTrimStitched, topologyAsWire, trim, trimStitched, wire, point;
  bool operator==(const Decisions&) const = default;
};

// Collects all eight decisions for one pair of names, so that a single comparison also catches a
// decision that changed unexpectedly.
Decisions decide(const char* target, const char* source) {
  using M = Gk_ImportMachine;
  return {M::filterForTplgy(target, source),
          M::adapterForTplgyToTrim(target, source),
          M::flagForTplgyToTrimStitch(target, source),
          M::adapterForTplgyToWire(target, source),
          M::filterForTrim(target, source),
          M::flagForTrimStitch(target, source),
          M::filterForWire(target, source),
          M::filterForPoint(target, source)};
}

// Options stay set after the test ends, so a target name used here should not be reused where
// defaults are expected.
void set(const char* key, bool value) { ZORQInternalOptionManager::AddOption(key, value); }

const Decisions defaults{true, false, false, false, true, true, true, true};

TEST(ImportMachine, DecidesByDefaultWithoutOptionsOrNames) {
  EXPECT_EQ(decide("JNothingSet", "JStep"), defaults);
  // Null names are allowed on either side and lead to the defaults.
  EXPECT_EQ(decide(nullptr, nullptr), defaults);
  EXPECT_EQ(decide(nullptr, "JStep"), defaults);
}

TEST(ImportMachine, ReadsTheTargetsModeOptions) {
  set("/JModes/Import/Mode/Solid/Tplgy", false);
  set("/JModes/Import/Mode/Solid/Tplgy.false/Trim", true);
  set("/JModes/Import/Mode/Solid/Trim.true/Stitch", false);
  set("/JModes/Import/Mode/Point", false);
  // With topology off, its ".false/Trim" key turns the trim adapter on. Stitching of those trims
  // is then true although no key sets it, while ordinary trims lose theirs through
  // "Trim.true/Stitch". Wires have no key and keep their default.
  EXPECT_EQ(decide("JModes", "JStep"), (Decisions{false, true, true, false, true, false, true, false}));
}

TEST(ImportMachine, LetsAnOptionForTheSourceWin) {
  set("/JPerSource/Import/Mode/Solid/Tplgy", true);
  set("/JPerSource/Import/Mode/Solid/Tplgy!JGeneric", false);
  set("/JPerSource/Import/Mode/Solid/Tplgy.false/Wire", true);
  // JStep has no key of its own and gets the general value, true. JGeneric matches the "!JGeneric"
  // key and gets false.
  EXPECT_TRUE(Gk_ImportMachine::filterForTplgy("JPerSource", "JStep"));
  EXPECT_FALSE(Gk_ImportMachine::filterForTplgy("JPerSource", "JGeneric"));
  // The wire key sits under "Tplgy.false", so it applies to JGeneric, whose topology is off, but
  // not to JStep, whose topology is still on.
  EXPECT_TRUE(Gk_ImportMachine::adapterForTplgyToWire("JPerSource", "JGeneric"));
  EXPECT_FALSE(Gk_ImportMachine::adapterForTplgyToWire("JPerSource", "JStep"));
}

TEST(ImportMachine, HandsOutUsableObserversForAnyName) {
  Gk_ObsWraper none = Gk_ImportMachine::fetchCallbackForEntity(nullptr, nullptr, nullptr, false);
  none.setEntityCallback(nullptr, 5);  // ignored, not a crash
  Gk_ObsWraper face = Gk_ImportMachine::fetchCallbackForEntity("Face", "JGeneric", nullptr, false);
  EXPECT_FALSE(face.isEmpty());
  // The same entity name yields the same observable even when the source name is null.
  EXPECT_EQ(Gk_ImportMachine::fetchCallbackForEntity("Face", nullptr, nullptr, false).observable(), face.observable());
}

class StepDocument : public ZORQDocument {
 public:
  // The type "STEP" is what ties this document to the "JStep" option keys used below.
  ZORIResult GetType(ZORQString& type) const override {
    type = "STEP";
    return ZORIResult::Success;
  }
};

class PlainExporter : public ZORQExportRepresentation {
 public:
  using ZORQExportRepresentation::ZORQExportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::BRep; }
};

// What a representation is told is the internal option of its document's translator, where the machine
// reads it.
TEST(RepresentationOptions, ReachTheInternalOptionsOfTheTranslator) {
  StepDocument document;
  // The test holds a reference of its own on this stack object, so a reference taken and released
  // during the calls is not the last one.
  document.RaiseReference();
  PlainExporter exporter(&document);
  exporter.RaiseReference();
  // A key without a leading slash is placed below the translator's name, here as
  // "/JStep/Import/Mode/Solid/Trim".
  EXPECT_EQ(exporter.SetOption("Import/Mode/Solid/Trim", false), ZORIResult::Success);
  EXPECT_FALSE(Gk_ImportMachine::filterForTrim("JStep", "JGeneric"));
  ZORQValue value;
  EXPECT_EQ(exporter.GetOption("Import/Mode/Solid/Trim", value), ZORIResult::Success);
  EXPECT_EQ(value, ZORQValue(false));
  // The leading slash keeps the key from being prefixed again. It also puts the decision back to
  // its default of true.
  exporter.SetOption("/JStep/Import/Mode/Solid/Trim", true);  // a key as it stands
  EXPECT_TRUE(Gk_ImportMachine::filterForTrim("JStep", "JGeneric"));
}

TEST(RepresentationLoader, AnswersAbsentForASiblingThatIsNotThere) {
  StepDocument document;
  document.RaiseReference();
  // A non-null marker that is never dereferenced: it proves that a failed load resets the output
  // pointer.
  ZORQImportRepresentation* pmi = reinterpret_cast<ZORQImportRepresentation*>(1);
  EXPECT_EQ(
      ZORQRepresentation::LoadRepresentation("ZORQGenericPMIImporter", "ZORQCreateGenericPMIImporter", &document, pmi),
      ZORIResult::NotSupported);
  EXPECT_EQ(pmi, nullptr);
}

// The header a document filled while loading, key by key in the order set.
TEST(RepresentationLoader, FindsTheHeaderExporterOfEveryDocument) {
  StepDocument document;
  document.RaiseReference();
  ZORQFileHeader* fileHeader = nullptr;
  // The header is created before it is fetched and filled.
  document.InitializeFileHeader();
  ASSERT_EQ(document.GetFileHeader(fileHeader), ZORIResult::Success);
  fileHeader->SetValue(ZORQFileHeader::FILE_NAME, "part.x_t");
  fileHeader->SetValue("Document Type", "Part");
  // Setting a key again replaces its value in place, so the count stays 2 and index 0 holds
  // "bracket.x_t".
  fileHeader->SetValue(ZORQFileHeader::FILE_NAME, "bracket.x_t");

  ZORQExportRepresentation* exporter = nullptr;
  ZORQRepType type = ZORQRepType::Header;
  ASSERT_EQ(document.GetTrevaneExportRep(type, exporter), ZORIResult::Success);
  // Holds the exporter through a counted handle for the rest of the test.
  ZORQReferenceHandleOf<ZORQExportRepresentation> held(exporter);
  auto* header = dynamic_cast<ZORQDefaultHeaderExporter*>(exporter);
  ASSERT_NE(header, nullptr);
  int count = 0;
  EXPECT_EQ(header->GetNumberOfValues(count), ZORIResult::Success);
  EXPECT_EQ(count, 2);
  ZORQString key, value;
  EXPECT_EQ(header->GetValueAt(0, key, value), ZORIResult::Success);
  EXPECT_TRUE(key == ZORQFileHeader::FILE_NAME);
  EXPECT_TRUE(value == "bracket.x_t");
  EXPECT_NE(header->GetValue("Author", value), ZORIResult::Success);
}

}  // namespace
