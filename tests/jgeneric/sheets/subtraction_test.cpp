// The subtraction route refuses what it is not for, and leaves the face's sheet as it was.
#include "options/ps_optiondoc.h"
#include "sheets_fixture.h"
#include "support/jgeneric/memorysource.h"
#include "topology/ps_entitytag.h"

namespace sheets_test {
namespace {

class Subtraction : public SheetsTest {
 protected:
  void TearDown() override {
    Ps_OptionDoc::AbsolutelyNoHealing->SetValue(false);
    SheetsTest::TearDown();
  }
};

TEST_F(Subtraction, OnlyASheetOfSeveralLoopsWithACrossingBoundaryIsRebuilt) {
  jgeneric::testing::MemoryDocument document("MEMORY", ZORQUnitMetre);
  jgeneric::testing::MemorySource source(jgeneric::testing::squareModel(1.0), &document);
  const struct {
    const char* name;
    int loops;
    bool noHealing;
    ZORQBRepExporter* source;
  } cases[] = {{"no source", 2, false, nullptr},
               {"no healing", 2, true, &source},
               {"one loop", 1, false, &source},
               {"a clean sheet", 2, false, &source}};
  for (const auto& c : cases) {
    Ps_OptionDoc::AbsolutelyNoHealing->SetValue(c.noHealing);
    const ZORQMILTag sheet = rectangleSheet(plane(), 0, 0, 1, 1);
    Ps_SheetBody builder(nullptr);
    Ps_SheetBodyProbe probe(builder);
    probe.setBody(sheet);
    probe.setLoopCount(c.loops);
    EXPECT_FALSE(probe.seedBySubtraction(c.source)) << c.name;
    EXPECT_EQ(Ps_TagOf(builder.getBody()), sheet) << c.name;
    EXPECT_TRUE(isEntity(sheet)) << c.name;
  }
}

// A square whose hole touches its right side along a stretch: the trimmed sheet's boundary touches itself, and
// the face is made again as the square's sheet less the hole's, clean and of the face's area.
TEST_F(Subtraction, AHoleTouchingTheBoundaryIsSubtractedFromTheOuterSheet) {
  jgeneric::testing::MemoryModel model;
  model.points = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {3, 1, 0}, {4, 1, 0}, {4, 2, 0}, {3, 2, 0}};
  model.faces = {{{0, 1, 2, 3}, {4, 7, 6, 5}}};
  model.shells = {{0}};
  jgeneric::testing::MemoryDocument document("MEMORY", ZORQUnitMetre);
  jgeneric::testing::MemorySource source(model, &document);
  Ps_SheetBody sheet(nullptr);
  ASSERT_TRUE(sheet.seed(source.face(0), &source));
  ASSERT_EQ(sheet.getBodyVect().count(), 1);
  const ZORQMILTag made = Ps_TagOf(sheet.getBodyVect()[0]);
  EXPECT_EQ(faultsOf(made), 0);
  EXPECT_NEAR(amountOf(made), 15.0, 1e-9);
}

}  // namespace
}  // namespace sheets_test
