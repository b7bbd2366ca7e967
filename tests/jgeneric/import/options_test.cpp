// The importer's user options: each reaches its internal options, and the rows that depend on each other.
#include "import_fixture.h"
#include "options/ps_optiondoc.h"
#include "zorqoptionname.h"

namespace import_test {
namespace {

// Uses EXPECT because an ASSERT cannot stand in a function that returns a value. An unknown key
// fails the test and yields an empty value, so the caller can go on without a null pointer.
ZORQValue internal(const char* key) {
  ZORQOption* option = ZORQInternalOptionManager::GetOption(key);
  EXPECT_NE(option, nullptr) << key;
  return option ? option->GetValue() : ZORQValue();
}

class OptionTest : public ImportTest {
 protected:
  // Options stay on the target document, so a second call in the same test runs over those of the
  // first as well. With an empty list it applies what the test has added by itself.
  ZORIResult process(std::initializer_list<std::pair<const char*, ZORQValue>> options) {
    for (const auto& [name, value] : options) target().GetUserOptions().AddOption(name, value);
    ZORQGenericBRepImporter importer(&target());
    return importer.ProcessUserOptions();
  }
};

// One row ties one user option to one internal option. A user option that writes several has a row
// for each, as SewSheetBodies has for SewBody and for the stitching of trimmed solids.
struct Mapped {
  const char* user;
  ZORQValue value;
  const char* internal;
};

// Each value differs from the internal option's default, so that an unmapped row shows.
const Mapped mappings[] = {
    {"SplitSheetForExclusiveLoops", true, "/JGeneric/SplitSheetForExclusiveLoops"},
    {ZORQOptionName::OverrideFaceColorWithBodyColor, true, "/JGeneric/OverrideFaceColorWithBodyColor"},
    {"Healing", false, "/JGeneric/DoHealing"},
    {"TranslateAttributes", true, "/JGeneric/TransferAttribute"},
    {"TranslateOldTovuGenericAttributes", true, "/JGeneric/TranslateOldTovuGenericAttributes"},
    {"TranslateWorkPlanes", false, "/JGeneric/TransferWorkPlanes"},
    {"EnableWideCharacter", true, "/JGeneric/EnableWideCharacter"},
    {ZORQOptionName::TranslateFreePoints, false, "/JGeneric/Import/Mode/Point"},
    {"TranslateFreeCurves", false, "/JGeneric/Import/Mode/Solid/Wire"},
    {"TranslateSolidBodies", false, "/JGeneric/Import/Mode/Solid/Tplgy"},
    {"TranslateLayersAndFilters", true, "/JGeneric/TransferLayer"},
    {ZORQOptionName::SaveVersion, 31, "/JGeneric/SaveVersion"},
    {ZORQOptionName::SaveMode, 1, "/JGeneric/SaveMode"},
    {"TranslateFreeAsAssembly", true, "/JGeneric/Import/Mode/Free.true/Assem"},
    {"SewSheetBodies", false, "/JGeneric/SewBody"},
    {"SewSheetBodies", false, "/JGeneric/Import/Mode/Solid/Tplgy.false/Trim.true/Stitch"},
    {"SewFaces", false, "/JGeneric/Import/Mode/Solid/Trim.true/Stitch"},
    {"MaxSewingTol", 0.5, "/JGeneric/MaxSewTol"},
    {"MinSewingTol", 0.25, "/JGeneric/MinSewTol"},
    {"SewTolStep", 4.0, "/JGeneric/SewTolStep"},
    {ZORQOptionName::RollbackSewOnError, false, "/JGeneric/SewBody.true/RollbackSewOnError"},
    {"RemoveSliverSheets", true, "/JGeneric/RemoveSliverSheets"},
    {ZORQOptionName::ExplodeIfFailed, true, "/JGeneric/Import/ExplodeIfFailed"},
    {"ExportScaleFactor", 25.4, "/JGeneric/GenericFileUnitValue"},
    {"SimplifyBody", true, "/JGeneric/SimplifyBodyBeforeHealing"},
    {ZORQOptionName::MapLumpToRegion, false, "/JGeneric/Import/MapLumpToRegion"},
    {ZORQOptionName::StringentChecks, true, "/JGeneric/StringentChecks"},
    {ZORQOptionName::OutPutOnlyValidParts, true, "/JGeneric/OutPutOnlyValidParts"},
    {"TranslateSheetBodies", false, "/JGeneric/Import/Mode/Solid/Trim"},
    {ZORQOptionName::CleanModel, false, "/JGeneric/Import/Postprocess/CleanModel"},
    {"DoCheckGenericModel", true, "/JGeneric/CheckBody"},
    {"ClubAllWires", false, "/JGeneric/ClubWireBodies"},
    {"DisableAttributeNamesFix", true, "/JGeneric/DisableAttributeNamesFix"},
    {"CheckAndFixReverseBody", true, "CheckAndFixReverseBody"},
    {"DeepHealing", 2, "DeepHealing"},
};

class UserOption : public OptionTest, public ::testing::WithParamInterface<Mapped> {};

// Each row runs as a test of its own, with a new document and default internal options, so no row
// can pass on what another one set.
TEST_P(UserOption, ReachesItsInternalOption) {
  EXPECT_EQ(process({{GetParam().user, GetParam().value}}), ZORIResult::Success);
  // The option keeps its own type: the value given is compared in that type.
  const ZORQValue found = internal(GetParam().internal);
  ZORQValue expected;
  // ASSERT ends the test when the value cannot be converted, as the comparison below would then
  // look at a value that was never filled in.
  ASSERT_TRUE(GetParam().value.ConvertTo(found.GetType(), expected).isSuccess());
  EXPECT_EQ(found, expected) << GetParam().user;
}

INSTANTIATE_TEST_SUITE_P(Mapped, UserOption, ::testing::ValuesIn(mappings));

// The order of the fields is the order in which the tables list them: {false, false, true, true}
// is topology off, trim off, stitch on and wire on.
struct Modes {
  bool topology, trim, stitch, wire;
};

Modes modes() {
  // All start as false, so none is read uninitialised should a GetValue write nothing.
  bool topology = false, trim = false, stitch = false, wire = false;
  internal(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy).GetValue(topology);
  internal(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim).GetValue(trim);
  internal(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim_true_Stitch).GetValue(stitch);
  internal(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Wire).GetValue(wire);
  return {topology, trim, stitch, wire};
}

// An empty optional means that the user option is not added at all, which is not the same as
// giving false. With wires true and no sheets choice topology ends up off; with sheets given as
// false it comes back on while wire stays on.
struct SolidChoice {
  std::optional<bool> wires, sheets;
  bool classVI;
  Modes expected;
  bool warned;
};

// The sheets choice comes after the wires choice and decides over it; class VI comes last.
const SolidChoice solidChoices[] = {
    {true, std::nullopt, false, {false, false, true, true}, false},
    {true, true, false, {false, true, false, false}, true},
    {true, false, false, {true, false, true, true}, false},
    {std::nullopt, true, false, {false, true, false, false}, false},
    {std::nullopt, std::nullopt, true, {false, true, true, false}, false},
};

class SolidChoiceTest : public OptionTest, public ::testing::WithParamInterface<SolidChoice> {};

// In the second row the wires choice alone would leave stitch and wire on, as the first row shows.
// The sheets choice then turns trim on and both of these off, and the clash is reported.
TEST_P(SolidChoiceTest, SetsTheSolidModes) {
  const SolidChoice& c = GetParam();
  if (c.wires) target().GetUserOptions().AddOption("TranslateSolidAsWires", *c.wires);
  if (c.sheets) target().GetUserOptions().AddOption("TranslateSolidAsSheets", *c.sheets);
  if (c.classVI) target().GetUserOptions().AddOption(ZORQOptionName::ClassVIAsTrimStitch, true);
  EventLog log;
  ::testing::internal::CaptureStderr();
  // Only this call is captured, and the capture must be ended by GetCapturedStderr before another
  // can begin. The options were added above, hence the empty list.
  process({});
  const std::string printed = ::testing::internal::GetCapturedStderr();
  const Modes m = modes();
  EXPECT_EQ(m.topology, c.expected.topology);
  EXPECT_EQ(m.trim, c.expected.trim);
  EXPECT_EQ(m.stitch, c.expected.stitch);
  EXPECT_EQ(m.wire, c.expected.wire);
  // Compares presence with expectation, so a warning printed without cause fails just as a missing
  // one does.
  EXPECT_EQ(printed.find("mutually exclusive") != std::string::npos, c.warned) << printed;
}

INSTANTIATE_TEST_SUITE_P(Choices, SolidChoiceTest, ::testing::ValuesIn(solidChoices));

// The import factor is inverted, 1 / 1000.0 = 0.001, while the export factor is taken as it is.
// These steps share one document and one set of internal options, so their order matters.
TEST_F(OptionTest, ScaleFactorsGiveTheFileUnitAndTheDocumentUnit) {
  process({{"ImportScaleFactor", 1000.0}});
  EXPECT_EQ(internal("/JGeneric/GenericFileUnitValue"), ZORQValue(0.001));
  // A micrometre per file unit names no unit here beside the micrometre: the document takes it.
  ZORQUnit unit = ZORQUnitUnset;
  // The unit starts as unset so that a call that writes nothing cannot pass.
  target().GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitMicrometre);

