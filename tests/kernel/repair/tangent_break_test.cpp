// Splitting bodies and faces at the tangent breaks of their B-spline geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "api/session.h"
#include "geometry/analytic_curves.h"
#include "geometry/bspline_curve.h"
#include "repair_bodies.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology/editor.h"
#include "topology/handles.h"

namespace kernel::testing {
namespace {

// The two slopes of a roof of height h over [0, 1]²: each 1 long and sqrt(0.25 + h²) wide.
double slopeArea(double h) { return std::sqrt(0.25 + h * h); }

std::vector<double> areasOf(const std::vector<ZORQMILTag>& faces) {
  std::vector<double> out;
  for (ZORQMILTag f : faces) out.push_back(measure(f).amount);
  return out;
}

class TangentBreaks : public RepairSession {};

TEST_F(TangentBreaks, BodyIsSplitAlongTheRidgeIntoSmoothFaces) {
  const double h = 0.3;
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction == 0 ? "ridge across u" : "ridge across v");
    const ZORQMILTag sheet = sheetOver(roof(direction, h));
    ASSERT_NE(sheet, 0);
    int n = -1;
    ZORQMILTag* made = nullptr;
    ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(sheet, &n, &made), ZORQMIL_OK);
    ZORQMILMemoryRelease(made);
    // The two boundary edges crossing the ridge are cut there, and a ridge edge joins the cuts.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(facesOf(sheet).size(), 2u);
    EXPECT_EQ(edgesOf(sheet).size(), 7u);
    for (double a : areasOf(facesOf(sheet))) EXPECT_NEAR(a, slopeArea(h), 1e-9);
    EXPECT_NEAR(measure(sheet).periphery, 2 + 4 * slopeArea(h), 1e-9);
    EXPECT_TRUE(faultCodes(sheet).empty());
    // Nothing is left to split.
    ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(sheet, &n, nullptr), ZORQMIL_OK);
    EXPECT_EQ(n, 0);
  }
}

// In a solid the cut edges are shared with the gables, which gain the ridge's vertices.
TEST_F(TangentBreaks, SolidKeepsItsVolumeAndValidity) {
  const double h = 0.4;
  const ZORQMILTag house = roofHouse(h);
  ASSERT_NE(house, 0);
  ASSERT_TRUE(faultCodes(house).empty());
  // (Its volume cannot be measured yet: the gables' kinked edges do not project into their planes.)
  int n = -1;
  ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(house, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 4);
  Store& store = runningSession()->store;
  const Body b(store, house);
  const auto count = [](const auto& range) { return int(std::distance(range.begin(), range.end())); };
  EXPECT_EQ(count(b.faces()), 7);
  EXPECT_EQ(count(b.vertices()) - count(b.edges()) + count(b.faces()), 2) << "Euler";
  EXPECT_NEAR(measure(house).amount, 1 + h / 2, 1e-9);
  for (int code : faultCodes(house)) ADD_FAILURE() << "fault " << code;
}

// A band between two rims is cut round by a ring: a cylinder of area 2 pi below the kink, a
// frustum of area 3 sqrt(2) pi above it.
TEST_F(TangentBreaks, BandIsCutRoundByARing) {
  const auto tube = kinkedTube();
  ASSERT_TRUE(tube);
  const ZORQMILTag sheet = sheetOver(tube);
  ASSERT_EQ(facesOf(sheet).size(), 1u);
  ASSERT_TRUE(faultCodes(sheet).empty());
  int n = -1;
  ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(sheet, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 2);
  std::vector<double> areas = areasOf(facesOf(sheet));
  std::sort(areas.begin(), areas.end());
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_NEAR(areas[0], 2 * M_PI, 1e-7);
  EXPECT_NEAR(areas[1], 3 * std::sqrt(2.0) * M_PI, 1e-7);
  EXPECT_EQ(edgesOf(sheet).size(), 3u);
  for (int code : faultCodes(sheet)) ADD_FAILURE() << "fault " << code;
}

