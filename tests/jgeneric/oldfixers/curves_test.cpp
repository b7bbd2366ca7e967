// The older healer's curve fixes, body splits and trimmed-sheet rebuild: wires split at tangent breaks, a
// wire curve closed where it runs back to its start, a body deleted out of its assemblies, and faces made
// again from the parameter curves of their edges.
#include "fixer_access.h"
#include "healing/ps_healerlocal.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"
#include "zorqoption.h"

namespace {

using namespace oldfixers_testing;
using jgeneric::testing::isEntity;

// A wire along the whole curve; its corners would be refused by the session's continuity check.
ZORQMILTag wireOf(ZORQMILTag curve) {
  const ContinuityCheckGuard continuityOff(false);
  ZORQMILDomain domain;
  EXPECT_EQ(ZORQMILGetCurveDomain(curve, &domain), ZORQMIL_OK);
  ZORQMILTag wire = 0;
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &domain, &wire), ZORQMIL_OK);
  return wire;
}

double wireLength(ZORQMILTag wire) {
  double total = 0.0;
  for (ZORQMILTag edge : edgesOf(wire)) {
    ZORQMILDomain domain, used;
    double length = 0.0;
    ZORQMILEdgeGetDomain(edge, &domain);
    ZORQMILGetCurveLength(curveOf(edge), &domain, &length, &used);
    total += length;
  }
  return total;
}

// A polyline wire with corners at a third and two thirds of its domain becomes three edges.
TEST_F(OldFixers, AWireIsSplitAtItsTangentBreaks) {
  const ZORQMILTag wire = wireOf(makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}));
  ASSERT_EQ(edgesOf(wire).size(), 1u);
  Ps_HealerFixerAccess fixer(wire);
  EXPECT_TRUE(fixer.healer.fixWireCurveDiscontinuity());
  EXPECT_EQ(edgesOf(wire).size(), 3u);
  EXPECT_NEAR(wireLength(wire), 3.0, 1e-6);
  EXPECT_TRUE(faultCodes(wire).empty());

  const Polygon square = makeSquare(0, 0, 1);
  EXPECT_FALSE(Ps_Healer(square.body).fixWireCurveDiscontinuity());
}

TEST_F(OldFixers, AWireIsNotSplitWhenWiresAreKeptWhole) {
  const ZORQMILTag wire = wireOf(makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  Ps_OptionDoc::SplitenOnWire->SetValue(false);
  Ps_HealerFixerAccess fixer(wire);
  EXPECT_EQ(fixer.splitBodyAtG1Disc(wire), ZORQMIL_OK);
  Ps_OptionDoc::SplitenOnWire->SetValue(true);
  EXPECT_EQ(edgesOf(wire).size(), 1u);
}

// An open wire curve whose self-intersection lies at its start is closed there, in a new wire.
TEST_F(OldFixers, AWireRunningBackToItsStartIsClosed) {
  const ZORQMILTag curve = makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1e-6}});
  const ZORQMILTag wire = wireOf(curve);
  Ps_HealerFixerAccess fixer(wire);
  {
    const ContinuityCheckGuard continuityOff(false);  // the closed wire keeps the polyline's corners
    fixer.fixCrvSelfIntersection(curve, {0, 0, 0});
  }
  const ZORQMILTag closed = fixer.healer.getFinalBody();
  ASSERT_NE(closed, 0);
  ZORQMILBSplCrvDef record;
  ASSERT_EQ(ZORQMILGetBSplineCurve(curveOf(edgesOf(closed).front()), &record), ZORQMIL_OK);
  EXPECT_TRUE(record.closed);
  ZORQMILBSplCrvMemoryFree(record);
}

