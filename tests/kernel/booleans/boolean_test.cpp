// Booleans between bodies, judged by closed-form volumes and areas, Euler's formula and a clean
// body check; region-only cases also by the tags they keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "../topology/session_fixture.h"
#include "kernel/booleans/placed_solids.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

using Booleans = KernelSession;

// Volume and surface area of a solid.
struct Measure {
  double volume = 0, area = 0;
};

// For a solid the first amount returned is the volume and the periphery is the surface area;
// areaOf below reads the same call differently for sheets. The call is checked with EXPECT because
// GoogleTest's ASSERT macros return without a value and so cannot be used in a function that
// returns one.
Measure measureOf(ZORQMILTag body) {
  ZORQMILTplgyMassPropsOpt o{2, 1, 0, false};
  Measure m;
  double mass = 0, centre[3];
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, &o, &m.volume, &mass, centre, nullptr, &m.area, false), ZORQMIL_OK);
  return m;
}

// The tests below rely on the order of this list: index 0 is the void region around the body, and
// the regions enclosed by its faces follow.
std::vector<ZORQMILTag> lumpsOf(ZORQMILTag body) { return listOf(ZORQMILBodyGetLumps, body); }

// The count starts at -1, so a check that fails without writing it cannot pass for a body with 0
// faults. The null options leave the choice of checks to the kernel.
int faultCount(ZORQMILTag body) {
  int n = -1;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, nullptr, &n, &faults), ZORQMIL_OK);
  ZORQMILArrayDelete(faults);
  return n;
}

// V - E + F for one shell of genus g is 2 - 2g; loops beyond one per face add to E's side.
int euler(ZORQMILTag body) {
  const int v = int(listOf(ZORQMILBodyGetVertices, body).size());
  const int e = int(listOf(ZORQMILBodyGetEdges, body).size());
  const int f = int(facesOf(body).size());
  return v - e + f;
}

// Runs one boolean, checks its result code against the expected one and returns the resulting
// bodies, target first where there is a result. Merging is off by default, so coplanar neighbours
// stay separate faces and the face counts in the tests depend on it. The options hold only a
// pointer to config, which therefore has to live until the call returns.
std::vector<ZORQMILTag> boolean(int operation, ZORQMILTag target, std::vector<ZORQMILTag> tools,
                                ZORQMILResult expected = ZORQMIL_OK, bool merge = false) {
  ZORQMILBooleanConfigOpt config;
  config.mergeFaces = config.mergeEdges = merge;
  ZORQMILBodyBooleanOpt o;
  o.operation = operation;
  o.config = &config;
  ZORQMILTplgyTrack track;
  ZORQMILBooleanResult r;
  EXPECT_EQ(ZORQMILBodyDoBoolean2(target, int(tools.size()), tools.data(), &o, &track, &r), expected);
  // The tags are copied out before the kernel's array is released. A failed call is expected to
  // leave count at its default of 0, which gives an empty list.
  std::vector<ZORQMILTag> out(r.bodies, r.bodies + r.count);
  // The array goes first and the record after it;
  // TheResultsBodyArrayIsFreedOnceWhoeverFreesItFirst pins that this order is allowed.
  ZORQMILArrayDelete(r.bodies);
  EXPECT_EQ(ZORQMILBooleanMemoryFree(&r), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILTrackMemoryFree(&track), ZORQMIL_OK);
  return out;
}

// Asks for the tag's class merely to see whether the kernel still knows it. A failed lookup is an
// answer here, not a test failure, so the result code is compared and not expected.
bool alive(ZORQMILTag tag) {
  int c = ZORQMIL_CLASS_NONE;
  return ZORQMILEntityGetClass(tag, &c) == ZORQMIL_OK;
}

// ---- Through Open CASCADE: the results' measures in closed form.

struct Overlap {
  const char* name;
  int operation;
  double volume, area;
  int faces;
};

class OverlappingCubes : public Booleans, public ::testing::WithParamInterface<Overlap> {};

// Unit cubes at the origin and at (0.5, 0.5, 0.5): they share a cube of side 0.5, and each has
// three quarter faces inside the other.
TEST_P(OverlappingCubes, GiveTheirClosedFormMeasuresAndACleanBody) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5);
  // The input faces have to be listed now: the boolean changes a and consumes b, after which b can
  // no longer be asked for its faces.
  std::vector<ZORQMILTag> sources = facesOf(a);
  for (ZORQMILTag f : facesOf(b)) sources.push_back(f);
  const std::vector<ZORQMILTag> out = boolean(GetParam().operation, a, {b});
  ASSERT_EQ(out.size(), 1u);
  // The result takes over the target's tag, while the tool's tag must be dead.
  EXPECT_EQ(out[0], a);
  EXPECT_FALSE(alive(b));
  const Measure m = measureOf(a);
  EXPECT_NEAR(m.volume, GetParam().volume, 1e-9);
  EXPECT_NEAR(m.area, GetParam().area, 1e-9);
  // Every face of the result comes from one face of the inputs, and keeps its tag.
  const std::vector<ZORQMILTag> faces = facesOf(a);
  EXPECT_EQ(int(faces.size()), GetParam().faces);
  for (ZORQMILTag f : faces) EXPECT_NE(std::find(sources.begin(), sources.end(), f), sources.end()) << f;
  // One shell without handles, and faces with a single loop each, so V - E + F is 2 for all three
  // operations.
  EXPECT_EQ(euler(a), 2);
  EXPECT_EQ(faultCount(a), 0);
}

