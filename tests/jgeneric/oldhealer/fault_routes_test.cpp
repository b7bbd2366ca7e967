// The older healer's routes of the fault codes that the first table does not reach: on a body that the
// kernel's check finds broken in one way, the run gives the outcome that the code's repair prescribes.
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "gk_errmgr.h"
#include "healing/ps_healer.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/pcurve.h"
#include "jmil/session.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "support/healing/broken_bodies.h"
#include "support/healing/healing_fixture.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace {

using namespace healing_testing;

class OldHealerRoutes : public jgeneric::testing::LoadedComponent {};

Point positionOf(ZORQMILTag vertex) {
  ZORQMILTag point = 0;
  ZORQMILPointDef def;
  ZORQMILVertexGetPoint(vertex, &point);
  ZORQMILGetPoint(point, &def);
  return {def.x, def.y, def.z};
}

void replaceCurve(ZORQMILTag edge, ZORQMILTag curve) {
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(edge), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &edge, &curve), ZORQMIL_OK);
}

// The unit square on a flat B-spline patch that reaches 1000 m out, beyond the kernel's size box.
ZORQMILTag squareOnOversizedPatch() {
  const double poles[] = {-1000, -1000, 0, 1000, -1000, 0, -1000, 1000, 0, 1000, 1000, 0};
  const double knots[] = {0, 0, 1, 1};
  ZORQMILTag patch = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface_2(3, 2, 2, 2, 2, poles, knots, knots, false, false, &patch), ZORQMIL_OK);
  return makePolygonOn({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, patch).body;
}

// Two triangles that share the origin as one loop which crosses over itself there: the edges are
// wrongly ordered round the vertex that the loop meets twice.
ZORQMILTag crossedFigureOfEight() {
  const std::vector<Point> at = {{0, 0, 0}, {1, -0.5, 0}, {1, 0.5, 0}, {-1, 0.5, 0}, {-1, -0.5, 0}};
  const std::pair<int, int> ends[] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}};
  kernel::testing::Relations r;
  const int shell = r.shell();
  std::vector<int> v, e;
  for (std::size_t i = 0; i < at.size(); ++i) v.push_back(r.vertex());
  for (auto [a, b] : ends) e.push_back(r.edge(v[a], v[b]));
  const int face = r.face(shell), loop = r.loop(face);
  for (int k : {0, 1, 2}) r.fin(loop, e[k], true);
  for (int k : {5, 4, 3}) r.fin(loop, e[k], false);
  const int closing = r.face(shell), back = r.loop(closing);
  for (int k : {3, 4, 5}) r.fin(back, e[k], true);
  for (int k : {2, 1, 0}) r.fin(back, e[k], false);
  const kernel::testing::Relations::Built built = r.sheet();
  EXPECT_EQ(built.result, ZORQMIL_OK);
  EXPECT_EQ(ZORQMILFaceDeleteFromSheetBody(built.tags[closing]), ZORQMIL_OK);
  std::vector<ZORQMILTag> vertices, points, edges, curves;
  for (std::size_t i = 0; i < at.size(); ++i) {
    vertices.push_back(built.tags[v[i]]);
    points.push_back(makePoint(at[i]));
  }
  for (std::size_t k = 0; k < e.size(); ++k) {
    edges.push_back(built.tags[e[k]]);
    curves.push_back(makeLine(at[ends[k].first], at[ends[k].second]));
  }
  EXPECT_EQ(ZORQMILVertexAttachPoint(static_cast<int>(vertices.size()), vertices.data(), points.data()), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(static_cast<int>(edges.size()), edges.data(), curves.data()), ZORQMIL_OK);
  const ZORQMILTag plane = makePlane({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &built.tags[face], &plane, &sense), ZORQMIL_OK);
  return built.body;
}

// A wire along a smooth cubic that loops round and crosses its own first span.
ZORQMILTag loopingWire() {
  const double poles[] = {0, 0, 0, 4, 0, 0, 4, 3, 0, 1, 3, 0, 2, -1, 0};
  const double knots[] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
  const bool selfCheck = ZORQMILSessionIsSelf_X_CheckEnabled();
  ZORQMILSessionSetSelf_X_CheckFlag(false);
  ZORQMILTag curve = 0, wire = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 4, 5, poles, knots, false, &curve), ZORQMIL_OK);
  ZORQMILDomain interval;
  ZORQMILGetCurveDomain(curve, &interval);
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &interval, &wire), ZORQMIL_OK);
  ZORQMILSessionSetSelf_X_CheckFlag(selfCheck);
  return wire;
}

