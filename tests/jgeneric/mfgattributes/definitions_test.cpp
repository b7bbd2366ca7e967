// Every definition of the manufacturing and PMI catalogue: made on first use with its exact name, class,
// owners, fields and field names, and looked up again, never remembered, in the next session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/ps_atthole.h"
#include "attributes/ps_attpattern.h"
#include "attributes/ps_attpmidim.h"
#include "attributes/ps_attpmigeomtol.h"
#include "attributes/ps_attpmitext.h"
#include "entry/entrypoints.h"
#include "gk_errmgr.h"
#include "mfgmodel.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/definitionlayout.h"

namespace {

using mfg_test::definitionNamed;
using Fields = std::vector<ZORQMILAttbFieldTypeEnm>;
using Owners = std::vector<int>;

// The position of a letter in a row is the number of that field, so {V, P, R} means field 0 is a
// vector, field 1 a position and field 2 a direction. Reordering letters therefore describes a
// different definition, not the same one written differently.
constexpr auto I = ZORQMIL_FIELD_INTEGER, D = ZORQMIL_FIELD_DOUBLE, V = ZORQMIL_FIELD_VECTOR,
               P = ZORQMIL_FIELD_POSITION, R = ZORQMIL_FIELD_DIRECTION, U = ZORQMIL_FIELD_UNICODE;

// Owner class of most rows below. Its only element also serves as the entity class handed to the
// next-session check at the end.
const Owners group{301};
// Used by the ZORATTRIB_MFGENTS row alone. It contains 301, so groups may carry that attribute
// too, and it contains the three classes listed for ZORATTRIB_HLTOPFACE.
const Owners thirteen{303, 304, 333, 305, 306, 307, 308, 309, 311, 301, 313, 324, 331};

using jgeneric::testing::tagOf;

using Layout = jgeneric::testing::DefinitionLayout;

// clang-format off
const Layout layouts[] = {
    {"ZORATTRIB_HLDIA", tagOf<Ps_AttHoleDiameter>, 0, group, {D}},
    {"ZORATTRIB_HLDPTH", tagOf<Ps_AttHoleDepth>, 0, group, {D}},
    {"ZORATTRIB_HLDIAMXTL", tagOf<Ps_AttHoleDiaMaxTol>, 0, group, {D}},
    {"ZORATTRIB_HLDIAMNTL", tagOf<Ps_AttHoleDiaMinTol>, 0, group, {D}},
    {"ZORATTRIB_HLTIPANG", tagOf<Ps_AttHoleTipAngle>, 0, group, {D}},
    {"ZORATTRIB_HLTAPANG", tagOf<Ps_AttHoleTaperAngle>, 0, group, {D}},
    {"ZORATTRIB_HLDIR", tagOf<Ps_AttHoleDirection>, 0, group, {V}},
    {"ZORATTRIB_HLCBDIA", tagOf<Ps_AttHoleCBDiameter>, 0, group, {D}},
    {"ZORATTRIB_HLCBDPTH", tagOf<Ps_AttHoleCBDepth>, 0, group, {D}},
    {"ZORATTRIB_HLCBDIAMXTL", tagOf<Ps_AttHoleCBDiaMaxTol>, 0, group, {D}},
    {"ZORATTRIB_HLCBDIAMNTL", tagOf<Ps_AttHoleCBDiaMinTol>, 0, group, {D}},
    {"ZORATTRIB_HLCSDIA", tagOf<Ps_AttHoleCSDiameter>, 0, group, {D}},
    {"ZORATTRIB_HLCSTAPANG", tagOf<Ps_AttHoleCSTaperAngle>, 0, group, {D}},
    {"ZORATTRIB_HLCSDIAMXTL", tagOf<Ps_AttHoleCSDiaMaxTol>, 0, group, {D}},
    {"ZORATTRIB_HLCSDIAMNTL", tagOf<Ps_AttHoleCSDiaMinTol>, 0, group, {D}},
    {"ZORATTRIB_HLCDDIA1", tagOf<Ps_AttHoleCDDiameter1>, 0, group, {D}},
    {"ZORATTRIB_HLCDDIA2", tagOf<Ps_AttHoleCDDiameter2>, 0, group, {D}},
    {"ZORATTRIB_HLCDDPTH", tagOf<Ps_AttHoleCDDepth>, 0, group, {D}},
    {"ZORATTRIB_HLCDTAPANG", tagOf<Ps_AttHoleCDTaperAngle>, 0, group, {D}},
    {"ZORATTRIB_HLCDDIAMXTL", tagOf<Ps_AttHoleCDDiaMaxTol>, 0, group, {D}},
    {"ZORATTRIB_HLCDDIAMNTL", tagOf<Ps_AttHoleCDDiaMinTol>, 0, group, {D}},
    {"ZORATTRIB_HLTHRDDIA", tagOf<Ps_AttHoleThreadDiameter>, 0, group, {D}},
    {"ZORATTRIB_HLTHRDPTCH", tagOf<Ps_AttHoleThreadPitch>, 0, group, {D}},
    {"ZORATTRIB_HLTHRDDPTH", tagOf<Ps_AttHoleThreadDepth>, 0, group, {D}},
    {"ZORATTRIB_HLTHRDMXTL", tagOf<Ps_AttHoleThreadMaxTol>, 0, group, {D}},
    {"ZORATTRIB_HLTHRDMNTL", tagOf<Ps_AttHoleThreadMinTol>, 0, group, {D}},
    {"ZORATTRIB_HLTHRDDIR", tagOf<Ps_AttHoleThreadDirection>, 0, group, {I}},
    {"ZORATTRIB_MFGTYPE", tagOf<Ps_AttMfgType>, 0, group, {I}},
    {"ZORATTRIB_PATANCHPT", tagOf<Ps_AttPatternAnchorPoint>, 0, group, {V}},
    {"ZORATTRIB_PATFDIRCNT", tagOf<Ps_AttPatternNumberOfDuplicationsInFirstDir>, 0, group, {I}},
    {"ZORATTRIB_PATSDIRCNT", tagOf<Ps_AttPatternNumberOfDuplicationsInSecondDir>, 0, group, {I}},
    {"ZORATTRIB_PATFDIRPOS", tagOf<Ps_AttPatternOriginalPosInFirstDir>, 0, group, {I}},
    {"ZORATTRIB_PATSDIRPOS", tagOf<Ps_AttPatternOriginalPosInSecondDir>, 0, group, {I}},
    {"ZORATTRIB_PATFDIRSTP", tagOf<Ps_AttPatternStepInFirstDir>, 0, group, {D}},
    {"ZORATTRIB_PATSDIRSTP", tagOf<Ps_AttPatternStepInSecondDir>, 0, group, {D}},
    {"ZORATTRIB_PATRTHL", tagOf<Ps_AttPatternFeatureOriginalHole>, 0, group, {I}},
    {"ZORATTRIB_RECPATFDIR", tagOf<Ps_AttRectangularPatternFirstDir>, 0, group, {V}},
    {"ZORATTRIB_RECPATSDIR", tagOf<Ps_AttRectangularPatternSecondDir>, 0, group, {V}},
    {"ZORATTRIB_CIRPATAXSOFROT", tagOf<Ps_AttCircularPatternAxisOfRotation>, 0, group, {V}},
    {"ZORATTRIB_CIRPATCENOFROT", tagOf<Ps_AttCircularPatternCenterOfRotation>, 0, group, {V}},
    {"ZORATTRIB_CIRPATINSTROT", tagOf<Ps_AttCircularPatternInstRot>, 0, group, {I}},
    {"ZORATTRIB_HLPOS", tagOf<Ps_AttHolePosition>, 0, group, {V, P, R}},
    {"ZORATTRIB_HASTHREAD", tagOf<Ps_AttHoleThreaded>, 0, group, {I}},
    {"ZORATTRIB_HLTHRDTYPE", tagOf<Ps_AttHoleThreadType>, 0, group, {U}},
    {"ZORATTRIB_HLTOPFACE", tagOf<Ps_AttHoleTopFace>, 0, {333, 307, 313}, {I}},
    {"ZORATTRIB_MFGENTS", tagOf<Ps_AttManfEntity>, 0, thirteen, {I}},
    {"ZORATTRIB_PMI_TEXT", tagOf<Ps_AttPMIText>, 0, group, {I, U, I, I, I, I, I, I, D, D, D, D},
     {"EntityTags", "Text", "FontType", "IsFixedPitch", "IsBold", "IsItalics", "IsUnderLine", "IsStrikeThrough",
      "IsOverLine", "Ratio", "Slant", "Height"}},
    {"ZORATTRIB_PMI_DIMENSION", tagOf<Ps_AttPMIDimension>, 0, group, {I, I, I, I, D, D, D, D, U, U, U},
     {"FirstEntityTag", "SecondEntityTag", "DimensionType", "SubDimensionType", "DimensionValue", "DimTolUpperLimit",
      "DimTolLowerLimit", "Precision", "AlphaNumTolUpperVal", "AlphaNumTolLowerVal", "Note"}},
    {"ZORATTRIB_PMI_GEOM_TOL", tagOf<Ps_AttGeomTol>, 0, group,
     {I, I, I, D, D, D, D, I, I, D, D, I, I, I, I, D, D, D, I, I, U},
     {"EntityTags", "TolType", "ModDiaType", "TolMagnitude", "RefinementTol", "RateUnit1", "RateUnit2",
      "ZoneModifierType1", "ZoneModifierType2", "ProjectedMagnitude", "ProfileShift", "AllARound",
      "DatumReferenceFrame", "Composite", "CompositeDiaType", "CompositeTolMagnitude", "CompositeTolRateUnit1",
      "CompositeTolRateUnit2", "CompositeZoneModifierType", "CompositeDatumReferenceFrame", "Note"}},
};
// clang-format on

class EveryDefinition : public jgeneric::testing::LoadedComponent, public ::testing::WithParamInterface<Layout> {};

// Runs once for each row of the table, with the row as its parameter. All checks sit in the shared
// helper, so a further definition needs a further row and no new test code.
TEST_P(EveryDefinition, IsMadeOnFirstUseWithItsLayout) {
  jgeneric::testing::expectMadeOnFirstUseWithItsLayout(GetParam());
}

// The definition's name becomes the suffix of the test's name, which lets one row be run by
// filter. GoogleTest demands unique suffixes made of letters, digits and underscores, so a
// definition may have only one row.
INSTANTIATE_TEST_SUITE_P(Manufacturing, EveryDefinition, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Hands over the whole table at once instead of one row per test, and uses a plain TEST, so the
// LoadedComponent fixture plays no part here.
TEST(Definitions, AreLookedUpAgainInTheNextSession) {
  jgeneric::testing::expectLookedUpAgainInTheNextSession(layouts, group[0]);
}

// Without a session the PMI definitions cannot be made, and say so through the assertion with their file.
TEST(Definitions, OfPmiTextsDimensionsAndTolerancesRaiseTheAssertionWhenTheyCannotBeMade) {
  // Precondition of everything below: with a session running the definitions could be made, and
  // the expected zero tags and assertions would not come about. ASSERT ends the test here in that
  // case.
  ASSERT_FALSE(jgeneric::testing::kernelSessionRuns());
  const struct {
    // Asks for the definition's tag, which makes the definition on first use; 0 means there is
    // none.
    int (*instance)();
    void (*clear)();
    // Only the tail of the path, since the part before it depends on where and how the sources are
    // built.
    const char* file;
  } strict[] = {{tagOf<Ps_AttPMIText>, Ps_AttPMIText::Clear, "attributes/ps_attpmitext.h"},
                {tagOf<Ps_AttPMIDimension>, Ps_AttPMIDimension::Clear, "attributes/ps_attpmidim.h"},
                {tagOf<Ps_AttGeomTol>, Ps_AttGeomTol::Clear, "attributes/ps_attpmigeomtol.h"}};
  // Each turn is complete in itself: reset the count, provoke the failure, check it, clear. A
  // count of 1 can therefore only come from the definition of that turn.
  for (const auto& c : strict) {
    Gk_ErrMgr::resetAssertions();
    // This call is what raises the assertion, so it has to stand between the reset and the two
    // checks of the error manager.
    EXPECT_EQ(c.instance(), 0);
    EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1) << c.file;
    EXPECT_TRUE(std::string(Gk_ErrMgr::lastAssertionFile()).ends_with(c.file)) << Gk_ErrMgr::lastAssertionFile();
    // Leaves the definition cleared again, so that the failed attempt is not carried into later
    // tests of the same process.
    c.clear();
  }
  // The last strict turn left the count at 1; without this reset the check for 0 below would fail.
  Gk_ErrMgr::resetAssertions();
  // The contrast to the loop above: a hole definition gives the same tag 0, but raises nothing.
  EXPECT_EQ(tagOf<Ps_AttHoleDiameter>(), 0) << "lenient: quietly without definition";
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 0);
  // Writing through a definition that could not be made reports failure by its return value.
  EXPECT_FALSE(Ps_AttHoleDiameter::Instance().set(1, 2.0));
  Ps_AttHoleDiameter::Clear();
}

}  // namespace
