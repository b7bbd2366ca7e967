// Wire curve repairs: cuts at tangent breaks and at points of the curve, and wires made of edge curves.
#include <gtest/gtest.h>

#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "postprocessing/ps_postprocessutil.h"
#include "postutil_fixture.h"
#include "support/jgeneric/shapes.h"

using namespace postutil_testing;

namespace {

class Wires : public jgeneric::testing::LoadedComponent {};

constexpr double Gap = 1e-4;  // taken off each side of a cut

// The wire bodies of the current partition.
std::vector<ZORQMILTag> liveWires() {
  ZORQMILTag partition = 0;
  ZORQMILSessionGetCurrentPartition(&partition);
  std::vector<ZORQMILTag> wires;
  for (ZORQMILTag body : jgeneric::testing::listOf(
           [](ZORQMILTag p, int*n, ZORQMILTag**b) { return ZORQMILPartitionAskBodies(p, n, b); }, partition)) {
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
    ZORQMILBodyGetType(body, &type);
    if (type == ZORQMIL_BODY_WIRE) wires.push_back(body);
  }
  return wires;
}

// The L of two unit legs, one B-spline edge kinked at its middle parameter 1.
ZORQMILTag kinkedWire() { return wire({polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})}, {ZORQMILDomain(0, 2)}); }

TEST_F(Wires, KinkedEdgeBecomesOneWirePerSmoothPiece) {
  // The edge runs over part of the L's curve, whose kink lies at parameter 1.
  struct {
    const char* name;
    ZORQMILDomain interval;
    std::vector<double> lengths;
  } const cases[] = {
      // The first piece keeps its start, the second loses the gap at the kink only.
      {"across the kink", {0, 2}, {1.0 - Gap, 1.0 - Gap}},
      {"kink beyond the edge", {0, 0.8}, {0.8}},
      {"kink at the edge's end", {0, 1}, {1.0 - Gap}},
  };
  for (const auto& c : cases) {
    const ZORQMILTag body = wire({polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})}, {c.interval});
    ZORQDynamicArray<Ps_BodyTag*> result;
    EXPECT_TRUE(Ps_PostProcessUtil(body).fixCurveDiscontinuity(edgesOf(body)[0], result, Gap)) << c.name;
    const std::vector<ZORQMILTag> pieces = tagsOf(result);
    ASSERT_EQ(pieces.size(), c.lengths.size()) << c.name;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(edgesOf(pieces[i]).size(), 1u) << c.name;
      EXPECT_NEAR(lengthOf({pieces[i]}), c.lengths[i], 1e-9) << c.name << " piece " << i;
    }
  }
}

// A cubic B-spline edge: straight from (-1, 0, 0) to the origin, where it kinks into a loop that crosses
// itself near (0.4, 0.27, 0) and ends at (1, 0, 0).
ZORQMILTag kinkedIntoALoop() {
  const std::vector<double> vertices{-1, 0, 0, -2.0 / 3, 0, 0, -1.0 / 3, 0, 0, 0, 0, 0, 2, 1, 0, -1, 1, 0, 1, 0, 0};
  const std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
  ZORQMILTag curve = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 4, 7, vertices.data(), knots.data(), false, &curve), ZORQMIL_OK);
  return wire({curve}, {ZORQMILDomain(0, 2)});
}

// The loop's smooth piece crosses itself, so the kernel makes no wire of it at either gap: the pieces made so
// far are dropped, and the body stands for itself after one restart.
TEST_F(Wires, APieceThatCannotBeAWireLeavesTheBodyAfterOneRestart) {
  const ZORQMILTag body = kinkedIntoALoop();
  const std::vector<ZORQMILTag> before = jgeneric::testing::listOf(ZORQMILBodyGetEdges, body);
  const std::vector<ZORQMILTag> wiresBefore = liveWires();
  ZORQDynamicArray<Ps_BodyTag*> result;
  EXPECT_TRUE(Ps_PostProcessUtil(body).fixCurveDiscontinuity(edgesOf(body)[0], result, Gap));
  EXPECT_EQ(tagsOf(result), std::vector<ZORQMILTag>{body});
  EXPECT_EQ(liveWires(), wiresBefore);
  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetEdges, body), before);
}

