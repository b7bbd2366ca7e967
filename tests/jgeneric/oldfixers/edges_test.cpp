// The older healer's edge repairs on edges broken one way each: a missing curve, short edges, touching
// vertices, and the queries of an edge against a face.
#include <cmath>

#include "fixer_access.h"
#include "healing/ps_healerlocal.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/repair.h"
#include "jmil/session.h"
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

// The edge repairs that nothing in the healer calls.

// Lifted 1e-4 off its face, a side of the square comes back within the healer's bound of 0.1.
TEST_F(OldFixers, TheKernelsEdgeRepairBringsALiftedSideBack) {
  const ZORQMILTag square = squareWithLiftedEdge();
  const ZORQMILTag side = edgesOf(square)[1];
  ASSERT_TRUE(hasFault(square, ZORQMIL_FAULT_EDGE_OFF_FACE));
  Ps_HealerFixerAccess access(square);
  EXPECT_EQ(access.RepairEdge(side), ZORQMIL_OK);
  EXPECT_EQ(faultCodes(square), std::vector<int>{});
  EXPECT_NEAR(areaOf({square}), 1.0, 1e-6);
}

// A polyline wire with corners at 1 and 2 of its 3 m, its edge running with the curve or turned against it:
// split there into three edges that keep its length.
TEST_F(OldFixers, AnEdgeIsSplitAtEachTangentBreakOfItsCurve) {
  for (bool turned : {false, true}) {
    const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
    ZORQMILSessionSetContinuityCheckFlag(false);
    const ZORQMILTag curve = makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    ZORQMILDomain interval;
    ZORQMILGetCurveDomain(curve, &interval);
    ZORQMILTag wire = 0;
    ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &interval, &wire), ZORQMIL_OK);
    ZORQMILSessionSetContinuityCheckFlag(continuity);
    Ps_HealerFixerAccess access(wire);
    const ZORQMILTag edge = edgesOf(wire).front();
    if (turned) {
      ASSERT_EQ(access.reverseEdge(edge), ZORQMIL_OK);
    }
    EXPECT_EQ(access.splitEdgeAtG1Disc(edge), ZORQMIL_OK) << turned;
    const std::vector<ZORQMILTag> edges = edgesOf(wire);
    EXPECT_EQ(edges.size(), 3u) << turned;
    double length = 0.0;
    for (ZORQMILTag piece : edges) {
      ZORQMILDomain over, used;
      double measured = 0.0;
      ZORQMILEdgeGetDomain(piece, &over);
      ASSERT_EQ(ZORQMILGetCurveLength(curveOf(piece), &over, &measured, &used), ZORQMIL_OK);
      EXPECT_NEAR(std::abs(measured), 1.0, 1e-5) << turned;
      length += std::abs(measured);
    }
    EXPECT_NEAR(length, 3.0, 1e-5) << turned;
  }
}

// The largest distance of a line 1e-4 above the unit square from its plane.
TEST_F(OldFixers, ACurveIsMeasuredFromAFacesSurface) {
  const Polygon square = makeSquare(0, 0, 1);
  const ZORQMILTag above = makeLine({0, 0, 1e-4}, {1, 1, 1e-4});
  Ps_HealerFixerAccess access(square.body);
  double distance = 0.0;
  EXPECT_EQ(access.getDistanceOfCurveFromFace(above, ZORQMILDomain(0.0, 1.0), square.face, distance), ZORQMIL_OK);
  EXPECT_NEAR(distance, 1e-4, 1e-12);
}

// A side of the unit square on a line trimmed to run half a metre past either corner: the edge is put on a
// B-spline of the trimmed piece, and the square stays sound and whole.
TEST_F(OldFixers, AnEdgeOnATrimmedCurveIsPutOnASplineOfItsPiece) {
  const Polygon square = makeSquare(0, 0, 1);
  const ZORQMILDomain piece(-0.5, 1.5);
  ZORQMILTag trimmed = 0;
  ASSERT_EQ(ZORQMILCreateTrimCurve(makeLine({0, 0, 0}, {1, 0, 0}), &piece, &trimmed), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(square.edges[0]), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &square.edges[0], &trimmed), ZORQMIL_OK);
  Ps_HealerFixerAccess access(square.body);
  EXPECT_EQ(access.fixTrCurve(trimmed), ZORQMIL_OK);
  int cls = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(curveOf(square.edges[0]), &cls);
  EXPECT_EQ(cls, ZORQMIL_CLASS_BCURVE);
  EXPECT_EQ(faultCodes(square.body), std::vector<int>{});
  EXPECT_NEAR(areaOf({square.body}), 1.0, 1e-9);
}

}  // namespace