// Moves the faces, with their edges and vertices, by the shift: planes, lines and points are re-made there.
void shiftFaces(const std::vector<ZORQMILTag>& faces, const Point& by) {
  std::set<ZORQMILTag> edges, vertices;
  for (ZORQMILTag face : faces)
    for (ZORQMILTag edge : jgeneric::testing::listOf(ZORQMILFaceGetEdges, face)) edges.insert(edge);
  for (ZORQMILTag edge : edges) {
    ZORQMILTag ends[2] = {0, 0};
    ZORQMILEdgeGetVertices(edge, ends);
    vertices.insert(ends, ends + 2);
  }
  auto shifted = [&](ZORQMILVector p) { return ZORQMILVector{p.x + by[0], p.y + by[1], p.z + by[2]}; };
  for (ZORQMILTag vertex : vertices) {
    const Point at = positionOf(vertex);
    movePoint(vertex, {at[0] + by[0], at[1] + by[1], at[2] + by[2]});
  }
  for (ZORQMILTag edge : edges) {
    ZORQMILTag curve = 0, moved = 0;
    ZORQMILLineDef line;
    ZORQMILEdgeGetCurve(edge, &curve);
    ASSERT_EQ(ZORQMILGetLine(curve, &line), ZORQMIL_OK);
    line.location = shifted(line.location);
    ASSERT_EQ(ZORQMILCreateLine(&line, &moved), ZORQMIL_OK);
    replaceCurve(edge, moved);
  }
  for (ZORQMILTag face : faces) {
    ZORQMILTag surface = 0, moved = 0;
    bool sense = true;
    ZORQMILPlaneDef plane;
    ZORQMILFaceGetOrientedSurface(face, &surface, &sense);
    ASSERT_EQ(ZORQMILGetPlane(surface, &plane), ZORQMIL_OK);
    plane.basis.location = shifted(plane.basis.location);
    ASSERT_EQ(ZORQMILCreatePlane(&plane, &moved), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILTplgyDeleteGeom(face), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &moved, &sense), ZORQMIL_OK);
  }
}

// The 3 m cube with a 1 m cavity whose shell has been carried out beside the cube: a cavity that no outer
// shell holds.
ZORQMILTag cavityOutsideItsCube() {
  const ZORQMILTag body = kernel::testing::makeCubeWithCavityGeometry().body;
  const std::vector<ZORQMILTag> faces = facesOf(body);
  shiftFaces({faces.begin() + 6, faces.end()}, {4, 0, 0});
  return body;
}

// The unit cube whose first edge carries a quadratic B-spline along it whose middle poles coincide: its
// tangent vanishes at its inner knot.
ZORQMILTag cubeWithStalledEdge() {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  const ZORQMILTag edge = jgeneric::testing::listOf(ZORQMILBodyGetEdges, cube).front();
  ZORQMILTag ends[2] = {0, 0};
  ZORQMILEdgeGetVertices(edge, ends);
  const Point a = positionOf(ends[0]), b = positionOf(ends[1]);
  const Point mid = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  const double poles[] = {a[0], a[1], a[2], mid[0], mid[1], mid[2], mid[0], mid[1], mid[2], b[0], b[1], b[2]};
  // The kernel looks for a stall at the middles of 400 equal steps; the knot lies at the first.
  const double stall = 0.5 / 400;
  const double knots[] = {0, 0, 0, stall, 1, 1, 1};
  ZORQMILTag stalled = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 3, 4, poles, knots, false, &stalled), ZORQMIL_OK);
  replaceCurve(edge, stalled);
  return cube;
}

// A sheet over a B-spline tent that folds along x = 1: a tangent break across its face.
ZORQMILTag foldedSheet() {
  const double poles[] = {0, 0, 0, 1, 0, 0.5, 2, 0, 0, 0, 1, 0, 1, 1, 0.5, 2, 1, 0};
  const double uKnots[] = {0, 0, 1, 2, 2};
  const double vKnots[] = {0, 0, 1, 1};
  const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
  ZORQMILSessionSetContinuityCheckFlag(false);
  ZORQMILTag tent = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface_2(3, 2, 2, 3, 2, poles, uKnots, vKnots, false, false, &tent), ZORQMIL_OK);
  const ZORQMILTag sheet =
      makePolygonOn({{0, 0, 0}, {1, 0, 0.5}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0.5}, {0, 1, 0}}, tent).body;
  ZORQMILSessionSetContinuityCheckFlag(continuity);
  return sheet;
}