TEST_F(Wires, KinkedEdgeOfALongerWireKeepsTheOtherEdges) {
  const ZORQMILTag body = wire({polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), line({1, 1, 0}, {1, 2, 0})},
                               {ZORQMILDomain(0, 2), ZORQMILDomain(0, 1)});
  ASSERT_EQ(edgesOf(body).size(), 2u);
  ZORQMILTag kinked = 0;
  for (ZORQMILTag edge : edgesOf(body)) {
    ZORQMILTag curve = 0;
    int cls = 0;
    ZORQMILEdgeGetCurve(edge, &curve);
    ZORQMILEntityGetClass(curve, &cls);
    if (cls == ZORQMIL_CLASS_BCURVE) kinked = edge;
  }
  ZORQDynamicArray<Ps_BodyTag*> result;
  EXPECT_TRUE(Ps_PostProcessUtil(body).fixCurveDiscontinuity(kinked, result, Gap));
  EXPECT_EQ(result.count(), 3);
  EXPECT_NEAR(lengthOf(tagsOf(result)), 3.0 - 2 * Gap, 1e-9);
}

// Once the kink is etched, each edge of the L runs over its own leg of the kinked curve. Cut at the break
// that ends it, the first edge keeps its leg; the other edge, whose curve the kernel refuses whole for the
// break beyond the edge, comes along as a wire of its leg alone.
TEST_F(Wires, EdgesOfAnEtchedKinkAllComeAlong) {
  const ZORQMILTag curve = polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  const ZORQMILTag body = wire({curve, curve}, {ZORQMILDomain(0, 1), ZORQMILDomain(1, 2)});
  ASSERT_EQ(edgesOf(body).size(), 2u);
  for (ZORQMILTag faulty : edgesOf(body)) {
    ZORQDynamicArray<Ps_BodyTag*> result;
    EXPECT_TRUE(Ps_PostProcessUtil(body).fixCurveDiscontinuity(faulty, result, Gap));
    const std::vector<ZORQMILTag> pieces = tagsOf(result);
    ASSERT_EQ(pieces.size(), 2u);
    for (ZORQMILTag piece : pieces) EXPECT_NE(piece, body);
    EXPECT_NEAR(lengthOf(pieces), 2.0 - Gap, 1e-9);
  }
}

TEST_F(Wires, KinkedEdgesEtchedInPlace) {
  const ZORQMILTag body = kinkedWire();
  EXPECT_TRUE(Ps_PostProcessUtil(body).fixCurveDiscontinuity(0));
  EXPECT_EQ(edgesOf(body).size(), 2u);
  EXPECT_NEAR(lengthOf({body}), 2.0, 1e-9);
  EXPECT_TRUE(isClean(body));
  EXPECT_FALSE(Ps_PostProcessUtil(rectangleSheet(1, 1)).fixCurveDiscontinuity(0));
}

TEST_F(Wires, BodyWithFacesIsKeptWhole) {
  const ZORQMILTag sheet = rectangleSheet(1, 1);
  ZORQDynamicArray<Ps_BodyTag*> result;
  EXPECT_FALSE(Ps_PostProcessUtil(sheet).fixCurveDiscontinuity(edgesOf(sheet)[0], result, Gap));
  EXPECT_EQ(tagsOf(result), std::vector<ZORQMILTag>{sheet});
}

// A straight B-spline edge over [0, 0.5] of the line from the origin to (1, 0, 0), its parameter the length.
ZORQMILTag halfLine() { return wire({polyline({{0, 0, 0}, {1, 0, 0}})}, {ZORQMILDomain(0, 0.5)}); }

TEST_F(Wires, SplitAtAPointOfTheCurve) {
  struct {
    const char* name;
    ZORQMILVector point;
    std::vector<double> lengths;
  } const cases[] = {
      {"inside", {0.2, 0, 0}, {0.2 - Gap, 0.3 - Gap}},
      {"beyond the edge", {0.8, 0, 0}, {0.5}},
      {"at the end", {0.5, 0, 0}, {0.5 - Gap}},
  };
  for (const auto& c : cases) {
    const ZORQMILTag body = halfLine();
    ZORQMILVector at = c.point;
    ZORQDynamicArray<Ps_BodyTag*> result;
    EXPECT_TRUE(Ps_PostProcessUtil(body).fixCurveSelfIntersection(at, result)) << c.name;
    const std::vector<ZORQMILTag> pieces = tagsOf(result);
    ASSERT_EQ(pieces.size(), c.lengths.size()) << c.name;
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(lengthOf({pieces[i]}), c.lengths[i], 1e-9) << c.name;
  }
}

