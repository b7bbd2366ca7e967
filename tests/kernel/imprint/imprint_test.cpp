// Clipping curves to faces and imprinting curves and points on them: hits against known
// positions, areas of the pieces against closed forms, clean checks after every edit, and
// refusals that leave the model as it was.
#include <gtest/gtest.h>

#include <functional>

#include "imprint_fixture.h"
#include "support/kernel/curve_record.h"

namespace kernel::testing {
namespace {

using Imprint = KernelSession;

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILFaceGetSurface(face, &s), ZORQMIL_OK);
  return s;
}

ZORQMILTag isoU(ZORQMILTag face, double u) {
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILSurfaceUIsoparamCurve(surfaceOf(face), u, &c), ZORQMIL_OK);
  return c;
}

constexpr auto kEnter = ZORQMIL_FACEHIT_ENTER, kLeave = ZORQMIL_FACEHIT_LEAVE;
constexpr double kHalf = 2.0, kHole = 0.5;

// A plate [-2, 2]² with a hole of radius 0.5: iso-lines x = u across it, and one ending inside.
struct ClipCase {
  const char* name;
  double u;
  ZORQMILDomain over;
  std::vector<Hit> hits;
};

class Clip : public Imprint, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(Clip, HitsLieWhereTheLineMeetsTheBoundary) {
  const ClipCase& c = GetParam();
  const BuiltBody plate = makePlateWithHole(kHalf, kHole);
  const ZORQMILTag face = firstFace(plate.body);
  const std::vector<Hit> hits = hitsOf(face, isoU(face, c.u), c.over);
  ASSERT_EQ(hits.size(), c.hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].t, c.hits[i].t, 1e-7) << i;
    EXPECT_EQ(hits[i].kind, c.hits[i].kind) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plate, Clip,
    ::testing::Values(ClipCase{"Across", 1.0, {-2, 2}, {{-2, kEnter}, {2, kLeave}}},
                      ClipCase{
                          "ThroughTheHole", 0.0, {-2, 2}, {{-2, kEnter}, {-0.5, kLeave}, {0.5, kEnter}, {2, kLeave}}},
                      ClipCase{"BeyondBothEnds", 1.0, {-3, 3}, {{-2, kEnter}, {2, kLeave}}},
                      ClipCase{"FromInside", 1.0, {0, 3}, {{0, kEnter}, {2, kLeave}}},
                      ClipCase{"Missing", 3.0, {-2, 2}, {}},
                      // Along a side: on the boundary from end to end, never inside.
                      ClipCase{"AlongASide", 2.0, {-2, 2}, {{-2, ZORQMIL_FACEHIT_ON}, {2, ZORQMIL_FACEHIT_ON}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A hole of a millimetre in a plate of four metres lies between two even steps of the line.
TEST_F(Imprint, ALineThroughATinyHoleSeesIt) {
  const BuiltBody plate = makePlateWithHole(kHalf, 1e-3);
  const ZORQMILTag face = firstFace(plate.body);
  const std::vector<Hit> hits = hitsOf(face, isoU(face, 0.0), {-2, 2});
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_NEAR(hits[1].t, -1e-3, 1e-9);
  EXPECT_EQ(hits[1].kind, kLeave);
  EXPECT_NEAR(hits[2].t, 1e-3, 1e-9);
  EXPECT_EQ(hits[2].kind, kEnter);
}

TEST_F(Imprint, AMeridianOfALooplessSphereEntersAndLeavesAtThePoles) {
  const BuiltBody ball = makeSolidSphere(1.0);
  const ZORQMILTag face = firstFace(ball.body);
  const std::vector<Hit> hits = hitsOf(face, isoU(face, 1.0), {-kPi / 2, kPi / 2});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].kind, kEnter);
  EXPECT_EQ(hits[1].kind, kLeave);
}

// With exact edges, or tolerant sides whose coedges carry curves of their own, which are cut
// too. A tolerant hole's coedge curves are closed but not periodic, so its ring first gains a
// vertex where they start, and is then split where the line meets it.
enum class Tolerant { None, Sides, Hole };

class LineThroughTheHole : public Imprint, public ::testing::WithParamInterface<Tolerant> {};

TEST_P(LineThroughTheHole, CutsThePlateInTwo) {
  const BuiltBody plate = makePlateWithHole(kHalf, kHole);
  const ZORQMILTag face = firstFace(plate.body);
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, plate.body)) {
    ZORQMILTag ends[2] = {0, 0};
    ASSERT_EQ(ZORQMILEdgeGetVertices(e, ends), ZORQMIL_OK);
    const bool hole = ends[0] == 0;
    if ((GetParam() == Tolerant::Sides && !hole) || (GetParam() == Tolerant::Hole && hole)) {
      ASSERT_EQ(ZORQMILEdgeSetTolerance(e, 1e-6, nullptr, nullptr), ZORQMIL_OK);
    }
  }
  // The tolerant hole runs along its coedges' fitted curves, which bound about 1e-8 less.
  const double before = amountOf(face), fitted = GetParam() == Tolerant::Hole ? 1e-8 : 1e-9;
  const ZORQMILDomain over{-2, 2};
  int nEdges = 0, nFaces = 0;
  ZORQMILTag *edges = nullptr, *faces = nullptr;
  const ZORQMILResult result = ZORQMILFaceImprintCurve(face, isoU(face, 0.0), &over, &nEdges, &edges, &nFaces, &faces);
  ASSERT_EQ(result, ZORQMIL_OK);
  EXPECT_EQ(nEdges, 2);
  ASSERT_EQ(nFaces, 1);
  const double whole = 4 * kHalf * kHalf - kPi * kHole * kHole;
  EXPECT_NEAR(amountOf(face), whole / 2, fitted);
  EXPECT_NEAR(amountOf(faces[0]), whole / 2, fitted);
  EXPECT_NEAR(amountOf(face) + amountOf(faces[0]), before, 1e-9);
  // Each half has one loop: the hole's arc is now part of its outline.
  const Counts c = countsOf(plate.body);
  EXPECT_EQ(c.faces, 2);
  EXPECT_EQ(c.loops, 2);
  // The square's sides, two split, the hole in halves (in thirds where its curves pin a vertex), the cuts.
  EXPECT_EQ(c.edges, 4 + 2 + (GetParam() == Tolerant::Hole ? 3 : 2) + 2);
  ZORQMILMemoryRelease(edges);
  ZORQMILMemoryRelease(faces);
  expectClean(plate.body);
}

