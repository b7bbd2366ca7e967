// The attribute exporter: what it reads of an entity's kernel attributes, its defaults when they are absent,
// and the old-format attributes behind their option.
#include "attribute/zorqgenericattributeexporter.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "export_fixture.h"
#include "layer/zorqgenericlayer.h"
#include "options/ps_optiondoc.h"

namespace export_test {
namespace {

using kernel::testing::makeCube;

// Sets kernel attributes on a cube and checks what the attribute exporter reads back. The cube is
// new for each test, so a query made before anything is set shows the default and the result code
// for an absent value. The layer list in Ps_DocumentTag and the option for old attributes are
// static and outlive the fixture's members. Tests that add layers therefore clear the list before
// they end.
class Attributes : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    body_ = makeCube().body;
    entity_ = identifierOf(body_);
  }
  // The option is shared by the whole process, so the value set here stays after the call.
  void wantOldAttributes(bool wanted) { Ps_OptionDoc::TranslateOldTovuGenericAttributes->SetValue(wanted); }

  ZORQGenericAttributeExporter exporter_;
  ZORQMILTag body_ = 0;
  ZORQIdentifier entity_;
};

struct Label {
  const char* stored;
  const char* handedOut;
};

// Only a ";" past the first character cuts: the text after the first one remains.
TEST_F(Attributes, NamesLoseTheirPrefixUpToTheFirstSemicolon) {
  // In "a;b;c" the first semicolon is at index 1, so "b;c" remains with its own semicolon. In
  // ";lead" it is at index 0, and nothing is cut.
  for (const Label& label :
       {Label{"assembly;part", "part"}, Label{"a;b;c", "b;c"}, Label{";lead", ";lead"}, Label{"plain", "plain"}}) {
    // A new body for each case keeps the label of one case out of the next.
    const ZORQMILTag body = makeCube().body;
    ASSERT_TRUE(Ps_AttribTransfer::setAttLabel(body, label.stored));
    ZORQString name;
    EXPECT_EQ(exporter_.GetName(identifierOf(body), name), ZORIResult::Success);
    EXPECT_TRUE(name == label.handedOut) << label.stored;
  }
  // Without a label the caller's text is emptied, unlike the id, which is left as it was.
  ZORQString name("kept?");
  EXPECT_EQ(exporter_.GetName(entity_, name), ZORIResult::MissingInput);
  EXPECT_TRUE(name.IsEmpty());
}

TEST_F(Attributes, ColoursAreRedGreenBlueAndZero) {
  double rgba[4] = {9, 9, 9, 9};
  EXPECT_EQ(exporter_.GetColor(entity_, rgba), ZORIResult::MissingInput);
  // An absent colour still overwrites all four channels with 0.
  for (double channel : rgba) EXPECT_EQ(channel, 0.0);
  const double orange[3] = {1.0, 0.5, 0.0};
  ASSERT_TRUE(Ps_AttribTransfer::setAttColor(body_, orange));
  // The fourth channel is spoiled again, so its 0 below has to come from the successful call. The
  // stored colour has only three channels.
  rgba[3] = 9;
  ASSERT_EQ(exporter_.GetColor(entity_, rgba), ZORIResult::Success);
  EXPECT_EQ(rgba[0], 1.0);
  EXPECT_EQ(rgba[1], 0.5);
  EXPECT_EQ(rgba[2], 0.0);
  EXPECT_EQ(rgba[3], 0.0);
}

// The layer object wins over the layer number; a layer address that is not one of this process's layers
// (a stale one, say) is not followed.
TEST_F(Attributes, TheLayerObjectWinsOnlyWhileItIsKnown) {
  int layer = 0;
  EXPECT_EQ(exporter_.GetLayer(entity_, layer), ZORIResult::MissingInput);
  // Without a layer the output becomes -1, not the 0 it held.
  EXPECT_EQ(layer, -1);
  ASSERT_TRUE(Ps_AttribTransfer::setAttLayer(body_, 3));
  EXPECT_EQ(exporter_.GetLayer(entity_, layer), ZORIResult::Success);
  EXPECT_EQ(layer, 3);

  ZORQGenericLayer known, stranger;
  known.SetLayerId(7);
  stranger.SetLayerId(9);
  // The stranger is not in the layer list yet, so its number 9 is ignored and the stored number 3
  // answers.
  ASSERT_TRUE(Ps_AttPointer::Instance().set(body_, &stranger));
  EXPECT_EQ(exporter_.GetLayer(entity_, layer), ZORIResult::Success);
  EXPECT_EQ(layer, 3);
  // Being in this list is what makes a layer known; the body's pointer is then followed and 7 wins
  // over 3.
  Ps_DocumentTag::_layerVec.add(&known);
  ASSERT_TRUE(Ps_AttPointer::Instance().set(body_, &known));
  EXPECT_EQ(exporter_.GetLayer(entity_, layer), ZORIResult::Success);
  EXPECT_EQ(layer, 7);
  // The list holds addresses of local objects, so it has to be emptied before they go out of
  // scope.
  Ps_DocumentTag::_layerVec.clear();
}

