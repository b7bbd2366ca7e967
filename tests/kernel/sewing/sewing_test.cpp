// Sewing loose sheets into solids: judged by the body check, closed-form volumes and areas, and
// Euler's formula on the sewn topology.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "sewing_fixture.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing_sewing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kSide = 0.01;   // a 10 mm cube
constexpr double kShift = 2e-6;  // each sheet moves up to this along each axis

// The cube is closed into one valid outward solid, whatever was done to its sheets first.
struct CubeCase {
  const char* name;
  void (*prepare)(std::vector<ZORQMILTag>& sheets);
  int vertices, edges;
};

void nothing(std::vector<ZORQMILTag>&) {}
void reverseOne(std::vector<ZORQMILTag>& s) { ASSERT_EQ(ZORQMILReverseBodyOrientation(s[3]), ZORQMIL_OK); }
void reverseAll(std::vector<ZORQMILTag>& s) {
  for (ZORQMILTag b : s) ASSERT_EQ(ZORQMILReverseBodyOrientation(b), ZORQMIL_OK);
}
// One edge of the top gains a vertex at its middle, so that its neighbour's edge is longer.
void splitOneEdge(std::vector<ZORQMILTag>& s) {
  int n = 0;
  ZORQMILTag* e = nullptr;
  ASSERT_EQ(ZORQMILBodyGetEdges(s[1], &n, &e), ZORQMIL_OK);
  ZORQMILBox box;
  ASSERT_EQ(ZORQMILBounds(e[0], &box), ZORQMIL_OK);
  const ZORQMILPointDef mid{0.5 * (box.lowX + box.highX), 0.5 * (box.lowY + box.highY), 0.5 * (box.lowZ + box.highZ)};
  ZORQMILTag point = 0, vertex = 0, beyond = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&mid, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeEtchPoint(e[0], point, &vertex, &beyond), ZORQMIL_OK);
  ZORQMILMemoryRelease(e);
}
void shuffle(std::vector<ZORQMILTag>& s) { std::swap(s[0], s[4]), std::swap(s[1], s[5]); }

class SewnCube : public SewingTest, public ::testing::WithParamInterface<CubeCase> {};

TEST_P(SewnCube, BecomesOneValidOutwardSolid) {
  std::vector<ZORQMILTag> sheets = boxSheets({kSide, kSide, kSide});
  GetParam().prepare(sheets);
  loosen(sheets, kShift);
  const Stitched s = stitch(sheets, 1e-4);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_THAT(s.sewn, ElementsAre(sheets[0]));  // the first input keeps its tag
  EXPECT_THAT(s.unsewn, IsEmpty());
  EXPECT_THAT(s.problemKinds, IsEmpty());
  const ZORQMILTag solid = s.sewn[0];
  EXPECT_EQ(typeOf(solid), ZORQMIL_BODY_SOLID);
  EXPECT_THAT(faultCodes(solid), IsEmpty());
  // Each face moved by at most kShift·√3 along its normal.
  const double slack = 6 * kSide * kSide * kShift * std::sqrt(3.0);
  EXPECT_NEAR(amountOf(solid), kSide * kSide * kSide, slack);
  EXPECT_NEAR(areaOf(solid), 6 * kSide * kSide, 4 * 6 * kSide * kShift * 2);
  EXPECT_EQ(vertices(solid).size(), std::size_t(GetParam().vertices));
  EXPECT_EQ(edges(solid).size(), std::size_t(GetParam().edges));
  EXPECT_EQ(euler(solid), 2);
  for (std::size_t i = 1; i < sheets.size(); ++i) {
    bool alive = true;
    ASSERT_EQ(ZORQMILIsEntity(sheets[i], &alive), ZORQMIL_OK);
    EXPECT_FALSE(alive) << "input " << i << " is consumed";
  }
}