// A solid cylinder of radius and height 1 whose first or second ring edge has lost its circle.
ZORQMILTag cylinderWithCurvelessRing(int ring) {
  const ZORQMILTag cylinder = kernel::testing::makeSolidCylinder(1.0, 1.0).body;
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(jgeneric::testing::listOf(ZORQMILBodyGetEdges, cylinder)[ring]), ZORQMIL_OK);
  return cylinder;
}
ZORQMILTag cylinderWithCurvelessFirstRing() { return cylinderWithCurvelessRing(0); }
ZORQMILTag cylinderWithCurvelessSecondRing() { return cylinderWithCurvelessRing(1); }

// A 2 x 2 square with a notch from its top edge whose tip is a second vertex at (1, 0), where the bottom edge
// has one too: the boundary touches itself at two coincident vertices.
ZORQMILTag notchOnABottomVertex() {
  return makePolygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.5, 2, 0}, {1, 0, 0}, {0.5, 2, 0}, {0, 2, 0}}).body;
}

// The unit square with a corner lifted half a metre: further off than tolerant modelling reaches, so the
// faults come to the repairs of their codes.
ZORQMILTag squareWithFarLiftedVertex() {
  const Polygon square = makeSquare(0, 0, 1);
  movePoint(square.vertices[2], {1, 1, 0.5});
  return square.body;
}

// The unit square whose first side runs on a trimmed line that reaches 600 m either way, beyond the size box.
ZORQMILTag squareOnOversizedTrimmedLine() {
  const Polygon square = makeSquare(0, 0, 1);
  const ZORQMILDomain reach(-600, 600);
  ZORQMILTag trimmed = 0;
  EXPECT_EQ(ZORQMILCreateTrimCurve(makeLine({0, 0, 0}, {1, 0, 0}), &reach, &trimmed), ZORQMIL_OK);
  replaceCurve(square.edges[0], trimmed);
  return square.body;
}

// The unit cube whose first edge has become tolerant, each coedge on a parameter curve of its face: the first
// along the edge, the second bowed 1e-4 across it between the same ends. The coedges' curves lie further
// apart than the edge's tolerance, while each still meets the edge's vertices. The edge keeps no curve of its
// own, as a tolerant edge read from a file has none.
ZORQMILTag cubeWithCoedgeCurvesApart() {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  const ZORQMILTag edge = jgeneric::testing::listOf(ZORQMILBodyGetEdges, cube).front();
  ZORQMILTag ends[2] = {0, 0};
  ZORQMILEdgeGetVertices(edge, ends);
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(edge), ZORQMIL_OK);
  const Point a = positionOf(ends[0]), b = positionOf(ends[1]);
  const std::vector<ZORQMILTag> coedges = jgeneric::testing::listOf(ZORQMILEdgeGetCoedges, edge);
  for (std::size_t k = 0; k < coedges.size(); ++k) {
    ZORQMILTag face = 0, surface = 0;
    ZORQMILCoedgeGetFace(coedges[k], &face);
    ZORQMILFaceGetSurface(face, &surface);
    ZORQMILPlaneDef plane;
    EXPECT_EQ(ZORQMILGetPlane(surface, &plane), ZORQMIL_OK);
    // Across the edge within the face's plane: the normal crossed with the edge's direction. The middle pole
    // of a quadratic lies twice as far off as the curve's middle.
    const ZORQMILVector n = plane.basis.axis;
    const Point along = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double bow = k == 1 ? 2e-4 : 0.0;
    const Point across = {bow * (n.y * along[2] - n.z * along[1]), bow * (n.z * along[0] - n.x * along[2]),
                          bow * (n.x * along[1] - n.y * along[0])};
    const double poles[] = {
        a[0], a[1], a[2], (a[0] + b[0]) / 2 + across[0], (a[1] + b[1]) / 2 + across[1], (a[2] + b[2]) / 2 + across[2],
        b[0], b[1], b[2]};
    const double knots[] = {0, 0, 0, 1, 1, 1};
    ZORQMILTag curve = 0;
    EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 3, 3, poles, knots, false, &curve), ZORQMIL_OK);
    const ZORQMILDomain interval(0.0, 1.0);
    int count = 0;
    ZORQMILTag* pieces = nullptr;
    EXPECT_EQ(ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, true, 1e-6, &count, &pieces),
              ZORQMIL_OK);
    EXPECT_EQ(count, 1);
    if (count == 1) {
      EXPECT_EQ(ZORQMILCoedgesAttachCurves(1, &coedges[k], pieces, &interval), ZORQMIL_OK);
    }
    ZORQMILMemoryRelease(pieces);
  }
  return cube;
}

