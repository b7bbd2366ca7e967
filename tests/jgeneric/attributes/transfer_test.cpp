// The attribute transfers: kernel entity to kernel entity, field by field, and from another format's
// attribute exporter.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <utility>

#include "attribmodel.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmark.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attribtransfer.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_entitytag.h"
#include "zorqattributeexporter.h"

namespace {

using jgeneric::testing::AttribModel;
using jgeneric::testing::attributeCount;
using jgeneric::testing::definitionNamed;
using jgeneric::testing::makeTetrahedron;
using jgeneric::testing::Tetrahedron;

// Gives each test two separate tetrahedra: the one in the model serves as the source, and the
// other, made once the base setup has run, as the target.
class Transfer : public jgeneric::testing::AttribTest {
 protected:
  Tetrahedron other;
  void SetUp() override {
    AttribTest::SetUp();
    other = makeTetrahedron();
  }
};

TEST_F(Transfer, CopiesEveryAttributeOfTheSourceAndLeavesTheTargetsOthers) {
  const int source = model->solid.body, target = other.body;
  const double red[] = {1.0, 0.0, 0.0};
  ASSERT_TRUE(Ps_AttName::Instance().set(source, "Bracket"));
  ASSERT_TRUE(Ps_AttColor::Instance().set(source, red));
  // The layer is set on both bodies with different values and the show state on the target only.
  // This separates the two rules: a definition that the source has is replaced on the target, and
  // one that it lacks is left alone.
  ASSERT_TRUE(Ps_AttLayer::Instance().set(source, 7));
  ASSERT_TRUE(Ps_AttLayer::Instance().set(target, 3));
  ASSERT_TRUE(Ps_AttShow::Instance().set(target, 0));

  ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(source, target));
  ZORQString name;
  double rgb[3] = {};
  // The starting values differ from the expected ones, so a getter that succeeds without writing
  // its output cannot pass.
  int layer = 0, show = 1;
  EXPECT_TRUE(Ps_AttName::Instance().get(target, name) && name == "Bracket");
  EXPECT_TRUE(Ps_AttColor::Instance().get(target, rgb) && rgb[0] == 1.0 && rgb[1] == 0.0);
  EXPECT_TRUE(Ps_AttLayer::Instance().get(target, layer));
  EXPECT_EQ(layer, 7) << "the source's layer replaces the target's";
  EXPECT_TRUE(Ps_AttShow::Instance().get(target, show) && show == 0) << "a definition the source lacks stays";
}

