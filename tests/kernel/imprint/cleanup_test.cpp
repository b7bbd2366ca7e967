// Removing needless topology after cuts, and faces without a surface: the bodies come back to
// what they were before the cuts, with their areas, and check clean.
#include <gtest/gtest.h>

#include "imprint_fixture.h"

namespace kernel::testing {
namespace {

using Cleanup = KernelSession;

void cut(ZORQMILTag face, double parameter, int direction) {
  int nFaces = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILFaceSplitAtParamOpt options;
  ASSERT_EQ(ZORQMILFaceSplitAtParam(face, parameter, direction, &options, nullptr, nullptr, &nFaces, &faces),
            ZORQMIL_OK);
  ZORQMILMemoryRelease(faces);
}

struct UndoCase {
  const char* name;
  std::function<BuiltBody()> make;
  ZORQMILClassEnm surface;
  std::vector<std::pair<double, int>> cuts;
  double area;
};

class UndoCuts : public Cleanup, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoCuts, TheCutsGoAndTheFaceIsWholeAgain) {
  const UndoCase& c = GetParam();
  const BuiltBody b = c.make();
  const Counts before = countsOf(b.body);
  const ZORQMILTag face = faceOfClass(b.body, c.surface);
  for (const auto& [parameter, direction] : c.cuts)
    for (ZORQMILTag f : facesOfClass(b.body, c.surface)) {
      ZORQMILSpan s;
      ASSERT_EQ(ZORQMILFaceGetSpan(f, &s), ZORQMIL_OK);
      const double low = direction == 0 ? s.umin : s.vmin, high = direction == 0 ? s.umax : s.vmax;
      if (high - low > 2 * kPi - 1e-9 || (parameter > low + 1e-9 && parameter < high - 1e-9))
        cut(f, parameter, direction);
    }
  ASSERT_GT(countsOf(b.body).faces, before.faces);
  ASSERT_EQ(ZORQMILDeleteRedundantTplgy(b.body), ZORQMIL_OK);
  const Counts after = countsOf(b.body);
  EXPECT_EQ(after.faces, before.faces);
  EXPECT_EQ(after.edges, before.edges);
  EXPECT_EQ(after.rings, before.rings);
  EXPECT_EQ(after.vertices, before.vertices);
  EXPECT_EQ(after.loops, before.loops);
  // The face that kept its tag through the cuts is the whole face again.
  EXPECT_NEAR(amountOf(face), c.area, 1e-6 * c.area);
  expectClean(b.body);
}

INSTANTIATE_TEST_SUITE_P(
    Solids, UndoCuts,
    ::testing::Values(UndoCase{"CylinderQuarters",
                               [] { return makeSolidCylinder(1.0, 2.0); },
                               ZORQMIL_CLASS_CYLINDER,
                               {{0, 0}, {kPi, 0}, {kPi / 2, 0}, {1.0, 1}},
                               2 * kPi * 2.0},
                      UndoCase{"SphereHalves",
                               [] { return makeSolidSphere(1.0); },
                               ZORQMIL_CLASS_SPHERE,
                               {{0, 1}, {0, 0}, {kPi, 0}},
                               4 * kPi},
                      UndoCase{"TorusQuarters",
                               [] { return makeSolidTorus(3.0, 1.0); },
                               ZORQMIL_CLASS_TORUS,
                               {{0, 0}, {kPi, 0}, {0, 1}, {kPi, 1}},
                               4 * kPi* kPi * 3.0},
                      UndoCase{"CubeFaceCross", [] { return makeCube(true); }, ZORQMIL_CLASS_PLANE, {{0.5, 0}}, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cleanup, ASoundBodyWithNothingRedundantIsLeftAlone) {
  const BuiltBody b = makeCubeWithCavityGeometry();
  const Counts before = countsOf(b.body);
  ASSERT_EQ(ZORQMILDeleteRedundantTplgy(b.body), ZORQMIL_OK);
  const Counts after = countsOf(b.body);
  EXPECT_EQ(after.faces, before.faces);
  EXPECT_EQ(after.edges, before.edges);
  EXPECT_EQ(after.vertices, before.vertices);
  expectClean(b.body);
}

// The unit square whose loop goes from its corner (1, 1) to a second vertex there and back along a second
// edge: collapsing the first edge leaves the second closed on one vertex and without length. Cleaning the
// body, or collapsing that edge in turn, takes it out of the loop it shares with other edges.
TEST_F(Cleanup, AClosedEdgeWithoutLengthLeavesTheLoopItSharesWithOtherEdges) {
  for (const bool collapse : {false, true}) {
    SCOPED_TRACE(collapse ? "collapsed" : "cleaned");
    const ZORQMILTag body = makeLoopSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}},
                                          {{0, 1}, {1, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 0}});
    ASSERT_NE(body, 0);
    const std::vector<ZORQMILTag> edges = listOf(ZORQMILBodyGetEdges, body);
    ZORQMILTag ends[2] = {0, 0};
    ASSERT_EQ(ZORQMILEdgeGetVertices(edges[2], ends), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILEdgeEulerMergeVertices(edges[2], ends[1]), ZORQMIL_OK);
    ASSERT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 5u);
    if (collapse)
      ASSERT_EQ(ZORQMILEdgeEulerMergeVertices(edges[3], ends[0]), ZORQMIL_OK);
    else
      ASSERT_EQ(ZORQMILDeleteRedundantTplgy(body), ZORQMIL_OK);
    EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 4u);
    EXPECT_EQ(listOf(ZORQMILBodyGetVertices, body).size(), 4u);
    EXPECT_NEAR(amountOf(body), 1.0, 1e-9);
    expectClean(body);
  }
}

