// Topology over geometry: bodies made from curves and surfaces, attaching and detaching, and
// the intervals and senses that the queries answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/derived_curves.h"
#include "session_fixture.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

// Every coedge of a body, loop by loop.
ZORQMILResult coedgesOf(ZORQMILTag body, int* count, ZORQMILTag** coedges) {
  // Has the same shape as the kernel's list queries, so listOf can call it like one of them.
  // Coedges of one loop stay together, in loop order; a body without loops gives a count of 0.
  std::vector<ZORQMILTag> all;
  for (ZORQMILTag l : listOf(ZORQMILBodyGetLoops, body))
    for (ZORQMILTag c : listOf(ZORQMILLoopGetCoedges, l)) all.push_back(c);
  *count = int(all.size());
  // Taken from the kernel's allocator because listOf gets this array in the same way as one from a
  // real query.
  ZORQMILMemoryAllocate(all.size() * sizeof(ZORQMILTag), coedges);
  std::copy(all.begin(), all.end(), *coedges);
  return ZORQMIL_OK;
}

// Makes curves and surfaces straight in the store and hands back their tags, attached to nothing.
// The value is taken without a look at the result, so callers must pass parameters that make valid
// geometry.
class OnGeometry : public KernelSession {
 protected:
  int line(const Vec3& from, const Vec3& direction) {
    return createCurve(store(), ZORQMIL_CLASS_LINE, Line::make(from, direction)).value;
  }
  // Lies in the plane z = 0 about the origin, with parameter 0 at (radius, 0, 0) and rising
  // towards +y.
  int circle(double radius) {
    return createCurve(store(), ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), radius))
        .value;
  }
  // S and cls must name the same kind of surface, as nothing here ties one to the other. The extra
  // arguments follow the frame into S::make: a radius for a cylinder or sphere, none for a plane.
  template <class S, class... A>
  int surface(ZORQMILClassEnm cls, A... args) {
    return createSurface(store(), cls, S::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), args...)).value;
  }
  Vec3 pointOf(ZORQMILTag vertex) {
    ZORQMILTag point = 0;
    ZORQMILVertexGetPoint(vertex, &point);
    const Coords3& p = store().get<PointData>(point)->position;
    return {p[0], p[1], p[2]};
  }
};

TEST_F(OnGeometry, AttachedEdgesRunFromVertexToVertex) {
  // A side of 2 rather than 1 shows that an edge's interval on its line measures length and is not
  // scaled to [0, 1].
  BuiltBody cube = makeCube(true, 2.0);
  for (ZORQMILTag e : listOf(ZORQMILBodyGetEdges, cube.body)) {
    ZORQMILTag curve = 0, v[2];
    int cls = 0;
    ZORQMILVector ends[2];
    ZORQMILDomain d;
    bool sense = false;
    ASSERT_EQ(ZORQMILEdgeGetGeometry(e, true, &curve, &cls, ends, &d, &sense), ZORQMIL_OK);
    EXPECT_EQ(cls, ZORQMIL_CLASS_LINE);
    EXPECT_NEAR(d.high - d.low, 2.0, 1e-12);
    EXPECT_TRUE(sense);
    ZORQMILEdgeGetVertices(e, v);
    // Ends are compared in order, so an edge with the right points but the wrong direction fails
    // too.
    EXPECT_NEAR(distance({ends[0].x, ends[0].y, ends[0].z}, pointOf(v[0])), 0, 1e-12);
    EXPECT_NEAR(distance({ends[1].x, ends[1].y, ends[1].z}, pointOf(v[1])), 0, 1e-12);
  }
}