// A closed sheet edge that runs out along a line and back along it folds onto itself: its ends merge.
TEST_F(OldFixers, AClosedEdgeRunningOutAndBackIsMerged) {
  const ClosedEdgeSheet folded = closedEdgeSheetAlong(makePolyline({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
  EXPECT_TRUE(Ps_Healer(folded.body).TrySpecialCaseofCrvSefX(curveOf(folded.edge)));
  const ClosedEdgeSheet triangle = closedEdgeSheet();
  EXPECT_FALSE(Ps_Healer(triangle.body).TrySpecialCaseofCrvSefX(curveOf(triangle.edge)));
}

// A curve that no edge uses is no end of the wire: nothing is made.
TEST_F(OldFixers, ACurveOfNoEdgeIsNotClosed) {
  const ZORQMILTag wire = wireOf(makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  const ZORQMILTag loose = makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1e-6}});
  Ps_HealerFixerAccess fixer(wire);
  fixer.fixCrvSelfIntersection(loose, {0, 0, 0});
  EXPECT_EQ(fixer.healer.getFinalBody(), 0);
  EXPECT_EQ(edgesOf(wire).size(), 1u);
}

TEST_F(OldFixers, ACurveThatIsNoClosedSheetEdgeIsNoSpecialCase) {
  const Polygon square = makeSquare(0, 0, 1);
  EXPECT_FALSE(Ps_Healer(square.body).TrySpecialCaseofCrvSefX(curveOf(square.edges[0])));  // a line
  const ZORQMILTag wire = wireOf(makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  EXPECT_FALSE(Ps_Healer(wire).TrySpecialCaseofCrvSefX(curveOf(edgesOf(wire).front())));  // not a sheet
}

// A cube with a cavity has three regions, but none of its faces clash.
TEST_F(OldFixers, ABodyWhoseRegionsDoNotClashIsNotSplit) {
  const ZORQMILTag cube = kernel::testing::makeCubeWithCavityGeometry().body;
  EXPECT_TRUE(Ps_Healer::fixFaFaInconsistencyAcrossRegions(Ps_AsTag<Ps_BodyTag>(cube), false).isEmpty());
  EXPECT_TRUE(isEntity(cube));
}

TEST_F(OldFixers, ADeletedBodyLeavesItsInstancesOnOneEmptyAssembly) {
  const ZORQMILTag placed = kernel::testing::makeCube(true).body;
  const ZORQMILTag top = jgeneric::testing::makeAssembly();
  const std::vector<ZORQMILTag> instances = {jgeneric::testing::place(top, placed),
                                             jgeneric::testing::place(top, placed)};
  EXPECT_TRUE(Ps_Healer(placed).delBody());
  EXPECT_FALSE(isEntity(placed));
  const std::vector<ZORQMILTag> parts = partsOf(instances);
  EXPECT_EQ(parts[0], parts[1]);
  EXPECT_NE(parts[0], placed);
}

// The face made again as a trimmed sheet from the parameter curves of its edges on a copy of its surface;
// expects one parameter curve per edge.
bool rebuiltFromEdges(ZORQMILTag face, int& sheet) {
  ZORQDynamicArray<int> edges, pcurves, loops, flags;
  ZORQDynamicArray<ZORQMILDomain> intervals;
  for (ZORQMILTag edge : edgesOf(face)) edges.add(edge);
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCopyEntity(surfaceOf(face), &surface), ZORQMIL_OK);
  EXPECT_TRUE(Ps_HealerLocal::collectEdgePCurves(edges, surface, pcurves, intervals, loops, flags));
  EXPECT_EQ(pcurves.count(), edges.count());
  EXPECT_EQ(intervals.count(), edges.count());
  EXPECT_EQ(loops.count(), edges.count());
  EXPECT_EQ(flags.count(), edges.count());

  ZORQMILSurfaceTrimDataDef trim;
  trim.count = pcurves.count();
  trim.pcurves = pcurves.data();
  trim.intervals = intervals.data();
  trim.loops = loops.data();
  trim.regions = flags.data();
  return Ps_HealerLocal::makeTrimmedSheetFromPCurves(trim, surface, sheet);
}

TEST_F(OldFixers, AFaceIsRebuiltFromItsEdgesParameterCurves) {
  const Polygon square = makeSquare(0, 0, 1);
  int sheet = 0;
  ASSERT_TRUE(rebuiltFromEdges(square.face, sheet));
  ASSERT_NE(sheet, 0);
  EXPECT_TRUE(faultCodes(sheet).empty());
  EXPECT_NEAR(areaOf({sheet}), 1.0, 1e-6);
}

// A boundary that touches itself makes the kernel answer that the loops cross at every tolerance down to
// 1e-8; the sheet made there is handed out all the same, as only a tolerance too coarse fails the ladder.
TEST_F(OldFixers, ASheetWhoseLoopsCrossAtEveryToleranceIsHandedOut) {
  const ZORQMILTag notched = notchedSquare();
  int sheet = 0;
  ASSERT_TRUE(rebuiltFromEdges(facesOf(notched).front(), sheet));
  ASSERT_NE(sheet, 0);
  EXPECT_EQ(faultCodes(sheet), std::vector<int>{ZORQMIL_FAULT_BOUNDARY_SELF_X});
  EXPECT_NEAR(areaOf({sheet}), 3.0, 1e-6);
}

TEST_F(OldFixers, NoParameterCurvesComeFromAnEdgeWithoutFaces) {
  const ZORQMILTag wire = wireBetween({0, 0, 0}, {1, 0, 0});
  const Polygon square = makeSquare(0, 0, 1);
  ZORQDynamicArray<int> edges, pcurves, loops, flags;
  ZORQDynamicArray<ZORQMILDomain> intervals;
  edges.add(edgesOf(wire).front());
  EXPECT_FALSE(Ps_HealerLocal::collectEdgePCurves(edges, surfaceOf(square.face), pcurves, intervals, loops, flags));
  EXPECT_TRUE(pcurves.isEmpty());
}

// A four-sided face whose second and fourth sides cross at (0.5, 0.75): left without its first side, it is
// rebuilt as the triangle of its third side and the longer parts of the crossing sides, up to the crossing.
TEST_F(OldFixers, AFaceWhoseSidesCrossIsRebuiltAsTheTriangleUpToTheCrossing) {
  const Polygon crossed = makePolygon({{0, 0, 0}, {1, 0, 0}, {-1, 3, 0}, {2, 3, 0}});
  int sheet = 0;
  ASSERT_TRUE(Ps_HealerLocal::rebuildFaceTrimmedAtTouchPoint(crossed.face, crossed.edges[0], sheet, {0.5, 0.75, 0}));
  ASSERT_NE(sheet, 0);
  EXPECT_TRUE(faultCodes(sheet).empty());
  EXPECT_EQ(edgesOf(sheet).size(), 3u);
  EXPECT_NEAR(areaOf({sheet}), 0.5 * 3.0 * 2.25, 1e-6);
}

TEST_F(OldFixers, OnlyAFaceOfThreeOrFourSidesTouchingAtAPointIsRebuilt) {
  const Polygon pentagon = makePolygon({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}});
  const Polygon square = makeSquare(0, 0, 1);
  int sheet = 0;
  EXPECT_FALSE(Ps_HealerLocal::rebuildFaceTrimmedAtTouchPoint(pentagon.face, 0, sheet, {1, 0, 0}));
  EXPECT_FALSE(Ps_HealerLocal::rebuildFaceTrimmedAtTouchPoint(square.face, 0, sheet, {0.5, 0, 0}));  // one side
  EXPECT_EQ(sheet, 0);
}

}  // namespace
