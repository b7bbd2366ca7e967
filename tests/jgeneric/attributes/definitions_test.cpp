// Every definition of the file format: created when first used with its exact name, class, owners and
// fields, and looked up again, never remembered, in the next session.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "attribmodel.h"
#include "attributes/ps_attcoordsys.h"
#include "attributes/ps_attent.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmark.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpmi.h"
#include "entry/entrypoints.h"
#include "gk_errmgr.h"
#include "support/jgeneric/definitionlayout.h"

namespace {

using jgeneric::testing::definitionNamed;
using Fields = std::vector<ZORQMILAttbFieldTypeEnm>;
using Owners = std::vector<int>;

// Short names that keep the table below readable. S and U are separate field types: names stored
// as plain strings use the first, Unicode names the second.
constexpr auto I = ZORQMIL_FIELD_INTEGER, D = ZORQMIL_FIELD_DOUBLE, S = ZORQMIL_FIELD_STRING, V = ZORQMIL_FIELD_VECTOR,
               P = ZORQMIL_FIELD_POSITION, R = ZORQMIL_FIELD_DIRECTION, U = ZORQMIL_FIELD_UNICODE,
               A = ZORQMIL_FIELD_POINTER;

// Owner classes by number. The vectors from here on are used by the table further down, so they
// must be defined before it in this file to be initialised first.
const Owners thirteen{303, 304, 333, 305, 306, 307, 308, 309, 311, 301, 313, 324, 331};
// The thirteen classes above plus 310, with 301 moved to the end.
const Owners fourteen{303, 304, 333, 305, 306, 307, 308, 310, 309, 311, 313, 324, 331, 301};
const Owners layerOwners{333, 307, 309, 311, 304};
const Owners aliasOwners{333, 305, 306, 307, 308, 309, 311};
const Owners idOwners{303, 333, 307, 309, 304, 311};
// The same six classes as idOwners, with the last two exchanged.
const Owners layerNameOwners{303, 333, 307, 309, 311, 304};
const Owners partOwners{303, 333, 307, 309};
const Owners group{301};

using jgeneric::testing::tagOf;

// Asks for the attribute of entity 0, which has none, purely to make the class create or find its
// definition; the result of the read is ignored. The tag is then looked up by name.
int coordinateSystemTag() {
  ZORQMorph3D morph;
  ZORQGenAttCoordinateSystem::Instance().Get(0, morph);
  return definitionNamed("ZORATTRIB_COORDSYS_DEF");
}

// Works like coordinateSystemTag: a read on entity 0 brings the definition into being, and its
// name leads to the tag.
int currentTag() {
  bool current = false;
  ZORQGenAttCurrent::Instance().Get(0, current);
  return definitionNamed("ZORATTRIB_CURRENT");
}

using Layout = jgeneric::testing::DefinitionLayout;

// Each row gives the name, a function that yields the tag, a number, the owner classes and the
// field types, optionally followed by field names and a flag. The tag comes from a function
// because the table is built before a session runs; calling it in the test is the first use. Field
// names match the types by position: for the roughness row four integers, nine Unicode fields and
// one double make fourteen types and fourteen names.
const Layout layouts[] = {
    {"AttGS_PS_Layer", tagOf<Ps_AttGSLayer>, 0, thirteen, {I}},
    {"AttGS_Mrn_LineType", tagOf<Ps_AttGSLineType>, 0, thirteen, {I}},
    {"AttGS_Mrn_Pick", tagOf<Ps_AttGSPick>, 0, thirteen, {I}},
    {"AttGS_Mrn_Show", tagOf<Ps_AttGSShow>, 0, thirteen, {I}},
    {"AttGS_Mrn_Thickness", tagOf<Ps_AttGSThickness>, 0, thirteen, {I}},
    {"ZORATTRIB_COORDSYS_DEF", coordinateSystemTag, 0, fourteen, {V}},
    {"ZORATTRIB_CURRENT", currentTag, 0, fourteen, {I}},
    {"ZORATTRIB_ASSY_CUT_FEATURE", tagOf<ZORQGenericAssemblyCutFeatureAttrib>, 0, {303}, {I}},
    {"ZORATTRIB_ASSY_CUT_TOOL", tagOf<ZORQGenericAssemblyCutToolAttrib>, 0, {333}, {I}},
    {"ATTRIB_JGENERIC_CONVFACT", tagOf<Ps_AttConvUnit>, 0, {303, 333, 304, 311}, {D}},
    {"ATTRIB_JGENERIC_FACEID", tagOf<Ps_AttFaceID>, 0, {307}, {I}},
    {"ZORATTRIB_GROUP_TYPE", tagOf<Ps_AttGroupType>, 0, {301, 333}, {I}},
    {"ATTRIB_JGENERIC_LAYER", tagOf<Ps_AttLayer>, 0, layerOwners, {I}},
    {"ATTRIB_JGENERIC_LINETYPE", tagOf<Ps_AttLineType>, 0, thirteen, {I}},
    {"ZORATTRIB_MI_BODY", tagOf<Ps_AttMIPointBody>, 0, {333}, {I}},
    {"ATTRIB_JGENERIC_SOLIDM", tagOf<Ps_AttMockupSolid>, 0, {333}, {I}},
    {"ATTRIB_JGENERIC_PICK", tagOf<Ps_AttPick>, 0, thirteen, {I}},
    {"ATTRIB_ZORQGENERICLAYER_POINTER", tagOf<Ps_AttPointer>, 0, layerOwners, {A}, {}, true},
    {"ZORATTRIB_TAG", tagOf<Ps_AttPsTag>, 5, thirteen, {I}, {}, true},
    {"ATTRIB_JGENERIC_SHOW", tagOf<Ps_AttShow>, 0, thirteen, {I}},
    {"ATTRIB_JGENERIC_SUPPRESSED", tagOf<Ps_AttSuppressed>, 0, thirteen, {I}},
    {"ATTRIB_JGENERIC_THICKNESS", tagOf<Ps_AttThickness>, 0, thirteen, {I, D}},
    {"ATTRIB_JGENERIC_UNBOUNDED_PLANE", tagOf<Ps_AttUnboundPlane>, 0, {307}, {I}},
    {"ZORATTRIB_UNICODENAME", tagOf<ZORQGenericAttUnicodeName>, 0, fourteen, {U}},
    {"ATTRIB_JGENERIC_ALIAS", tagOf<Ps_AttAlias>, 0, aliasOwners, {S}},
    {"ZORATTRIB_UNICODEALIAS", tagOf<Ps_AttUnicodeAlias>, 0, aliasOwners, {U}},
    {"ATTRIB_JGENERIC_ID", tagOf<Ps_AttId>, 5, idOwners, {S}},
    {"ZORATTRIB_UNICODEID", tagOf<Ps_AttUniCodeId>, 5, idOwners, {U}},
    {"ATTRIB_JGENERIC_LAYER_NAME", tagOf<ZORQGenericAttLayerName>, 0, layerNameOwners, {S}},
    {"ATTRIB_JGENERIC_PART_DEFINITION", tagOf<ZORQGenericAttPartDefinition>, 0, thirteen, {S}},
    {"ZORATTRIB_MATERIAL_NAME", tagOf<ZORQGenericAttMaterial>, 0, fourteen, {U}},
    {"ATTRIB_GENERIC_NAME",
     [] { return Ps_AttString::Instance("ATTRIB_GENERIC_NAME").getDefinition(); },
     0,
     partOwners,
     {S}},
    {"UnicodeStoragePath", tagOf<Ps_AttStoragePath>, 0, partOwners, {U}},
    {"ATTRIB_JGENERIC_ENTITY", tagOf<Ps_AttEnt>, 0, {307, 309, 304, 310}, {D, I}, {}, true},
    {"ATTRIB_JGENERIC_MARKER", Ps_Attmark::getAtDef, 0, thirteen, {S, D, I}, {}, true},
    {"ZORATTRIB_PMI_DATUM",
     tagOf<Ps_AttDatum>,
     0,
     group,
     {I, I, U},
     {"DatumGeometryTags", "DatumTargetTags", "DatumLabel"}},
    {"ZORATTRIB_PMI_DREF",
     tagOf<Ps_AttDatumReference>,
     0,
     group,
     {I, I, U},
     {"DatumTagArray", "DatumModifierArray", "Label"}},
    {"ZORATTRIB_PMI_DRF",
     tagOf<Ps_AttDatumReferenceFrame>,
     0,
     group,
     {I, U},
     {"DatumReferenceTagArray", "DatumReferenceFramNote"}},
    {"ZORATTRIB_PMI_DATUMTGT",
     tagOf<Ps_AttDatumTarget>,
     0,
     group,
     {I, I, P, P, U, U},
     {"DatumTargetGeometryTag", "DatumTargetType", "Position1", "Position2", "TargetName", "TargetNote"}},
    {"ZORATTRIB_PMI_DISPLAY",
     tagOf<Ps_AttPMIDisplay>,
     0,
     group,
     {P, R, R, I, D},
     {"Display Point", "Display Plane Normal", "Primary Direction", "Leaders", "Text Height"}},
    {"ZORATTRIB_PMI_LEADER_POINTS", tagOf<Ps_AttLeaderPoints>, 0, group, {P, P}, {"Head Point", "Tail Point"}},
    {"ZORATTRIB_NOTE",
     tagOf<ZORQGenericNoteAttrib>,
     5,
     group,
     {U, U, I},
     {"Param Name", "Param Value", "Param Value Type"}},
    {"ZORATTRIB_PMI_FLAGNOTE",
     tagOf<ZORQGenericFlagNotePMIAttrib>,
     5,
     group,
     {U, U, I, U},
     {"Text", "Flag Text", "Number Of URLs", "URL Array"}},
    {"ZORATTRIB_PMI_ROUGHNESS",
     tagOf<Ps_AttRoughness>,
     0,
     group,
     {I, I, I, I, U, U, U, U, U, U, U, U, U, D},
     {"EntityTags", "RoughnessObtentionType", "RoughnessApplicabilityType", "RoughnessFieldsCount", "RoughnessField0",
      "RoughnessField1", "RoughnessField2", "RoughnessField3", "RoughnessField4", "RoughnessField5", "RoughnessField6",
      "RoughnessField7", "RoughnessField8", "ScaleFactor"}},
    {"ZORATTRIB_DIMENSION_EXTREMITIES",
     tagOf<ZORQGenericAttribDimensionExtremities>,
     0,
     group,
     {P},
     {"Dimension Line Extremities"}},
};

// Combines the loaded component with one table row as parameter, so a row is tested by itself and
// reported under its own name.
class EveryDefinition : public jgeneric::testing::LoadedComponent, public ::testing::WithParamInterface<Layout> {};

TEST_P(EveryDefinition, IsMadeOnFirstUseWithItsLayout) {
  jgeneric::testing::expectMadeOnFirstUseWithItsLayout(GetParam());
}

// The definition's name becomes the test's name. GoogleTest requires these to be unique, so two
// rows must not agree in their first 40 characters; the names in the table are shorter than that
// and are not cut.
INSTANTIATE_TEST_SUITE_P(Attributes, EveryDefinition, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 40); });