// UTF-16, position and direction fields are copied too, so wide names, ids and PMI placements arrive.
TEST_F(Transfer, CopiesFieldsOfEveryType) {
  // The position in this list is the field number used below, from 0 for the integers to 8 for the
  // UTF-16 text. A new type has to go at the end, or the numbers in the calls shift.
  constexpr ZORQMILAttbFieldTypeEnm types[] = {ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_DOUBLE,   ZORQMIL_FIELD_STRING,
                                               ZORQMIL_FIELD_VECTOR,  ZORQMIL_FIELD_POSITION, ZORQMIL_FIELD_DIRECTION,
                                               ZORQMIL_FIELD_AXES,    ZORQMIL_FIELD_POINTER,  ZORQMIL_FIELD_UNICODE};
  // Bodies are the only owner class, so both the source and the target of this transfer have to be
  // bodies.
  const int owners[] = {ZORQMIL_CLASS_BODY};
  const ZORQMILAttribDefnDef def("TEST_EVERY_FIELD", 0, 1, owners, 9, types);
  int definition = 0, attribute = 0;
  ASSERT_EQ(ZORQMILCreateAttribDef(&def, &definition), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(model->solid.body, definition, &attribute), ZORQMIL_OK);
  const int integers[] = {4, 5};
  const double doubles[] = {0.5};
  // Two vectors are stored so that the check can read the second: z is 6.0 only if the copy took
  // more than the first value.
  const ZORQMILVector vectors[] = {{1, 2, 3}, {4, 5, 6}};
  ZORQMILSingleAxisDef axis;
  axis.location = {7, 8, 9};
  // The field holds the address of the local axis. The copy must hold the same address, not a copy
  // of what it points to.
  void* pointers[] = {&axis};
  ZORQMILAttribSetIntegers(attribute, 0, 2, integers);
  ZORQMILAttribSetDoubles(attribute, 1, 1, doubles);
  ZORQMILAttribSetString(attribute, 2, "text");
  // Vector, position and direction fields are written through the same kernel call, so one loop
  // serves all three.
  for (int field : {3, 4, 5}) ZORQMILAttribSetVector(attribute, field, 2, vectors);
  ZORQMILAttribSetAxes(attribute, 6, 1, &axis);
  ZORQMILAttribSetPointers(attribute, 7, 1, pointers);
  ZORQMILAttribSetUniCodeString(attribute, 8, u"\u6f22");

  ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(model->solid.body, other.body));
  int copy = 0;
  ASSERT_EQ(ZORQMILEntityGetFirstAttrib(other.body, definition, &copy), ZORQMIL_OK);
  // The reads below need a real attribute, so the test stops here if the target has none.
  ASSERT_NE(copy, 0);
  int n = 0, i = 0;
  double d = 0.0;
  char* s = nullptr;
  char16_t* u = nullptr;
  ZORQMILVector v;
  ZORQMILSingleAxisDef* axes = nullptr;
  void** p = nullptr;
  EXPECT_TRUE(ZORQMILAttribGetIthInteger(copy, 0, 1, &i) == ZORQMIL_OK && i == 5);
  EXPECT_TRUE(ZORQMILAttribGetIthDouble(copy, 1, 0, &d) == ZORQMIL_OK && d == 0.5);
  ASSERT_EQ(ZORQMILAttribGetString(copy, 2, &s), ZORQMIL_OK);
  EXPECT_STREQ(s, "text");
  for (int field : {3, 4, 5}) EXPECT_TRUE(ZORQMILAttribGetIthVector(copy, field, 1, &v) == ZORQMIL_OK && v.z == 6.0);
  ASSERT_EQ(ZORQMILAttribGetAxes(copy, 6, &n, &axes), ZORQMIL_OK);
  EXPECT_TRUE(n == 1 && axes[0].location.y == 8.0);
  ASSERT_EQ(ZORQMILAttribGetPointers(copy, 7, &n, &p), ZORQMIL_OK);
  EXPECT_TRUE(n == 1 && p[0] == &axis);
  ASSERT_EQ(ZORQMILAttribGetUniCodeString(copy, 8, &u), ZORQMIL_OK);
  EXPECT_EQ(ZORQString(u), ZORQString(u"\u6f22"));
  // These four getters return blocks that the caller has to release. The integers, doubles and
  // vectors were read one at a time into local variables and need no release.
  for (const void* block : {static_cast<const void*>(s), static_cast<const void*>(u), static_cast<const void*>(axes),
                            static_cast<const void*>(p)})
    ZORQMILMemoryRelease(block);
}

// Both marks are attributes of one definition, so the transfer has to copy each attribute of a
// definition, not just the first it finds. The plain mark and the one with a pointer must both
// arrive.
TEST_F(Transfer, CopiesEveryMarkWithAllItsFields) {
  int object = 0;
  Ps_Attmark::setMark(model->solid.body, Gk_Marker("visited"));
  Ps_Attmark::setPtr(model->solid.body, Gk_Marker("owner"), &object);
  ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(model->solid.body, other.body));
  EXPECT_EQ(attributeCount(other.body, "ATTRIB_JGENERIC_MARKER"), 2);
  EXPECT_TRUE(Ps_Attmark::testMark(other.body, Gk_Marker("visited")));
  EXPECT_EQ(Ps_Attmark::getPtr(other.body, Gk_Marker("owner")), &object);
}