// The shared cube has volume 0.5^3 = 0.125, and six quarter faces of area 0.25 bound it, three
// from each input. Unite drops all six: 12 - 1.5 = 10.5, with all 12 faces still present in part.
// Subtract loses 0.75 of the first cube's area and gains 0.75 from the second, so the area stays 6
// while the faces are 6 + 3 = 9. Intersect keeps just the six quarters, 1.5.
INSTANTIATE_TEST_SUITE_P(Kinds, OverlappingCubes,
                         ::testing::Values(Overlap{"unite", ZORQMIL_BOOLEAN_UNITE, 2 - 0.125, 12 - 1.5, 12},
                                           Overlap{"subtract", ZORQMIL_BOOLEAN_SUBTRACT, 1 - 0.125, 6, 9},
                                           Overlap{"intersect", ZORQMIL_BOOLEAN_INTERSECT, 0.125, 1.5, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unit cubes side by side share the face x = 1: united they are a 2 x 1 x 1 block, whose
// coplanar faces merge on asking.
// The same union with every face of the first cube on a B-spline copy of its plane.
TEST_F(Booleans, FacesOnBSplineSurfacesUniteAsTheirPlanesDo) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5);
  for (ZORQMILTag f : facesOf(a)) {
    ZORQMILTag plane = 0, spline = 0;
    bool sense = true, exact = false;
    ZORQMILSpan span;
    ASSERT_EQ(ZORQMILFaceGetOrientedSurface(f, &plane, &sense), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILFaceGetSpan(f, &span), ZORQMIL_OK);
    // The face's span is widened by 0.25 on each side, so the B-spline patch reaches past the
    // face's edges; cut at the exact span, the edges would lie on the border of the surface.
    span.umin -= 0.25, span.vmin -= 0.25, span.umax += 0.25, span.vmax += 0.25;
    ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(plane, &span, true, true, 1e-8, &spline, &exact), ZORQMIL_OK);
    // The face is given its old sense along with the new surface, so its normal keeps pointing out
    // of the solid.
    ASSERT_EQ(ZORQMILFacesAttachSurfaces(1, &f, &spline, &sense), ZORQMIL_OK);
  }
  // Checks the modified input on its own first, so that a fault found after the union can be put
  // down to the boolean and not to the change of surfaces.
  ASSERT_EQ(faultCount(a), 0);
  ASSERT_EQ(boolean(ZORQMIL_BOOLEAN_UNITE, a, {b}), std::vector<ZORQMILTag>{a});
  const Measure m = measureOf(a);
  // Same closed forms as for plane faces, 1.875 and 10.5, but with a tolerance ten times wider
  // than the 1e-9 used there.
  EXPECT_NEAR(m.volume, 2 - 0.125, 1e-8);
  EXPECT_NEAR(m.area, 12 - 1.5, 1e-8);
  EXPECT_EQ(faultCount(a), 0);
}

// A ball of radius 0.5 about a corner of the unit cube: an eighth of it lies inside.
TEST_F(Booleans, ABallAboutACornerCutsAnEighthOfItself) {
  struct Case {
    int operation;
    double volume, area;
  };
  // With radius 0.5 the cube of the radius is 0.125 and its square 0.25, so ball = 0.5236, sphere
  // = 3.1416 and disc = 0.7854. At the corner the ball covers a quarter disc on each of three cube
  // faces, together 3 * disc / 4 = 0.5890.
  const double ball = 4 * kPi * 0.125 / 3, sphere = 4 * kPi * 0.25, disc = kPi * 0.25;
  // Subtracting trades the three quarter discs for an eighth of the sphere: 6 - 0.5890 + 0.3927 =
  // 5.8037. Uniting trades them for the other seven eighths, 2.7489, and intersecting is bounded
  // by both the quarter discs and the eighth.
  for (Case c : {Case{ZORQMIL_BOOLEAN_SUBTRACT, 1 - ball / 8, 6 - 3 * disc / 4 + sphere / 8},
                 Case{ZORQMIL_BOOLEAN_UNITE, 1 + 7 * ball / 8, 6 - 3 * disc / 4 + 7 * sphere / 8},
                 Case{ZORQMIL_BOOLEAN_INTERSECT, ball / 8, 3 * disc / 4 + sphere / 8}}) {
    // Both bodies are built anew in each round, since the boolean turns the box into the result
    // and uses up the ball.
    const ZORQMILTag box = cubeAt(1, 0, 0, 0), ballBody = makeSolidSphere(0.5).body;
    translate(ballBody, 1, 1, 1);
    ASSERT_EQ(boolean(c.operation, box, {ballBody}), std::vector<ZORQMILTag>{box}) << c.operation;
    const Measure m = measureOf(box);
    EXPECT_NEAR(m.volume, c.volume, 1e-7) << c.operation;
    EXPECT_NEAR(m.area, c.area, 1e-7) << c.operation;
    EXPECT_EQ(faultCount(box), 0) << c.operation;
  }
}

// Two cylinders of radius r crossing at right angles share a Steinmetz solid of 16 r^3 / 3,
// bounded by intersection curves that are no conics.
TEST_F(Booleans, CrossingCylindersShareASteinmetzSolid) {
  const double r = 0.5;
  const ZORQMILTag first = makeSolidCylinder(r, 2).body, second = makeSolidCylinder(r, 2).body;
  // Shifting each cylinder by half its length of 2 puts the crossing at mid-length. The ends have
  // to stay at least r = 0.5 away from the crossing, or they would cut into the shared solid and
  // 16 r^3 / 3 = 0.6667 would no longer hold.
  translate(first, 0, 0, -1);
  translate(second, 0, 0, -1);
  ZORQMILMorphDef turn;  // a quarter turn about x: z goes to y
  const double rows[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  // The record starts as the identity, and all 16 entries are overwritten.
  std::copy(rows, rows + 16, turn.m);
  ZORQMILTag t = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&turn, &t), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILBodyTransform(second, t, 1e-8), ZORQMIL_OK);
  ASSERT_EQ(boolean(ZORQMIL_BOOLEAN_INTERSECT, first, {second}), std::vector<ZORQMILTag>{first});
  EXPECT_NEAR(measureOf(first).volume, 16 * r * r * r / 3, 1e-6);
  EXPECT_EQ(faultCount(first), 0);
}