TEST_F(Attributes, OldAttributesStandInOnlyWhenAskedFor) {
  Ps_AttGSThickness::Instance().set(body_, 2);
  Ps_AttGSShow::Instance().set(body_, 0);
  Ps_AttGSLineType::Instance().set(body_, 5);
  Ps_AttGSLayer::Instance().set(body_, 4);
  // The same stored attributes are read with the option off and then on, so only the option can
  // change the answers.
  for (bool wanted : {false, true}) {
    wantOldAttributes(wanted);
    double thickness = 0.0;
    bool shown = false;
    int type = 0, layer = 0;
    EXPECT_EQ(exporter_.GetThickness(entity_, thickness), wanted ? ZORIResult::Success : ZORIResult::MissingInput);
    EXPECT_EQ(thickness, wanted ? 2.0 : -1.0);
    EXPECT_EQ(exporter_.GetShow(entity_, shown), ZORIResult::Success);
    // With the option off, the default is visible; with it on, the stored 0 hides the body. Both
    // count as success.
    EXPECT_EQ(shown, !wanted);
    EXPECT_EQ(exporter_.GetLineType(entity_, type), wanted ? ZORIResult::Success : ZORIResult::MissingInput);
    EXPECT_EQ(type, wanted ? 5 : -1);
    // The layer number has no old stand-in.
    EXPECT_EQ(exporter_.GetLayer(entity_, layer), ZORIResult::MissingInput);
  }
}

TEST_F(Attributes, DisplayFlagsDefaultToVisibleAndPickable) {
  // Each flag starts as the opposite of its expected default, so an output left unwritten would
  // fail.
  bool pickable = false, shown = false, suppressed = true;
  EXPECT_EQ(exporter_.GetPick(entity_, pickable), ZORIResult::Success);
  EXPECT_EQ(exporter_.GetShow(entity_, shown), ZORIResult::Success);
  EXPECT_TRUE(pickable && shown);
  // An absent suppressed flag is reported as missing though false is written, while pick and show
  // report success with their defaults.
  EXPECT_EQ(exporter_.GetSuppressed(entity_, suppressed), ZORIResult::MissingInput);
  EXPECT_FALSE(suppressed);
  Ps_AttribTransfer::setAttPick(body_, 0);
  Ps_AttribTransfer::setAttSuppressed(body_, 1);
  exporter_.GetPick(entity_, pickable);
  EXPECT_EQ(exporter_.GetSuppressed(entity_, suppressed), ZORIResult::Success);
  EXPECT_FALSE(pickable);
  EXPECT_TRUE(suppressed);
}

// Only the font of a line style is known: the caps and the join stay as the caller set them.
TEST_F(Attributes, LineStylesGiveTheirFontAlone) {
  int font = 9, startCap = 1, endCap = 2, join = 3, dashStart = 4, dashEnd = 5;
  EXPECT_EQ(exporter_.GetLineStyle(entity_, font, startCap, endCap, join, dashStart, dashEnd),
            ZORIResult::MissingInput);
  // Without a line type the font is still written, as 0.
  EXPECT_EQ(font, 0);
  Ps_AttribTransfer::setAttLineType(body_, 4);
  EXPECT_EQ(exporter_.GetLineStyle(entity_, font, startCap, endCap, join, dashStart, dashEnd), ZORIResult::Success);
  EXPECT_EQ(font, 4);
  // The untouched values are 1, 2, 3, 4 and 5, which add up to 15.
  EXPECT_EQ(startCap + endCap + join + dashStart + dashEnd, 15);
  double weight = 7.0;
  int pattern = 7;
  // Weight and pattern keep the caller's 7 when absent, whereas an absent thickness is written as
  // -1.
  EXPECT_EQ(exporter_.GetLineWeight(entity_, weight), ZORIResult::MissingInput);
  EXPECT_EQ(exporter_.GetFillPattern(entity_, pattern), ZORIResult::MissingInput);
  EXPECT_EQ(weight, 7.0);
  EXPECT_EQ(pattern, 7);
}

