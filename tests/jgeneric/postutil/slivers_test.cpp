// Slivers, spikes, the fixed box and coincident vertices of one body.
#include <gtest/gtest.h>

#include "jmil/edit.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "postprocessing/ps_postprocessutil.h"
#include "postutil_fixture.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

using namespace postutil_testing;

namespace {

class Slivers : public jgeneric::testing::LoadedComponent {};

// The unit square of the plane split at u = 1 - width: a wide face and a strip of the width.
ZORQMILTag squareWithStrip(double width) {
  const ZORQMILTag sheet = rectangleSheet(1.0, 1.0);
  const ZORQMILFaceSplitAtParamOpt options{false, 1e-8};
  int nFaces = 0;
  ZORQMILTag* faces = nullptr;
  EXPECT_EQ(ZORQMILFaceSplitAtParam(facesOf(sheet)[0], 1.0 - width, ZORQMIL_SPLIT_CONSTANT_U, &options, nullptr,
                                    nullptr, &nFaces, &faces),
            ZORQMIL_OK);
  // The returned faces are not needed, as callers look them up again from the sheet; the count
  // below confirms that the split took place.
  if (faces) ZORQMILMemoryRelease(faces);
  EXPECT_EQ(facesOf(sheet).size(), 2u);
  return sheet;
}

// A rectangle 1 x b whose area over boundary length is the ratio: b / (2 (1 + b)) = ratio.
double sideForRatio(double ratio) { return 2.0 * ratio / (1.0 - 2.0 * ratio); }

// The maker is a function pointer, so a body is built inside the running test and not while the
// static table is set up, before the fixture has run.
struct SheetCase {
  const char* name;
  ZORQMILTag (*make)();
  bool sliver;
};

// The first two ratios bracket the limit: 5.4e-6 gives a side of about 1.08e-5. The sphere has no
// boundary to divide by, yet counts as a sliver. The strip alone would have a ratio near 5e-8, but
// the sheet of two faces is not a sliver.
const SheetCase sheetCases[] = {
    {"ratio 5.4e-6", [] { return rectangleSheet(1.0, sideForRatio(5.4e-6)); }, true},
    {"ratio 5.6e-6", [] { return rectangleSheet(1.0, sideForRatio(5.6e-6)); }, false},
    {"unit square", [] { return rectangleSheet(1.0, 1.0); }, false},
    {"whole sphere, no edges",
     [] {
       return kernel::testing::makeSpanSheet(kernel::testing::makeSurface(kernel::testing::SurfaceKind::Sphere, 1.0),
                                             nullptr);
     },
     true},
    {"two faces, one a strip", [] { return squareWithStrip(1e-7); }, false},
    {"solid", [] { return cube(1.0); }, false},
};

TEST_F(Slivers, SheetIsSliverByAreaOverBoundary) {
  for (const SheetCase& c : sheetCases) {
    ZORQMILResult result = ZORQMIL_OK;
    EXPECT_EQ(Ps_PostProcessUtil(c.make()).isSliverSheet(result), c.sliver) << c.name;
  }
}

TEST_F(Slivers, MassPropertiesOfAFaceAndOfNothing) {
  int face = facesOf(rectangleSheet(2.0, 3.0))[0];
  double area = 0.0, boundary = 0.0;
  ASSERT_TRUE(Ps_PostProcessUtil::findEntityMassProp(face, area, boundary));
  EXPECT_NEAR(area, 6.0, 1e-9);
  EXPECT_NEAR(boundary, 10.0, 1e-9);
  // The outputs still hold 6 and 10 from the call above, so reading -1 from both shows that a
  // failed call overwrites them.
  int dead = 999999;
  EXPECT_FALSE(Ps_PostProcessUtil::findEntityMassProp(dead, area, boundary));
  EXPECT_EQ(area, -1.0);
  EXPECT_EQ(boundary, -1.0);
}

TEST_F(Slivers, SliverFaceSubtractedLeavesAValidSheetOfTheRest) {
  // The strip's area over boundary is about 5e-7, the wide face's about 0.25. The outcome is read
  // from the result array, and the area tolerance of 1e-9 is fine enough to notice a strip of 1e-6
  // left behind.
  const ZORQMILTag sheet = squareWithStrip(1e-6);
  ZORQDynamicArray<Ps_BodyTag*> result;
  ASSERT_TRUE(Ps_PostProcessUtil(sheet).fixSliverFacesFromBody(result));
  const std::vector<ZORQMILTag> left = tagsOf(result);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(facesOf(left[0]).size(), 1u);
  EXPECT_TRUE(isClean(left[0]));
  EXPECT_NEAR(amountOf(left[0]), 1.0 - 1e-6, 1e-9);
}

TEST_F(Slivers, NoSliverFaceLeavesTheBodyAlone) {
  ZORQDynamicArray<Ps_BodyTag*> result;
  // Each half has a ratio of 0.5 / 3, far from a sliver. The second sheet is thin enough but has a
  // single face, so nothing would remain without it. Both calls share one array, which must stay
  // empty.
  EXPECT_FALSE(Ps_PostProcessUtil(squareWithStrip(0.5)).fixSliverFacesFromBody(result));
  EXPECT_FALSE(Ps_PostProcessUtil(rectangleSheet(1.0, 1e-7)).fixSliverFacesFromBody(result));  // one face
  EXPECT_TRUE(result.isEmpty());
}

TEST_F(Slivers, SliverFaceDeletedFromASheet) {
  const ZORQMILTag sheet = squareWithStrip(1e-6);
  // This repair edits the body in place, so the same tag is read afterwards, with no result array.
  EXPECT_TRUE(Ps_PostProcessUtil(sheet).deleteSliverFacesFromBody());
  ASSERT_EQ(facesOf(sheet).size(), 1u);
  EXPECT_NEAR(amountOf(facesOf(sheet)[0]), 1.0 - 1e-6, 1e-9);
  EXPECT_FALSE(Ps_PostProcessUtil(squareWithStrip(0.5)).deleteSliverFacesFromBody());
}

TEST_F(Slivers, BoxReachesOutsideOnlyBeyond500) {
  struct {
    double a;
    // The sheet starts at x = 0, so a is its farthest reach. Exactly 500 still counts as inside.
    bool outside;
  } const cases[] = {{499.0, false}, {500.0, false}, {500.0001, true}};
  for (const auto& c : cases)
    EXPECT_EQ(Ps_PostProcessUtil(rectangleSheet(c.a, 1.0)).isTopolOutsideBox(), c.outside) << c.a;
}

TEST_F(Slivers, SpikeCollapsedLeavesTheSquare) {
  // The unit square with a spike out of its right side, from (1, 0.5) to (2, 0.5) and back.
  const ZORQMILTag sheet =
      polygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {2, 0.5, 0}, {1, 0.5, 0}, {1, 1, 0}, {0, 1, 0}});
  // The spike's two edges lie on each other and enclose nothing, so the area is 1 with or without
  // them and the edge count has to show the repair. Five edges remain, not four, because the right
  // side stays divided at (1, 0.5).
  ASSERT_EQ(edgesOf(sheet).size(), 7u);
  EXPECT_TRUE(Ps_PostProcessUtil(sheet).fixSpikes());
  EXPECT_EQ(edgesOf(sheet).size(), 5u);
  EXPECT_NEAR(amountOf(facesOf(sheet)[0]), 1.0, 1e-9);
  EXPECT_TRUE(isClean(sheet));
}