TEST_F(OnGeometry, EdgeRunsAgainstACurveWhoseEndsAreTheOtherWayRound) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag e = listOf(ZORQMILBodyGetEdges, cube.body)[0], v[2];
  ZORQMILEdgeGetVertices(e, v);
  const Vec3 a = pointOf(v[0]), b = pointOf(v[1]);
  // Starts at the edge's end vertex and heads for its start, so the edge can only lie on it
  // backwards.
  int reversed = line(b, a - b);
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &e, &reversed), ZORQMIL_OK);
  ZORQMILTag curve = 0;
  bool sense = true;
  ZORQMILDomain d;
  ASSERT_EQ(ZORQMILEdgeGetGeometry(e, false, &curve, nullptr, nullptr, &d, &sense), ZORQMIL_OK);
  EXPECT_EQ(curve, reversed);
  EXPECT_FALSE(sense);
  // The interval stays increasing even for an edge that runs against its curve; the direction is
  // told by the sense alone.
  EXPECT_LT(d.low, d.high);
  EXPECT_NEAR(d.high - d.low, 1.0, 1e-12);
}

// An edge whose two vertices lie at one point has no length on any curve through it, not the whole curve,
// which would lay a second copy of a circle over the edges beside it.
TEST_F(OnGeometry, AnEdgeBetweenTwoVerticesAtOnePointHasNoLength) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag e = listOf(ZORQMILBodyGetEdges, cube.body)[0], v[2];
  ZORQMILEdgeGetVertices(e, v);
  const ZORQMILPointDef at{1, 0, 0};
  // Two separate points at the same coordinates, so the vertices stay distinct while their
  // distance is zero. They are attached before the curves, whose intervals must follow from them.
  ZORQMILTag points[2] = {0, 0};
  for (ZORQMILTag& point : points) ASSERT_EQ(ZORQMILCreatePoint(&at, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILVertexAttachPoint(2, v, points), ZORQMIL_OK);
  // On the line, (1, 0, 0) has the single parameter 0. On the circle it is both 0 and 2π, so
  // matching ends could be taken for a full turn; the length must be exactly 0 in both cases.
  for (int curve : {line({1, 0, 0}, {0, 1, 0}), circle(1.0)}) {
    ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &e, &curve), ZORQMIL_OK);
    ZORQMILDomain d;
    ASSERT_EQ(ZORQMILEdgeGetDomain(e, &d), ZORQMIL_OK);
    EXPECT_EQ(d.high - d.low, 0.0);
  }
}

TEST_F(OnGeometry, CoedgeGeometryIsItsEdgesWithItsOwnSense) {
  BuiltBody cube = makeCube(true);
  for (ZORQMILTag c : listOf(coedgesOf, cube.body)) {
    ZORQMILTag edge = 0, curve = 0, edgeCurve = 0;
    bool forward = false, sense = false;
    ZORQMILDomain d, e;
    ZORQMILCoedgeGetEdge(c, &edge);
    ZORQMILCoedgeIsForward(c, &forward);
    ZORQMILEdgeGetCurve(edge, &edgeCurve);
    ASSERT_EQ(ZORQMILCoedgeGetGeom(c, false, &curve, nullptr, nullptr, &d, &sense), ZORQMIL_OK);
    ZORQMILEdgeGetDomain(edge, &e);
    EXPECT_EQ(curve, edgeCurve);
    // Holds as stated because this cube's edges run along their curves, so a coedge's sense on the
    // curve is simply its sense on the edge. The interval is not swapped for a backward coedge.
    EXPECT_EQ(sense, forward);
    EXPECT_EQ(d.low, e.low);
    EXPECT_EQ(d.high, e.high);
  }
}

TEST_F(OnGeometry, BasisCurveKnowsTheEdgesOnItsTrimmedCurves) {
  int basis = line({0, 0, 0}, {1, 0, 0});
  // The trimmed curve is a curve with its own tag that names the basis as the one it depends on,
  // which is the link the query below has to follow.
  int trimmed =
      createCurve(store(), ZORQMIL_CLASS_TRIMMED_CURVE, TrimmedCurve::make(curveOf(store(), basis), {0, 1}), {basis})
          .value;
  ZORQMILDomain over(0, 1);
  ZORQMILTag direct = 0, onTrimmed = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(basis, &over, &direct), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(trimmed, &over, &onTrimmed), ZORQMIL_OK);
  // The comparison is of order as well as content: the edge lying directly on the basis comes
  // first, then the one reached through the trimmed curve. The trimmed curve itself knows just its
  // own edge.
  std::vector<ZORQMILTag> edges = listOf(ZORQMILGetCurveEdges, basis);
  EXPECT_EQ(edges, (std::vector<ZORQMILTag>{listOf(ZORQMILBodyGetEdges, direct)[0],
                                            listOf(ZORQMILBodyGetEdges, onTrimmed)[0]}));
  EXPECT_EQ(listOf(ZORQMILGetCurveEdges, trimmed).size(), 1u);
}