// Each cube gives up the shared unit face, so the area is 6 + 6 - 2 = 10 whether or not faces are
// merged. Unmerged, five faces of each cube remain, 10 in all; merged, the four pairs of coplanar
// side faces become one each, leaving 6.
TEST_F(Booleans, CubesSharingAFaceUniteIntoABlock) {
  for (bool merge : {false, true}) {
    const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 1, 0, 0);
    ASSERT_EQ(boolean(ZORQMIL_BOOLEAN_UNITE, a, {b}, ZORQMIL_OK, merge), std::vector<ZORQMILTag>{a});
    const Measure m = measureOf(a);
    EXPECT_NEAR(m.volume, 2, 1e-9);
    EXPECT_NEAR(m.area, 10, 1e-9);
    EXPECT_EQ(facesOf(a).size(), merge ? 6u : 10u);
    EXPECT_EQ(euler(a), 2);
    EXPECT_EQ(faultCount(a), 0);
  }
}

// A bar of three unit cubes loses its middle one: two pieces, in two bodies or, on asking, in
// one of two solid regions.
TEST_F(Booleans, ABarCutInTwoGivesTwoPieces) {
  for (bool onePiece : {false, true}) {
    const ZORQMILTag bar = cubeAt(1, 0, 0, 0);
    // Merging is asked for here so that the bar has the 6 faces of a plain block before it is cut.
    ASSERT_EQ(boolean(ZORQMIL_BOOLEAN_UNITE, bar, {cubeAt(1, 1, 0, 0), cubeAt(1, 2, 0, 0)}, ZORQMIL_OK, true).size(),
              1u);
    ASSERT_EQ(facesOf(bar).size(), 6u);
    ZORQMILBodyBooleanOpt o;
    o.operation = ZORQMIL_BOOLEAN_SUBTRACT;
    // This option alone decides how the two ends come back: as two bodies, or as one body with two
    // solid regions. The call is made directly because the boolean helper has no parameter for it.
    o.allowDisjoint = onePiece;
    ZORQMILBooleanResult r;
    const ZORQMILTag middle = cubeAt(1, 1, 0, 0);
    ASSERT_EQ(ZORQMILBodyDoBoolean2(bar, 1, &middle, &o, nullptr, &r), ZORQMIL_OK);
    const std::vector<ZORQMILTag> out(r.bodies, r.bodies + r.count);
    ZORQMILArrayDelete(r.bodies);
    ASSERT_EQ(out.size(), onePiece ? 1u : 2u);
    EXPECT_EQ(out[0], bar);
    // In one body the regions are the surrounding void and two solids, 3 in all. In two bodies the
    // bar keeps the void and one solid, 2; the other end sits in the second body.
    EXPECT_EQ(lumpsOf(bar).size(), onePiece ? 3u : 2u);
    // The volumes are summed over the bodies returned, so the expected total is 2 in both rounds:
    // 1 + 1 from two bodies, or 2 from one.
    double volume = 0;
    for (ZORQMILTag b : out) {
      volume += measureOf(b).volume;
      EXPECT_EQ(faultCount(b), 0);
    }
    EXPECT_NEAR(volume, 2, 1e-9);
  }
}

TEST_F(Booleans, BoxMinusCylinderLosesTheHolesVolume) {
  const double r = 0.25;
  const ZORQMILTag box = cubeAt(2, -1, -1, 0);
  translate(box, 0, 0, 0);
  const ZORQMILTag cylinder = makeSolidCylinder(r, 3).body;
  translate(cylinder, 0, 0, -1);
  // Measured before the boolean, because the box itself becomes the result.
  const Measure before = measureOf(box);
  const std::vector<ZORQMILTag> out = boolean(ZORQMIL_BOOLEAN_SUBTRACT, box, {cylinder});
  ASSERT_EQ(out.size(), 1u);
  const Measure m = measureOf(box);
  // The box is 2 high: the hole takes pi r^2 h and two discs, and adds its wall.
  EXPECT_NEAR(before.volume - m.volume, kPi * r * r * 2, 1e-7);
  // With r = 0.25 and height 2 the two discs take 0.3927 and the wall adds 3.1416, so the area
  // grows although the volume shrinks by 0.3927.
  EXPECT_NEAR(m.area, before.area - 2 * kPi * r * r + 2 * kPi * r * 2, 1e-7);
  EXPECT_EQ(faultCount(box), 0);
}

// ---- Region edits: no geometry changes, every tag stays.

std::vector<ZORQMILTag> sorted(std::vector<ZORQMILTag> tags) {
  std::sort(tags.begin(), tags.end());
  return tags;
}

bool solidRegion(ZORQMILTag region) {
  bool solid = false;
  EXPECT_EQ(ZORQMILRegionIsSolid(region, &solid), ZORQMIL_OK);
  return solid;
}

