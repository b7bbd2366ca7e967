/*
 * Builds small sheets and solids with one known defect each, a set of sound ones, and B-spline
 * strips that can be folded through themselves. Where a body needs unusual topology, vertices,
 * edges, loops and faces are declared first as relations, built into a sheet in one call, and only
 * then given points, curves and surfaces. An extra closing face takes the second side of the edges
 * during the build and is deleted before geometry goes on. Other bodies start from a finished
 * polygon or cube, and one piece of geometry or orientation is changed afterwards.
 */
#include "broken_bodies.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "healing_fixture.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/jmil.h"
#include "jmil/session.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "support/kernel/test_bodies.h"

namespace healing_testing {

namespace {

// A square face of four vertices and edges in the relations' shell, with a closing face behind it so that
// the sheet can be built; the closing face goes once the sheet is.
struct SquareRelations {
  // These are indices handed out by the relations, not kernel tags. They become tags only through
  // the tags of the built result, so they are useless until the sheet has been built.
  std::vector<int> vertices, edges;
  int face = 0, closing = 0;
};
// Edge i runs from vertex i to vertex i + 1, and the modulo brings edge 3 from vertex 3 back to
// vertex 0. Later code pairs geometry with topology by this index.
SquareRelations addSquare(kernel::testing::Relations& r, int shell) {
  SquareRelations s;
  for (int i = 0; i < 4; ++i) s.vertices.push_back(r.vertex());
  for (int i = 0; i < 4; ++i) s.edges.push_back(r.edge(s.vertices[i], s.vertices[(i + 1) % 4]));
  s.face = r.face(shell);
  const int loop = r.loop(s.face);
  for (int i = 0; i < 4; ++i) r.fin(loop, s.edges[i], true);
  s.closing = r.face(shell);
  const int back = r.loop(s.closing);
  // The closing loop takes the edges backwards and against their direction, so it still runs head
  // to tail: edge 3 reversed goes from vertex 0 to 3, edge 2 reversed from 3 to 2. Each edge thus
  // has one fin of either sense.
  for (int i = 3; i >= 0; --i) r.fin(back, s.edges[i], false);
  return s;
}

// Gives the built square the points, lines and plane of a sound unit square at x, and returns the plane.
ZORQMILTag attachSquareGeometry(const kernel::testing::Relations::Built& built, const SquareRelations& s, double x) {
  // Without its closing face the square is an open sheet, its four edges used by the front loop
  // alone.
  EXPECT_EQ(ZORQMILFaceDeleteFromSheetBody(built.tags[s.closing]), ZORQMIL_OK);
  // A finished square serves as donor of the geometry. Its corners and edges are numbered the same
  // way as those of the relations, so index i matches on both sides.
  const Polygon model = makeSquare(x, 0, 1);
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (int i = 0; i < 4; ++i) {
    vertices.push_back(built.tags[s.vertices[i]]);
    edges.push_back(built.tags[s.edges[i]]);
    ZORQMILTag p = 0, c = 0;
    ZORQMILVertexGetPoint(model.vertices[i], &p);
    ZORQMILEdgeGetCurve(model.edges[i], &c);
    points.push_back(p);
    curves.push_back(c);
  }
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(model.face, &surface);
  // The tags are collected before the donor goes and attached after, so this relies on points,
  // curves and surface outliving their body.
  ZORQMILDeleteEntity(1, &model.body);
  EXPECT_EQ(ZORQMILVertexAttachPoint(4, vertices.data(), points.data()), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(4, edges.data(), curves.data()), ZORQMIL_OK);
  // The plane is handed back unattached because a caller may want it on more than one face.
  return surface;
}

// The true sense lets the face look the same way as its surface, which suits loops that run
// counterclockwise about the surface normal.
void attachSurface(ZORQMILTag face, ZORQMILTag surface) {
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &surface, &sense), ZORQMIL_OK);
}

}  // namespace

ZORQMILTag sheetWithLooplessFace() {
  kernel::testing::Relations r;
  const int shell = r.shell();
  const SquareRelations square = addSquare(r, shell);
  // The face has to join the shell before the sheet is built, since the relations are turned into
  // topology in one go.
  const int loopless = r.face(shell);
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  // The loopless face lies on the square's plane.
  const ZORQMILTag surface = attachSquareGeometry(built, square, 0);
  attachSurface(built.tags[square.face], surface);
  attachSurface(built.tags[loopless], surface);
  return built.body;
}

ZORQMILTag twoSquaresInOneShell() {
  kernel::testing::Relations r;
  const int shell = r.shell();
  const SquareRelations squares[2] = {addSquare(r, shell), addSquare(r, shell)};
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  // The offsets are 0 and 2, so the squares cover x from 0 to 1 and from 2 to 3 and leave a gap of
  // 1 with no vertex or edge in common.
  for (int k = 0; k < 2; ++k)
    attachSurface(built.tags[squares[k].face], attachSquareGeometry(built, squares[k], 2.0 * k));
  return built.body;
}