TEST_F(OnGeometry, FailedChangeLeavesNothingBehind) {
  BuiltBody cube = makeCube(true);
  // Counted after the cube is built, so any entity left over from the failed call would show as a
  // difference.
  const std::size_t before = store().list(store().currentPartition(), ListKind::All).size();
  // The good face comes first and the tag that names nothing second, so the failure has to undo or
  // forestall whatever the good one would have led to.
  ZORQMILTag faces[] = {listOf(ZORQMILBodyGetFaces, cube.body)[0], 999999}, sheet = 0;
  EXPECT_EQ(ZORQMILFaceMakeSheetBody(2, faces, &sheet), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(sheet, 0);
  EXPECT_EQ(store().list(store().currentPartition(), ListKind::All).size(), before);
}

TEST_F(OnGeometry, DetachedGeometryLivesOn) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag e = listOf(ZORQMILBodyGetEdges, cube.body)[0], curve = 0, after = -1;
  ZORQMILEdgeGetCurve(e, &curve);
  // Detaching removes the link and not the curve: the edge then answers 0, while the curve's tag
  // is still alive.
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(e), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeGetCurve(e, &after), ZORQMIL_OK);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(store().alive(curve));
  // A body is refused for its class; the call does not go on to strip the geometry from its parts.
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(cube.body), ZORQMIL_ERR_WRONG_CLASS);
}

TEST_F(OnGeometry, ToleranceEdgeAnswersThroughItsCoedgeCurve) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag e = listOf(ZORQMILBodyGetEdges, cube.body)[0];
  ZORQMILTag coedge = listOf(ZORQMILEdgeGetCoedges, e)[0], v[2];
  ZORQMILEdgeGetVertices(e, v);
  // The edge must lose its own curve first, or the queries below would have that one to answer
  // with.
  ZORQMILTplgyDeleteGeom(e);
  int pcurve = line(pointOf(v[0]), pointOf(v[1]) - pointOf(v[0]));
  ZORQMILDomain over(0, 1);
  ASSERT_EQ(ZORQMILCoedgesAttachCurves(1, &coedge, &pcurve, &over), ZORQMIL_OK);
  ZORQMILTag curve = -1, geometry = 0;
  bool sense = false;
  // The two queries differ on purpose. This one reports the edge's own curve and so gives 0, while
  // ZORQMILEdgeGetGeometry falls back on the curve of the coedge.
  ASSERT_EQ(ZORQMILEdgeGetOrientedCurve(e, &curve, &sense), ZORQMIL_OK);
  EXPECT_EQ(curve, 0);
  ASSERT_EQ(ZORQMILEdgeGetGeometry(e, false, &geometry, nullptr, nullptr, nullptr, &sense), ZORQMIL_OK);
  EXPECT_EQ(geometry, pcurve);
  EXPECT_TRUE(sense);
  ZORQMILTag owner = 0;
  ZORQMILGetCurveCoedge(pcurve, &owner);
  EXPECT_EQ(owner, coedge);
  // Starts at 0, so the positive value expected must come from the edge, which is now held by a
  // curve on its coedge and not by an exact one of its own.
  double tolerance = 0;
  ZORQMILEdgeGetTolerance(e, &tolerance);
  EXPECT_GT(tolerance, 0);
}