// The boundaries lie 2 apart, so no face is cut: the target gains the tool's region and faces. All
// 12 face tags must survive, although the tool's own body tag dies.
TEST_F(Booleans, DisjointSolidsUniteIntoOneBodyOfTwoSolidRegions) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 3, 0, 0);
  std::vector<ZORQMILTag> faces = facesOf(a);
  for (ZORQMILTag f : facesOf(b)) faces.push_back(f);
  const std::vector<ZORQMILTag> out = boolean(ZORQMIL_BOOLEAN_UNITE, a, {b});
  ASSERT_EQ(out, std::vector<ZORQMILTag>{a});
  EXPECT_FALSE(alive(b));
  EXPECT_EQ(sorted(facesOf(a)), sorted(faces));
  const std::vector<ZORQMILTag> lumps = lumpsOf(a);
  ASSERT_EQ(lumps.size(), 3u);
  EXPECT_FALSE(solidRegion(lumps[0]));
  EXPECT_TRUE(solidRegion(lumps[1]) && solidRegion(lumps[2]));
  EXPECT_NEAR(measureOf(a).volume, 2, 1e-9);
  EXPECT_EQ(faultCount(a), 0);
}

TEST_F(Booleans, AContainedSolidSubtractedLeavesACavityWithItsFaces) {
  const ZORQMILTag outer = cubeAt(3, 0, 0, 0), inner = cubeAt(1, 1, 1, 1);
  std::vector<ZORQMILTag> faces = facesOf(outer);
  for (ZORQMILTag f : facesOf(inner)) faces.push_back(f);
  const std::vector<ZORQMILTag> out = boolean(ZORQMIL_BOOLEAN_SUBTRACT, outer, {inner});
  ASSERT_EQ(out, std::vector<ZORQMILTag>{outer});
  EXPECT_EQ(sorted(facesOf(outer)), sorted(faces));
  const std::vector<ZORQMILTag> lumps = lumpsOf(outer);
  ASSERT_EQ(lumps.size(), 3u);
  // Besides the outside there is the remaining solid and the cavity. Exactly one of the two must
  // be solid; which comes first is left open.
  EXPECT_EQ(int(solidRegion(lumps[1])) + int(solidRegion(lumps[2])), 1);
  EXPECT_NEAR(measureOf(outer).volume, 27 - 1, 1e-9);
  EXPECT_EQ(faultCount(outer), 0);

  // A solid put back into the cavity unites by regions again, and fills it.
  const ZORQMILTag filler = cubeAt(0.5, 1.25, 1.25, 1.25);
  EXPECT_EQ(boolean(ZORQMIL_BOOLEAN_UNITE, outer, {filler}), std::vector<ZORQMILTag>{outer});
  EXPECT_NEAR(measureOf(outer).volume, 26 + 0.125, 1e-9);
  EXPECT_EQ(faultCount(outer), 0);
}

// One way of combining the nested cubes. A count of 0 bodies means an empty result, for which the
// volume is never compared.
struct Nested {
  const char* name;
  int operation;
  bool innerIsTarget;
  int bodies;
  double volume;
};

class NestedSolids : public Booleans, public ::testing::WithParamInterface<Nested> {};

// A unit cube inside a cube of side 3, either given first, with boundaries apart.
TEST_P(NestedSolids, CombineByRegionsAlone) {
  ZORQMILTag outer = cubeAt(3, 0, 0, 0), inner = cubeAt(1, 1, 1, 1);
  const ZORQMILTag target = GetParam().innerIsTarget ? inner : outer;
  const ZORQMILTag tool = GetParam().innerIsTarget ? outer : inner;
  const std::vector<ZORQMILTag> out = boolean(GetParam().operation, target, {tool});
  ASSERT_EQ(int(out.size()), GetParam().bodies);
  EXPECT_FALSE(alive(tool));
  // With nothing left there is no body to carry the target's tag, so the target must be dead as
  // well as the tool.
  if (out.empty()) {
    EXPECT_FALSE(alive(target));
    return;
  }
  EXPECT_EQ(out[0], target);
  EXPECT_NEAR(measureOf(target).volume, GetParam().volume, 1e-9);
  EXPECT_EQ(faultCount(target), 0);
}

// The inner cube lies wholly in the outer, so a union measures 27 and a common part 1, whichever
// is the target. Inner minus outer leaves nothing. Outer minus inner is the cavity case, tested
// above.
INSTANTIATE_TEST_SUITE_P(Cases, NestedSolids,
                         ::testing::Values(Nested{"outer_unite_inner", ZORQMIL_BOOLEAN_UNITE, false, 1, 27},
                                           Nested{"inner_unite_outer", ZORQMIL_BOOLEAN_UNITE, true, 1, 27},
                                           Nested{"inner_minus_outer", ZORQMIL_BOOLEAN_SUBTRACT, true, 0, 0},
                                           Nested{"outer_common_inner", ZORQMIL_BOOLEAN_INTERSECT, false, 1, 1},
                                           Nested{"inner_common_outer", ZORQMIL_BOOLEAN_INTERSECT, true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Booleans, DisjointSolidsHaveNoCommonPartAndAnOutsideToolTakesNothing) {
  ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 3, 0, 0);
  EXPECT_TRUE(boolean(ZORQMIL_BOOLEAN_INTERSECT, a, {b}).empty());
  EXPECT_FALSE(alive(a) || alive(b));
  // The empty intersection has consumed both cubes, so the second half needs new ones.
  a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 3, 0, 0);
  const std::vector<ZORQMILTag> faces = facesOf(a);
  EXPECT_EQ(boolean(ZORQMIL_BOOLEAN_SUBTRACT, a, {b}), std::vector<ZORQMILTag>{a});
  // Compared without sorting: a tool that misses the target must leave even the order of its faces
  // alone.
  EXPECT_EQ(facesOf(a), faces);
  EXPECT_FALSE(alive(b));
}

// ---- Sheets.