// The unit square with one edge's line lifted half a metre off its face: no tolerance of an edge reaches it.
ZORQMILTag squareWithFarLiftedEdge() {
  const Polygon square = makeSquare(0, 0, 1);
  replaceCurve(square.edges[1], makeLine({1, 0, 0.5}, {1, 1, 0.5}));
  return square.body;
}

// A triangle on a flat B-spline patch whose last row of poles meets at its apex (0.5, 1, 0); the face stops
// just short of the apex with an edge 8e-8 long across it that has lost its line.
ZORQMILTag triangleWithCurvelessEdgeAtPole() {
  const double poles[] = {0, 0, 0, 1, 0, 0, 0.5, 1, 0, 0.5, 1, 0};
  const double knots[] = {0, 0, 1, 1};
  ZORQMILTag patch = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface_2(3, 2, 2, 2, 2, poles, knots, knots, false, false, &patch), ZORQMIL_OK);
  const Polygon triangle =
      makePolygonOn({{0, 0, 0}, {1, 0, 0}, {0.5 + 4e-8, 1 - 1e-7, 0}, {0.5 - 4e-8, 1 - 1e-7, 0}}, patch);
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(triangle.edges[2]), ZORQMIL_OK);
  return triangle.body;
}

// The inner, lemon-shaped part of a torus of major radius -0.5 and minor radius 1, as one sheet over the
// surface's span, whose two apexes have lost their vertices.
ZORQMILTag lemonWithoutApexVertices() {
  ZORQMILTorusDef def;
  def.basis.location = {0, 0, 0};
  def.basis.axis = {0, 0, 1};
  def.basis.refDirection = {1, 0, 0};
  def.majorRadius = -0.5;
  def.minorRadius = 1.0;
  ZORQMILTag torus = 0, sheet = 0;
  ZORQMILSpan span;
  EXPECT_EQ(ZORQMILCreateTorus(&def, &torus), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILSurfaceGetSpan(torus, &span), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILSurfaceMakeSheetBody(torus, &span, &sheet), ZORQMIL_OK);
  for (ZORQMILTag loop : jgeneric::testing::listOf(ZORQMILFaceGetLoops, facesOf(sheet).front()))
    EXPECT_EQ(ZORQMILLoopDeleteIsolated(loop), ZORQMIL_OK);
  return sheet;
}
// Its area: 2 pi r (R 2a + 2 r sin a) between the apexes at a = pi / 3 either side of the equator.
const double lemonArea =
    2.0 * std::numbers::pi * (-0.5 * 2.0 * std::numbers::pi / 3.0 + 2.0 * std::sin(std::numbers::pi / 3.0));

constexpr double NoArea = -1.0;
constexpr int Clean = ZORQMIL_FAULT_NONE;

// A broken body, the fault the check finds on it, and what the run leaves: the fault that stays (none when
// the results check clean), whether other bodies replace it, and the faces and area of the results.
struct Route {
  std::string name;
  ZORQMILTag (*make)();
  int fault;
  int stays;
  bool replaced;
  int faces;
  double area;
};