// With source and target the same, clearing the target's attributes before copying would destroy
// what is to be copied. The name must still be there afterwards.
TEST_F(Transfer, OntoItselfKeepsEverything) {
  ASSERT_TRUE(Ps_AttName::Instance().set(model->solid.body, "Kept"));
  ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(model->solid.body, model->solid.body));
  ZORQString name;
  EXPECT_TRUE(Ps_AttName::Instance().get(model->solid.body, name) && name == "Kept");
}

// A source entity that answers everything, as this product family's exporters do, or only as others do.
class Source : public ZORQAttributeExporter {
 public:
  // The flag changes nothing but the answer of IsTrevaneExporter. The getters give the same values
  // either way, so a difference in the result comes from the transfer's own choice of what to ask.
  explicit Source(bool family) : family_(family) {}
  bool IsTrevaneExporter() const override { return family_; }
  // The comma operator stores the value first and then yields the result code; the getters below
  // use the same form.
  ZORIResult GetLayer(const ZORQIdentifier&, int& layer) override { return layer = 4, ZORIResult::Success; }
  ZORIResult GetLayerName(const ZORQIdentifier&, ZORQString& name) override {
    return name = "Walls", ZORIResult::Success;
  }
  ZORIResult GetColor(const ZORQIdentifier&, double* rgba) override {
    // Four components are written, so the caller's array must have room for four. The colour is
    // pure blue, which the face colour test tells from green.
    rgba[0] = 0.0, rgba[1] = 0.0, rgba[2] = 1.0, rgba[3] = 1.0;
    return ZORIResult::Success;
  }
  ZORIResult GetName(const ZORQIdentifier&, ZORQString& name) override { return name = "Lid", ZORIResult::Success; }
  ZORIResult GetAlias2(const ZORQIdentifier&, ZORQString& alias) override { return alias = "L1", ZORIResult::Success; }
  ZORIResult GetStepProductId(const ZORQIdentifier&, ZORQString& id) override {
    return id = "P-7", ZORIResult::Success;
  }
  ZORIResult GetShow(const ZORQIdentifier&, bool& shown) override { return shown = shown_, ZORIResult::Success; }
  ZORIResult GetLineType(const ZORQIdentifier&, int& type) override { return type = 2, ZORIResult::Success; }
  ZORIResult GetMerinV4MockupSolid(const ZORQIdentifier&, bool& mockup) override {
    return mockup = true, ZORIResult::Success;
  }
  // Public, so that a test can switch it. The default is hidden, because a shown entity gets no
  // attribute that could be checked.
  bool shown_ = false;

 private:
  bool family_;
};

// The getters of Source do not read the identifier, so any address will do. The variable is static
// so that the address stays valid after the return.
ZORQIdentifier someEntity() {
  static int entity = 0;
  return ZORQIdentifier(&entity, "BRep", nullptr, "Face");
}

// The tag number itself is carried as the pointer's value, so the result must never be
// dereferenced. Tag 0 would become a null pointer, which the transfer refuses.
Ps_EntityTag* tagged(int tag) { return reinterpret_cast<Ps_EntityTag*>(static_cast<std::intptr_t>(tag)); }

TEST_F(Transfer, FromAnExporterWritesWhatItsFamilyAnswers) {
  // Layer, name and show state are taken from either kind of exporter. The layer name, alias,
  // product id, line type and mockup flag are taken only from one of the family, although this
  // source would answer for both.
  for (bool family : {true, false}) {
    const Tetrahedron target = makeTetrahedron();
    Source source(family);
    ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(someEntity(), tagged(target.body), &source, false));
    int layer = 0, show = 1, type = 0;
    ZORQString name, layerName;
    EXPECT_TRUE(Ps_AttribTransfer::getAttLayer(target.body, layer) && layer == 4);
    EXPECT_TRUE(Ps_AttribTransfer::getAttLabel(target.body, name) && name == "Lid");
    EXPECT_TRUE(Ps_AttribTransfer::getAttShow(target.body, show) && show == 0) << "hidden";
    EXPECT_EQ(Ps_AttribTransfer::getAttLayer(target.body, layerName), family);
    EXPECT_EQ(attributeCount(target.body, "ATTRIB_JGENERIC_ALIAS"), family ? 1 : 0);
    EXPECT_EQ(attributeCount(target.body, "ATTRIB_GENERIC_NAME"), family ? 1 : 0);
    EXPECT_EQ(Ps_AttribTransfer::getAttLineType(target.body, type), family);
    EXPECT_EQ(attributeCount(target.body, "ATTRIB_JGENERIC_SOLIDM"), family ? 1 : 0);
  }
}