std::string toleranceName(const ::testing::TestParamInfo<Tolerant>& info) {
  switch (info.param) {
    case Tolerant::None: return "Exact";
    case Tolerant::Sides: return "TolerantSides";
    case Tolerant::Hole: return "TolerantHole";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Edges, LineThroughTheHole, ::testing::Values(Tolerant::None, Tolerant::Sides, Tolerant::Hole),
                         toleranceName);

// Curves of any kind on the plate: circles make ring edges that cut off discs, taking the hole
// when they go round it; a slanted line cuts off a corner.
struct ShapeCase {
  const char* name;
  std::function<ZORQMILTag()> curve;
  ZORQMILDomain over;
  double cutOff;  // the area of the piece made
  int loopsOfPiece;
};

class Shapes : public Imprint, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, ThePieceHasTheAreaCutOff) {
  const ShapeCase& c = GetParam();
  const BuiltBody plate = makePlateWithHole(kHalf, kHole);
  const ZORQMILTag face = firstFace(plate.body);
  const double whole = amountOf(face);
  int nFaces = 0;
  ZORQMILTag* faces = nullptr;
  ASSERT_EQ(ZORQMILFaceImprintCurve(face, c.curve(), &c.over, nullptr, nullptr, &nFaces, &faces), ZORQMIL_OK);
  ASSERT_EQ(nFaces, 1);
  // Either piece may keep the old tag.
  const bool madeIsCut = std::abs(amountOf(faces[0]) - c.cutOff) < 1e-9;
  const ZORQMILTag cut = madeIsCut ? faces[0] : face, rest = madeIsCut ? face : faces[0];
  ZORQMILMemoryRelease(faces);
  EXPECT_NEAR(amountOf(cut), c.cutOff, 1e-9);
  EXPECT_NEAR(amountOf(rest), whole - c.cutOff, 1e-9);
  EXPECT_EQ(listOf(ZORQMILFaceGetLoops, cut).size(), std::size_t(c.loopsOfPiece));
  expectClean(plate.body);
}