// The kernel's interface gives every edge the sense its curve's ends call for, and its checks always
// finish; so no body here shows a curve running against its edge, and no check answers that it could not
// finish.
const Route routes[] = {
    // The patch is converted to a B-spline over the face alone.
    {"OversizedSurface", squareOnOversizedPatch, ZORQMIL_FAULT_INVALID_GEOMETRY, Clean, false, 1, 1.0},
    // Rebuilt as one trimmed sheet per triangle, each healed.
    {"CrossedFigureOfEight", crossedFigureOfEight, ZORQMIL_FAULT_LOOP_ORDER, Clean, true, 2, 1.0},
    // Split along a parameter line through the two coincident vertices.
    {"NotchOnABottomVertex", notchOnABottomVertex, ZORQMIL_FAULT_BOUNDARY_SELF_X, Clean, false, 2, 3.0},
    // A vertex touching an edge is no pair of overlapping vertices: the face stays as it was.
    {"NotchTouchingTheSide", notchedSquare, ZORQMIL_FAULT_BOUNDARY_SELF_X, ZORQMIL_FAULT_BOUNDARY_SELF_X, false, 1,
     3.0},
    // A crossing away from the wire's ends cannot be closed; the edge keeps its curve.
    {"LoopingWire", loopingWire, ZORQMIL_FAULT_GEOMETRY_SELF_X, ZORQMIL_FAULT_GEOMETRY_SELF_X, false, 0, NoArea},
    // The edges lose the stalled curve; the intersection of two unbounded planes reaches past the size box,
    // so none is attached in its place. The kernel does not measure faces with an edge of no curve.
    {"StalledEdgeCurve", cubeWithStalledEdge, ZORQMIL_FAULT_DEGENERATE_GEOMETRY, ZORQMIL_FAULT_GEOMETRY_MISSING, false,
     6, NoArea},
    // The cavity leaves as a body of its own and comes back by containment, as a second solid.
    {"CavityOutsideItsCube", cavityOutsideItsCube, ZORQMIL_FAULT_SHELLS_MISPLACED, Clean, false, 12, 60.0},
    // Split at the fold; the two faces still share the folded surface, whose break the check goes on seeing.
    {"FoldedSheet", foldedSheet, ZORQMIL_FAULT_G1_DISCONTINUITY, ZORQMIL_FAULT_G1_DISCONTINUITY, false, 2,
     2.0 * std::sqrt(1.25)},
    // The circle where the disc meets the side, run the way the ring's loops go.
    {"CurvelessFirstRing", cylinderWithCurvelessFirstRing, ZORQMIL_FAULT_GEOMETRY_MISSING, Clean, false, 3,
     4.0 * std::numbers::pi},
    {"CurvelessSecondRing", cylinderWithCurvelessSecondRing, ZORQMIL_FAULT_GEOMETRY_MISSING, Clean, false, 3,
     4.0 * std::numbers::pi},
    // The vertex tolerance walks up in tenths without reaching the far vertex; the face is left whole.
    {"FarLiftedVertex", squareWithFarLiftedVertex, ZORQMIL_FAULT_VERTEX_OFF_EDGE, ZORQMIL_FAULT_VERTEX_OFF_EDGE, false,
     1, NoArea},
    // Turning the lemon round leaves its apexes without vertices, so that is undone and they are imprinted.
    {"LemonApexesWithoutVertices", lemonWithoutApexVertices, ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX, Clean, false, 1,
     lemonArea},
    // No face of no area lies on the trimmed line's basis; the sheet is sewn on its own and kept whole.
    {"OversizedTrimmedLine", squareOnOversizedTrimmedLine, ZORQMIL_FAULT_INVALID_GEOMETRY,
     ZORQMIL_FAULT_INVALID_GEOMETRY, false, 1, 1.0},
    // A boundary edge gets no curve between faces; at the pole its vertices are merged, the edges beside it
    // ending at the one left: the triangle keeps its half square.
    {"CurvelessEdgeAtPole", triangleWithCurvelessEdgeAtPole, ZORQMIL_FAULT_GEOMETRY_MISSING, Clean, false, 1, 0.5},
};

class FaultRoute : public OldHealerRoutes, public ::testing::WithParamInterface<Route> {};

TEST_P(FaultRoute, EndsAsTheRepairOfItsCodePrescribes) {
  const Route& c = GetParam();
  const ZORQMILTag body = c.make();
  ASSERT_NE(body, 0);
  ASSERT_TRUE(hasFault(body, c.fault));

  Ps_Healer healer(body);
  const bool clean = healer.healBody();

  EXPECT_FALSE(healer.shdRemoveBody());
  EXPECT_EQ(healer.getCocoon().isEmpty(), !c.replaced);
  // The run answers for the body itself, which a replaced body is not.
  EXPECT_EQ(clean, c.stays == Clean && !c.replaced);
  const std::vector<ZORQMILTag> results = resultsOf(healer, body);
  for (ZORQMILTag result : results) {
    if (c.stays == Clean) {
      EXPECT_EQ(faultCodes(result), std::vector<int>{}) << "body " << result;
    } else {
      EXPECT_TRUE(hasFault(result, c.stays)) << "body " << result;
    }
  }
  EXPECT_EQ(faceCount(results), c.faces);
  if (c.area != NoArea) {
    EXPECT_NEAR(areaOf(results), c.area, 1e-6 * c.area);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FaultRoute, ::testing::ValuesIn(routes),
                         [](const auto& info) { return info.param.name; });

// A wire whose crossing the healer cannot close keeps its one edge on its curve.
TEST_F(OldHealerRoutes, AWireItCannotCloseKeepsItsCurve) {
  const ZORQMILTag wire = loopingWire();
  const ZORQMILTag edge = jgeneric::testing::listOf(ZORQMILBodyGetEdges, wire).front();
  ZORQMILTag curve = 0;
  ZORQMILEdgeGetCurve(edge, &curve);
  Ps_Healer healer(wire);
  healer.healBody();
  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetEdges, wire), std::vector<ZORQMILTag>{edge});
  ZORQMILTag kept = 0;
  ZORQMILEdgeGetCurve(edge, &kept);
  EXPECT_EQ(kept, curve);
}