// The interval decides the vertices: a stretch of line or half a circle has two distinct ends,
// while a full turn from 0 to 2π comes back to its start and gets one vertex and a closed edge.
TEST_F(OnGeometry, WireFromCurveHasExactlyOneEdge) {
  struct Case {
    int curve;
    ZORQMILDomain interval;
    int vertices;
    ZORQMILEdgeVertexKindEnm kind;
  } cases[] = {{line({0, 0, 0}, {1, 0, 0}), {0, 2}, 2, ZORQMIL_EDGE_OPEN},
               {circle(1), {0, 2 * kPi}, 1, ZORQMIL_EDGE_CLOSED},
               {circle(1), {0, kPi}, 2, ZORQMIL_EDGE_OPEN}};
  for (const Case& c : cases) {
    ZORQMILTag body = 0;
    ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(c.curve, &c.interval, &body), ZORQMIL_OK);
    ZORQMILBodyTypeEnm type;
    ZORQMILBodyGetType(body, &type);
    EXPECT_EQ(type, ZORQMIL_BODY_WIRE);
    std::vector<ZORQMILTag> edges = listOf(ZORQMILBodyGetEdges, body);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(int(listOf(ZORQMILBodyGetVertices, body).size()), c.vertices);
    ZORQMILEdgeGetType kind;
    ZORQMILGetEdgeType(edges[0], &kind);
    EXPECT_EQ(kind.vertexKind, c.kind);
    ZORQMILTag curve = 0;
    ZORQMILEdgeGetCurve(edges[0], &curve);
    // The edge takes the given curve itself, under the same tag, and not a copy.
    EXPECT_EQ(curve, c.curve);
  }
  ZORQMILTag body = 0;
  // High below low is refused outright instead of being read as an edge running the other way, and
  // the body tag stays 0.
  ZORQMILDomain backwards(2, 1);
  EXPECT_EQ(ZORQMILCreateWireBodyFromCurve(cases[0].curve, &backwards, &body), ZORQMIL_ERR_BAD_INTERVAL);
  EXPECT_EQ(body, 0);
}

TEST_F(OnGeometry, WireFromPiecesJoinsCoincidentEnds) {
  // Three sides of a unit square, (0, 0, 0) to (1, 0, 0) to (1, 1, 0) to (0, 1, 0). Six piece ends
  // fall on four places, so joining gives 4 vertices and 3 edges, and 4 - 3 = 1.
  int pieces[] = {line({0, 0, 0}, {1, 0, 0}), line({1, 0, 0}, {0, 1, 0}), line({1, 1, 0}, {-1, 0, 0})};
  ZORQMILDomain intervals[] = {{0, 1}, {0, 1}, {0, 1}};
  ZORQMILCreateWireBodyFromCurveOpt options;
  options.returnEdges = true;
  ZORQMILTag body = 0, *edges = nullptr;
  int n = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve_2(3, pieces, intervals, &options, &body, &n, &edges, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 3);
  ZORQMILMemoryRelease(edges);
  Census c = censusOf(body);
  EXPECT_EQ(c.vertices, 4);
  EXPECT_EQ(c.euler(), 1);
  // From 2 to 3 the last line runs from (-1, 1, 0) to (-2, 1, 0), which touches neither of the
  // other pieces, so no single wire can be made.
  ZORQMILDomain apart[] = {{0, 1}, {0, 1}, {2, 3}};
  ZORQMILTag refused = 0;
  EXPECT_NE(ZORQMILCreateWireBodyFromCurve_2(3, pieces, apart, &options, &refused, &n, &edges, nullptr), ZORQMIL_OK);
  EXPECT_EQ(refused, 0);
}

