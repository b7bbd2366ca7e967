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

namespace {

using mfg_test::definitionNamed;
using Fields = std::vector<ZORQMILAttbFieldTypeEnm>;
using Owners = std::vector<int>;

constexpr auto I = ZORQMIL_FIELD_INTEGER, D = ZORQMIL_FIELD_DOUBLE, V = ZORQMIL_FIELD_VECTOR,
               P = ZORQMIL_FIELD_POSITION, R = ZORQMIL_FIELD_DIRECTION, U = ZORQMIL_FIELD_UNICODE;

const Owners group{301};
const Owners thirteen{303, 304, 333, 305, 306, 307, 308, 309, 311, 301, 313, 324, 331};

template <class C>
int tagOf() {
  return C::Instance().getDefinition();
}

struct Layout {
  const char* name;
  int (*instance)();
  Owners owners;
  Fields fields;
  std::vector<std::string> fieldNames = {};
};

// clang-format off
const Layout layouts[] = {
    {"ZORATTRIB_HLDIA", tagOf<Ps_AttHoleDiameter>, group, {D}},
    {"ZORATTRIB_HLDPTH", tagOf<Ps_AttHoleDepth>, group, {D}},
    {"ZORATTRIB_HLDIAMXTL", tagOf<Ps_AttHoleDiaMaxTol>, group, {D}},
    {"ZORATTRIB_HLDIAMNTL", tagOf<Ps_AttHoleDiaMinTol>, group, {D}},
    {"ZORATTRIB_HLTIPANG", tagOf<Ps_AttHoleTipAngle>, group, {D}},
    {"ZORATTRIB_HLTAPANG", tagOf<Ps_AttHoleTaperAngle>, group, {D}},
    {"ZORATTRIB_HLDIR", tagOf<Ps_AttHoleDirection>, group, {V}},
    {"ZORATTRIB_HLCBDIA", tagOf<Ps_AttHoleCBDiameter>, group, {D}},
    {"ZORATTRIB_HLCBDPTH", tagOf<Ps_AttHoleCBDepth>, group, {D}},
    {"ZORATTRIB_HLCBDIAMXTL", tagOf<Ps_AttHoleCBDiaMaxTol>, group, {D}},
    {"ZORATTRIB_HLCBDIAMNTL", tagOf<Ps_AttHoleCBDiaMinTol>, group, {D}},
    {"ZORATTRIB_HLCSDIA", tagOf<Ps_AttHoleCSDiameter>, group, {D}},
    {"ZORATTRIB_HLCSTAPANG", tagOf<Ps_AttHoleCSTaperAngle>, group, {D}},
    {"ZORATTRIB_HLCSDIAMXTL", tagOf<Ps_AttHoleCSDiaMaxTol>, group, {D}},
    {"ZORATTRIB_HLCSDIAMNTL", tagOf<Ps_AttHoleCSDiaMinTol>, group, {D}},
    {"ZORATTRIB_HLCDDIA1", tagOf<Ps_AttHoleCDDiameter1>, group, {D}},
    {"ZORATTRIB_HLCDDIA2", tagOf<Ps_AttHoleCDDiameter2>, group, {D}},
    {"ZORATTRIB_HLCDDPTH", tagOf<Ps_AttHoleCDDepth>, group, {D}},
    {"ZORATTRIB_HLCDTAPANG", tagOf<Ps_AttHoleCDTaperAngle>, group, {D}},
    {"ZORATTRIB_HLCDDIAMXTL", tagOf<Ps_AttHoleCDDiaMaxTol>, group, {D}},
    {"ZORATTRIB_HLCDDIAMNTL", tagOf<Ps_AttHoleCDDiaMinTol>, group, {D}},
    {"ZORATTRIB_HLTHRDDIA", tagOf<Ps_AttHoleThreadDiameter>, group, {D}},
    {"ZORATTRIB_HLTHRDPTCH", tagOf<Ps_AttHoleThreadPitch>, group, {D}},
    {"ZORATTRIB_HLTHRDDPTH", tagOf<Ps_AttHoleThreadDepth>, group, {D}},
    {"ZORATTRIB_HLTHRDMXTL", tagOf<Ps_AttHoleThreadMaxTol>, group, {D}},
    {"ZORATTRIB_HLTHRDMNTL", tagOf<Ps_AttHoleThreadMinTol>, group, {D}},
    {"ZORATTRIB_HLTHRDDIR", tagOf<Ps_AttHoleThreadDirection>, group, {I}},
    {"ZORATTRIB_MFGTYPE", tagOf<Ps_AttMfgType>, group, {I}},
    {"ZORATTRIB_PATANCHPT", tagOf<Ps_AttPatternAnchorPoint>, group, {V}},
    {"ZORATTRIB_PATFDIRCNT", tagOf<Ps_AttPatternNumberOfDuplicationsInFirstDir>, group, {I}},
    {"ZORATTRIB_PATSDIRCNT", tagOf<Ps_AttPatternNumberOfDuplicationsInSecondDir>, group, {I}},
    {"ZORATTRIB_PATFDIRPOS", tagOf<Ps_AttPatternOriginalPosInFirstDir>, group, {I}},
    {"ZORATTRIB_PATSDIRPOS", tagOf<Ps_AttPatternOriginalPosInSecondDir>, group, {I}},
    {"ZORATTRIB_PATFDIRSTP", tagOf<Ps_AttPatternStepInFirstDir>, group, {D}},
    {"ZORATTRIB_PATSDIRSTP", tagOf<Ps_AttPatternStepInSecondDir>, group, {D}},
    {"ZORATTRIB_PATRTHL", tagOf<Ps_AttPatternFeatureOriginalHole>, group, {I}},
    {"ZORATTRIB_RECPATFDIR", tagOf<Ps_AttRectangularPatternFirstDir>, group, {V}},
    {"ZORATTRIB_RECPATSDIR", tagOf<Ps_AttRectangularPatternSecondDir>, group, {V}},
    {"ZORATTRIB_CIRPATAXSOFROT", tagOf<Ps_AttCircularPatternAxisOfRotation>, group, {V}},
    {"ZORATTRIB_CIRPATCENOFROT", tagOf<Ps_AttCircularPatternCenterOfRotation>, group, {V}},
    {"ZORATTRIB_CIRPATINSTROT", tagOf<Ps_AttCircularPatternInstRot>, group, {I}},
    {"ZORATTRIB_HLPOS", tagOf<Ps_AttHolePosition>, group, {V, P, R}},
    {"ZORATTRIB_HASTHREAD", tagOf<Ps_AttHoleThreaded>, group, {I}},
    {"ZORATTRIB_HLTHRDTYPE", tagOf<Ps_AttHoleThreadType>, group, {U}},
    {"ZORATTRIB_HLTOPFACE", tagOf<Ps_AttHoleTopFace>, {333, 307, 313}, {I}},
    {"ZORATTRIB_MFGENTS", tagOf<Ps_AttManfEntity>, thirteen, {I}},
    {"ZORATTRIB_PMI_TEXT", tagOf<Ps_AttPMIText>, group, {I, U, I, I, I, I, I, I, D, D, D, D},
     {"EntityTags", "Text", "FontType", "IsFixedPitch", "IsBold", "IsItalics", "IsUnderLine", "IsStrikeThrough",
      "IsOverLine", "Ratio", "Slant", "Height"}},
    {"ZORATTRIB_PMI_DIMENSION", tagOf<Ps_AttPMIDimension>, group, {I, I, I, I, D, D, D, D, U, U, U},
     {"FirstEntityTag", "SecondEntityTag", "DimensionType", "SubDimensionType", "DimensionValue", "DimTolUpperLimit",
      "DimTolLowerLimit", "Precision", "AlphaNumTolUpperVal", "AlphaNumTolLowerVal", "Note"}},
    {"ZORATTRIB_PMI_GEOM_TOL", tagOf<Ps_AttGeomTol>, group,
     {I, I, I, D, D, D, D, I, I, D, D, I, I, I, I, D, D, D, I, I, U},
     {"EntityTags", "TolType", "ModDiaType", "TolMagnitude", "RefinementTol", "RateUnit1", "RateUnit2",
      "ZoneModifierType1", "ZoneModifierType2", "ProjectedMagnitude", "ProfileShift", "AllARound",
      "DatumReferenceFrame", "Composite", "CompositeDiaType", "CompositeTolMagnitude", "CompositeTolRateUnit1",
      "CompositeTolRateUnit2", "CompositeZoneModifierType", "CompositeDatumReferenceFrame", "Note"}},
};
// clang-format on

class EveryDefinition : public jgeneric::testing::LoadedComponent, public ::testing::WithParamInterface<Layout> {};

TEST_P(EveryDefinition, IsMadeOnFirstUseWithItsLayout) {
  const Layout& layout = GetParam();
  EXPECT_EQ(definitionNamed(layout.name), 0) << "made before its first use";
  const int tag = layout.instance();
  ASSERT_NE(tag, 0);
  EXPECT_EQ(tag, definitionNamed(layout.name));
  ZORQMILAttribDefnDef record;
  ASSERT_EQ(ZORQMILGetAttribDef(tag, &record), ZORQMIL_OK);
  EXPECT_EQ(record.definitionClass, 0);
  EXPECT_EQ(record.ownerClasses, layout.owners);
  EXPECT_EQ(record.fieldTypes, layout.fields);
  EXPECT_EQ(record.fieldNames, layout.fieldNames);
  EXPECT_EQ(layout.instance(), tag) << "found again, not made twice";
}

INSTANTIATE_TEST_SUITE_P(Manufacturing, EveryDefinition, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The second session makes another definition first, so a tag remembered from the first names the wrong one.
TEST(Definitions, AreLookedUpAgainInTheNextSession) {
  for (int session = 0; session < 2; ++session) {
    ASSERT_EQ(ZORQGenericLoader(), 0);
    if (session == 1) {
      const ZORQMILAttribDefnDef first("TEST_FIRST_OF_SECOND_SESSION", 0, 1, &group[0], 1, &I);
      int made = 0;
      ZORQMILCreateAttribDef(&first, &made);
    }
    for (const Layout& layout : layouts) {
      const int tag = layout.instance();
      EXPECT_EQ(tag, definitionNamed(layout.name)) << layout.name;
    }
    EXPECT_EQ(ZORQGenericUnloader(), 0);
  }
}

// Without a session the PMI definitions cannot be made, and say so through the assertion with their file.
TEST(Definitions, OfPmiTextsDimensionsAndTolerancesRaiseTheAssertionWhenTheyCannotBeMade) {
  ASSERT_FALSE(jgeneric::testing::kernelSessionRuns());
  const struct {
    int (*instance)();
    void (*clear)();
    const char* file;
  } strict[] = {{tagOf<Ps_AttPMIText>, Ps_AttPMIText::Clear, "attributes/ps_attpmitext.h"},
                {tagOf<Ps_AttPMIDimension>, Ps_AttPMIDimension::Clear, "attributes/ps_attpmidim.h"},
                {tagOf<Ps_AttGeomTol>, Ps_AttGeomTol::Clear, "attributes/ps_attpmigeomtol.h"}};
  for (const auto& c : strict) {
    Gk_ErrMgr::resetAssertions();
    EXPECT_EQ(c.instance(), 0);
    EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1) << c.file;
    EXPECT_TRUE(std::string(Gk_ErrMgr::lastAssertionFile()).ends_with(c.file)) << Gk_ErrMgr::lastAssertionFile();
    c.clear();
  }
  Gk_ErrMgr::resetAssertions();
  EXPECT_EQ(tagOf<Ps_AttHoleDiameter>(), 0) << "lenient: quietly without definition";
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 0);
  EXPECT_FALSE(Ps_AttHoleDiameter::Instance().set(1, 2.0));
  Ps_AttHoleDiameter::Clear();
}

}  // namespace