INSTANTIATE_TEST_SUITE_P(
    Plate, Shapes,
    ::testing::Values(ShapeCase{"DiscBesideTheHole", [] { return circle(1.2, 1.2, 0.5); }, {0, 2 * kPi}, kPi * 0.25, 1},
                      ShapeCase{"RingRoundTheHole", [] { return circle(0, 0, 1.0); }, {0, 2 * kPi}, kPi*(1 - 0.25), 2},
                      // y = x + 1 from (-2, -1) to (1, 2): the corner (-2, 2) goes, 4.5 of area.
                      ShapeCase{"SlantedLine",
                                [] { return line(-3, -2, 1 / std::sqrt(2.0), 1 / std::sqrt(2.0)); },
                                {0, 6 * std::sqrt(2.0)},
                                4.5,
                                1}),
    [](const auto& info) { return std::string(info.param.name); });

// A closed curve once round a whole torus both ways (u = v) neither cuts it in two nor is a
// seam; the kernel cannot place it and says so, changing nothing.
TEST_F(Imprint, ARingRoundATorusBothWaysIsRefusedAndChangesNothing) {
  const BuiltBody torus = makeSolidTorus(3.0, 1.0);
  const ZORQMILTag face = firstFace(torus.body);
  ZORQMILTag surface = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
  int n = 0;
  ZORQMILTag* lifted = nullptr;
  const ZORQMILTag diagonal = bsplineCurve(
      {.degree = 1, .dimension = 2, .vertices = {0, 0, 2 * kPi, 2 * kPi}, .knots = {0, 1}, .multiplicities = {2, 2}});
  ASSERT_EQ(ZORQMILCurveEmbedOnSurface(diagonal, surface, &n, &lifted), ZORQMIL_OK);
  ASSERT_EQ(n, 1);
  const ZORQMILTag knot = lifted[0];
  ZORQMILMemoryRelease(lifted);
  const Counts before = countsOf(torus.body);
  const ZORQMILDomain once{0, 1};
  int nFaces = -1;
  ZORQMILTag* faces = nullptr;
  EXPECT_EQ(ZORQMILFaceImprintCurve(face, knot, &once, nullptr, nullptr, &nFaces, &faces), ZORQMIL_ERR_NOT_SUPPORTED);
  EXPECT_EQ(nFaces, -1);
  const Counts after = countsOf(torus.body);
  EXPECT_EQ(after.edges, before.edges);
  EXPECT_EQ(after.loops, before.loops);
  EXPECT_EQ(after.faces, before.faces);
  expectClean(torus.body);
}