// Hands the whole table to the helper at once, unlike the parameterised test, because what matters
// is the change from one session to the next.
TEST(Definitions, AreLookedUpAgainInTheNextSession) {
  jgeneric::testing::expectLookedUpAgainInTheNextSession(layouts, thirteen[0]);
}

// In a session of the host's, which outlives the component, the definitions and the attributes stay and
// are found again by name.
TEST(Definitions, AndTheirAttributesSurviveInASessionThatOutlivesTheComponent) {
  // Started before the component is loaded, so that the component finds a running session and
  // leaves it running when unloaded.
  ASSERT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_OK);
  ASSERT_EQ(ZORQGenericLoader(), 0);
  // Created once; its tags are used again after the reload, which works because the session that
  // issued them is still the same.
  jgeneric::testing::AttribModel model;
  ASSERT_TRUE(ZORQGenericAttLayerName::Instance().Set(model.solid.body, "Walls"));
  ASSERT_TRUE(Ps_AttMIPointBody::Instance().set(model.solid.body));
  ASSERT_TRUE(Ps_AttUnboundPlane::Instance().set(model.solid.faces[0]));
  EXPECT_EQ(ZORQGenericUnloader(), 0);

  // Loads the component anew in the same session. Nothing is set again, so the values read below
  // must come from the attributes left on the entities.
  ASSERT_EQ(ZORQGenericLoader(), 0);
  ZORQString layer;
  bool pointBody = false, unbounded = false;
  EXPECT_TRUE(ZORQGenericAttLayerName::Instance().Get(model.solid.body, layer));
  EXPECT_EQ(layer, "Walls");
  // Two conditions in one: the attribute has to be found, and the value written to the flag has to
  // be true.
  EXPECT_TRUE(Ps_AttMIPointBody::Instance().get(model.solid.body, pointBody) && pointBody);
  EXPECT_TRUE(Ps_AttUnboundPlane::Instance().get(model.solid.faces[0], unbounded) && unbounded);
  EXPECT_EQ(ZORQGenericUnloader(), 0);
  // The test started this session and ends it, after the component is unloaded for the second
  // time. Leaving it open would break the test below that requires no session.
  ZORQMILTerminateSession(true);
}

}  // namespace