TEST_F(Transfer, FromAnExporterSkipsLayersAndShownStatesWhenAsked) {
  Source source(true);
  source.shown_ = true;
  // The last argument is true here, which leaves out the layer even though the source answers 4.
  ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(someEntity(), tagged(other.body), &source, true));
  EXPECT_EQ(attributeCount(other.body, "ATTRIB_JGENERIC_LAYER"), 0);
  EXPECT_EQ(attributeCount(other.body, "ATTRIB_JGENERIC_SHOW"), 0) << "a shown entity has no show attribute";
  // A null target, an identifier without an entity and a null exporter are each refused.
  EXPECT_FALSE(Ps_AttribTransfer::transferAttribs(someEntity(), nullptr, &source, true));
  EXPECT_FALSE(Ps_AttribTransfer::transferAttribs(ZORQIdentifier(), tagged(other.body), &source, true));
  EXPECT_FALSE(Ps_AttribTransfer::transferAttribs(someEntity(), tagged(other.body), nullptr, true));
}

// Answers also the line font, pick, thickness and id, which every exporter may give.
class FullSource : public Source {
 public:
  FullSource() : Source(true) {}
  // The font is 5 while the inherited GetLineType answers 2, so the stored number shows which of
  // the two answers was used.
  ZORIResult GetLineStyle(const ZORQIdentifier&, int& font, int&, int&, int&, int&, int&) override {
    return font = 5, ZORIResult::Success;
  }
  ZORIResult GetPick(const ZORQIdentifier&, bool& pickable) override { return pickable = false, ZORIResult::Success; }
  ZORIResult GetThickness(const ZORQIdentifier&, double& thickness) override {
    // The fraction shows the difference between the two forms: the current attribute keeps 2.7 and
    // the old integer one holds 2.
    return thickness = 2.7, ZORIResult::Success;
  }
  ZORIResult GetId(const ZORQIdentifier&, ZORQString& id) override { return id = "X1", ZORIResult::Success; }
};

int firstInteger(int entity, const char* definition) {
  // The value starts at -1, which no caller expects, so a missing attribute cannot pass for the 0
  // of the show or pick rows.
  int attribute = 0, value = -1;
  ZORQMILEntityGetFirstAttrib(entity, definitionNamed(definition), &attribute);
  ZORQMILAttribGetIthInteger(attribute, 0, 0, &value);
  return value;
}

