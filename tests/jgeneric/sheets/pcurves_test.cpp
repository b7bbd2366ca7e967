// Preparing the parameter curves of the trim data: cutting degree-1 curves into spans, dropping z from 2D
// B-splines, skipping degenerate curves, the order in which curves join the arrays, and the rebuild of an
// edge from the smooth pieces of its 3D curve.
#include "sheets_fixture.h"
#include "support/jgeneric/sinkcapture.h"

namespace sheets_test {
namespace {

class PCurves : public SheetsTest {
 protected:
  void SetUp() override {
    SheetsTest::SetUp();
    probe_ = std::make_unique<Ps_SheetBodyProbe>(sheet_);
    surface_ = plane();
  }
  void TearDown() override {
    probe_.reset();
    SheetsTest::TearDown();
  }
  ZORQMILBSplCrvDef record(ZORQMILTag curve) {
    ZORQMILBSplCrvDef def;
    EXPECT_EQ(ZORQMILGetBSplineCurve(curve, &def), ZORQMIL_OK);
    return def;
  }
  // The start of each collected curve, in array order.
  std::vector<ZORQMILVector> starts() {
    std::vector<ZORQMILVector> points;
    for (int i = 0; i < probe_->pcurves().count(); ++i)
      points.push_back(at(probe_->pcurves()[i], probe_->domains()[i].low));
    return points;
  }

  Ps_SheetBody sheet_{nullptr};
  std::unique_ptr<Ps_SheetBodyProbe> probe_;
  ZORQMILTag surface_ = 0;
};

TEST_F(PCurves, ADegreeOneCurveIsCutIntoItsSpans) {
  const struct {
    std::vector<std::array<double, 2>> points;
  } cases[] = {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {{{0, 0}, {2, 0}}}};
  for (const auto& c : cases) {
    const ZORQMILTag input = polyline2D(c.points);
    int curve = input;
    ZORQMILDomain domain{0.0, static_cast<double>(c.points.size() - 1)};
    ZORQDynamicArray<int> pieces;
    probe_->preProcess2DCurves(curve, domain, pieces);
    ASSERT_EQ(pieces.count(), static_cast<int>(c.points.size()) - 1);
    for (int k = 0; k < pieces.count(); ++k) {
      ZORQMILDomain own;
      ZORQMILGetCurveDomain(pieces[k], &own);
      EXPECT_EQ(at(pieces[k], own.low), ZORQMILVector(c.points[k][0], c.points[k][1], 0));
      EXPECT_EQ(at(pieces[k], own.high), ZORQMILVector(c.points[k + 1][0], c.points[k + 1][1], 0));
    }
    if (pieces.count() > 1) {
      EXPECT_FALSE(isEntity(input));
    }
  }
}

TEST_F(PCurves, ADegenerateCurveIsSkippedWithAMessage) {
  int curve = polyline2D({{0.5, 0.5}, {0.5, 0.5}});
  ZORQMILDomain domain{0.0, 1.0};
  ZORQDynamicArray<int> pieces;
  jgeneric::testing::SinkCapture sink;
  EXPECT_EQ(probe_->preProcess2DCurves(curve, domain, pieces), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_TRUE(pieces.isEmpty());
  EXPECT_EQ(sink.text(), "Skipping degen 2d curves\n");
}

TEST_F(PCurves, AParameterCurveGivenWithZKeepsOnlyXAndY) {
  const ZORQMILTag spatial = polyline3D({{0, 0, 7}, {1, 2, 7}, {3, 2, 7}});
  int curve = polyline2D({{9, 9}, {8, 8}});
  const ZORQMILTag old = curve;
  EXPECT_EQ(probe_->make2Dbcurve(spatial, curve), ZORQMIL_OK);
  EXPECT_FALSE(isEntity(old));
  const ZORQMILBSplCrvDef def = record(curve);
  ASSERT_EQ(def.dimension, 2);
  ASSERT_EQ(def.nVertices, 3);
  EXPECT_EQ(std::vector<double>(def.vertices, def.vertices + 6), (std::vector<double>{0, 0, 1, 2, 3, 2}));
  ZORQMILBSplCrvMemoryFree(def);
}

// Curves join the arrays in the face's order: reversed when the surface runs against the face.
TEST_F(PCurves, CurvesJoinTheArraysInTheFacesOrder) {
  for (bool sense : {true, false}) {
    probe_->setSurface(surface_, sense);
    probe_->setLoopCount(2);
    std::vector<int> curves;
    for (double y : {0.0, 1.0}) curves.push_back(embedded(polyline2D({{0, y}, {1, y}}), surface_).front());
    probe_->fillTrimData(curves);
    ASSERT_EQ(probe_->pcurves().count(), 2);
    EXPECT_EQ(probe_->pcurves()[0], sense ? curves[0] : curves[1]);
    EXPECT_EQ(probe_->loopIds()[1], 2);
    EXPECT_EQ(probe_->trimFlags()[1], 1);
    probe_->cleanPCurs();
  }
}

// A 3D curve with two corners inside its domain gives three pieces; against the surface the pieces of the
// whole edge come in reverse order, each reversed with them.
TEST_F(PCurves, AnEdgeIsRebuiltFromTheSmoothPiecesOfItsCurve) {
  for (bool sense : {true, false}) {
    probe_->setSurface(surface_, sense);
    const ZORQMILTag curve = polyline3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    ASSERT_TRUE(probe_->regenerateSPCurvesfrom3d(curve));
    EXPECT_FALSE(isEntity(curve));
    ASSERT_EQ(probe_->pcurves().count(), 3);
    const std::vector<ZORQMILVector> sensed{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const std::vector<ZORQMILVector> against{{1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(starts(), sense ? sensed : against) << "sense " << sense;
    probe_->cleanPCurs();
  }
}

// A curve that only looks curved is replaced by the straight line it follows; a single straight segment is
// left alone.
TEST_F(PCurves, ANearlyStraightCurveIsStraightened) {
  probe_->setSurface(surface_, true);
  const ZORQMILTag straight = polyline2D({{0, 0}, {1, 1}});
  EXPECT_FALSE(probe_->simplify(straight));
  EXPECT_TRUE(isEntity(straight));
  const ZORQMILTag bent = polyline2D({{0, 0}, {0.5, 0.5 + 1e-12}, {1, 1}});
  ASSERT_TRUE(probe_->simplify(bent));
  EXPECT_FALSE(isEntity(bent));
  ASSERT_EQ(probe_->pcurves().count(), 1);
  const ZORQMILDomain d = probe_->domains()[0];
  EXPECT_EQ(at(probe_->pcurves()[0], d.low), ZORQMILVector(0, 0, 0));
  EXPECT_EQ(at(probe_->pcurves()[0], d.high), ZORQMILVector(1, 1, 0));
  probe_->cleanPCurs();
}

}  // namespace
}  // namespace sheets_test