// Sheets over spans: what closes and what collapses decides the loops.
TEST_F(OnGeometry, SheetOverASpanHasTheBoundaryItsClosuresLeave) {
  // Spans read low u, low v, high u, high v. The band closes in u, leaving two rings with a loop
  // each and no vertices; half a turn leaves four ordinary sides. The whole sphere closes in u and
  // collapses at both poles, so it has no boundary and parts space into two regions. The lune
  // collapses at the poles too, which leaves two edges between two vertices.
  struct Case {
    const char* name;
    int surface;
    ZORQMILSpan span;
    Census expected;  // regions, shells, faces, loops, edges, rings, vertices
  } cases[] = {
      {"PlaneSquare", surface<Plane>(ZORQMIL_CLASS_PLANE), {0, 0, 1, 1}, {1, 1, 1, 1, 4, 0, 4}},
      {"CylinderBand", surface<Cylinder>(ZORQMIL_CLASS_CYLINDER, 1.0), {0, 0, 2 * kPi, 1}, {1, 1, 1, 2, 2, 2, 0}},
      {"CylinderStrip", surface<Cylinder>(ZORQMIL_CLASS_CYLINDER, 1.0), {0, 0, kPi, 1}, {1, 1, 1, 1, 4, 0, 4}},
      {"WholeSphere",
       surface<Sphere>(ZORQMIL_CLASS_SPHERE, 1.0),
       {0, -kPi / 2, 2 * kPi, kPi / 2},
       {2, 2, 1, 0, 0, 0, 0}},
      {"SphereLune", surface<Sphere>(ZORQMIL_CLASS_SPHERE, 1.0), {0, -kPi / 2, kPi, kPi / 2}, {1, 1, 1, 1, 2, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORQMILTag body = 0;
    ASSERT_EQ(ZORQMILSurfaceMakeSheetBody(c.surface, &c.span, &body), ZORQMIL_OK);
    ZORQMILBodyTypeEnm type;
    ZORQMILBodyGetType(body, &type);
    EXPECT_EQ(type, ZORQMIL_BODY_SHEET);
    Census got = censusOf(body), e = c.expected;
    EXPECT_EQ(got.regions, e.regions);
    EXPECT_EQ(got.shells, e.shells);
    EXPECT_EQ(got.loops, e.loops);
    EXPECT_EQ(got.edges, e.edges);
    EXPECT_EQ(got.rings, e.rings);
    EXPECT_EQ(got.vertices, e.vertices);
    expectValid(body);
    ZORQMILTag face = listOf(ZORQMILBodyGetFaces, body)[0], adopted = 0;
    ZORQMILFaceGetSurface(face, &adopted);
    // The face holds the surface it was given, under the same tag, unlike the sheets copied from
    // faces in the next test.
    EXPECT_EQ(adopted, c.surface);
  }
}

TEST_F(OnGeometry, SheetCopiesOfFacesLeaveTheSourceWhole) {
  BuiltBody cube = makeCube(true);
  std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, cube.body);
  // These two faces share no edge, so the copy has 4 + 4 = 8 edges and falls into two shells.
  ZORQMILTag opposite[] = {faces[0], faces[1]}, sheet = 0;
  ASSERT_EQ(ZORQMILFaceMakeSheetBody(2, opposite, &sheet), ZORQMIL_OK);
  Census c = censusOf(sheet);
  EXPECT_EQ(c.faces, 2);
  EXPECT_EQ(c.shells, 2);  // not connected: a shell each
  EXPECT_EQ(c.edges, 8);
  EXPECT_EQ(censusOf(cube.body).faces, 6);
  ZORQMILTag surface = 0, source = 0;
  ZORQMILFaceGetSurface(listOf(ZORQMILBodyGetFaces, sheet)[0], &surface);
  ZORQMILFaceGetSurface(faces[0], &source);
  EXPECT_NE(surface, 0);
  // The surface is copied along with the face; the source keeps its own, as it keeps all six
  // faces.
  EXPECT_NE(surface, source);
  ZORQMILTag none = 0;
  EXPECT_NE(ZORQMILFaceMakeSheetBody(0, opposite, &none), ZORQMIL_OK);
  // All six: one closed sheet, its two sides in two shells.
  ZORQMILTag closed = 0;
  ASSERT_EQ(ZORQMILFaceMakeSheetBody(6, faces.data(), &closed), ZORQMIL_OK);
  std::vector<ZORQMILTag> shells = listOf(ZORQMILBodyGetShells, closed);
  ASSERT_EQ(shells.size(), 2u);
  // A closed sheet has an inside and an outside, so front and back fall into separate shells, the
  // front one listed first.
  int signs[2];
  ZORQMILShellGetSign(shells[0], &signs[0]);
  ZORQMILShellGetSign(shells[1], &signs[1]);
  EXPECT_EQ(signs[0], ZORQMIL_SHELLSIGN_FRONT);
  EXPECT_EQ(signs[1], ZORQMIL_SHELLSIGN_BACK);
}

}  // namespace
}  // namespace kernel::testing
