/*
 * Builds small kernel bodies that carry a chosen defect for the healing tests to find or repair.
 * Some start from a sound cube, square or polygon and have geometry swapped in place; others are
 * laid out as bare topology through Relations and then given points, curves and surfaces taken
 * from a sound square. Kernel failures are recorded as test expectations and do not stop a
 * builder, so it still returns its tag after one.
 */
#include "broken_bodies.h"

#include <gtest/gtest.h>

#include "healing_fixture.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/jmil.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "support/kernel/test_bodies.h"

namespace healing_testing {

namespace {

// Gives the vertex a new point but leaves the curves of its edges alone, so callers decide whether
// those still fit. The new point is made first, so a failed creation leaves the vertex as it was.
// A failed ASSERT returns from this helper only; the calling builder carries on.
void movePoint(ZORQMILTag vertex, const Point& to) {
  const ZORQMILPointDef def{to[0], to[1], to[2]};
  ZORQMILTag moved = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&def, &moved), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(vertex), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILVertexAttachPoint(1, &vertex, &moved), ZORQMIL_OK);
}

}  // namespace

// The face keeps its surface and only the sense is inverted, so one face disagrees with its
// neighbours. Surface and sense have to be read before the geometry is detached, as the face
// cannot supply them afterwards.
ZORQMILTag cubeWithReversedFace() {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  const ZORQMILTag face = facesOf(body).front();
  ZORQMILTag surface = 0;
  bool sense = true;
  EXPECT_EQ(ZORQMILFaceGetOrientedSurface(face, &surface, &sense), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(face), ZORQMIL_OK);
  const bool flipped = !sense;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &surface, &flipped), ZORQMIL_OK);
  return body;
}

ZORQMILTag sheetWithLooplessFace() {
  kernel::testing::Relations r;
  const int shell = r.shell();
  std::vector<int> v, e;
  for (int i = 0; i < 4; ++i) v.push_back(r.vertex());
  for (int i = 0; i < 4; ++i) e.push_back(r.edge(v[i], v[(i + 1) % 4]));
  const int face = r.face(shell);
  const int loop = r.loop(face);
  for (int i = 0; i < 4; ++i) r.fin(loop, e[i], true);
  const int closing = r.face(shell);
  const int back = r.loop(closing);
  // Walking the edges from last to first against their direction gives v0, v3, v2, v1, v0, the
  // same ring backwards. Each edge thus has one fin in either sense until the closing face is
  // deleted.
  for (int i = 3; i >= 0; --i) r.fin(back, e[i], false);
  const int loopless = r.face(shell);
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  EXPECT_EQ(ZORQMILFaceDeleteFromSheetBody(built.tags[closing]), ZORQMIL_OK);
  // The square's geometry comes from a sound square, the loopless face lies on the square's plane.
  const Polygon model = makeSquare(0, 0, 1);
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (int i = 0; i < 4; ++i) {
    vertices.push_back(built.tags[v[i]]);
    edges.push_back(built.tags[e[i]]);
    ZORQMILTag p = 0, c = 0;
    ZORQMILVertexGetPoint(model.vertices[i], &p);
    ZORQMILEdgeGetCurve(model.edges[i], &c);
    points.push_back(p);
    curves.push_back(c);
  }
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(model.face, &surface);
  // The points, curves and surface must be collected before this, since the model's vertices,
  // edges and face go with its body.
  ZORQMILDeleteEntity(1, &model.body);
  EXPECT_EQ(ZORQMILVertexAttachPoint(4, vertices.data(), points.data()), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(4, edges.data(), curves.data()), ZORQMIL_OK);
  const ZORQMILTag faces[2] = {built.tags[face], built.tags[loopless]};
  const ZORQMILTag surfaces[2] = {surface, surface};
  const bool senses[2] = {true, true};
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(2, faces, surfaces, senses), ZORQMIL_OK);
  return built.body;
}

ZORQMILTag squareWithTinyEdge() {
  // The kernel refuses a tolerance that swallows an edge, so the tolerances are set while the edge is long and
  // its end is then moved along the side, as a file would bring the two.
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5, 0}});
  for (int end : {3, 4}) EXPECT_EQ(ZORQMILVertexSetTolerance(p.vertices[end], 5e-6), ZORQMIL_OK);
  // The side from (0, 1, 0) to vertex 4 shrinks from 0.5 to 5e-6, the tolerance set on both its
  // ends, while the next side grows to 0.999995.
  movePoint(p.vertices[4], {0, 1 - 5e-6, 0});
  for (int moved : {3, 4}) {  // their lines stay, their intervals follow the vertex
    ZORQMILTag curve = 0;
    EXPECT_EQ(ZORQMILEdgeGetCurve(p.edges[moved], &curve), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &p.edges[moved], &curve), ZORQMIL_OK);
  }
  return p.body;
}