// A hole in one slope goes with that slope's face.
TEST_F(TangentBreaks, HoleStaysWithTheSlopeItIsIn) {
  const double h = 0.3, r = 0.1;
  const ZORQMILTag sheet = sheetOver(roof(0, h));
  Store& store = runningSession()->store;
  {
    // The first slope is the plane through (0, y, 0) and (0.5, y, h); its normal points up.
    const Vec3 n = unit(Vec3{-h, 0, 0.5});
    TopologyEditor edit(store);
    Face face(store, facesOf(sheet).front());
    Result<Edge> ring = edit.addEdge(Body(store, sheet), Vertex(), Vertex());
    ASSERT_TRUE(ring);
    // Clockwise seen from the face's side: the hole keeps the face on its left.
    const int circle =
        createCurve(store, ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({0.25, 0.5, h / 2}, -n, {0, 1, 0}), r)).value;
    ASSERT_EQ(edit.attachCurve(ring.value, circle, 0, 2 * M_PI, true), Error::None);
    ASSERT_TRUE(edit.appendCoedge(edit.addLoop(face), ring.value, true));
  }
  ASSERT_TRUE(faultCodes(sheet).empty());
  ASSERT_NEAR(measure(sheet).amount, 2 * slopeArea(h) - M_PI * r * r, 1e-9);
  ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(sheet), ZORQMIL_OK);
  std::vector<double> areas = areasOf(facesOf(sheet));
  std::sort(areas.begin(), areas.end());
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_NEAR(areas[0], slopeArea(h) - M_PI * r * r, 1e-9);
  EXPECT_NEAR(areas[1], slopeArea(h), 1e-9);
  // Green's theorem would give these areas wherever the hole went: the face that holds it must
  // be the slope below x = 0.5.
  for (ZORQMILTag f : facesOf(sheet)) {
    ZORQMILBox box;
    ASSERT_EQ(ZORQMILBounds(f, &box), ZORQMIL_OK);
    EXPECT_EQ(Face(store, f).data().loops.size() == 2, box.highX < 0.5 + 1e-9) << f;
  }
  for (int code : faultCodes(sheet)) ADD_FAILURE() << "fault " << code;
}

// A wire along a polyline of three legs (3, 4 and 12 long) falls into one edge per leg.
TEST_F(TangentBreaks, WireEdgeIsSplitAtItsCorners) {
  Store& store = runningSession()->store;
  BSplineCurveRecord r;
  r.degree = 1;
  r.vertices = {0, 0, 0, 3, 0, 0, 3, 4, 0, 3, 4, 12};
  r.knots = {0, 1, 2, 3};
  r.multiplicities = {2, 1, 1, 2};
  const int curve = createCurve(store, ZORQMIL_CLASS_BCURVE, BSplineCurve::make(r).curve).value;
  const ZORQMILDomain all{0, 3};
  ZORQMILTag wire = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &all, &wire), ZORQMIL_OK);
  int n = -1;
  ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(wire, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 2);
  std::vector<double> lengths;
  for (Edge e : Body(store, wire).edges()) lengths.push_back(curveOf(store, e.curve())->length({e.low(), e.high()}));
  std::sort(lengths.begin(), lengths.end());
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_NEAR(lengths[0], 3, 1e-9);
  EXPECT_NEAR(lengths[1], 4, 1e-9);
  EXPECT_NEAR(lengths[2], 12, 1e-9);
  EXPECT_TRUE(faultCodes(wire).empty());
}

// Knots of full multiplicity alone are no break: a flat plate and a cube stay as they are.
TEST_F(TangentBreaks, SmoothBodiesAreLeftAlone) {
  const std::vector<ZORQMILTag> bodies{sheetOver(roof(0, 0.0)), makeCube(true).body};
  for (ZORQMILTag body : bodies) {
    ASSERT_NE(body, 0);
    const auto faces = facesOf(body), edges = edgesOf(body);
    int n = -1;
    ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(body, &n, nullptr), ZORQMIL_OK);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(facesOf(body), faces);
    EXPECT_EQ(edgesOf(body), edges);
  }
}

TEST_F(TangentBreaks, FaceRepairSplitsAndTracksWhatItMade) {
  const ZORQMILTag sheet = sheetOver(roof(0, 0.3));
  const ZORQMILTag face = facesOf(sheet).front();
  ZORQMILTplgyTrack track;
  const ZORQMILFaceRepairOpt noSplit{false, true};
  ASSERT_EQ(ZORQMILFaceRepair(face, &noSplit, &track), ZORQMIL_OK);
  EXPECT_EQ(track.count, 0);
  EXPECT_EQ(facesOf(sheet).size(), 1u);

  const ZORQMILFaceRepairOpt defaults;
  ASSERT_EQ(ZORQMILFaceRepair(face, &defaults, &track), ZORQMIL_OK);
  const auto faces = facesOf(sheet);
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_GT(track.count, 0);
  int splitOffFace = 0;
  for (int i = 0; i < track.count; ++i) {
    EXPECT_EQ(track.kinds[i], ZORQMIL_TRACK_SPLIT);
    if (track.originals[i] == face && track.products[i] == faces.back()) ++splitOffFace;
  }
  EXPECT_EQ(faces.front(), face) << "the face keeps its tag for one piece";
  EXPECT_EQ(splitOffFace, 1);
  EXPECT_TRUE(faultCodes(sheet).empty());
  EXPECT_EQ(ZORQMILTrackMemoryFree(&track), ZORQMIL_OK);
  EXPECT_EQ(track.count, 0);
  EXPECT_EQ(track.originals, nullptr);
  EXPECT_EQ(ZORQMILTrackMemoryFree(&track), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILTrackMemoryFree(nullptr), ZORQMIL_OK);
}

}  // namespace
}  // namespace kernel::testing
