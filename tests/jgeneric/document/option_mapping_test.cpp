// How the document maps the user's options, and which options it sets on others' representations.
#include <string>
#include <vector>

#include "document_fixture.h"

namespace document_test {
namespace {

// Pairs the name under which a user sets an option on a document with the path of the internal
// option that it drives.
struct UserOptionRow {
  const char* user;
  const char* internal;
};

// The internal path can't be built by putting a prefix before the user's name: the free points and
// free curves options start with Export on the internal side and Translate on the user's.
constexpr UserOptionRow userOptions[] = {
    {"TranslateFreePoints", "/JGeneric/ExportFreePoints"},
    {"TranslateFreeCurves", "/JGeneric/ExportFreeCurves"},
    {"TranslateSheetBodies", "/JGeneric/TranslateSheetBodies"},
    {"TranslateSolidBodies", "/JGeneric/TranslateSolidBodies"},
    {"TranslateAssemblies", "/JGeneric/TranslateAssemblies"},
    {"TranslateHiddenEntities", "/JGeneric/TranslateHiddenEntities"},
};

TEST_F(DocumentTest, AReaderTurnsEachUserOptionIntoItsInternalOption) {
  for (const UserOptionRow& row : userOptions) {
    // The opposite of the current value, so the check can't pass merely because the option already
    // held what was asked for. An option that is on is switched off, and the reverse.
    const bool flipped = !boolOption(row.internal);
    ZORQDocumentHandle reader = makeDocument(true);
    // Adding the option to the document changes nothing internal yet. ProcessUserOptions does the
    // mapping.
    reader->GetUserOptions().AddOption(row.user, flipped);
    EXPECT_EQ(reader->ProcessUserOptions(), ZORIResult::Success);
    EXPECT_EQ(boolOption(row.internal), flipped) << row.user;
  }
}

TEST_F(DocumentTest, AWriterAndAnUnreadableValueLeaveTheInternalOptionsAlone) {
  ZORQDocumentHandle writer = makeDocument(false);
  ZORQDocumentHandle reader = makeDocument(true);
  for (const UserOptionRow& row : userOptions) {
    // The writer gets values that would show if it applied them. The reader gets a text that can't
    // be read as true or false.
    writer->GetUserOptions().AddOption(row.user, !boolOption(row.internal));
    reader->GetUserOptions().AddOption(row.user, "perhaps");
  }
  // Ignoring the options is no error: both documents report success.
  EXPECT_EQ(writer->ProcessUserOptions(), ZORIResult::Success);
  EXPECT_EQ(reader->ProcessUserOptions(), ZORIResult::Success);
  // These are the starting values: hidden entities off, the other five on. The std::string makes
  // the comparison one of text and not of pointer addresses.
  for (const UserOptionRow& row : userOptions)
    EXPECT_EQ(boolOption(row.internal), row.internal != std::string("/JGeneric/TranslateHiddenEntities")) << row.user;
}

TEST_F(DocumentTest, TakesOnlyTheTopNodeOptionAsInternalOption) {
  ZORQDocumentHandle document = makeDocument(true);
  // The name is not one that the document takes here, yet the call reports success. Only the
  // option's unchanged value shows that it was passed over.
  EXPECT_EQ(document->SetInternalOption("TranslateAssemblies", false), ZORIResult::Success);
  EXPECT_TRUE(boolOption("/JGeneric/TranslateAssemblies"));
  EXPECT_EQ(document->SetInternalOption("AddTopNodeForFreeParts", true), ZORIResult::Success);
  EXPECT_TRUE(boolOption("/JGeneric/AddTopNodeForFreeParts"));
}

// Keeps the order in which the options were added, so that tests can check the first and the last
// name.
std::vector<std::string> namesOf(const ZORQOptions& options) {
  std::vector<std::string> names;
  for (int i = 0; i < options.Count(); ++i) {
    ZORQStringAsciiCharUtil name(options.GetOptionAt(i)->GetName());
    // A std::string can't be built from a null pointer, so a name without characters becomes an
    // empty string.
    names.emplace_back(name.get() ? name.get() : "");
  }
  return names;
}

ZORQValue valueOf(const ZORQOptions& options, const char* name) {
  ZORQValue value;
  // The result code is dropped, so a missing option shows up only in the comparison that the
  // caller makes.
  options.GetValue(name, value);
  return value;
}

TEST_F(DocumentTest, SetsItsTwentyFourWishesOnASourceExporter) {
  ZORQDocumentHandle writer = makeDocument(false);
  ZORQDocumentHandle source = makeDocument(true);
  // The exporter stands over the source document and not over the writer, because a writer sets
  // its wishes on the exporter of the document it will take data from. Declared after the source,
  // it is destroyed first.
  PlainExporter exporter(source.get(), ZORQRepType::BRep);
  EXPECT_EQ(writer->SetExporterOptions(nullptr), ZORIResult::Failure);
  EXPECT_EQ(writer->SetExporterOptions(&exporter), ZORIResult::Success);
  const std::vector<std::string> names = namesOf(exporter.GetOptions());
  // An assertion that ends the test on failure, since front() and back() need a vector that isn't
  // empty.
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names.front(), "LoopCorrection");
  EXPECT_EQ(names.back(), "SupportsFaceShellSense");
  // The four values cover a text, a floating-point number, an integer and a flag.
  EXPECT_EQ(valueOf(exporter.GetOptions(), "ReadProcessor"), ZORQValue("GENERIC"));
  EXPECT_EQ(valueOf(exporter.GetOptions(), ZORQOptionName::SurfaceFitTol), ZORQValue(0.0001));
  EXPECT_EQ(valueOf(exporter.GetOptions(), "UsePCurvesOnSurfaceType"), ZORQValue(2));
  EXPECT_EQ(valueOf(exporter.GetOptions(), "Read/DoSubset"), ZORQValue(false));
}

TEST_F(DocumentTest, RequiresTheAnalyticTargetOptionsOnlyWhenAsked) {
  ZORQDocumentHandle writer = makeDocument(false);
  // With the analytic option on, three more options are required, 29 against 26, and
  // UseAnalyticPSV5 is among them. The first and last names are the same both ways, so the extra
  // ones lie in between.
  for (bool analytic : {true, false}) {
    setOption("/JGeneric/UseAnalyticInPStoV5", analytic);
    // A new collection for each pass, so the count for the second pass holds nothing from the
    // first.
    ZORQOptions required;
    EXPECT_EQ(writer->GetRequiredOptions(required), ZORIResult::Success);
    const std::vector<std::string> names = namesOf(required);
    ASSERT_EQ(names.size(), analytic ? 29u : 26u);
    EXPECT_EQ(names.front(), "WriteProcessor");
    EXPECT_EQ(names.back(), "Import/Mode/Solid/Point");
    EXPECT_EQ(required.HasOption("UseAnalyticPSV5"), analytic);
    EXPECT_EQ(valueOf(required, "WriteProcessor"), ZORQValue("GENERIC/IGES 3.0"));
    EXPECT_EQ(valueOf(required, "Import/Mode/Solid/Tplgy.false/Trim!JGeneric"), ZORQValue(true));
    EXPECT_EQ(valueOf(required, ZORQOptionName::DefaultUnitFactor), ZORQValue(1000.0));
  }
}

TEST_F(DocumentTest, WritesTheDocumentUnitIntoTheUnitOption) {
  ZORQDocumentHandle document = makeDocument(false);
  tagOf(document).UpdatePs_OptionDocUnit();
  // Starts at 0 so that the 1000.0 below must come from the option: one metre in millimetres, left
  // alone while the document has no unit. With inches set, the second update writes 25.4.
  double millimetres = 0.0;
  ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_GenericFileUnitValue)->GetValue(millimetres);
  EXPECT_EQ(millimetres, 1000.0);  // unset: unchanged
  document->SetUnit(ZORQUnitInch);
  tagOf(document).UpdatePs_OptionDocUnit();
  ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_GenericFileUnitValue)->GetValue(millimetres);
  EXPECT_DOUBLE_EQ(millimetres, 25.4);
}

}  // namespace
}  // namespace document_test