TEST_F(Wires, SelfIntersectingBodyThatIsNoWireStandsForItself) {
  const ZORQMILTag sheet = rectangleSheet(1, 1);
  ZORQMILVector at{0.5, 0, 0};
  ZORQDynamicArray<Ps_BodyTag*> result;
  EXPECT_FALSE(Ps_PostProcessUtil(sheet).fixCurveSelfIntersection(at, result));
  EXPECT_EQ(tagsOf(result), std::vector<ZORQMILTag>{sheet});
  const ZORQDynamicArray<Ps_BodyTag*> repeated = Ps_PostProcessUtil(sheet).fixWireCurveSelfIntersection(at);
  EXPECT_EQ(tagsOf(repeated), std::vector<ZORQMILTag>{sheet});
}

ZORQMILTag threeLegs() {
  return wire({line({0, 0, 0}, {1, 0, 0}), line({1, 0, 0}, {1, 1, 0}), line({1, 1, 0}, {1, 1, 1})},
              {ZORQMILDomain(0, 1), ZORQMILDomain(0, 1), ZORQMILDomain(0, 1)});
}

// A smooth cubic B-spline of two loops, each crossing itself once, joined with one tangent.
ZORQMILTag twoLoops() {
  const std::vector<double> vertices{0, 0, 0, 2, 1, 0, -1, 1, 0, 1, 0, 0, 3, -1, 0, 0, -1, 0, 2, 0, 0};
  const std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
  ZORQMILTag curve = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 4, 7, vertices.data(), knots.data(), false, &curve), ZORQMIL_OK);
  return wire({curve}, {ZORQMILDomain(0, 2)});
}

std::vector<ZORQMILCheckError> faultsOf(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, &options, &count, &faults), ZORQMIL_OK);
  std::vector<ZORQMILCheckError> list(faults, faults + count);
  if (faults) ZORQMILArrayDelete(faults);
  return list;
}

// Cut where the first loop crosses itself, the piece holding the second loop still crosses itself and is cut
// again where the check finds it: no piece is left crossing itself, and only the gaps are lost.
TEST_F(Wires, PiecesThatStillCrossThemselvesAreCutAgain) {
  const ZORQMILTag body = twoLoops();
  const double length = lengthOf({body});
  const std::vector<ZORQMILCheckError> faults = faultsOf(body);
  ASSERT_FALSE(faults.empty());
  ASSERT_EQ(faults[0].code, ZORQMIL_FAULT_GEOMETRY_SELF_X);
  ZORQMILVector at = faults[0].point;
  const std::vector<ZORQMILTag> pieces = tagsOf(Ps_PostProcessUtil(body).fixWireCurveSelfIntersection(at));
  EXPECT_GE(pieces.size(), 3u);
  for (ZORQMILTag piece : pieces) EXPECT_TRUE(faultsOf(piece).empty()) << piece;
  EXPECT_NEAR(lengthOf(pieces), length, 2 * Gap * static_cast<double>(pieces.size()));
}

TEST_F(Wires, WireOfThreeEdgesSplitIntoOneWirePerEdge) {
  ZORQMILVector at{1, 0.5, 0};
  ZORQDynamicArray<Ps_BodyTag*> result;
  EXPECT_TRUE(Ps_PostProcessUtil(threeLegs()).fixCurveSelfIntersection(at, result));
  const std::vector<ZORQMILTag> pieces = tagsOf(result);
  ASSERT_EQ(pieces.size(), 3u);
  for (ZORQMILTag piece : pieces) {
    EXPECT_EQ(edgesOf(piece).size(), 1u);
    EXPECT_NEAR(lengthOf({piece}), 1.0, 1e-12);
  }
}

TEST_F(Wires, EdgeCurvesRemadeAsWires) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  Ps_PostProcessUtil(threeLegs()).fixBadEdgeEdge(result);
  EXPECT_EQ(result.count(), 3);
  EXPECT_NEAR(lengthOf(tagsOf(result)), 3.0, 1e-12);
}

TEST_F(Wires, OnlyAOneEdgeWireIsRemadeOverABSpline) {
  const ZORQMILTag one = wire({line({0, 0, 0}, {2, 0, 0})}, {ZORQMILDomain(0, 2)});
  ZORQDynamicArray<Ps_BodyTag*> result;
  EXPECT_TRUE(Ps_PostProcessUtil(one).fixCurveBadEdgeVertex(result));
  ASSERT_EQ(result.count(), 1);
  EXPECT_NE(tagsOf(result)[0], one);
  EXPECT_NEAR(lengthOf(tagsOf(result)), 2.0, 1e-9);
  const ZORQMILTag three = threeLegs();
  ZORQDynamicArray<Ps_BodyTag*> kept;
  EXPECT_FALSE(Ps_PostProcessUtil(three).fixCurveBadEdgeVertex(kept));
  EXPECT_EQ(tagsOf(kept), std::vector<ZORQMILTag>{three});
}

}  // namespace