// Points 2 and 3 coincide at (1, 1, 0). The loop runs 0, 1, 2, 3, 2, 4, 0, so it leaves the corner
// by one edge of no length and returns by a second.
ZORQMILTag squareWithDoubledTinyEdge() {
  return kernel::testing::makeLoopSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}},
                                        {{0, 1}, {1, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 0}});
}

ZORQMILTag insideOutCube() {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  EXPECT_EQ(ZORQMILReverseBodyOrientation(body), ZORQMIL_OK);
  return body;
}

ZORQMILTag crossingSquares() {
  const Polygon flat = makeSquare(-1, -1, 2);
  // Stands in the plane x = 0 and cuts the flat square along the y axis from -0.5 to 0.5. The two
  // faces share no vertex or edge there.
  const Polygon upright = makePolygon({{0, -0.5, -1}, {0, 0.5, -1}, {0, 0.5, 1}, {0, -0.5, 1}}, {1, 0, 0}, {0, 1, 0});
  const ZORQMILTag faces[2] = {flat.face, upright.face};
  ZORQMILTag body = 0;
  EXPECT_EQ(ZORQMILFaceMakeSheetBody(2, faces, &body), ZORQMIL_OK);
  const ZORQMILTag sources[2] = {flat.body, upright.body};
  ZORQMILDeleteEntity(2, sources);
  return body;
}

// The notch's tip (1, 0, 0) lies in the middle of the bottom side, which has no vertex there, so
// the outline touches itself.
ZORQMILTag notchedSquare() {
  return makePolygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.5, 2, 0}, {1, 0, 0}, {0.5, 2, 0}, {0, 2, 0}}).body;
}

ZORQMILTag squareWithLiftedVertex() {
  const Polygon square = makeSquare(0, 0, 1);
  // Only the point rises by 1e-4; the two sides meeting there and the face stay at z = 0.
  movePoint(square.vertices[2], {1, 1, 1e-4});
  return square.body;
}

ZORQMILTag squareWithLiftedEdge() {
  const Polygon square = makeSquare(0, 0, 1);
  ZORQMILLineDef def;
  // Side 1 runs from (1, 0, 0) to (1, 1, 0); its new line is parallel but 1e-4 above its end
  // vertices and the face.
  def.location = {1, 0, 1e-4};
  def.direction = {0, 1, 0};
  ZORQMILTag lifted = 0;
  EXPECT_EQ(ZORQMILCreateLine(&def, &lifted), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &square.edges[1], &lifted), ZORQMIL_OK);
  return square.body;
}

}  // namespace healing_testing

namespace healing_testing {

ZORQMILTag looplessSheet() {
  kernel::testing::Relations r;
  const int face = r.face(r.shell());
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  const Polygon model = makeSquare(0, 0, 1);
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(model.face, &surface);
  ZORQMILDeleteEntity(1, &model.body);
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &built.tags[face], &surface, &sense), ZORQMIL_OK);
  return built.body;
}

}  // namespace healing_testing

namespace healing_testing {

// The sheet's boundary is a single edge that starts and ends at the same vertex.
ClosedEdgeSheet closedEdgeSheet() {
  kernel::testing::Relations r;
  const int shell = r.shell();
  const int vertex = r.vertex();
  const int edge = r.edge(vertex, vertex);
  const int face = r.face(shell);
  r.fin(r.loop(face), edge, true);
  const int closing = r.face(shell);
  r.fin(r.loop(closing), edge, false);
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  EXPECT_EQ(ZORQMILFaceDeleteFromSheetBody(built.tags[closing]), ZORQMIL_OK);
  ClosedEdgeSheet s{built.body, built.tags[face], built.tags[edge]};

  // The polyline's corners are tangent breaks, which the session's continuity check would refuse.
  const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
  ZORQMILSessionSetContinuityCheckFlag(false);
  const double corners[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0};
  // Order 2 with four points takes six knots. The doubled end knots make the curve start at the
  // first corner and end at the last, both the origin, where the only vertex is placed; parameters
  // 1 and 2 give (1, 0, 0) and (1, 1, 0).
  const double knots[] = {0, 0, 1, 2, 3, 3};
  ZORQMILTag curve = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, 4, corners, knots, false, &curve), ZORQMIL_OK);
  // The flag belongs to the session, so the value read earlier is put back even when the creation
  // failed; otherwise later tests would run with the check off.
  ZORQMILSessionSetContinuityCheckFlag(continuity);
  const ZORQMILPointDef origin{0, 0, 0};
  ZORQMILTag point = 0;
  EXPECT_EQ(ZORQMILCreatePoint(&origin, &point), ZORQMIL_OK);
  const ZORQMILTag vertexTag = built.tags[vertex];
  EXPECT_EQ(ZORQMILVertexAttachPoint(1, &vertexTag, &point), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &s.edge, &curve), ZORQMIL_OK);
  const Polygon model = makeSquare(0, 0, 1);
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(model.face, &surface);
  ZORQMILDeleteEntity(1, &model.body);
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &s.face, &surface, &sense), ZORQMIL_OK);
  return s;
}

}  // namespace healing_testing
