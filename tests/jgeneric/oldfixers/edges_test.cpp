// The older healer's edge repairs on edges broken one way each: a missing curve, short edges, touching
// vertices, and the queries of an edge against a face.
#include "fixer_access.h"
#include "healing/ps_healerlocal.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/memory.h"
#include "jmil/repair.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace {

using namespace oldfixers_testing;

// Whether the kernel gives a checked intersection curve of the surfaces of the edge's two faces.
bool facesIntersect(ZORQMILTag edge) {
  const std::vector<ZORQMILTag> faces = jgeneric::testing::listOf(ZORQMILEdgeGetFaces, edge);
  int count = 0, faults = 0;
  ZORQMILTag* curves = nullptr;
  ZORQMILCheckError* found = nullptr;
  ZORQMILSurfaceIntersectSurface(surfaceOf(faces[0]), surfaceOf(faces[1]), &count, &curves);
  const ZORQMILGeomCheckOpt options;
  if (count > 0) ZORQMILGeometryCheck(curves[0], &options, &faults, &found);
  if (found) ZORQMILArrayDelete(found);
  if (curves) ZORQMILMemoryRelease(curves);
  return count > 0 && faults == 0;
}

// The ring edges of a cylinder lie where its side meets its discs.
TEST_F(OldFixers, AMissingCurveBetweenTwoFacesIsTheirIntersection) {
  const ZORQMILTag body = kernel::testing::makeSolidCylinder(1.0, 1.0).body;
  const ZORQMILTag edge = edgesOf(body).front();
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(edge), ZORQMIL_OK);
  ASSERT_TRUE(hasFault(body, ZORQMIL_FAULT_GEOMETRY_MISSING));
  if (!facesIntersect(edge)) GTEST_SKIP() << "the kernel gives no checked intersection of these surfaces yet";

  Ps_HealerFixerAccess fixer(body);
  EXPECT_EQ(fixer.AttachMissingCurve(edge), 1);
  EXPECT_NE(curveOf(edge), 0);
  // The intersection is attached as the kernel made it; which way round the ring runs is the loop
  // repairs' business.
  EXPECT_FALSE(hasFault(body, ZORQMIL_FAULT_GEOMETRY_MISSING));
  EXPECT_EQ(facesOf(body).size(), 3u);
}

TEST_F(OldFixers, AMissingCurveOfAnEdgeWithOneFaceStaysMissing) {
  const Polygon square = makeSquare(0, 0, 1);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(square.edges[0]), ZORQMIL_OK);
  Ps_HealerFixerAccess fixer(square.body);
  EXPECT_EQ(fixer.AttachMissingCurve(square.edges[0]), 0);
  EXPECT_EQ(curveOf(square.edges[0]), 0);
}

TEST_F(OldFixers, AnEdgeBetweenCoincidentVerticesIsMergedAway) {
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1 - 5e-9, 0}});
  Ps_HealerFixerAccess fixer(p.body);
  EXPECT_EQ(fixer.AttachMissingCurve(p.edges[3]), 1);
  EXPECT_EQ(edgesOf(p.body).size(), 4u);
}

// A short edge between two long ones: its vertices merge, and the answer is false all the same.
TEST_F(OldFixers, AShortEdgeBetweenLongOnesCollapses) {
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1 - 2e-6, 0}});
  Ps_HealerFixerAccess fixer(p.body);
  EXPECT_FALSE(fixer.removeSmallEdges(p.edges[3]));
  EXPECT_EQ(edgesOf(p.body).size(), 4u);
  // The vertex at the shorter neighbour stays.
  EXPECT_TRUE(jgeneric::testing::isEntity(p.vertices[4]));
  EXPECT_FALSE(jgeneric::testing::isEntity(p.vertices[3]));
}

TEST_F(OldFixers, ShortEdgesAtAVertexGoButOnlyAtVertices) {
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1 - 2e-6, 0}});
  Ps_HealerFixerAccess fixer(p.body);
  EXPECT_FALSE(fixer.removeSmallEdgesFromVertex(p.face, 1e-5));
  EXPECT_EQ(edgesOf(p.body).size(), 5u);
  EXPECT_TRUE(fixer.removeSmallEdgesFromVertex(p.vertices[4], 1e-5));
  EXPECT_EQ(edgesOf(p.body).size(), 4u);
}

// Touching vertices: merged when the edge between them is tiny; further apart only their tolerances are
// made again.
struct TouchCase {
  const char* name;
  double gap;
  size_t edgesAfter;
};

class TouchingVertices : public OldFixers, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchingVertices, MergeOnlyWhenTheEdgeIsTiny) {
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1 - GetParam().gap, 0}});
  Ps_HealerFixerAccess fixer(p.body);
  fixer.fixEdgeVerticesTouch(p.edges[3]);
  EXPECT_EQ(edgesOf(p.body).size(), GetParam().edgesAfter);
  EXPECT_FALSE(hasFault(p.body, ZORQMIL_FAULT_EDGE_VERTICES_CLOSE));
}

INSTANTIATE_TEST_SUITE_P(Gaps, TouchingVertices,
                         ::testing::Values(TouchCase{"Tiny", 5e-6, 4u}, TouchCase{"Apart", 2e-5, 5u}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OldFixers, AClosedPolylineEdgeIsMadePeriodic) {
  const ClosedEdgeSheet s = closedEdgeSheet();
  Ps_HealerFixerAccess fixer(s.body);
  fixer.fixEdgeVerticesTouch(s.edge);
  ZORQMILBSplCrvDef record;
  ASSERT_EQ(ZORQMILGetBSplineCurve(curveOf(s.edge), &record), ZORQMIL_OK);
  EXPECT_TRUE(record.periodic);
  ZORQMILBSplCrvMemoryFree(record);
}

// An edge with one end on the face's surface leaves it when the other end is between a tenth and the whole
// of its length off.
TEST_F(OldFixers, AnEdgeLeavesAFaceByMoreThanATenthOfItsLength) {
  const Polygon square = makeSquare(0, 0, 1);
  for (const auto& [off, leaves] : {std::pair{0.5, true}, std::pair{0.05, false}, std::pair{0.0, false}}) {
    // Whichever way the edge runs along its curve.
    for (bool reversed : {false, true}) {
      const ZORQMILTag wire = wireBetween({0, 0, 0}, {1, 0, off});
      const ZORQMILTag edge = edgesOf(wire).front();
      if (reversed) {
        ASSERT_EQ(ZORQMILReverseEdge(edge), ZORQMIL_OK);
      }
      EXPECT_EQ(Ps_HealerLocal::edgeLeavesFaceSurface(square.face, edge, nullptr), leaves) << off << reversed;
    }
  }
}

TEST_F(OldFixers, AnEdgeShowsTheFaultItHas) {
  const Polygon square = makeSquare(0, 0, 1);
  movePoint(square.vertices[2], {1, 1, 1e-4});
  int second = 0;
  EXPECT_TRUE(Ps_HealerLocal::edgeHasFaultCode(square.edges[1], second, ZORQMIL_FAULT_VERTEX_OFF_EDGE));
  EXPECT_EQ(second, square.vertices[2]);
  EXPECT_FALSE(Ps_HealerLocal::edgeHasFaultCode(square.edges[3], second, ZORQMIL_FAULT_VERTEX_OFF_EDGE));
}

}  // namespace
