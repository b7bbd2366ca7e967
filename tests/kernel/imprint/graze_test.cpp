// Curves that graze a face: tangent to a hole or a side, running along an edge, passing through or
// touching a corner. What the clip reports against known parameters, and what the imprint makes:
// the pieces' areas against closed forms, Euler's characteristic kept, no short edge, a clean
// check; or a refusal that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "imprint_fixture.h"
#include "store/geometry.h"

namespace kernel::testing {
namespace {

constexpr auto kEnter = ZORQMIL_FACEHIT_ENTER, kLeave = ZORQMIL_FACEHIT_LEAVE, kOn = ZORQMIL_FACEHIT_ON,
               kTouch = ZORQMIL_FACEHIT_TOUCH;
const double kRoot2 = std::sqrt(2.0);

// The square [-2, 2]² with a hole of radius 0.5 at the origin, and the L of the squares [0, 2] x [0, 1]
// and [0, 1] x [0, 2], whose corner (1, 1) points into it.
ZORQMILTag plate() { return makePlateWithHole(2.0, 0.5).body; }
ZORQMILTag ell() { return makePolygonSheet({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}); }
// [0, 3] x [0, 2] with the notch [1, 2] x [1, 2] cut from its top.
ZORQMILTag notched() {
  return makePolygonSheet({{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
}

struct GrazeCase {
  const char* name;
  std::function<ZORQMILTag()> body;
  std::function<ZORQMILTag()> curve;
  ZORQMILDomain over;
  std::vector<Hit> hits;
  ZORQMILResult result;
  int edges;                  // made
  std::vector<double> areas;  // of the faces afterwards, ascending; none when refused
};

void PrintTo(const GrazeCase& c, std::ostream* out) { *out << c.name; }

class Grazing : public KernelSession, public ::testing::WithParamInterface<GrazeCase> {};

TEST_P(Grazing, ClipsAtOnePointOfContactAndImprintsSoundPieces) {
  const GrazeCase& c = GetParam();
  const ZORQMILTag body = c.body(), face = firstFace(body), curve = c.curve();
  const std::vector<Hit> hits = hitsOf(face, curve, c.over);
  ASSERT_EQ(hits.size(), c.hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].t, c.hits[i].t, 1e-7) << i;
    EXPECT_EQ(hits[i].kind, c.hits[i].kind) << i;
  }

  const Counts before = countsOf(body);
  const std::vector<double> areasBefore = faceAreas(body);
  int nEdges = -1, nFaces = -1;
  ZORQMILTag *edges = nullptr, *faces = nullptr;
  ASSERT_EQ(ZORQMILFaceImprintCurve(face, curve, &c.over, &nEdges, &edges, &nFaces, &faces), c.result);
  ZORQMILMemoryRelease(edges);
  ZORQMILMemoryRelease(faces);
  const Counts after = countsOf(body);
  if (c.result != ZORQMIL_OK) {
    EXPECT_EQ(nFaces, -1);
    EXPECT_EQ(after.vertices, before.vertices);
    EXPECT_EQ(after.edges, before.edges);
    EXPECT_EQ(after.loops, before.loops);
    EXPECT_EQ(faceAreas(body), areasBefore);
  } else {
    const std::vector<double> areas = faceAreas(body);
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << i;
    EXPECT_EQ(nEdges, c.edges);
    EXPECT_EQ(after.euler(), before.euler());
    EXPECT_GT(shortestEdge(body), 0.1);
  }
  expectClean(body);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, Grazing,
    ::testing::Values(
        // x = ±0.5 touches the hole at (±0.5, 0): two edges meeting at one new vertex of the hole.
        GrazeCase{"LineTangentToTheHole",
                  plate,
                  [] { return line(0.5, -3, 0, 1); },
                  {0, 6},
                  {{1, kEnter}, {3, kLeave}, {3, kEnter}, {5, kLeave}},
                  ZORQMIL_OK,
                  2,
                  {6, 10 - kPi / 4}},
        GrazeCase{"LineTangentToTheHoleOnItsOtherSide",
                  plate,
                  [] { return line(-0.5, -3, 0, 1); },
                  {0, 6},
                  {{1, kEnter}, {3, kLeave}, {3, kEnter}, {5, kLeave}},
                  ZORQMIL_OK,
                  2,
                  {6, 10 - kPi / 4}},
        // Ending where it touches the hole: the hole joins the outer loop, no face is made.
        GrazeCase{"LineEndingTangentToTheHole",
                  plate,
                  [] { return line(0.5, -3, 0, 1); },
                  {0, 3},
                  {{1, kEnter}, {3, kLeave}},
                  ZORQMIL_OK,
                  1,
                  {16 - kPi / 4}},
        // Along a side from end to end: nothing lies inside, nothing is cut along the side.
        GrazeCase{"LineAlongASide",
                  plate,
                  [] { return line(2, -3, 0, 1); },
                  {0, 6},
                  {{1, kOn}, {5, kOn}},
                  ZORQMIL_ERR_BAD_VALUE,
                  0,
                  {}},
        // Touching a corner from outside.
        GrazeCase{"LineTouchingACornerFromOutside",
                  plate,
                  [] { return line(1, 3, 1 / kRoot2, -1 / kRoot2); },
                  {0, 2 * kRoot2},
                  {{kRoot2, kTouch}},
                  ZORQMIL_ERR_BAD_VALUE,
                  0,
                  {}},
        // A closed curve inside touching a side, or the hole, at one point: the disc it bounds goes.
        GrazeCase{"CircleTangentToASide",
                  plate,
                  [] { return circle(1.5, 0, 0.5); },
                  {0, 2 * kPi},
                  {{0, kEnter}, {2 * kPi, kLeave}},
                  ZORQMIL_OK,
                  1,
                  {kPi / 4, 16 - kPi / 2}},
        GrazeCase{"CircleTangentToTheHole",
                  plate,
                  [] { return circle(1, 0, 0.5); },
                  {0, 2 * kPi},
                  {{0, kEnter}, {kPi, kLeave}, {kPi, kEnter}, {2 * kPi, kLeave}},
                  ZORQMIL_OK,
                  1,
                  {kPi / 4, 16 - kPi / 2}},
        // Up x = 1 to the inner corner, then along the side above it: one cut, up to the corner.
        GrazeCase{"LineIntoTheInnerCornerAndAlongASide",
                  ell,
                  [] { return line(1, -1, 0, 1); },
                  {0, 4},
                  {{1, kEnter}, {2, kLeave}, {3, kOn}},
                  ZORQMIL_OK,
                  1,
                  {1, 2}},
        // Through the inner corner, inside on both sides of it: two cuts meeting there.
        GrazeCase{"LineThroughTheInnerCorner",
                  ell,
                  [] { return line(-1, 3, 1 / kRoot2, -1 / kRoot2); },
                  {0, 4 * kRoot2},
                  {{kRoot2, kEnter}, {2 * kRoot2, kLeave}, {2 * kRoot2, kEnter}, {3 * kRoot2, kLeave}},
                  ZORQMIL_OK,
                  2,
                  {0.5, 0.5, 2}},
        // Along the notch's floor between two stretches inside: two cuts, none along the floor.
        GrazeCase{"LineAlongTheNotchBetweenTwoCuts",
                  notched,
                  [] { return line(-1, 1, 1, 0); },
                  {0, 5},
                  {{1, kEnter}, {2, kLeave}, {3, kEnter}, {4, kLeave}},
                  ZORQMIL_OK,
                  2,
                  {1, 1, 3}},
        // The same ending inside: a cut to the corner and a spur beyond it.
        GrazeCase{"LineThroughTheInnerCornerEndingInside",
                  ell,
                  [] { return line(0.5, 1.5, 1 / kRoot2, -1 / kRoot2); },
                  {-1, 1},
                  {{-1 / kRoot2, kEnter}, {1 / kRoot2, kLeave}, {1 / kRoot2, kEnter}, {1, kLeave}},
                  ZORQMIL_OK,
                  2,
                  {0.5, 2.5}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