// The face of a cube lying in the plane x = const.
ZORQMILTag faceAtX(ZORQMILTag body, double x) {
  for (ZORQMILTag f : facesOf(body)) {
    ZORQMILBox box;
    EXPECT_EQ(ZORQMILBounds(f, &box), ZORQMIL_OK);
    // A face lies in the plane when its box is flat there, low and high both at x. A face at right
    // angles to it spans a range in x and fails one of the two comparisons. Returns 0 if no face
    // fits.
    if (std::abs(box.lowX - x) < 1e-9 && std::abs(box.highX - x) < 1e-9) return f;
  }
  return 0;
}

// For a sheet the first amount returned is the area, not a volume, and the periphery is ignored.
double areaOf(ZORQMILTag sheet) {
  ZORQMILTplgyMassPropsOpt o{2, 1, 0, false};
  double amount = 0, mass = 0, centre[3], periphery = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &sheet, 0.0, &o, &amount, &mass, centre, nullptr, &periphery, false), ZORQMIL_OK);
  return amount;
}

// The unit cube's six faces as a closed sheet.
ZORQMILTag boxSheet() {
  const ZORQMILTag b = cubeAt(1, 0, 0, 0);
  // Region 1 is the cube's inside; turned void, it leaves the six faces bounding no material,
  // which makes the body a sheet. Region 0, the outside, is void already.
  EXPECT_EQ(ZORQMILRegionMakeVoid(lumpsOf(b)[1]), ZORQMIL_OK);
  return b;
}

// Like the boolean helper, but through the call that returns a plain list. The tags are copied
// before the list is released, here with ZORQMILMemoryRelease.
std::vector<ZORQMILTag> subtract(ZORQMILTag target, const std::vector<ZORQMILTag>& tools) {
  int n = 0;
  ZORQMILTag* bodies = nullptr;
  EXPECT_EQ(ZORQMILBodySubtractBodies(target, int(tools.size()), tools.data(), &n, &bodies), ZORQMIL_OK);
  std::vector<ZORQMILTag> out(bodies, bodies + n);
  ZORQMILMemoryRelease(bodies);
  return out;
}

// Which faces of the closed unit sheet are taken out, and how many pieces and faces should remain.
struct Removed {
  const char* name;
  std::vector<std::pair<int, double>> planes;  // the faces in these planes (axis, value) are subtracted
  int pieces, faces;
};

class CoincidentSheets : public Booleans, public ::testing::WithParamInterface<Removed> {};

TEST_P(CoincidentSheets, TakeTheirFacesOutAndSplitWhatFallsApart) {
  const ZORQMILTag sheet = boxSheet();
  std::vector<ZORQMILTag> tools, kept;
  for (ZORQMILTag f : facesOf(sheet)) {
    ZORQMILBox box;
    ASSERT_EQ(ZORQMILBounds(f, &box), ZORQMIL_OK);
    const double low[] = {box.lowX, box.lowY, box.lowZ}, high[] = {box.highX, box.highY, box.highZ};
    const auto& planes = GetParam().planes;
    // A face is chosen when its box is flat at the given value on the given axis, where 0, 1 and 2
    // stand for x, y and z.
    if (std::none_of(planes.begin(), planes.end(),
                     [&](auto p) { return low[p.first] == p.second && high[p.first] == p.second; })) {
      kept.push_back(f);
      continue;
    }
    ZORQMILTag tool = 0;
    // Each chosen face gets a sheet body of its own to serve as a tool, so every tool coincides
    // exactly with a face of the target.
    ASSERT_EQ(ZORQMILFaceMakeSheetBody(1, &f, &tool), ZORQMIL_OK);
    tools.push_back(tool);
  }
  const std::vector<ZORQMILTag> out = subtract(sheet, tools);
  ASSERT_EQ(int(out.size()), GetParam().pieces);
  EXPECT_EQ(out[0], sheet);
  std::vector<ZORQMILTag> faces;
  for (ZORQMILTag b : out) {
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
    EXPECT_EQ(ZORQMILBodyGetType(b, &type), ZORQMIL_OK);
    EXPECT_EQ(type, ZORQMIL_BODY_SHEET);
    EXPECT_EQ(faultCount(b), 0);
    for (ZORQMILTag f : facesOf(b)) faces.push_back(f);
  }
  // The faces that stay keep their tags, and a piece split off has copies of its own.
  EXPECT_EQ(int(faces.size()), GetParam().faces);
  double area = 0;
  for (ZORQMILTag b : out) area += areaOf(b);
  // All the faces are unit squares, so the total area equals the number of faces left.
  EXPECT_NEAR(area, GetParam().faces, 1e-9);
  for (ZORQMILTag t : tools) EXPECT_FALSE(alive(t));
}