TEST_F(Slivers, SpikeOfUnequalEdgesEtchesTheLonger) {
  // Out to (2, 0.5) and back only to (1.5, 0.5), then on along the spike's own line to the square.
  const ZORQMILTag sheet = kernel::testing::makeUnequalSpikeSheet();
  EXPECT_TRUE(Ps_PostProcessUtil(sheet).fixSpikes());
  // Unlike the spike of equal edges, this one leaves part of the outline beyond the square, which
  // adds 0.05 to the area.
  EXPECT_NEAR(amountOf(facesOf(sheet)[0]), 1.0 + 0.05, 1e-9);
  EXPECT_EQ(edgesOf(sheet).size(), 8u);  // the spike's tip is gone
  EXPECT_TRUE(isClean(sheet));
}

TEST_F(Slivers, FaceWithoutSpikeOrWithThreeEdgesIsKept) {
  const ZORQMILTag triangle = polygonSheet({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const ZORQMILTag square = polygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // True is expected although nothing changes, so the return value does not tell whether a spike
  // was found; the edge counts do.
  EXPECT_TRUE(Ps_PostProcessUtil(triangle).fixSpikes());
  EXPECT_TRUE(Ps_PostProcessUtil(square).fixSpikes());
  EXPECT_EQ(edgesOf(triangle).size(), 3u);
  EXPECT_EQ(edgesOf(square).size(), 4u);
  EXPECT_FALSE(Ps_PostProcessUtil(kernel::testing::makeWire(2).body).fixSpikes());  // no faces
}

TEST_F(Slivers, CoincidentVerticesRemadeFromTheSurface) {
  // A pentagon whose short edge is shorter than the tolerances of its vertices.
  const ZORQMILTag sheet = polygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1 + 1e-9, 0}, {0, 1 + 1e-9, 0}});
  // The object is kept in a variable because the repair puts a new body in place of the old one,
  // and getBody is how the test reaches it. Joining the two corners 1e-9 apart takes five edges to
  // four.
  Ps_PostProcessUtil util(sheet);
  ASSERT_TRUE(util.fixCoincidentVertErrors());
  EXPECT_NE(util.getBody(), sheet);
  EXPECT_TRUE(isClean(util.getBody()));
  EXPECT_EQ(edgesOf(util.getBody()).size(), 4u);
  EXPECT_EQ(facesOf(util.getBody()).size(), 1u);
  Ps_PostProcessUtil sound(rectangleSheet(1.0, 1.0));
  const int before = sound.getBody();
  EXPECT_FALSE(sound.fixCoincidentVertErrors());
  EXPECT_EQ(sound.getBody(), before);
}

}  // namespace