INSTANTIATE_TEST_SUITE_P(Sewing, SewnCube,
                         ::testing::Values(CubeCase{"Plain", nothing, 8, 12},
                                           CubeCase{"OneSheetReversed", reverseOne, 8, 12},
                                           CubeCase{"AllSheetsReversed", reverseAll, 8, 12},
                                           CubeCase{"EdgesSplitDifferently", splitOneEdge, 9, 13},
                                           CubeCase{"Shuffled", shuffle, 8, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// A side whose circles close on a vertex each and which has a seam, and caps bounded by ring
// edges: the rings gain the side's vertices, each where the kept circle closes, and the seam stays
// as it is. A ring on a periodic circle may start anywhere; a trimmed face's ring, on a closed
// curve that is not periodic, only where its curve starts.
struct CapsCase {
  const char* name;
  bool traced;  // discs bounded as trimmed faces are, or the faces of a solid cylinder
};

class SewnCylinder : public SewingTest, public ::testing::WithParamInterface<CapsCase> {};

TEST_P(SewnCylinder, ClosesOnTheSidesSeamedCircles) {
  const double r = 0.005, h = 0.01;
  for (int split : {1, 0}) {
    SCOPED_TRACE(split);
    std::vector<ZORQMILTag> side = sheetsOfFaces(testing::makeSeamedCylinder(r, h).body);
    ASSERT_EQ(side.size(), 3u);
    ASSERT_EQ(ZORQMILDeleteEntity(2, std::vector<ZORQMILTag>{side[0], side[2]}.data()), ZORQMIL_OK);
    std::vector<ZORQMILTag> parts{side[1]};
    if (GetParam().traced) {
      parts.insert(parts.end(), {tracedDisc(r, 0, false), tracedDisc(r, h, true)});
    } else {
      std::vector<ZORQMILTag> caps = sheetsOfFaces(testing::makeSolidCylinder(r, h).body);
      ASSERT_EQ(caps.size(), 3u);
      ASSERT_EQ(ZORQMILDeleteEntity(1, &caps[1]), ZORQMIL_OK);
      parts.insert(parts.end(), {caps[0], caps[2]});
    }
    move(parts[1], {1e-6, -2e-6, -1.5e-6});
    move(parts[2], {-2e-6, 1e-6, 2e-6});
    const Stitched s = stitch(parts, 1e-3, split);
    ASSERT_EQ(s.result, ZORQMIL_OK);
    ASSERT_THAT(s.sewn, ElementsAre(parts[0]));
    EXPECT_THAT(s.unsewn, IsEmpty());
    EXPECT_THAT(s.problemKinds, IsEmpty());
    const ZORQMILTag solid = s.sewn[0];
    EXPECT_EQ(typeOf(solid), ZORQMIL_BODY_SOLID);
    EXPECT_THAT(faultCodes(solid), IsEmpty());
    // The caps moved by 1.5e-6 and 2e-6 along the axis.
    EXPECT_NEAR(amountOf(solid), std::numbers::pi * r * r * h, std::numbers::pi * r * r * 3.6e-6);
    EXPECT_NEAR(areaOf(solid), 2 * std::numbers::pi * r * (r + h), 2 * std::numbers::pi * r * 3.6e-6);
    EXPECT_EQ(vertices(solid).size(), 2u);
    EXPECT_EQ(edges(solid).size(), 3u);
    EXPECT_EQ(euler(solid), 2);
    // A reader that places a closed edge by its one vertex finds the whole circle only there.
    EXPECT_LT(closedEdgeVertexOffset(solid), 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Sewing, SewnCylinder,
                         ::testing::Values(CapsCase{"CircleCaps", false}, CapsCase{"TracedCaps", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed pieces sewn into one body nest: one inside another's material is a cavity of it, one
// inside that cavity a solid of its own again, and one beside it a second solid. A closed sheet
// has nothing to sew and is no leftover. Every input but the first is consumed.
struct Inner {
  double size;  // of a cube, or the radius of a closed sphere sheet when negative
  Point at;     // the cube's lowest corner, or the sphere's centre
};

struct NestCase {
  const char* name;
  std::vector<Inner> inner;
  double volume;
};

class SewnNest : public SewingTest, public ::testing::WithParamInterface<NestCase> {};

TEST_P(SewnNest, BecomesOneSolidOfTheRightVolume) {
  std::vector<ZORQMILTag> sheets = boxSheets({3, 3, 3});
  for (const Inner& in : GetParam().inner) {
    std::vector<ZORQMILTag> more =
        in.size > 0 ? boxSheets({in.size, in.size, in.size}) : sheetsOfFaces(testing::makeSolidSphere(-in.size).body);
    for (ZORQMILTag b : more) move(b, in.at);
    sheets.insert(sheets.end(), more.begin(), more.end());
  }
  loosen(sheets, kShift);
  const Stitched s = stitch(sheets, 1e-4, 0);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_THAT(s.sewn, ElementsAre(sheets[0]));
  EXPECT_THAT(s.unsewn, IsEmpty());
  EXPECT_THAT(s.problemKinds, IsEmpty());
  EXPECT_EQ(typeOf(sheets[0]), ZORQMIL_BODY_SOLID);
  EXPECT_THAT(faultCodes(sheets[0]), IsEmpty());
  EXPECT_NEAR(amountOf(sheets[0]), GetParam().volume, 1e-4);
  for (std::size_t i = 1; i < sheets.size(); ++i) {
    bool alive = true;
    ASSERT_EQ(ZORQMILIsEntity(sheets[i], &alive), ZORQMIL_OK);
    EXPECT_FALSE(alive) << "input " << i << " is consumed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sewing, SewnNest,
    ::testing::Values(NestCase{"CubeCavity", {{1, {1, 1, 1}}}, 26},
                      NestCase{"SphereCavity", {{-0.5, {1.5, 1.5, 1.5}}}, 27 - std::numbers::pi / 6},
                      NestCase{"SolidInTheCavity", {{1, {1, 1, 1}}, {0.5, {1.25, 1.25, 1.25}}}, 26.125},
                      NestCase{"SolidBeside", {{1, {5, 0, 0}}}, 28}),
    [](const auto& info) { return std::string(info.param.name); });

// A plate thinner than the largest tolerance: its short side edges are sewn at the rung that
// fits their gaps, before a coarser rung could pair them with the wrong neighbours.
TEST_F(SewingTest, SewsEdgesShorterThanTheLargestTolerance) {
  const double thick = 5e-5;
  std::vector<ZORQMILTag> sheets = boxSheets({kSide, kSide, thick});
  loosen(sheets, 1e-6);
  const Stitched s = stitch(sheets, 1e-3);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_EQ(s.sewn.size(), 1u);
  EXPECT_EQ(typeOf(s.sewn[0]), ZORQMIL_BODY_SOLID);
  EXPECT_THAT(faultCodes(s.sewn[0]), IsEmpty());
  EXPECT_NEAR(amountOf(s.sewn[0]), kSide * kSide * thick, 2 * kSide * kSide * 2e-6);
  EXPECT_EQ(euler(s.sewn[0]), 2);
}

// A strip narrower than the finest rung, off its neighbour by more than that: its two long sides
// lie within the rung of each other, but a face on a surface that cannot close is never sewn to
// itself (that would leave a slit), so the strip waits for the rung that reaches its neighbour.
TEST_F(SewingTest, NeverSewsAStripNarrowerThanTheToleranceToItself) {
  const double narrow = 5e-7, off = 2e-6;
  const std::vector<ZORQMILTag> sheets{plate({0, 0, 0}, kSide, kSide), plate({0, kSide + off, 0}, kSide, narrow)};
  const Stitched s = stitch(sheets, 1e-3);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_THAT(s.sewn, ElementsAre(sheets[0]));
  EXPECT_THAT(s.unsewn, IsEmpty());
  EXPECT_THAT(faultCodes(s.sewn[0]), IsEmpty());
  EXPECT_NEAR(amountOf(s.sewn[0]), kSide * (kSide + narrow), kSide * off);
  EXPECT_EQ(faces(s.sewn[0]).size(), 2u);
}

// A polygon given anticlockwise in (x, z), stood up by a turn that takes z = 0 to a wall.
ZORQMILTag standing(const std::vector<std::array<double, 2>>& xz, const ZORQMILMorphDef& turn) {
  std::vector<std::array<double, 3>> corners;
  for (const auto& [x, z] : xz) corners.push_back({x, z, 0});
  const ZORQMILTag sheet = kernel::testing::makePolygonSheet(corners);
  ZORQMILTag transform = 0;
  EXPECT_EQ(ZORQMILCreateTransform(&turn, &transform), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILBodyTransform(sheet, transform, 1e-8), ZORQMIL_OK);
  return sheet;
}

// A box whose top is two plates with a strip narrower than the tolerance between them, lifted a
// little further off than the plates lie apart: the plates are sewn to each other first, and the
// strip is left pinched between two vertices, its ends closed on the front's and the back's
// stretches under it. It bounds nothing, so it goes, and the box closes; unless its ends are so
// long that the vertices they leave would have to grow wider than the largest rung allows (the
// margin for sampling included): then it stays, its sides free, and the box is an open sheet.
struct StripCase {
  const char* name;
  double width, lift, finest;
  bool dropped;
};

class SewnStrip : public SewingTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(SewnStrip, StaysValidWithEveryVertexWithinTheLargestTolerance) {
  const double s = kSide, top = 1e-4, w = GetParam().width, lift = GetParam().lift, a = s / 2, b = a + w;
  std::vector<ZORQMILTag> sheets = boxSheets({s, s, s});
  std::vector<ZORQMILTag> replaced{sheets[1], sheets[2], sheets[3]};  // top, front, back
  ZORQMILDeleteEntity(int(replaced.size()), replaced.data());
  sheets = {sheets[0], sheets[4], sheets[5]};
  sheets.push_back(plate({0, 0, s}, a, s));
  sheets.push_back(plate({b, 0, s}, s - b, s));
  sheets.push_back(plate({a, 0, s + lift}, w, s));
  // (x, y, 0) to the front (x, 0, y), facing -y; and to the back (s - x, s, y), facing +y.
  const ZORQMILMorphDef front{{1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
      back{{-1, 0, 0, s, 0, 0, 1, s, 0, 1, 0, 0, 0, 0, 0, 1}};
  sheets.push_back(standing({{0, 0}, {s, 0}, {s, s}, {b, s}, {a, s}, {0, s}}, front));
  sheets.push_back(standing({{0, 0}, {s, 0}, {s, s}, {s - a, s}, {s - b, s}, {0, s}}, back));
  const Stitched st = stitch(sheets, top, 1, GetParam().finest);
  ASSERT_EQ(st.result, ZORQMIL_OK);
  ASSERT_EQ(st.sewn.size(), 1u);
  const ZORQMILTag body = st.sewn[0];
  EXPECT_THAT(faultCodes(body), IsEmpty());
  EXPECT_LE(widestVertexTolerance(body), 1.1 * top);
  if (GetParam().dropped) {
    EXPECT_EQ(typeOf(body), ZORQMIL_BODY_SOLID);
    EXPECT_NEAR(amountOf(body), s * s * s, w * s * s);  // less the strip's share at most
    EXPECT_EQ(faces(body).size(), 7u);
  } else {
    EXPECT_EQ(typeOf(body), ZORQMIL_BODY_SHEET);
    EXPECT_NEAR(amountOf(body), 6 * s * s, 2 * w * s);
    EXPECT_EQ(faces(body).size(), 8u);
    EXPECT_EQ(freeEdgeCount(body), 2);  // the strip's sides
  }
}

INSTANTIATE_TEST_SUITE_P(Sewing, SewnStrip,
                         ::testing::Values(StripCase{"Dropped", 2e-6, 3e-6, 1e-6, true},
                                           StripCase{"KeptWhereDroppingWouldWidenTooFar", 6e-5, 7e-5, 1e-5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two plates meeting along a side that both split into a run of edges each shorter than the gap
// between the plates there: merged, every edge of the run has its vertices within each other's
// tolerances. A short run collapses into one vertex. A long one would need a vertex wider than the
// largest rung allows, the margin for sampling included (collapsing each edge widens the vertex
// over the next, so it would snowball), and collapsing only part of it leaves edges whose vertices
// overlap: the run stays free on both sides. The rest of the seam is sewn even where it is as wide
// as the run's edges are long; there the run's last edge at each end collapses into the vertex of
// the seam beyond, and the free run's edges beside it are traced, not passed over, by its faces.
struct ShortRunCase {
  const char* name;
  int run;         // edges of 12 um on each side, 15 um apart
  double seamGap;  // between the plates beyond the run
  int freeEdges;   // of all the bodies
  std::size_t bodies;
};

class SewnShortRun : public SewingTest, public ::testing::WithParamInterface<ShortRunCase> {};

TEST_P(SewnShortRun, StaysValidWithEveryVertexWithinTheLargestTolerance) {
  const double top = 1e-4, gap = 1.5e-5, step = 1.2e-5, depth = kSide / 2, seam = GetParam().seamGap;
  const int run = GetParam().run;
  std::vector<std::array<double, 3>> below{{0, -depth, 0}, {kSide, -depth, 0}, {kSide, 0, 0}};
  std::vector<std::array<double, 3>> above{{0, depth, 0}, {0, seam, 0}};
  const double from = kSide / 2 - run * step / 2;
  for (int k = run; k >= 0; --k) below.push_back({from + k * step, 0, 0});
  for (int k = 0; k <= run; ++k) above.push_back({from + k * step, k == 0 || k == run ? seam : gap, 0});
  below.push_back({0, 0, 0});
  above.push_back({kSide, seam, 0});
  above.push_back({kSide, depth, 0});
  const std::vector<ZORQMILTag> sheets{kernel::testing::makePolygonSheet(below),
                                       kernel::testing::makePolygonSheet(above)};
  const Stitched s = stitch(sheets, top);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  std::vector<ZORQMILTag> bodies = s.sewn;
  bodies.insert(bodies.end(), s.unsewn.begin(), s.unsewn.end());
  ASSERT_EQ(bodies.size(), GetParam().bodies);
  EXPECT_EQ(bodies[0], sheets[0]);
  int free = 0;
  for (ZORQMILTag b : bodies) {
    EXPECT_THAT(faultCodes(b), IsEmpty());
    EXPECT_LE(widestVertexTolerance(b), 1.1 * top);
    free += freeEdgeCount(b);
  }
  EXPECT_EQ(free, GetParam().freeEdges);
}

// Three sides of each plate are free; sewn, the seam beyond the run is two edges.
INSTANTIATE_TEST_SUITE_P(Sewing, SewnShortRun,
                         ::testing::Values(ShortRunCase{"CollapsedWithinTheTolerance", 3, 1.5e-5, 6, 1},
                                           ShortRunCase{"TooLongToCollapse", 20, 2e-6, 6 + 40, 1},
                                           ShortRunCase{"TooLongToCollapseOnAsWideASeam", 20, 1.5e-5, 6 + 36, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two plates whose seam turns sharply back on itself: the upper plate reaches into the lower one in
// a spike whose tip is an edge longer than its vertices' tolerances, but so narrow there that the
// vertex at its base lies within its tolerance and the sewn edge's of the spike's other side. The
// boundary would touch itself across that edge, so it collapses into the base's vertex.
TEST_F(SewingTest, CollapsesTheTipOfASpikeNarrowerThanTheGapsRoundIt) {
  const double top = 1e-4, gap = 1e-5, tip = 3e-5, depth = kSide / 2, turn = 15 * std::numbers::pi / 180;
  const double ax = kSide / 2, bx = ax + tip, back = 1e-3;
  const std::array<double, 3> l0{0, 0, 0}, a{ax, 0, 0}, b{bx, 0, 0},
      c{bx - back * std::cos(turn), back * std::sin(turn), 0}, r0{kSide, c[1], 0};
  const std::vector<ZORQMILTag> sheets{
      kernel::testing::makePolygonSheet({{0, -depth, 0}, {kSide, -depth, 0}, r0, c, b, a, l0}),
      kernel::testing::makePolygonSheet({l0, a, b, c, r0, {kSide, depth, 0}, {0, depth, 0}})};
  move(sheets[1], {0, gap, 0});
  const Stitched s = stitch(sheets, top);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_THAT(s.sewn, ElementsAre(sheets[0]));
  EXPECT_THAT(faultCodes(s.sewn[0]), IsEmpty());
  EXPECT_EQ(freeEdgeCount(s.sewn[0]), 6);
  EXPECT_EQ(edges(s.sewn[0]).size(), 9u);  // the seam's four edges less the tip
  EXPECT_EQ(euler(s.sewn[0]), 1);
}

// A trimmed sheet whose own trimming curves leave a gap of a few microns closes it with a vertex
// as tolerant as the gap; walls sewn to it meet it at one end of that gap. Whichever side's corner
// survives the merge (the sheets made first), it must still hold every end it stands for, with
// their tolerances, or the sheet's loop no longer closes and the edge beside it misses it.
struct GapCornerCase {
  const char* name;
  bool left, right;  // the walls under the two sides of the gap
};

class SewnGapCorner : public SewingTest, public ::testing::WithParamInterface<GapCornerCase> {};

TEST_P(SewnGapCorner, StaysValidAndWhole) {
  const double gap = 3e-6, at = kSide / 2, depth = kSide / 4, corner = at + gap / 2;
  for (bool squareFirst : {true, false}) {
    SCOPED_TRACE(squareFirst);
    std::vector<ZORQMILTag> sheets;
    if (squareFirst) sheets.push_back(squareWithGap(kSide, at, gap));
    if (GetParam().left) sheets.push_back(wall({0, 0, -depth}, corner, depth));
    if (GetParam().right) sheets.push_back(wall({corner, 0, -depth}, kSide - corner, depth));
    if (!squareFirst) sheets.push_back(squareWithGap(kSide, at, gap));
    const double area =
        kSide * kSide + depth * ((GetParam().left ? corner : 0) + (GetParam().right ? kSide - corner : 0));
    const Stitched s = stitch(sheets, 1e-3);
    ASSERT_EQ(s.result, ZORQMIL_OK);
    ASSERT_THAT(s.sewn, ElementsAre(sheets[0]));
    EXPECT_THAT(s.unsewn, IsEmpty());
    EXPECT_THAT(s.problemKinds, IsEmpty());
    EXPECT_EQ(typeOf(s.sewn[0]), ZORQMIL_BODY_SHEET);
    EXPECT_THAT(faultCodes(s.sewn[0]), IsEmpty());
    EXPECT_NEAR(amountOf(s.sewn[0]), area, 2 * kSide * gap);
    EXPECT_EQ(faces(s.sewn[0]).size(), sheets.size());
    EXPECT_EQ(euler(s.sewn[0]), 1);  // one disc, its rim free
  }
}

INSTANTIATE_TEST_SUITE_P(Sewing, SewnGapCorner,
                         ::testing::Values(GapCornerCase{"OneWallBeforeTheGap", true, false},
                                           GapCornerCase{"OneWallAfterTheGap", false, true},
                                           GapCornerCase{"BothWalls", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A sheet further off than the largest tolerance is left alone, under its own tag; the rest
// sews into an open box, which stays a sheet.
TEST_F(SewingTest, LeavesAGapWiderThanTheToleranceOpen) {
  std::vector<ZORQMILTag> sheets = boxSheets({kSide, kSide, kSide});
  loosen(sheets, kShift);
  move(sheets[1], {0, 0, 1e-3});
  const double topArea = amountOf(sheets[1]);
  const Stitched s = stitch(sheets, 1e-4);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_EQ(s.sewn.size(), 1u);
  EXPECT_THAT(s.unsewn, ElementsAre(sheets[1]));
  EXPECT_THAT(s.problemKinds, IsEmpty());
  EXPECT_EQ(typeOf(s.sewn[0]), ZORQMIL_BODY_SHEET);
  EXPECT_THAT(faultCodes(s.sewn[0]), IsEmpty());
  // Where two faces meet, one's boundary is now the other's curve, up to the gap away.
  EXPECT_NEAR(amountOf(s.sewn[0]), 5 * kSide * kSide, 20 * kSide * 2 * std::sqrt(3.0) * kShift);
  EXPECT_EQ(faces(s.sewn[0]).size(), 5u);
  EXPECT_EQ(edges(s.sewn[0]).size(), 12u);  // four of them the free rim
  EXPECT_EQ(typeOf(sheets[1]), ZORQMIL_BODY_SHEET);
  EXPECT_THAT(faultCodes(sheets[1]), IsEmpty());
  EXPECT_DOUBLE_EQ(amountOf(sheets[1]), topArea);
}

// Faces keep their attributes, and an edge that dies in a merge hands its attribute to the
// edge that survives.
TEST_F(SewingTest, KeepsFaceAndEdgeAttributes) {
  std::vector<ZORQMILTag> sheets = boxSheets({kSide, kSide, kSide});
  loosen(sheets, kShift);
  ZORQMILTag colour = 0, name = 0;
  ASSERT_EQ(ZORQMILGetAttribDefByName("ATTRIB_JGENERIC_COLOUR", &colour), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILGetAttribDefByName("ATTRIB_JGENERIC_NAME", &name), ZORQMIL_OK);
  const ZORQMILTag face = faces(sheets[2])[0];
  ZORQMILTag a = 0;
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(face, colour, &a), ZORQMIL_OK);
  const double rgb = 0.25;
  ASSERT_EQ(ZORQMILAttribSetDoubles(a, 0, 1, &rgb), ZORQMIL_OK);
  // Names on every edge of one sheet: each of its edges meets another sheet.
  std::vector<std::string> names;
  for (ZORQMILTag e : edges(sheets[4])) {
    names.push_back("edge" + std::to_string(names.size()));
    ASSERT_EQ(ZORQMILCreateEmptyAttrib(e, name, &a), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILAttribSetString(a, 0, names.back().c_str()), ZORQMIL_OK);
  }
  const Stitched s = stitch(sheets, 1e-4);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_EQ(s.sewn.size(), 1u);
  auto attributesOf = [](ZORQMILTag entity, ZORQMILTag definition) {
    int n = 0;
    ZORQMILTag* tags = nullptr;
    EXPECT_EQ(ZORQMILEntityGetAttribs(entity, definition, &n, &tags), ZORQMIL_OK);
    std::vector<ZORQMILTag> out(tags, tags + n);
    if (n) ZORQMILMemoryRelease(tags);
    return out;
  };
  const std::vector<ZORQMILTag> kept = attributesOf(face, colour);
  ASSERT_EQ(kept.size(), 1u);
  int n = 0;
  double* values = nullptr;
  ASSERT_EQ(ZORQMILAttribGetDoubles(kept[0], 0, &n, &values), ZORQMIL_OK);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(values[0], rgb);
  ZORQMILArrayDelete(values);
  std::vector<std::string> found;
  for (ZORQMILTag e : edges(s.sewn[0]))
    for (ZORQMILTag at : attributesOf(e, name)) {
      char* text = nullptr;
      ASSERT_EQ(ZORQMILAttribGetString(at, 0, &text), ZORQMIL_OK);
      found.push_back(text);
      ZORQMILMemoryRelease(text);
    }
  EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(names));
}

// A solid opened by making its inside void is sewn on its own, in place.
TEST_F(SewingTest, MakesASingleClosedSheetSolidUnderItsOwnTag) {
  const ZORQMILTag cube = testing::makeCube(true, kSide).body;
  int n = 0;
  ZORQMILTag* regions = nullptr;
  ASSERT_EQ(ZORQMILBodyGetLumps(cube, &n, &regions), ZORQMIL_OK);
  ASSERT_EQ(n, 2);
  ASSERT_EQ(ZORQMILRegionMakeVoid(regions[1]), ZORQMIL_OK);
  ZORQMILMemoryRelease(regions);
  ASSERT_EQ(typeOf(cube), ZORQMIL_BODY_SHEET);
  const Stitched s = stitch({cube}, 1e-2);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  EXPECT_THAT(s.sewn, ElementsAre(cube));
  EXPECT_EQ(typeOf(cube), ZORQMIL_BODY_SOLID);
  EXPECT_THAT(faultCodes(cube), IsEmpty());
  EXPECT_NEAR(amountOf(cube), kSide * kSide * kSide, 1e-12);
}

// A sound solid has nothing to sew: its cavity stays a cavity.
TEST_F(SewingTest, LeavesASoundSolidWithACavityAsItIs) {
  const ZORQMILTag solid = testing::makeCubeWithCavityGeometry().body;
  const Stitched s = stitch({solid}, 1e-2);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  EXPECT_THAT(s.sewn, ElementsAre(solid));
  EXPECT_EQ(typeOf(solid), ZORQMIL_BODY_SOLID);
  EXPECT_NEAR(amountOf(solid), 27.0 - 1.0, 1e-9);
}

// Refusals change nothing: every sheet is still there, whole and unsewn.
TEST_F(SewingTest, RefusesBadInputsAndLeavesTheSheetsAsTheyWere) {
  std::vector<ZORQMILTag> sheets = boxSheets({kSide, kSide, kSide});
  loosen(sheets, kShift);
  ZORQMILTag face = faces(sheets[0])[0];
  struct Refusal {
    const char* name;
    std::vector<ZORQMILTag> bodies;
    double maxTolerance;
    ZORQMILResult result;
  };
  std::vector<ZORQMILTag> withDead = sheets, twice = sheets, withFace = sheets;
  withDead.push_back(999999);
  twice.push_back(sheets[2]);
  withFace.push_back(face);
  const Refusal refusals[] = {
      {"dead tag", withDead, 1e-4, ZORQMIL_ERR_NOT_AN_ENTITY},
      {"a body twice", twice, 1e-4, ZORQMIL_ERR_BAD_VALUE},
      {"a face for a body", withFace, 1e-4, ZORQMIL_ERR_WRONG_CLASS},
      {"no tolerance", sheets, 0.0, ZORQMIL_ERR_BAD_VALUE},
      {"no bodies", {}, 1e-4, ZORQMIL_ERR_BAD_VALUE},
  };
  for (const Refusal& r : refusals) {
    EXPECT_EQ(stitch(r.bodies, r.maxTolerance).result, r.result) << r.name;
    for (ZORQMILTag b : sheets) {
      EXPECT_EQ(typeOf(b), ZORQMIL_BODY_SHEET) << r.name;
      EXPECT_EQ(edges(b).size(), 4u) << r.name;
      EXPECT_THAT(faultCodes(b), IsEmpty()) << r.name;
    }
  }
  EXPECT_EQ(stitch(sheets, 1e-4).result, ZORQMIL_OK);  // and the same sheets still sew
}

// Two half spheres meet along meridians that run from pole to pole: each keeps its own boundary
// on its surface, which a curve the gap away would swing round near the poles.
TEST_F(SewingTest, ClosesASphereOfTwoHalvesMeetingAtThePoles) {
  const double r = 0.005;
  const ZORQMILTag sphere = testing::makeSurface(testing::SurfaceKind::Sphere, r);
  const double pi = std::numbers::pi;
  ZORQMILSpan east, west;
  east.umin = 0, east.umax = pi, east.vmin = -pi / 2, east.vmax = pi / 2;
  west.umin = pi, west.umax = 2 * pi, west.vmin = -pi / 2, west.vmax = pi / 2;
  std::vector<ZORQMILTag> halves{testing::makeSpanSheet(sphere, &east), testing::makeSpanSheet(sphere, &west)};
  move(halves[1], {1.5e-6, -1e-6, 2e-6});
  const Stitched s = stitch(halves, 1e-3);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_EQ(s.sewn.size(), 1u);
  EXPECT_EQ(typeOf(s.sewn[0]), ZORQMIL_BODY_SOLID);
  EXPECT_THAT(faultCodes(s.sewn[0]), IsEmpty());
  EXPECT_NEAR(amountOf(s.sewn[0]), 4.0 / 3 * pi * r * r * r, 4 * pi * r * r * 3e-6);
  EXPECT_EQ(euler(s.sewn[0]), 2);
}

}  // namespace
}  // namespace kernel::testing_sewing
