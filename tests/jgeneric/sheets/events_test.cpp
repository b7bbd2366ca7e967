// The per-edge translation events of a made sheet, and the corner repair of sheets of one loop.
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

// A 4 x 4 square whose bottom side overshoots the corner and comes back by a short side to a right side that
// starts below it: the ear at the corner is cut off, and the two sides end at their crossing, when the
// square's sheet keeps the given area within 10 %.
TEST_F(SheetEvents, AnEarAtACornerIsCutOffWhenTheAreaStays) {
  const struct {
    double area;
    bool cut;
  } cases[] = {{16.02, true}, {20.0, false}};
  for (const auto& c : cases) {
    const ZORQMILTag surface = plane();
    Ps_SheetBody builder(nullptr);
    Ps_SheetBodyProbe probe(builder);
    probe.setSurface(surface, true);
    probe.setLoopCount(1);
    const std::vector<std::vector<std::array<double, 2>>> sides = {
        {{0, 0}, {4.2, 0}}, {{4.2, 0}, {4, -0.2}}, {{4, -0.2}, {4, 4}}, {{4, 4}, {0, 4}}, {{0, 4}, {0, 0}}};
    for (const auto& side : sides)
      for (ZORQMILTag curve : embedded(polyline2D(side), surface)) probe.append(curve, {0.0, 1.0});
    const ZORQMILTag right = probe.pcurves()[2];
    EXPECT_EQ(builder.removeSelfIntersectionAtCorners(c.area), c.cut) << c.area;
    ASSERT_EQ(probe.pcurves().count(), c.cut ? 4 : 5) << c.area;
    EXPECT_EQ(probe.trimFlags().count(), probe.pcurves().count()) << c.area;
    const ZORQMILDomain bottom = probe.domains()[0], rightSide = probe.domains()[c.cut ? 1 : 2];
    EXPECT_NEAR(bottom.high, c.cut ? 4 / 4.2 : 1.0, 1e-9) << c.area;
    EXPECT_NEAR(rightSide.low, c.cut ? 0.2 / 4.2 : 0.0, 1e-9) << c.area;
    EXPECT_EQ(probe.pcurves()[c.cut ? 1 : 2] == right, !c.cut) << "the cut curves are copies";
  }
}

}  // namespace
}  // namespace sheets_test