// A loop of one closed edge without length is all that bounds its face there, and stays.
TEST_F(Cleanup, TheOnlyEdgeOfALoopStaysThoughItHasNoLength) {
  const ZORQMILTag body = makeLoopSheet({{0, 0, 0}, {0, 0, 0}}, {{0, 1}, {1, 0}});
  ASSERT_NE(body, 0);
  const std::vector<ZORQMILTag> edges = listOf(ZORQMILBodyGetEdges, body);
  ZORQMILTag ends[2] = {0, 0};
  ASSERT_EQ(ZORQMILEdgeGetVertices(edges[0], ends), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeEulerMergeVertices(edges[0], ends[1]), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeEulerMergeVertices(edges[1], ends[0]), ZORQMIL_ERR_EDGE_CANNOT_MERGE);
  ASSERT_EQ(ZORQMILDeleteRedundantTplgy(body), ZORQMIL_OK);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body), std::vector<ZORQMILTag>{edges[1]});
}

TEST_F(Cleanup, FacesWithoutSurfaceGoAndTheSolidOpensIntoASheet) {
  const BuiltBody b = makeCube(true);
  const std::vector<ZORQMILTag> faces = facesOf(b.body);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(faces[2]), ZORQMIL_OK);
  int n = 0;
  ZORQMILTag* gone = nullptr;
  ASSERT_EQ(ZORQMILBodyDeleteRubberFaces(b.body, &n, &gone), ZORQMIL_OK);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(gone[0], faces[2]);
  ZORQMILMemoryRelease(gone);
  EXPECT_EQ(facesOf(b.body).size(), 5u);
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
  ASSERT_EQ(ZORQMILBodyGetType(b.body, &type), ZORQMIL_OK);
  EXPECT_EQ(type, ZORQMIL_BODY_SHEET);
  EXPECT_NEAR(amountOf(b.body), 5.0, 1e-9);
  expectClean(b.body);
  // Nothing left to remove: a second call reports none.
  ASSERT_EQ(ZORQMILBodyDeleteRubberFaces(b.body, &n, &gone), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace kernel::testing