namespace {

// The cube of the side as a closed sheet: its solid region made void.
ZORQMILTag closedCubeSheet(double side) {
  const ZORQMILTag body = cube(side);
  // The list may hold void regions too, so each is asked first and only solid ones are changed.
  // The body keeps its tag.
  for (ZORQMILTag lump : jgeneric::testing::listOf(ZORQMILBodyGetLumps, body)) {
    bool solid = false;
    EXPECT_EQ(ZORQMILRegionIsSolid(lump, &solid), ZORQMIL_OK);
    if (solid) {
      EXPECT_EQ(ZORQMILRegionMakeVoid(lump), ZORQMIL_OK);
    }
  }
  return body;
}

TEST_F(Slivers, ClosedSheetIsSliverByTheVolumeItEncloses) {
  // Volume over area of a cube is a sixth of its side: a sliver up to 5.5e-6, or up to 3e-5 while the volume
  // is at most 5.5e-11.
  struct {
    // Side 3.2e-5 has a ratio of 5.33e-6, under the first limit. Side 1.5e-4 has 2.5e-5 and passes
    // by the second, its volume being 3.4e-12. Side 3e-4 has 5e-5, over both limits, though its
    // volume of 2.7e-11 is small enough.
    double side;
    bool sliver;
  } const cases[] = {{1.0, false}, {3.2e-5, true}, {1.5e-4, true}, {3e-4, false}};
  for (const auto& c : cases)
    EXPECT_EQ(Ps_PostProcessUtil(closedCubeSheet(c.side)).IsSliverWhenCircuimferenceIsZero(), c.sliver) << c.side;
  // The ratio here is about 1.7e-7, which would make a closed sheet a sliver, so only the solid
  // region accounts for the false.
  EXPECT_FALSE(Ps_PostProcessUtil(cube(1e-6)).IsSliverWhenCircuimferenceIsZero());  // a solid never is
}

TEST_F(Slivers, SliverFaceOfASolidVoidsItsRegionFirst) {
  const ZORQMILTag body = cube(1.0);
  ZORQMILTag top = 0;
  for (ZORQMILTag face : facesOf(body)) {
    ZORQMILBox box;
    ASSERT_EQ(ZORQMILBounds(face, &box), ZORQMIL_OK);
    // The cube spans z from 0 to 1, and the side faces start at 0, so only the top face lies
    // wholly above 0.5.
    if (box.lowZ > 0.5) top = face;
  }
  const ZORQMILFaceSplitAtParamOpt options{false, 1e-8};
  int nFaces = 0;
  ZORQMILTag* made = nullptr;
  ZORQMILSpan span;
  ASSERT_EQ(ZORQMILFaceGetSpan(top, &span), ZORQMIL_OK);
  // The cut is measured back from the face's own upper u bound, so the test need not know where
  // its parameters start.
  ASSERT_EQ(ZORQMILFaceSplitAtParam(top, span.umax - 1e-6, ZORQMIL_SPLIT_CONSTANT_U, &options, nullptr, nullptr,
                                    &nFaces, &made),
            ZORQMIL_OK);
  ASSERT_EQ(nFaces, 1);
  // One part keeps the tag of top and the other is new. Which of them is the strip is not assumed,
  // so the smaller area decides, read before the array is released.
  const ZORQMILTag strip = amountOf(made[0]) < amountOf(top) ? made[0] : top;
  ZORQMILMemoryRelease(made);
  // All seven faces are offered, the six of the cube and the strip, and just the strip should be
  // deleted.
  std::vector<int> faces = facesOf(body);
  EXPECT_EQ(
      Ps_PostProcessUtil(body).verifyAndDeleteGivenSliverFacesFromBody(static_cast<int>(faces.size()), faces.data()),
      1);
  EXPECT_EQ(facesOf(body).size(), 6u);
  EXPECT_FALSE(jgeneric::testing::isEntity(strip));
  // The type is where the voiding shows: the body began as a solid and must now be a sheet, since
  // its faces no longer close around a region once the strip is gone.
  ZORQMILBodyTypeEnm type{};
  ASSERT_EQ(ZORQMILBodyGetType(body, &type), ZORQMIL_OK);
  EXPECT_EQ(type, ZORQMIL_BODY_SHEET);
}

}  // namespace