// Without its lid the box is still one piece of 5 faces, and without two opposite sides a tube of
// 4. Taking all four sides leaves only the bottom and the top, which share no edge and so must
// come back as two bodies.
INSTANTIATE_TEST_SUITE_P(Cases, CoincidentSheets,
                         ::testing::Values(Removed{"lid", {{2, 1.0}}, 1, 5},
                                           Removed{"two_sides", {{0, 0.0}, {0, 1.0}}, 1, 4},
                                           Removed{"four_sides", {{0, 0.0}, {0, 1.0}, {1, 0.0}, {1, 1.0}}, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking one face from a solid opens its boundary, so it can no longer enclose material: the body
// keeps its tag but changes from solid to sheet, with 5 unit faces left.
TEST_F(Booleans, ASolidMinusACopyOfItsFaceIsAnOpenSheet) {
  const ZORQMILTag box = cubeAt(1, 0, 0, 0);
  ZORQMILTag lid = 0, face = faceAtX(box, 1);
  ASSERT_EQ(ZORQMILFaceMakeSheetBody(1, &face, &lid), ZORQMIL_OK);
  ASSERT_EQ(subtract(box, {lid}), std::vector<ZORQMILTag>{box});
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
  ASSERT_EQ(ZORQMILBodyGetType(box, &type), ZORQMIL_OK);
  EXPECT_EQ(type, ZORQMIL_BODY_SHEET);
  EXPECT_EQ(facesOf(box).size(), 5u);
  EXPECT_NEAR(areaOf(box), 5, 1e-9);
  EXPECT_EQ(faultCount(box), 0);
}

TEST_F(Booleans, SheetsOnOneSurfaceIntersectInTheirCommonPatch) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  // The spans list both lows first, then both highs. The first two overlap from 0.5 to 1 in u and
  // v, a patch of 0.5 * 0.5 = 0.25, and the third meets neither.
  const ZORQMILSpan first{0, 0, 1, 1}, second{0.5, 0.5, 1.5, 1.5}, far{3, 3, 4, 4};
  const ZORQMILTag a = makeSpanSheet(plane, &first), b = makeSpanSheet(plane, &second);
  int n = 0;
  ZORQMILTag* bodies = nullptr;
  ASSERT_EQ(ZORQMILBodyIntersectBodies(a, 1, &b, &n, &bodies), ZORQMIL_OK);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(bodies[0], a);
  ZORQMILMemoryRelease(bodies);
  EXPECT_NEAR(areaOf(a), 0.25, 1e-9);
  EXPECT_EQ(faultCount(a), 0);
  const ZORQMILTag c = makeSpanSheet(plane, &far);
  // The target is now the small patch left by the first call. No common part is still a success,
  // reported as a count of 0 and not as an error.
  ASSERT_EQ(ZORQMILBodyIntersectBodies(a, 1, &c, &n, &bodies), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
}

TEST_F(Booleans, APlateMinusASheetInsideItGainsAHole) {
  const ZORQMILTag plate = makePlateWithHole(2, 0.25).body;
  const ZORQMILSpan span{0.5, 0.5, 1.5, 1.5};
  const ZORQMILTag patch = makeSpanSheet(makeSurface(SurfaceKind::Plane, 1), &span);
  const std::vector<ZORQMILTag> out = subtract(plate, {patch});
  ASSERT_EQ(out, std::vector<ZORQMILTag>{plate});
  // The plate measures 4 by 4, its round hole takes pi / 16 and the patch 1, leaving about 14.80.
  EXPECT_NEAR(areaOf(plate), 16 - kPi / 16 - 1, 1e-7);
  const std::vector<ZORQMILTag> faces = facesOf(plate);
  ASSERT_EQ(faces.size(), 1u);
  // The outer boundary, the round hole and the new square one; the patch must not join the
  // existing hole.
  EXPECT_EQ(listOf(ZORQMILFaceGetLoops, faces[0]).size(), 3u);
  EXPECT_EQ(faultCount(plate), 0);
}

// ---- Attributes and failures.

// The entity of the list whose box is the one given (low x, y, z, high x, y, z).
ZORQMILTag entityWithBox(const std::vector<ZORQMILTag>& entities, const std::array<double, 6>& want) {
  for (ZORQMILTag e : entities) {
    ZORQMILBox box;
    EXPECT_EQ(ZORQMILBounds(e, &box), ZORQMIL_OK);
    const double got[] = {box.lowX, box.lowY, box.lowZ, box.highX, box.highY, box.highZ};
    if (std::equal(got, got + 6, want.begin(), [](double x, double y) { return std::abs(x - y) < 1e-9; })) return e;
  }
  return 0;
}

TEST_F(Booleans, FacesAndEdgesThatSurviveKeepTheirAttributes) {
  int owners[] = {ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_EDGE};
  ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER};
  ZORQMILAttribDefnDef def("TEST_MARK", ZORQMIL_DEFCLASS_PLAIN, 2, owners, 1, fields);
  ZORQMILTag definition = 0;
  ASSERT_EQ(ZORQMILCreateAttribDef(&def, &definition), ZORQMIL_OK);
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5);
  struct Marked {
    bool face;
    std::array<double, 6> before, after;  // boxes; the piece outside b keeps the mark
    int mark;
  };
  // The boxes before find the entity to mark, those after find what should still carry the mark.
  // Face x = 1 loses a corner square and becomes an L, so its box is unchanged. The edge at x = y
  // = 1 runs into b at z = 0.5, so its box gets shorter.
  const Marked marks[] = {
      {true, {0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1}, 10},     // face x = 0, untouched
      {true, {1, 0, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 1}, 11},     // face x = 1, loses a quarter
      {false, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, 12},    // an edge far from b
      {false, {1, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 1, 0.5}, 13},  // an edge b cuts in half
  };
  // Reads the lists from the body at each call, so the same lambda serves before and after the
  // boolean has changed them.
  auto entities = [&](bool face) { return face ? facesOf(a) : listOf(ZORQMILBodyGetEdges, a); };
  for (const Marked& m : marks) {
    ZORQMILTag attribute = 0;
    ASSERT_EQ(ZORQMILCreateEmptyAttrib(entityWithBox(entities(m.face), m.before), definition, &attribute), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILAttribSetIntegers(attribute, 0, 1, &m.mark), ZORQMIL_OK);
  }
  ASSERT_EQ(boolean(ZORQMIL_BOOLEAN_UNITE, a, {b}).size(), 1u);
  for (const Marked& m : marks) {
    const ZORQMILTag e = entityWithBox(entities(m.face), m.after);
    ASSERT_NE(e, 0) << m.mark;
    // The lambda fits the attribute query, which also needs the definition, to the three-argument
    // form that listOf calls.
    const std::vector<ZORQMILTag> attributes = listOf(
        [&](ZORQMILTag t, int* n, ZORQMILTag** out) { return ZORQMILEntityGetAttribs(t, definition, n, out); }, e);
    ASSERT_EQ(attributes.size(), 1u) << m.mark;
    int n = 0;
    int* values = nullptr;
    ASSERT_EQ(ZORQMILAttribGetIntegers(attributes[0], 0, &n, &values), ZORQMIL_OK);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(values[0], m.mark);
    ZORQMILMemoryRelease(values);
  }
  // b's faces bring nothing.
  const ZORQMILTag fromB = entityWithBox(facesOf(a), {1.5, 0.5, 0.5, 1.5, 1.5, 1.5});
  ASSERT_NE(fromB, 0);
  EXPECT_TRUE(
      listOf([&](ZORQMILTag t, int* n, ZORQMILTag** out) { return ZORQMILEntityGetAttribs(t, definition, n, out); },
             fromB)
          .empty());
}

// The track of one boolean, read into plain lists.
struct Tracked {
  ZORQMILTag original, product;
  int kind;
  bool operator==(const Tracked&) const = default;
};

std::vector<Tracked> booleanTrack(int operation, ZORQMILTag target, ZORQMILTag tool) {
  ZORQMILBodyBooleanOpt o;
  o.operation = operation;
  o.checkResult = true;
  ZORQMILTplgyTrack track;
  ZORQMILBooleanResult r;
  EXPECT_EQ(ZORQMILBodyDoBoolean2(target, 1, &tool, &o, &track, &r), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILBooleanMemoryFree(&r), ZORQMIL_OK);
  std::vector<Tracked> out;
  // The three arrays run in parallel, one entry per record, and must be copied before the track is
  // freed.
  for (int i = 0; i < track.count; ++i) out.push_back({track.originals[i], track.products[i], track.kinds[i]});
  EXPECT_EQ(ZORQMILTrackMemoryFree(&track), ZORQMIL_OK);
  // Freeing must also reset the record, so that a reader finds an empty track and not dangling
  // arrays.
  EXPECT_EQ(track.count, 0);
  return out;
}

bool tracks(const std::vector<Tracked>& track, const Tracked& change) {
  return std::find(track.begin(), track.end(), change) != track.end();
}

// Where faces cross, the edges and vertices that survive keep their tags as the faces do, and
// the track accounts for every input entity.
TEST_F(Booleans, EdgesAndVerticesThatSurviveKeepTheirTagsAndTheTrackSaysWhatBecameOfTheRest) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5);
  const auto edgesOf = [](ZORQMILTag body) { return listOf(ZORQMILBodyGetEdges, body); };
  const auto verticesOf = [](ZORQMILTag body) { return listOf(ZORQMILBodyGetVertices, body); };
  const ZORQMILTag farEdge = entityWithBox(edgesOf(a), {0, 0, 0, 1, 0, 0});
  const ZORQMILTag cutEdge = entityWithBox(edgesOf(a), {1, 1, 0, 1, 1, 1});
  const ZORQMILTag farCorner = entityWithBox(verticesOf(a), {0, 0, 0, 0, 0, 0});
  // The corner (1, 1, 1) lies inside b, which spans 0.5 to 1.5, so the union swallows it. The
  // corner of b at 1.5 lies outside a and has to survive under its old tag.
  const ZORQMILTag buriedCorner = entityWithBox(verticesOf(a), {1, 1, 1, 1, 1, 1});
  const ZORQMILTag toolCorner = entityWithBox(verticesOf(b), {1.5, 1.5, 1.5, 1.5, 1.5, 1.5});
  // Collected before the boolean, as b cannot be queried afterwards. Two cubes with 6 faces, 12
  // edges and 8 vertices each give 52 entities; the bodies are left out.
  std::vector<ZORQMILTag> inputs;
  for (ZORQMILTag body : {a, b})
    for (const auto& list : {facesOf(body), edgesOf(body), verticesOf(body)})
      inputs.insert(inputs.end(), list.begin(), list.end());

  const std::vector<Tracked> track = booleanTrack(ZORQMIL_BOOLEAN_UNITE, a, b);
  EXPECT_EQ(entityWithBox(edgesOf(a), {0, 0, 0, 1, 0, 0}), farEdge);
  // The cut edge is looked up by its shortened box but must have the tag it had at full length,
  // and the track calls it changed.
  EXPECT_EQ(entityWithBox(edgesOf(a), {1, 1, 0, 1, 1, 0.5}), cutEdge);
  EXPECT_EQ(entityWithBox(verticesOf(a), {0, 0, 0, 0, 0, 0}), farCorner);
  EXPECT_EQ(entityWithBox(verticesOf(a), {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}), toolCorner);
  EXPECT_FALSE(alive(buriedCorner));
  EXPECT_EQ(faultCount(a), 0);

  EXPECT_TRUE(tracks(track, {b, a, ZORQMIL_TRACK_MERGED}));
  EXPECT_TRUE(tracks(track, {buriedCorner, 0, ZORQMIL_TRACK_DELETED}));
  EXPECT_TRUE(tracks(track, {cutEdge, cutEdge, ZORQMIL_TRACK_CHANGED}));
  for (ZORQMILTag input : inputs) {
    const auto about = std::find_if(track.begin(), track.end(), [&](const Tracked& t) { return t.original == input; });
    ASSERT_NE(about, track.end()) << input;
    // An entity is alive exactly when its record is not a deletion. This would not hold for the
    // tool body, which is merged and yet dead, and that is why the inputs contain no bodies.
    EXPECT_EQ(alive(input), about->kind != ZORQMIL_TRACK_DELETED) << input;
  }
  // What the track names as a product is in the result.
  std::vector<ZORQMILTag> result;
  for (const auto& list : {facesOf(a), edgesOf(a), verticesOf(a)})
    result.insert(result.end(), list.begin(), list.end());
  // The target belongs in the list too, because the tool's record names it as product.
  result.push_back(a);
  for (const Tracked& t : track)
    if (t.product) {
      EXPECT_NE(std::find(result.begin(), result.end(), t.product), result.end()) << t.product;
    }
}