TEST_F(Imprint, ACurveMissingTheFaceIsRefusedAndChangesNothing) {
  const BuiltBody plate = makePlateWithHole(kHalf, kHole);
  const ZORQMILTag face = firstFace(plate.body);
  const Counts before = countsOf(plate.body);
  const ZORQMILDomain over{-2, 2};
  int nFaces = -1;
  ZORQMILTag* faces = nullptr;
  EXPECT_EQ(ZORQMILFaceImprintCurve(face, isoU(face, 3.0), &over, nullptr, nullptr, &nFaces, &faces),
            ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(nFaces, -1);
  const Counts after = countsOf(plate.body);
  EXPECT_EQ(after.edges, before.edges);
  EXPECT_EQ(after.vertices, before.vertices);
  EXPECT_EQ(after.faces, before.faces);
}

// A point of a ring edge's curve at any parameter, its interval's ends included, becomes the
// ring's one vertex; the edge keeps its tag and length.
class EtchRing : public Imprint, public ::testing::WithParamInterface<double> {};

TEST_P(EtchRing, AtAnyParameterTheRingGainsOneVertex) {
  const BuiltBody cylinder = makeSolidCylinder(1.0, 2.0);
  ZORQMILTag ring = 0;
  const Body b = Body::of(runningSession()->store, cylinder.body);
  for (Edge e : b.edges()) ring = e.isRing() ? e.tag() : ring;
  ASSERT_NE(ring, 0);
  ZORQMILTag curve = 0;
  int cls = 0;
  ZORQMILDomain interval;
  bool sense = true;
  ASSERT_EQ(ZORQMILEdgeGetGeometry(ring, false, &curve, &cls, nullptr, &interval, &sense), ZORQMIL_OK);
  const double t = interval.low + GetParam() * (interval.high - interval.low);
  ZORQMILVector at[1];
  ASSERT_EQ(ZORQMILEvaluateCurve(curve, t, 0, at), ZORQMIL_OK);
  const ZORQMILPointDef def{at[0].x, at[0].y, at[0].z};
  ZORQMILTag point = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&def, &point), ZORQMIL_OK);
  ZORQMILTag vertex = 0, beyond = -1;
  ASSERT_EQ(ZORQMILEdgeEtchPoint(ring, point, &vertex, &beyond), ZORQMIL_OK);
  EXPECT_EQ(beyond, 0);
  ZORQMILTag adopted = 0;
  ASSERT_EQ(ZORQMILVertexGetPoint(vertex, &adopted), ZORQMIL_OK);
  EXPECT_EQ(adopted, point);
  ZORQMILDomain after;
  ASSERT_EQ(ZORQMILEdgeGetGeometry(ring, false, &curve, &cls, nullptr, &after, &sense), ZORQMIL_OK);
  EXPECT_NEAR(after.high - after.low, interval.high - interval.low, 1e-12);
  expectClean(cylinder.body);
}

INSTANTIATE_TEST_SUITE_P(Cylinder, EtchRing, ::testing::Values(0.0, 0.3, 1.0));

// Points imprinted on the plate: inside, on a side, at a corner, and off the face.
struct PointCase {
  const char* name;
  double x, y, z;
  ZORQMILResult result;
  int moreVertices, moreEdges, moreLoops;
};

class ImprintPoint : public Imprint, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ImprintPoint, TheFaceGainsWhatThePlaceAsks) {
  const PointCase& c = GetParam();
  const BuiltBody plate = makePlateWithHole(kHalf, kHole);
  const ZORQMILTag face = firstFace(plate.body);
  const Counts before = countsOf(plate.body);
  const ZORQMILPointDef def{c.x, c.y, c.z};
  ZORQMILTag point = 0, vertex = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&def, &point), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILFaceImprintPoint(face, point, &vertex), c.result);
  const Counts after = countsOf(plate.body);
  EXPECT_EQ(after.vertices - before.vertices, c.moreVertices);
  EXPECT_EQ(after.edges - before.edges, c.moreEdges);
  EXPECT_EQ(after.loops - before.loops, c.moreLoops);
  if (c.result == ZORQMIL_OK) {
    ZORQMILTag at = 0;
    ASSERT_EQ(ZORQMILVertexGetPoint(vertex, &at), ZORQMIL_OK);
    ZORQMILPointDef got;
    ASSERT_EQ(ZORQMILGetPoint(at, &got), ZORQMIL_OK);
    EXPECT_NEAR(std::hypot(got.x - c.x, got.y - c.y, got.z - c.z), 0, 1e-12);
  }
  expectClean(plate.body);
}

INSTANTIATE_TEST_SUITE_P(Plate, ImprintPoint,
                         ::testing::Values(PointCase{"Inside", 1, 1, 0, ZORQMIL_OK, 1, 0, 1},
                                           PointCase{"OnASide", 2, 0.5, 0, ZORQMIL_OK, 1, 1, 0},
                                           PointCase{"OnTheHole", 0, 0.5, 0, ZORQMIL_OK, 1, 0, 0},
                                           PointCase{"AtACorner", 2, 2, 0, ZORQMIL_OK, 0, 0, 0},
                                           PointCase{"InTheHole", 0.1, 0, 0, ZORQMIL_ERR_BAD_VALUE, 0, 0, 0},
                                           PointCase{"OffThePlane", 1, 1, 0.5, ZORQMIL_ERR_BAD_VALUE, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
