// Cutting faces along iso-lines: the pieces' areas add up to the face's (closed forms), the
// bodies keep Euler's formula and check clean, and a refused cut changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "imprint_fixture.h"

namespace kernel::testing {
namespace {

using Split = KernelSession;

struct Cut {
  double parameter;
  int direction;
  int newFaces;
};

std::vector<ZORQMILTag> split(ZORQMILTag face, const Cut& cut) {
  int nEdges = 0, nFaces = 0;
  ZORQMILTag *edges = nullptr, *faces = nullptr;
  ZORQMILFaceSplitAtParamOpt options;
  EXPECT_EQ(ZORQMILFaceSplitAtParam(face, cut.parameter, cut.direction, &options, &nEdges, &edges, &nFaces, &faces),
            ZORQMIL_OK);
  EXPECT_EQ(nEdges, 1);
  EXPECT_EQ(nFaces, cut.newFaces);
  std::vector<ZORQMILTag> out(faces, faces + nFaces);
  ZORQMILMemoryRelease(edges);
  ZORQMILMemoryRelease(faces);
  return out;
}

// Each case cuts the curved face of a solid in turn; afterwards the pieces on that surface share
// its area equally, and the solid is still one sound shell.
enum class Solid { Cylinder, SeamedCylinder, Sphere, Torus };

constexpr ZORQMILSplitDirectionEnm kU = ZORQMIL_SPLIT_CONSTANT_U, kV = ZORQMIL_SPLIT_CONSTANT_V;
constexpr double r = 1.5, h = 2.0, R = 3.0;

struct Shape {
  BuiltBody body;
  ZORQMILClassEnm surface;
  double area;  // of the whole curved face
  int genus;
};

Shape make(Solid s) {
  switch (s) {
    case Solid::Cylinder: return {makeSolidCylinder(r, h), ZORQMIL_CLASS_CYLINDER, 2 * kPi * r * h, 0};
    case Solid::SeamedCylinder: return {makeSeamedCylinder(r, h), ZORQMIL_CLASS_CYLINDER, 2 * kPi * r * h, 0};
    case Solid::Sphere: return {makeSolidSphere(r), ZORQMIL_CLASS_SPHERE, 4 * kPi * r * r, 0};
    case Solid::Torus: return {makeSolidTorus(R, 1.0), ZORQMIL_CLASS_TORUS, 4 * kPi * kPi * R, 1};
  }
  return {};
}

struct SplitCase {
  const char* name;
  Solid solid;
  std::vector<Cut> cuts;
};

class SplitCases : public Split, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCases, PiecesShareTheAreaAndTheBodyStaysSound) {
  const SplitCase& sc = GetParam();
  const Shape c = make(sc.solid);
  const BuiltBody& b = c.body;
  const ZORQMILTag face = faceOfClass(b.body, c.surface);
  ASSERT_NE(face, 0);
  EXPECT_NEAR(amountOf(face), c.area, 1e-6 * c.area);
  std::vector<ZORQMILTag> pieces{face};
  for (const Cut& cut : sc.cuts) {
    const std::vector<ZORQMILTag> before = pieces;
    for (ZORQMILTag f : before) {
      ZORQMILSpan span;
      ASSERT_EQ(ZORQMILFaceGetSpan(f, &span), ZORQMIL_OK);
      const double low = cut.direction == 0 ? span.umin : span.vmin, high = cut.direction == 0 ? span.umax : span.vmax;
      const double period = 2 * kPi;
      // Only the pieces the iso-line crosses are cut; a whole period is always crossed.
      bool crosses = high - low >= period - 1e-9;
      for (double p = cut.parameter - 2 * period; p <= cut.parameter + 2 * period && !crosses; p += period)
        crosses = p > low + 1e-9 && p < high - 1e-9;
      if (!crosses) continue;
      for (ZORQMILTag made : split(f, cut)) pieces.push_back(made);
    }
  }
  const std::vector<ZORQMILTag> onSurface = facesOfClass(b.body, c.surface);
  EXPECT_EQ(onSurface.size(), pieces.size());
  double sum = 0;
  for (ZORQMILTag f : onSurface) {
    const double a = amountOf(f);
    EXPECT_NEAR(a, c.area / double(onSurface.size()), 1e-6 * c.area) << "face " << f;
    sum += a;
  }
  EXPECT_NEAR(sum, c.area, 1e-6 * c.area);
  EXPECT_EQ(countsOf(b.body).euler(), 2 * (1 - c.genus));
  expectClean(b.body);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, SplitCases,
    ::testing::Values(
        // The first cut of a whole cylinder side is a seam; the second halves it: π r h each.
        SplitCase{"CylinderAtSeamThenHalf", Solid::Cylinder, {{0, kU, 0}, {kPi, kU, 1}}},
        // Along the seam there is nothing to cut; opposite it the side halves.
        SplitCase{"SeamedCylinderHalved", Solid::SeamedCylinder, {{kPi, kU, 1}}},
        // A ring round the middle cuts the side into two bands at once.
        SplitCase{"CylinderRoundTheMiddle", Solid::Cylinder, {{h / 2, kV, 1}}},
        SplitCase{
            "CylinderInQuarters", Solid::Cylinder, {{0, kU, 0}, {kPi, kU, 1}, {kPi / 2, kU, 1}, {3 * kPi / 2, kU, 1}}},
        // A whole sphere: the equator makes two hemispheres of 2π r² each.
        SplitCase{"SphereAtTheEquator", Solid::Sphere, {{0, kV, 1}}},
        // Meridians: the first is a slit from pole to pole, the second halves the sphere.
        SplitCase{"SphereAlongMeridians", Solid::Sphere, {{0, kU, 0}, {kPi, kU, 1}}},
        // As the seam splitting does it: two meridians, then the quarter ones.
        SplitCase{
            "SphereInQuarters", Solid::Sphere, {{0, kU, 0}, {kPi, kU, 1}, {kPi / 2, kU, 1}, {3 * kPi / 2, kU, 1}}},
        // On a hemisphere the first meridian runs from the rim to the pole, a spur; the second cuts.
        SplitCase{"HemispheresThenMeridians", Solid::Sphere, {{0, kV, 1}, {0, kU, 0}, {kPi, kU, 1}}},
        // A whole torus: the first ring of each kind is a seam, the second cuts.
        SplitCase{"TorusInFour", Solid::Torus, {{0, kU, 0}, {kPi, kU, 1}, {0, kV, 0}, {kPi, kV, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 2 x 2 square with a notch from its top side whose tip touches the bottom side at (1, 0): the
// line u = 1 meets the face only there, and parts it into its two halves, a sheet of two shells.
TEST_F(Split, ALineThroughAnOmegasWaistPartsItIntoItsHalves) {
  const ZORQMILTag body =
      makePolygonSheet({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.5, 2, 0}, {1, 0, 0}, {0.5, 2, 0}, {0, 2, 0}});
  const ZORQMILTag face = facesOf(body)[0];
  ASSERT_EQ(codesOf(checkBody(body)), std::vector<int>{ZORQMIL_FAULT_BOUNDARY_SELF_X});
  int nFaces = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILFaceSplitAtParamOpt options;
  ASSERT_EQ(ZORQMILFaceSplitAtParam(face, 1.0, kU, &options, nullptr, nullptr, &nFaces, &faces), ZORQMIL_OK);
  ASSERT_EQ(nFaces, 1);
  EXPECT_NEAR(amountOf(face), 1.5, 1e-9);
  EXPECT_NEAR(amountOf(faces[0]), 1.5, 1e-9);
  ZORQMILMemoryRelease(faces);
  EXPECT_EQ(listOf(ZORQMILBodyGetShells, body).size(), 2u);
  expectClean(body);
}

TEST_F(Split, ARefusedCutLeavesTheFaceAsItWas) {
  const BuiltBody b = makeCube(true);
  const ZORQMILTag face = facesOf(b.body)[0];
  const Counts before = countsOf(b.body);
  int nFaces = -1;
  ZORQMILTag* faces = nullptr;
  ZORQMILFaceSplitAtParamOpt options;
  // Outside the face's span, along its very edge, and along a seam: nothing to cut.
  const BuiltBody seamed = makeSeamedCylinder(1.0, 1.0);
  EXPECT_EQ(ZORQMILFaceSplitAtParam(faceOfClass(seamed.body, ZORQMIL_CLASS_CYLINDER), 0.0, kU, &options, nullptr,
                                    nullptr, &nFaces, &faces),
            ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILFaceSplitAtParam(face, 5.0, kU, &options, nullptr, nullptr, &nFaces, &faces), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILFaceSplitAtParam(face, 0.0, kU, &options, nullptr, nullptr, &nFaces, &faces), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILFaceSplitAtParam(face, 0.5, 7, &options, nullptr, nullptr, &nFaces, &faces), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(nFaces, -1);
  const Counts after = countsOf(b.body);
  EXPECT_EQ(after.faces, before.faces);
  EXPECT_EQ(after.edges, before.edges);
  EXPECT_EQ(after.vertices, before.vertices);
}

// A cut a millimetre from the edge of a unit square leaves a sliver 1e-3 thick: merged away
// (nothing cut) when it is within the sliver tolerance, cut off otherwise.
TEST_F(Split, ASliverWithinTheToleranceIsNotCutOffWhenSliversMerge) {
  struct Case {
    bool merge;
    double tolerance;
    ZORQMILResult result;
  };
  for (const Case& c :
       {Case{true, 1e-2, ZORQMIL_ERR_NOTHING_DONE}, Case{false, 1e-2, ZORQMIL_OK}, Case{true, 1e-4, ZORQMIL_OK}}) {
    const BuiltBody b = makeCube(true);
    const ZORQMILTag face = facesOf(b.body)[0];
    const Counts before = countsOf(b.body);
    ZORQMILFaceSplitAtParamOpt options;
    options.mergeSlivers = c.merge;
    options.tolerance = c.tolerance;
    int nFaces = -1;
    ZORQMILTag* faces = nullptr;
    ASSERT_EQ(ZORQMILFaceSplitAtParam(face, 1e-3, kU, &options, nullptr, nullptr, &nFaces, &faces), c.result)
        << c.merge << " " << c.tolerance;
    if (c.result != ZORQMIL_OK) {
      EXPECT_EQ(nFaces, -1);
      EXPECT_EQ(countsOf(b.body).faces, before.faces);
      continue;
    }
    ASSERT_EQ(nFaces, 1);
    const double sliver = std::min(amountOf(face), amountOf(faces[0]));
    ZORQMILMemoryRelease(faces);
    EXPECT_NEAR(sliver, 1e-3, 1e-12);
    expectClean(b.body);
  }
}

TEST_F(Split, APlaneFaceCutAcrossKeepsItsTagAndAttributes) {
  const BuiltBody b = makeCube(true);
  const ZORQMILTag face = facesOf(b.body)[0];
  ZORQMILTag colour = 0;
  ASSERT_EQ(ZORQMILGetAttribDefByName("ATTRIB_JGENERIC_COLOUR", &colour), ZORQMIL_OK);
  ZORQMILTag attribute = 0;
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(face, colour, &attribute), ZORQMIL_OK);
  const double red = 0.25;
  ASSERT_EQ(ZORQMILAttribSetDoubles(attribute, 0, 1, &red), ZORQMIL_OK);
  // Every edge of the face is coloured too; parts beyond a split are new edges, left bare.
  const auto coloured = [&](ZORQMILTag entity) {
    int n = 0;
    ZORQMILTag* attributes = nullptr;
    EXPECT_EQ(ZORQMILEntityGetAttribs(entity, colour, &n, &attributes), ZORQMIL_OK);
    ZORQMILMemoryRelease(attributes);
    return n == 1;
  };
  for (ZORQMILTag e : listOf(ZORQMILFaceGetEdges, face)) {
    ZORQMILTag a = 0;
    ASSERT_EQ(ZORQMILCreateEmptyAttrib(e, colour, &a), ZORQMIL_OK);
  }
  ZORQMILSpan span;
  ASSERT_EQ(ZORQMILFaceGetSpan(face, &span), ZORQMIL_OK);
  const std::vector<ZORQMILTag> made = split(face, {span.umin + 0.3 * (span.umax - span.umin), kU, 1});
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(amountOf(face) + amountOf(made[0]), 1.0, 1e-9);
  EXPECT_NEAR(std::min(amountOf(face), amountOf(made[0])), 0.3, 1e-9);
  EXPECT_TRUE(coloured(made[0]));
  // The four old edges keep theirs under their tags; the cut and the two parts beyond are new.
  std::set<ZORQMILTag> edges;
  for (ZORQMILTag f : {face, made[0]})
    for (ZORQMILTag e : listOf(ZORQMILFaceGetEdges, f)) edges.insert(e);
  EXPECT_EQ(edges.size(), 7u);
  EXPECT_EQ(std::count_if(edges.begin(), edges.end(), coloured), 4);
  const Counts c = countsOf(b.body);
  EXPECT_EQ(c.faces, 7);
  EXPECT_EQ(c.euler(), 2);
  expectClean(b.body);
}

// One meridian makes the ball's face a loop of one seam edge met twice, from pole to pole: it
// still bounds the whole sphere and the ball.
TEST_F(Split, ASphereBoundedByASeamMetTwiceKeepsItsAreaAndVolume) {
  const BuiltBody ball = makeSolidSphere(r);
  const ZORQMILTag face = facesOf(ball.body)[0];
  split(face, {0.0, kU, 0});
  EXPECT_NEAR(amountOf(face), 4 * kPi * r * r, 1e-6);
  EXPECT_NEAR(amountOf(ball.body), 4.0 / 3.0 * kPi * r * r * r, 1e-6);
  const Counts c = countsOf(ball.body);
  EXPECT_EQ(c.vertices, 2);
  EXPECT_EQ(c.edges, 1);
  EXPECT_EQ(c.euler(), 2);
  expectClean(ball.body);
}

}  // namespace
}  // namespace kernel::testing