namespace {

// Without a session no definition can be made: a strict class says so through the assertion, a lenient one
// is quietly without definition, and every operation of both refuses.
TEST(Definitions, ThatCannotBeMadeRaiseTheAssertionOnlyForStrictClasses) {
  // The rest is meaningful just without a session; with one running the definitions would simply
  // be made.
  ASSERT_FALSE(jgeneric::testing::kernelSessionRuns());
  // The assertion count is shared by the process, so it is set to zero here and again at the end.
  Gk_ErrMgr::resetAssertions();
  // The lenient case comes first, while the count must still be 0; the strict class below then
  // raises it to exactly 1.
  EXPECT_EQ(Ps_AttShow::Instance().getDefinition(), 0);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 0);
  // Entity 1 need not exist: without a definition the call has to refuse.
  EXPECT_FALSE(Ps_AttShow::Instance().set(1, 0));
  EXPECT_EQ(Ps_AttLayer::Instance().getDefinition(), 0);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  // Compares the end of the path, as the directory in front depends on where the sources are
  // built.
  EXPECT_TRUE(std::string(Gk_ErrMgr::lastAssertionFile()).ends_with("attributes/ps_attidentity.h"))
      << "the file of the definition's entry";
  // Clears the two classes used without a session, before other tests in the same process ask for
  // their definitions.
  Ps_AttShow::Clear();
  Ps_AttLayer::Clear();
  Gk_ErrMgr::resetAssertions();
}

}  // namespace