ZORQMILTag squareWithTinyEdge() {
  // The kernel refuses a tolerance that swallows an edge, so the tolerances are set while the edge is long and
  // its end is then moved along the side, as a file would bring the two.
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5, 0}});
  for (int end : {3, 4}) EXPECT_EQ(ZORQMILVertexSetTolerance(p.vertices[end], 5e-6), ZORQMIL_OK);
  // Edge 3 shrinks from 0.5 to 5e-6, while the two vertex tolerances together reach 1e-5. Edge 4
  // grows to 0.999995 and takes up the rest of the side.
  movePoint(p.vertices[4], {0, 1 - 5e-6, 0});
  for (int moved : {3, 4}) {  // their lines stay, their intervals follow the vertex
    ZORQMILTag curve = 0;
    EXPECT_EQ(ZORQMILEdgeGetCurve(p.edges[moved], &curve), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &p.edges[moved], &curve), ZORQMIL_OK);
  }
  return p.body;
}

// Vertices 2 and 3 share one position but stay separate. The loop visits 0, 1, 2, 3, 2, 4 and
// returns to 0, so it passes vertex 2 twice and has six edges on five vertices.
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
  // The upright square lies in x = 0 and meets the flat one along y from -0.5 to 0.5 at z = 0,
  // well inside it. No edge or vertex marks that crossing. Its corners run counterclockwise about
  // the normal +x.
  const Polygon upright = makePolygon({{0, -0.5, -1}, {0, 0.5, -1}, {0, 0.5, 1}, {0, -0.5, 1}}, {1, 0, 0}, {0, 1, 0});
  const ZORQMILTag faces[2] = {flat.face, upright.face};
  ZORQMILTag body = 0;
  EXPECT_EQ(ZORQMILFaceMakeSheetBody(2, faces, &body), ZORQMIL_OK);
  const ZORQMILTag sources[2] = {flat.body, upright.body};
  // The sources are removed only once the joint body exists, leaving the caller one body to deal
  // with.
  ZORQMILDeleteEntity(2, sources);
  return body;
}

// Corner 4 lies in the middle of the bottom edge, which still runs unbroken from (0, 0) to (2, 0):
// the contact is geometric only. The notch takes 1 of the area of 4 and leaves 1.5 on either side.
ZORQMILTag notchedSquare() {
  return makePolygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.5, 2, 0}, {1, 0, 0}, {0.5, 2, 0}, {0, 2, 0}}).body;
}

// Corners 3 and 5 coincide but are two vertices, and edges 3 and 4 cover the same line in opposite
// directions. The enclosed area therefore stays 4.
ZORQMILTag slitSquare() {
  return makePolygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}).body;
}

ZORQMILTag squareWithLiftedVertex() {
  const Polygon square = makeSquare(0, 0, 1);
  // Only the point moves. The lines of edges 1 and 2 still meet at (1, 1, 0), so both now miss
  // their common vertex by 1e-4.
  movePoint(square.vertices[2], {1, 1, 1e-4});
  return square.body;
}

ZORQMILTag squareWithLiftedEdge() {
  const Polygon square = makeSquare(0, 0, 1);
  ZORQMILLineDef def;
  // Edge 1 runs from (1, 0) to (1, 1), and the new line has the same direction, so height is the
  // only thing that differs.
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
  // With no edges in the shell there is nothing to close, so no second face is needed for the
  // build.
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

ClosedEdgeSheet closedEdgeSheetAlong(ZORQMILTag curve) {
  kernel::testing::Relations r;
  const int shell = r.shell();
  const int vertex = r.vertex();
  // Starting and ending on the same vertex, the edge closes a loop with a single fin.
  const int edge = r.edge(vertex, vertex);
  const int face = r.face(shell);
  r.fin(r.loop(face), edge, true);
  const int closing = r.face(shell);
  r.fin(r.loop(closing), edge, false);
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  EXPECT_EQ(ZORQMILFaceDeleteFromSheetBody(built.tags[closing]), ZORQMIL_OK);
  ClosedEdgeSheet s{built.body, built.tags[face], built.tags[edge]};
  const ZORQMILTag origin = makePoint({0, 0, 0});
  const ZORQMILTag vertexTag = built.tags[vertex];
  EXPECT_EQ(ZORQMILVertexAttachPoint(1, &vertexTag, &origin), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &s.edge, &curve), ZORQMIL_OK);
  attachSurface(s.face, makePlane({0, 0, 0}, {0, 0, 1}, {1, 0, 0}));
  return s;
}

// The polyline's corners are tangent breaks, which the session's continuity check would refuse.
ClosedEdgeSheet closedEdgeSheet() {
  // The corners lie at parameters 0, 1, 2 and 3, and the last repeats the first at the origin,
  // where the vertex is put.
  return closedEdgeSheetAlong(makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}));
}

}  // namespace healing_testing