TEST_F(Transfer, FromAnExporterWritesTheWideAndTheOldFormsWhenAsked) {
  Ps_OptionDoc::EnableWideCharacter->SetValue(true);
  Ps_OptionDoc::TranslateOldTovuGenericAttributes->SetValue(true);
  FullSource source;
  ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(someEntity(), tagged(other.body), &source, false));
  // Both options are shared by the whole program, so they are put back at once. The reads below
  // therefore also show that wide texts are found with the option off.
  Ps_OptionDoc::EnableWideCharacter->SetValue(false);
  Ps_OptionDoc::TranslateOldTovuGenericAttributes->SetValue(false);

  for (const char* wide : {"ZORATTRIB_UNICODENAME", "ZORATTRIB_UNICODEALIAS", "ZORATTRIB_UNICODEID"})
    EXPECT_EQ(attributeCount(other.body, wide), 1) << wide;
  for (const char* narrow : {"ATTRIB_JGENERIC_NAME", "ATTRIB_JGENERIC_ALIAS", "ATTRIB_JGENERIC_ID"})
    EXPECT_EQ(attributeCount(other.body, narrow), 0) << narrow;
  ZORQString text;
  EXPECT_TRUE(Ps_AttribTransfer::getAttLabel(other.body, text) && text == "Lid");
  EXPECT_TRUE(Ps_AttribTransfer::getAttId(other.body, text) && text == "X1");

  int lineType = 0, pick = 1;
  double thickness = 0.0;
  EXPECT_TRUE(Ps_AttribTransfer::getAttLineType(other.body, lineType) && lineType == 5) << "the font comes first";
  EXPECT_TRUE(Ps_AttribTransfer::getAttPick(other.body, pick) && pick == 0);
  EXPECT_TRUE(Ps_AttribTransfer::getAttThickness(other.body, thickness) && thickness == 2.7);
  // The old line type holds 2 from GetLineType, although the current attribute above holds the
  // font 5.
  const std::pair<const char*, int> old[] = {{"AttGS_PS_Layer", 4},
                                             {"AttGS_Mrn_Show", 0},
                                             {"AttGS_Mrn_Thickness", 2},
                                             {"AttGS_Mrn_LineType", 2},
                                             {"AttGS_Mrn_Pick", 0}};
  for (const auto& [definition, value] : old) EXPECT_EQ(firstInteger(other.body, definition), value) << definition;
}

TEST_F(Transfer, OfABodyColourColoursItsFacesThatHaveNone) {
  for (bool override : {false, true}) {
    // Each round needs a new body, since the faces of the last one already carry colours from its
    // transfer.
    const Tetrahedron target = makeTetrahedron();
    Ps_OptionDoc::OverrideFaceColorWithBodyColor->SetValue(override);
    const double green[] = {0.0, 1.0, 0.0};
    // One face is green before the blue body colour arrives. Without the override its green
    // component stays 1.0; with it the face turns blue and the component is 0.0. Face 3 has no
    // colour of its own and becomes blue in both rounds.
    Ps_AttColor::Instance().set(target.faces[0], green);
    Source source(false);
    ASSERT_TRUE(Ps_AttribTransfer::transferAttribs(someEntity(), tagged(target.body), &source, true));
    double rgb[3] = {};
    ASSERT_TRUE(Ps_AttColor::Instance().get(target.faces[0], rgb));
    EXPECT_EQ(rgb[1], override ? 0.0 : 1.0) << "override " << override;
    ASSERT_TRUE(Ps_AttColor::Instance().get(target.faces[3], rgb));
    EXPECT_EQ(rgb[2], 1.0);
  }
}

TEST_F(Transfer, ReadsPlaneUnboundednessOfAFaceOrAOneFaceBody) {
  const int sheet = jgeneric::testing::makeTriangleSheet();
  const int face = jgeneric::testing::listOf(ZORQMILBodyGetFaces, sheet)[0];
  bool unbounded = false;
  EXPECT_FALSE(Ps_AttribTransfer::GetPlaneUnboundedness(sheet, unbounded));
  // The attribute is set on the face, but the question below is put to the body, which is answered
  // through its only face.
  ASSERT_TRUE(Ps_AttribTransfer::SetPlaneUnboundedness(face));
  EXPECT_TRUE(Ps_AttribTransfer::GetPlaneUnboundedness(sheet, unbounded) && unbounded);

  // Starting from true tells the two refusals apart: a body with several faces leaves the output
  // as it was, while an edge sets it to false.
  unbounded = true;
  EXPECT_FALSE(Ps_AttribTransfer::GetPlaneUnboundedness(model->solid.body, unbounded)) << "four faces";
  EXPECT_TRUE(unbounded) << "untouched";
  EXPECT_FALSE(Ps_AttribTransfer::GetPlaneUnboundedness(model->solid.edges[0], unbounded));
  EXPECT_FALSE(unbounded);
}

}  // namespace