// A wire along a polyline whose corners are tangent breaks: split at them, its pieces on one curve are
// joined again by the clean-up, and the run ends with the wire's whole length.
TEST_F(OldHealerRoutes, EndsOnAWireSplitAtItsCorners) {
  const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
  ZORQMILSessionSetContinuityCheckFlag(false);
  const ZORQMILTag curve = makePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 3, 0}});
  ZORQMILDomain interval;
  ZORQMILGetCurveDomain(curve, &interval);
  ZORQMILTag wire = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &interval, &wire), ZORQMIL_OK);
  ZORQMILSessionSetContinuityCheckFlag(continuity);
  ASSERT_TRUE(hasFault(wire, ZORQMIL_FAULT_G1_DISCONTINUITY));

  Ps_Healer healer(wire);
  healer.healBody();
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  double length = 0.0;
  for (ZORQMILTag edge : jgeneric::testing::listOf(ZORQMILBodyGetEdges, wire)) {
    ZORQMILTag on = 0;
    ZORQMILDomain over;
    double piece = 0.0;
    ZORQMILEdgeGetCurve(edge, &on);
    ZORQMILEdgeGetDomain(edge, &over);
    ZORQMILDomain used;
    ASSERT_EQ(ZORQMILGetCurveLength(on, &over, &piece, &used), ZORQMIL_OK);
    length += piece;
  }
  EXPECT_NEAR(length, 5.0, 1e-5);  // lengths as the kernel measures them, to about 1e-6
}

// An edge half a metre off its face has no image in the face's parameters, so the kernel refuses the face's
// span and loop types; the edge-off-face repair reports both refused queries and leaves the square whole.
TEST_F(OldHealerRoutes, AnEdgeFarOffItsFaceLeavesTheFaceWhole) {
  const ZORQMILTag square = squareWithFarLiftedEdge();
  ASSERT_TRUE(hasFault(square, ZORQMIL_FAULT_EDGE_OFF_FACE));
  const std::vector<ZORQMILTag> faces = facesOf(square);
  Ps_Healer healer(square);
  EXPECT_FALSE(healer.healBody());
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 2);
  Gk_ErrMgr::resetAssertions();
  EXPECT_FALSE(healer.shdRemoveBody());
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_EQ(facesOf(square), faces);
  EXPECT_TRUE(hasFault(square, ZORQMIL_FAULT_EDGE_OFF_FACE));
}

// The edge's tolerance is doubled from the least edge tolerance until its coedge curves agree: the first
// doubling past their 1e-4. The kernel's own repair, tried first, finds no gap it could close and says so.
TEST_F(OldHealerRoutes, CoedgeCurvesApartAreCoveredByTheEdgeTolerance) {
  const ZORQMILTag cube = cubeWithCoedgeCurvesApart();
  ASSERT_TRUE(hasFault(cube, ZORQMIL_FAULT_COEDGE_CURVES_APART));
  const double area = areaOf({cube});
  const ZORQMILTag edge = jgeneric::testing::listOf(ZORQMILBodyGetEdges, cube).front();
  Ps_Healer healer(cube);
  EXPECT_TRUE(healer.healBody());
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  Gk_ErrMgr::resetAssertions();
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_EQ(faultCodes(cube), std::vector<int>{});
  EXPECT_EQ(faceCount({cube}), 6);
  EXPECT_NEAR(areaOf({cube}), area, 1e-9);
  double tolerance = 0.0;
  ASSERT_EQ(ZORQMILEdgeGetTolerance(edge, &tolerance), ZORQMIL_OK);
  EXPECT_GE(tolerance, 1e-4);
  EXPECT_LT(tolerance, 2e-4);
}

}  // namespace