namespace healing_testing {

ZORQMILTag foldedStrip(const std::vector<int>& folded) {
  constexpr int sections = FoldedStripSections + 1, corners = 5;
  const Point profile[corners] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {0, 0, 1}};
  std::vector<double> poles;  // v runs fastest
  for (int i = 0; i < sections; ++i)
    for (int j = 0; j < corners; ++j) {
      // Sections not named keep the plain profile, so an empty list gives an unfolded strip. Being
      // linear in u, a fold at section 5 fades out by u = 4 and u = 6; halfway, at 4.5, the fourth
      // pole is at height 0.
      const bool bent = j == 3 && std::find(folded.begin(), folded.end(), i) != folded.end();
      poles.insert(poles.end(), {profile[j][0], 0.1 * i, bent ? -1.0 : profile[j][2]});
    }
  // Makes a clamped knot vector with unit spacing. Multiplicities must add up to vertices + degree
  // + 1: 5 vertices of degree 2 give knots 0 to 3 with multiplicities 3, 1, 1, 3, which is 8.
  auto knotsOf = [](int vertices, int degree, std::vector<double>& knots, std::vector<int>& multiplicities) {
    const int distinct = vertices - degree + 1;
    for (int k = 0; k < distinct; ++k) {
      knots.push_back(k);
      multiplicities.push_back(k == 0 || k == distinct - 1 ? degree + 1 : 1);
    }
  };
  std::vector<double> uKnots, vKnots;
  std::vector<int> uMultiplicities, vMultiplicities;
  ZORQMILBSplSrfDef def;
  def.uDegree = 1;
  def.vDegree = 2;
  knotsOf(sections, def.uDegree, uKnots, uMultiplicities);
  knotsOf(corners, def.vDegree, vKnots, vMultiplicities);
  def.nuVertices = sections;
  def.nvVertices = corners;
  // The definition only points into these local vectors, so they must not grow or go away before
  // the surface is created.
  def.vertices = poles.data();
  def.nuKnots = static_cast<int>(uKnots.size());
  def.nvKnots = static_cast<int>(vKnots.size());
  def.uKnots = uKnots.data();
  def.vKnots = vKnots.data();
  def.uMultiplicities = uMultiplicities.data();
  def.vMultiplicities = vMultiplicities.data();
  // A folded section crosses itself, and degree 1 in u leaves creases at the sections around a
  // fold. The guards are named variables so that they last through the create call.
  const SelfIntersectionCheckGuard selfIntersectionOff(false);
  const ContinuityCheckGuard continuityOff(false);
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface(&def, &surface), ZORQMIL_OK);
  return surface;
}

ZORQMILTag foldedStripSheet(const std::vector<int>& folded, const ZORQMILSpan* span) {
  // The guards inside foldedStrip are gone by the time it returns, so building the sheet needs its
  // own.
  const SelfIntersectionCheckGuard selfIntersectionOff(false);
  const ContinuityCheckGuard continuityOff(false);
  return kernel::testing::makeSpanSheet(foldedStrip(folded), span);
}

std::vector<Case> soundBodies() {
  using kernel::testing::SurfaceKind;
  // A sheet over the whole of a closed surface, or over a span of an open one.
  auto sheetOn = [](SurfaceKind kind, const ZORQMILSpan* span = nullptr) {
    return kernel::testing::makeSpanSheet(kernel::testing::makeSurface(kind, 1.0), span);
  };
  // The cases hold functions, so nothing is built until a test calls one. They capture sheetOn by
  // value because the local is gone by then.
  return {
      {"Cube", [] { return kernel::testing::makeCube(true).body; }},
      {"Cylinder", [] { return kernel::testing::makeSolidCylinder(1.0, 2.0).body; }},
      {"SeamedCylinder", [] { return kernel::testing::makeSeamedCylinder(1.0, 2.0).body; }},
      {"Sphere", [] { return kernel::testing::makeSolidSphere(1.0).body; }},
      {"Torus", [] { return kernel::testing::makeSolidTorus(2.0, 0.5).body; }},
      {"CubeWithCavity", [] { return kernel::testing::makeCubeWithCavityGeometry().body; }},
      {"PlateWithHole", [] { return kernel::testing::makePlateWithHole(2.0, 1.0).body; }},
      {"SquareSheet", [] { return makeSquare(0, 0, 1).body; }},
      {"CylinderSheet",
       [sheetOn] {
         const ZORQMILSpan halfBand(0.0, 0.5, 3.0, 1.5);
         return sheetOn(SurfaceKind::Cylinder, &halfBand);
       }},
      {"SphereSheet", [sheetOn] { return sheetOn(SurfaceKind::Sphere); }},
      {"TorusSheet", [sheetOn] { return sheetOn(SurfaceKind::Torus); }},
  };
}

}  // namespace healing_testing