  // A zero factor is left out, rather than dividing by it.
  process({{"ImportScaleFactor", 0.0}});
  // This is still the 0.001 of the first run, which shows that the zero factor wrote nothing.
  EXPECT_EQ(internal("/JGeneric/GenericFileUnitValue"), ZORQValue(0.001));

  // The ignored zero must not keep the export factor from being used: 25.4 is stored unchanged and
  // matches the inch, which is 25.4 millimetres.
  process({{"ImportScaleFactor", 0.0}, {"ExportScaleFactor", 25.4}});
  EXPECT_EQ(internal("/JGeneric/GenericFileUnitValue"), ZORQValue(25.4));
  target().GetUnit(unit);
  EXPECT_EQ(unit, ZORQUnitInch);
}

TEST_F(OptionTest, HealingOfIgesSourcesSwitchesItsStepsToo) {
  // This switch and the four steps are turned on first, so that each false found afterwards comes
  // from the healing option. DoHealing needs no such help, as it is on by default.
  setInternal(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JIges, true);
  for (const char* step : {"/JGeneric/RemoveSliverSheets", "/JGeneric/FixSurfDegenracy",
                           "/JGeneric/SplitSheetForExclusiveLoops", "/JGeneric/HealByMakeG1Surf"})
    setInternal(step, true);
  process({{"Healing", false}});
  for (const char* step : {"/JGeneric/DoHealing", "/JGeneric/RemoveSliverSheets", "/JGeneric/FixSurfDegenracy",
                           "/JGeneric/SplitSheetForExclusiveLoops", "/JGeneric/HealByMakeG1Surf"})
    EXPECT_EQ(internal(step), ZORQValue(false)) << step;
}

// The Before fields are internal options set ahead of the run, the optionals are user options,
// left out when empty, and the After fields are the internal options found at the end.
struct Healing {
  int deepBefore;
  bool fixFaFaBefore;
  std::optional<bool> fixFaceFace;
  std::optional<int> deep;
  int deepAfter;
  bool fixFaFaAfter;
  bool warned;
};

// The old face-face option writes its internal option always (false when not given) and, given true,
// raises deep healing to 1 unless it is 2; deep healing 0 does not drop a level of 2 below the face-face fix.
const Healing healings[] = {
    {0, false, std::nullopt, std::nullopt, 0, false, false},
    {0, true, std::nullopt, std::nullopt, 0, false, false},
    {0, false, true, std::nullopt, 1, true, true},
    {2, false, true, std::nullopt, 2, true, false},
    {2, false, true, 0, 1, true, false},
    {2, false, std::nullopt, 0, 0, false, false},
    {0, false, std::nullopt, 1, 1, false, false},
    {1, false, true, 2, 2, true, true},
};

class HealingTest : public OptionTest, public ::testing::WithParamInterface<Healing> {};

// The fifth row shows both rules at work: face-face true leaves the level at 2 and switches the
// fix on, then deep healing 0 lowers the level to 1, not 0, because of that fix. In the last row
// level 1 is set to 1 with a warning, and deep healing 2 then raises it to 2.
TEST_P(HealingTest, SetsTheHealingLevel) {
  const Healing& c = GetParam();
  setInternal("DeepHealing", c.deepBefore);
  setInternal(ZORQOptionName::JGeneric_FixFaFaInconsistency, c.fixFaFaBefore);
  if (c.fixFaceFace) target().GetUserOptions().AddOption("FixFaceFaceInconsistency", *c.fixFaceFace);
  if (c.deep) target().GetUserOptions().AddOption("DeepHealing", *c.deep);
  // Created after the internal options are set, so that only events of the run itself are counted.
  EventLog log;
  process({});
  EXPECT_EQ(internal("DeepHealing"), ZORQValue(c.deepAfter));
  EXPECT_EQ(internal(ZORQOptionName::JGeneric_FixFaFaInconsistency), ZORQValue(c.fixFaFaAfter));
  // The count is exact: a run that should warn does so once, and the others not at all.
  EXPECT_EQ(log.warnings.size(), c.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, HealingTest, ::testing::ValuesIn(healings));

// The importer has no document to take options from, and both calls must answer with an error
// instead of reaching through a null pointer. The two answers differ, so each is checked for its
// own value.
TEST_F(OptionTest, WithoutDocumentNothingIsMapped) {
  ZORQGenericBRepImporter importer(nullptr);
  EXPECT_EQ(importer.ProcessUserOptions(), 0x1000008);
  EXPECT_EQ(importer.SetExporterOptions(nullptr), ZORIResult::Failure);
}

}  // namespace
}  // namespace import_test
