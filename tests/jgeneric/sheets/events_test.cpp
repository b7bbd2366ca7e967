// The per-edge translation events of a made sheet, and the corner repair's refusal of sheets of several
// loops.
#include "sheets_fixture.h"
#include "zorcevent.h"
#include "zorqentityevents.h"

namespace sheets_test {
namespace {

class EdgeEvents : public ZORCEventListener {
 public:
  EdgeEvents() { ZORCEventBus::Subscribe(this); }
  ~EdgeEvents() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    if (auto* end = dynamic_cast<ZORQEndTranslateEntityEvent*>(&event)) made.push_back(end->GetCreated().count());
  }
  std::vector<int> made;  // per event, the number of kernel edges reported
};

class SheetEvents : public SheetsTest {};

// Only edges read through their 3D curves are reported; one whose curves made no edge of the sheet is
// reported with no edge.
TEST_F(SheetEvents, EdgesReadThroughTheir3DCurvesAreReported) {
  const ZORQMILTag sheet = rectangleSheet(plane(), 0, 0, 1, 1);
  Ps_SheetBody builder(nullptr);
  Ps_SheetBodyProbe probe(builder);
  {
    EdgeEvents events;
    probe.fireTranslateEntityEvent(sheet);
    EXPECT_TRUE(events.made.empty());
  }
  int sourceEdge = 0;
  ZORQDynamicArray<int> curves;
  curves.add(12345);
  probe.recordEdge(ZORQIdentifier(&sourceEdge, "ZORQBRepTypeEdge", nullptr, nullptr), curves);
  EdgeEvents events;
  probe.fireTranslateEntityEvent(sheet);
  EXPECT_EQ(events.made, std::vector<int>{0});
}

TEST_F(SheetEvents, CornersAreRepairedOnlyOnSheetsOfOneLoop) {
  Ps_SheetBody builder(nullptr);
  Ps_SheetBodyProbe probe(builder);
  for (int loop : {1, 2}) probe.loopIds().add(loop);
  EXPECT_FALSE(builder.removeSelfIntersectionAtCorners(1.0));
  probe.loopIds().clear();
}

}  // namespace
}  // namespace sheets_test