// Region edits keep every tag; the track names what became of the tool.
TEST_F(Booleans, RegionEditsTrackTheTool) {
  struct Case {
    int operation;
    double toolAt;  // the unit tool cube's lowest corner along x, y and z
    bool merged;
  };
  // A cube at 5 is clear of the target's 0 to 3, so uniting merges it in as a second region. At 1
  // it lies inside, and subtracting keeps its faces as the cavity's walls, which also counts as
  // merged. Subtracted from outside it contributes nothing and is deleted.
  for (const Case& c : {Case{ZORQMIL_BOOLEAN_UNITE, 5, true}, Case{ZORQMIL_BOOLEAN_SUBTRACT, 1, true},
                        Case{ZORQMIL_BOOLEAN_SUBTRACT, 5, false}}) {
    const ZORQMILTag target = cubeAt(3, 0, 0, 0), tool = cubeAt(1, c.toolAt, c.toolAt, c.toolAt);
    const std::vector<Tracked> track = booleanTrack(c.operation, target, tool);
    const Tracked want =
        c.merged ? Tracked{tool, target, ZORQMIL_TRACK_MERGED} : Tracked{tool, 0, ZORQMIL_TRACK_DELETED};
    // The whole track is compared: the tool's record must be the only one, as the target's
    // entities did not change.
    EXPECT_EQ(track, std::vector<Tracked>{want}) << c.operation << " at " << c.toolAt;
  }
}

