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

}  // namespace
}  // namespace sheets_test