TEST_F(Attributes, IdsLayerNamesAndPlaneFlagsAreReadWhereTheyAre) {
  ZORQString text("preset");
  EXPECT_EQ(exporter_.GetId(entity_, text), ZORIResult::MissingInput);
  EXPECT_TRUE(text == "preset");
  Ps_AttribTransfer::setAttId(body_, "P-1");
  EXPECT_EQ(exporter_.GetId(entity_, text), ZORIResult::Success);
  EXPECT_TRUE(text == "P-1");

  EXPECT_EQ(exporter_.GetLayerName(entity_, text), ZORIResult::MissingInput);
  // Given a string, setAttLayer stores a layer name; given an int, as in the test above, it stores
  // a number.
  Ps_AttribTransfer::setAttLayer(body_, ZORQString("walls"));
  EXPECT_EQ(exporter_.GetLayerName(entity_, text), ZORIResult::Success);
  EXPECT_TRUE(text == "walls");

  bool unbounded = false;
  EXPECT_EQ(exporter_.GetPlaneUnboundedness(ZORQIdentifier(), unbounded), ZORIResult::Failure);
  // A body is a real entity but no plane, so it is refused just like an invalid identifier.
  EXPECT_EQ(exporter_.GetPlaneUnboundedness(entity_, unbounded), ZORIResult::Failure);
  EXPECT_TRUE(exporter_.IsTrevaneExporter());
}

// A layer's colour, name and current flag, by the entity's layer object or by the layer's number.
TEST_F(Attributes, LayerColourNameAndStateComeFromTheLayerObject) {
  double rgba[4] = {-5, -5, -5, -5};
  ZORQString name("preset");
  bool current = true;
  EXPECT_EQ(exporter_.GetLayerColor(entity_, rgba), ZORIResult::MissingInput);
  EXPECT_EQ(exporter_.GetLayerState(entity_, current), ZORIResult::MissingInput);
  // The flag is set to false even though the state is missing, while the colour stays untouched.
  EXPECT_FALSE(current);
  // With an int the layer is looked up by number. No layer 7 is in the list yet, so this is a
  // failure and not merely missing input.
  EXPECT_EQ(exporter_.GetLayerColor(7, rgba), ZORIResult::Failure);
  EXPECT_EQ(exporter_.GetLayerName(7, name), ZORIResult::Failure);
  EXPECT_EQ(exporter_.GetLayerState(7, current), ZORIResult::Failure);
  EXPECT_EQ(rgba[0], -5.0) << "nothing written without a layer";

  // Both layers get the number 7, so only their order in the list decides which one a lookup by
  // number finds.
  ZORQGenericLayer unnamed, walls;
  unnamed.SetLayerId(7);
  walls.SetLayerId(7);
  walls.SetLayerName("walls");
  // These fractions are exact in binary, so the floats can be compared with doubles without a
  // tolerance.
  const float blue[4] = {0.0f, 0.0f, 1.0f, 0.5f};
  walls.SetLayerColorRGBA(blue);
  walls.SetCurrent(true);
  // The empty entry comes first, so the search by number has to step over it to reach walls.
  Ps_DocumentTag::_layerVec.add(nullptr);
  Ps_DocumentTag::_layerVec.add(&walls);
  Ps_DocumentTag::_layerVec.add(&unnamed);
  ASSERT_TRUE(Ps_AttPointer::Instance().set(body_, &unnamed));
  // The layer object takes precedence even when it has no name: this stored name must not stand in
  // for it.
  Ps_AttribTransfer::setAttLayer(body_, ZORQString("ignored"));

  EXPECT_EQ(exporter_.GetLayerName(entity_, name), ZORIResult::MissingInput) << "a layer without a name";
  EXPECT_EQ(exporter_.GetLayerColor(entity_, rgba), ZORIResult::Failure) << "a layer without a colour";
  EXPECT_EQ(exporter_.GetLayerName(7, name), ZORIResult::Success) << "the first layer of the number";
  EXPECT_TRUE(name == "walls");
  EXPECT_EQ(exporter_.GetLayerColor(7, rgba), ZORIResult::Success);
  EXPECT_EQ(rgba[2], 1.0);
  EXPECT_EQ(rgba[3], 0.5);
  EXPECT_EQ(exporter_.GetLayerState(7, current), ZORIResult::Success);
  EXPECT_TRUE(current);

  // Pointing the body at the other layer changes the answer, although both have the same number.
  ASSERT_TRUE(Ps_AttPointer::Instance().set(body_, &walls));
  EXPECT_EQ(exporter_.GetLayerName(entity_, name), ZORIResult::Success);
  EXPECT_TRUE(name == "walls");
  Ps_DocumentTag::_layerVec.clear();
}

}  // namespace
}  // namespace export_test