// Some callers free the result's body array with ZORQMILArrayDelete before the record, others
// leave it to ZORQMILBooleanMemoryFree alone; neither leaks nor frees twice.
TEST_F(Booleans, TheResultsBodyArrayIsFreedOnceWhoeverFreesItFirst) {
  for (bool arrayFirst : {false, true}) {
    const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 3, 0, 0);
    ZORQMILBodyBooleanOpt o;
    ZORQMILBooleanResult r;
    ASSERT_EQ(ZORQMILBodyDoBoolean2(a, 1, &b, &o, nullptr, &r), ZORQMIL_OK);
    ASSERT_EQ(r.count, 1);
    // Kept because freeing the record clears its own pointer. After the release it is used only as
    // a value to ask the kernel about and is never read through.
    const ZORQMILTag* bodies = r.bodies;
    if (arrayFirst) {
      EXPECT_EQ(ZORQMILArrayDelete(bodies), ZORQMIL_OK);
    }
    EXPECT_EQ(ZORQMILBooleanMemoryFree(&r), ZORQMIL_OK);
    EXPECT_EQ(r.bodies, nullptr);
    EXPECT_EQ(r.count, 0);
    // Released either way: the kernel no longer knows the block.
    EXPECT_EQ(ZORQMILArrayDelete(bodies), ZORQMIL_ERR_NOTHING_TO_RELEASE) << arrayFirst;
  }
}

TEST_F(Booleans, GoingBackToAMilestoneUndoesABoolean) {
  const ZORQMILTag a = cubeAt(1, 0, 0, 0), b = cubeAt(1, 0.5, 0.5, 0.5);
  const std::vector<ZORQMILTag> faces = facesOf(a);
  ZORQMILTag partition = 0, milestone = 0;
  ASSERT_EQ(ZORQMILSessionGetCurrentPartition(&partition), ZORQMIL_OK);
  // Has to come before the boolean: going back restores the state at this point, when both cubes
  // existed.
  ASSERT_EQ(ZORQMILPartitionMakeMilestone(partition, &milestone), ZORQMIL_OK);
  ASSERT_EQ(boolean(ZORQMIL_BOOLEAN_UNITE, a, {b}).size(), 1u);
  ASSERT_EQ(ZORQMILMilestoneGoto(milestone, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), ZORQMIL_OK);
  // The tool was consumed by the union and must return under its old tag, and a must have its
  // original faces in their original order.
  EXPECT_TRUE(alive(b));
  EXPECT_EQ(facesOf(a), faces);
  EXPECT_NEAR(measureOf(a).volume, 1, 1e-9);
  EXPECT_EQ(faultCount(a), 0);
  EXPECT_EQ(faultCount(b), 0);
}

TEST_F(Booleans, AFailingBooleanChangesNothing) {
  const ZORQMILTag solid = cubeAt(1, 0, 0, 0), sheet = makeSquareSheet().body;
  const std::vector<ZORQMILTag> faces = facesOf(solid);
  // The helper makes the check against the expected code, so its returned list is not needed here.
  boolean(ZORQMIL_BOOLEAN_UNITE, solid, {sheet}, ZORQMIL_ERR_NOT_SUPPORTED);
  boolean(ZORQMIL_BOOLEAN_UNITE, solid, {solid}, ZORQMIL_ERR_BAD_VALUE);
  // This pair of bodies was refused as unsupported above, so the different code here comes from
  // the operation number, which is none of the known kinds.
  boolean(7, solid, {sheet}, ZORQMIL_ERR_BAD_VALUE);
  // After three refusals neither body may have been consumed, and the solid must have the same
  // faces and volume as before.
  EXPECT_TRUE(alive(sheet));
  EXPECT_EQ(facesOf(solid), faces);
  EXPECT_NEAR(measureOf(solid).volume, 1, 1e-9);
}

}  // namespace
}  // namespace kernel::testing
