// Local edits keep the topology valid, keep the tags they do not remove, and refuse harmlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "session_fixture.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

// The helpers read the model back through its tags, so an edit is judged by where vertices lie and
// which interval an edge covers, as well as by which tags live on.
class Edits : public KernelSession {
 protected:
  int point(const Vec3& p) { return createPoint(store(), {p.x, p.y, p.z}); }
  // Goes from the vertex to its point and from there to the position in the store. The result is a
  // copy, so a position taken before an edit can still be compared after the vertex is gone.
  Vec3 at(ZORQMILTag vertex) {
    ZORQMILTag p = 0;
    ZORQMILVertexGetPoint(vertex, &p);
    const Coords3& c = store().get<PointData>(p)->position;
    return {c[0], c[1], c[2]};
  }
  std::array<ZORQMILTag, 2> verticesOf(ZORQMILTag edge) {
    std::array<ZORQMILTag, 2> v{};
    ZORQMILEdgeGetVertices(edge, v.data());
    return v;
  }
  ZORQMILDomain domainOf(ZORQMILTag edge) {
    ZORQMILDomain d;
    EXPECT_EQ(ZORQMILEdgeGetDomain(edge, &d), ZORQMIL_OK);
    return d;
  }
};

TEST_F(Edits, EtchKeepsThePartBeforeThePointUnderTheOldTag) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag edge = listOf(ZORQMILBodyGetEdges, cube.body)[0];
  auto [start, end] = verticesOf(edge);
  // A quarter of the way along, not half: the two parts then have lengths 0.25 and 0.75, and a
  // mix-up of old and new edge shows in their intervals.
  const Vec3 a = at(start), b = at(end), mid = a + (b - a) * 0.25;
  ZORQMILTag p = point(mid), vertex = 0, beyond = 0;
  ASSERT_EQ(ZORQMILEdgeEtchPoint(edge, p, &vertex, &beyond), ZORQMIL_OK);
  ZORQMILTag adopted = 0;
  ZORQMILVertexGetPoint(vertex, &adopted);
  EXPECT_EQ(adopted, p);
  EXPECT_EQ(verticesOf(edge), (std::array<ZORQMILTag, 2>{start, vertex}));
  EXPECT_EQ(verticesOf(beyond), (std::array<ZORQMILTag, 2>{vertex, end}));
  EXPECT_NEAR(domainOf(edge).high - domainOf(edge).low, 0.25, 1e-9);
  EXPECT_NEAR(domainOf(beyond).high - domainOf(beyond).low, 0.75, 1e-9);
  // The split adds one edge and one vertex, so 12 edges become 13 and Euler's formula still gives
  // 2.
  Census c = censusOf(cube.body);
  EXPECT_EQ(c.edges, 13);
  EXPECT_EQ(c.euler(), 2);
  expectValid(cube.body);

  // At a vertex or off the edge nothing happens.
  ZORQMILTag none = 0;
  // The edge now ends at mid, but a is still its start vertex, so this point falls on an existing
  // end.
  EXPECT_NE(ZORQMILEdgeEtchPoint(edge, point(a), &none), ZORQMIL_OK);
  EXPECT_NE(ZORQMILEdgeEtchPoint(edge, point(mid + Vec3{0, 0, 0.5}), &none), ZORQMIL_OK);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(censusOf(cube.body).edges, 13);
}

TEST_F(Edits, EtchOnAnEdgeAgainstItsCurveKeepsThePartFromItsStart) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag edge = listOf(ZORQMILBodyGetEdges, cube.body)[0];
  auto [start, end] = verticesOf(edge);
  const Vec3 a = at(start), b = at(end);
  // Parameter 0 is at b and 1 at a, so the edge runs against its curve once this line is attached.
  int reversed = createCurve(store(), ZORQMIL_CLASS_LINE, Line::make(b, a - b)).value;
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &edge, &reversed), ZORQMIL_OK);
  ZORQMILTag vertex = 0, beyond = 0;
  // The point a quarter of the way from a has parameter 0.75 on the reversed line. The old tag
  // must keep [0.75, 1] and the new edge take [0, 0.75]: the edge's own direction decides which
  // part stays, not the order of parameters.
  ASSERT_EQ(ZORQMILEdgeEtchPoint(edge, point(a + (b - a) * 0.25), &vertex, &beyond), ZORQMIL_OK);
  EXPECT_EQ(verticesOf(edge), (std::array<ZORQMILTag, 2>{start, vertex}));
  // The line starts at b: the part from a to the point lies at its high end.
  EXPECT_NEAR(domainOf(edge).low, 0.75, 1e-9);
  EXPECT_NEAR(domainOf(edge).high, 1.0, 1e-9);
  EXPECT_NEAR(domainOf(beyond).low, 0.0, 1e-9);
  expectValid(cube.body);
}

TEST_F(Edits, EtchOnARingAddsOnlyAVertex) {
  BuiltBody cylinder = makeCylinder();
  ZORQMILTag ring = listOf(ZORQMILBodyGetEdges, cylinder.body)[0];
  int circle =
      createCurve(store(), ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1.0)).value;
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &ring, &circle), ZORQMIL_OK);
  // Preset to -1 so that the 0 expected below must have been written by the call: a ring opened at
  // one point leaves no second edge.
  ZORQMILTag vertex = 0, beyond = -1;
  ASSERT_EQ(ZORQMILEdgeEtchPoint(ring, point({0, 1, 0}), &vertex, &beyond), ZORQMIL_OK);
  EXPECT_EQ(beyond, 0);
  EXPECT_EQ(verticesOf(ring), (std::array<ZORQMILTag, 2>{vertex, vertex}));
  // With parameter 0 on the x axis, (0, 1, 0) lies at π/2. The interval is moved to start at the
  // new vertex and still covers a full turn, π/2 to 5π/2.
  ZORQMILDomain d = domainOf(ring);
  EXPECT_NEAR(d.low, std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(d.high - d.low, 2 * std::numbers::pi, 1e-9);
  expectValid(cylinder.body);
}

TEST_F(Edits, MergeDeletesTheEdgeAndTheVertexGiven) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag edge = listOf(ZORQMILBodyGetEdges, cube.body)[0];
  auto [start, end] = verticesOf(edge);
  const Vec3 kept = at(end);
  ZORQMILTag stranger = 0;
  // Any vertex that is not an end of the edge will do. The refusal is tried before the real merge,
  // while the edge is still alive.
  for (ZORQMILTag v : listOf(ZORQMILBodyGetVertices, cube.body))
    if (v != start && v != end) stranger = v;
  EXPECT_EQ(ZORQMILEdgeEulerMergeVertices(edge, stranger), ZORQMIL_ERR_NOT_AN_END);
  // The vertex passed is the one that dies; the other end keeps its tag and its place, which is
  // why the distance below is held to exactly 0.
  ASSERT_EQ(ZORQMILEdgeEulerMergeVertices(edge, start), ZORQMIL_OK);
  EXPECT_FALSE(store().alive(edge));
  EXPECT_FALSE(store().alive(start));
  EXPECT_NEAR(distance(at(end), kept), 0, 0);
  Census c = censusOf(cube.body);
  // One edge and one vertex go together and the six faces stay: 7 - 11 + 6 is still 2.
  EXPECT_EQ(c.edges, 11);
  EXPECT_EQ(c.vertices, 7);
  EXPECT_EQ(c.euler(), 2);
  expectValid(cube.body);
}

// A side of a square split 1e-6 short of a corner: collapsing the short piece onto the corner leaves the
// rest of the side ending there, its interval with it, and the square as sound and as large as before.
TEST_F(Edits, MergeCarriesTheNeighboursIntervalToTheVertexKept) {
  const ZORQMILTag square = makePolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1 - 1e-6, 0}});
  const std::vector<ZORQMILTag> edges = listOf(ZORQMILBodyGetEdges, square);
  ZORQMILTag shortEdge = 0;
  for (ZORQMILTag e : edges) {
    auto [start, end] = verticesOf(e);
    // The other sides are about 1 long, so the limit of 1e-5 picks out the 1e-6 piece alone.
    if (distance(at(start), at(end)) < 1e-5) shortEdge = e;
  }
  ASSERT_NE(shortEdge, 0);
  // The area below depends on this being the split point and not the corner. Losing the corner (0,
  // 1, 0) would cut off a triangle of area 5e-7, far more than the 1e-12 allowed.
  const ZORQMILTag dying = verticesOf(shortEdge)[1];
  ASSERT_EQ(ZORQMILEdgeEulerMergeVertices(shortEdge, dying), ZORQMIL_OK);
  int count = -1;
  ZORQMILCheckError* faults = nullptr;
  const ZORQMILBodyCheckOpt everything;
  ASSERT_EQ(ZORQMILCheckBody(square, &everything, &count, &faults), ZORQMIL_OK);
  // The code is read only when there is a fault, since the array may be null when the count is 0.
  EXPECT_EQ(count, 0) << "first fault " << (count > 0 ? faults[0].code : 0);
  ZORQMILArrayDelete(faults);
  double area = 0;
  ASSERT_EQ(ZORQMILGetMassProps(1, &square, 0, nullptr, &area, nullptr, nullptr, nullptr, nullptr, false), ZORQMIL_OK);
  EXPECT_NEAR(area, 1.0, 1e-12);
}

TEST_F(Edits, MergeRefusesAClosedEdge) {
  int circle =
      createCurve(store(), ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1.0)).value;
  // A full period makes the wire's single edge closed, with one vertex at both ends, so a merge
  // would have no other vertex to keep.
  ZORQMILDomain whole(0, 2 * std::numbers::pi);
  ZORQMILTag wire = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(circle, &whole, &wire), ZORQMIL_OK);
  ZORQMILTag edge = listOf(ZORQMILBodyGetEdges, wire)[0];
  EXPECT_EQ(ZORQMILEdgeEulerMergeVertices(edge, verticesOf(edge)[0]), ZORQMIL_ERR_EDGE_CANNOT_MERGE);
  EXPECT_TRUE(store().alive(edge));
}

TEST_F(Edits, ReversedEdgeSwapsItsEndsAndItsFins) {
  BuiltBody cube = makeCube(true);
  ZORQMILTag edge = listOf(ZORQMILBodyGetEdges, cube.body)[0];
  auto before = verticesOf(edge);
  ZORQMILDomain d = domainOf(edge);
  ASSERT_EQ(ZORQMILReverseEdge(edge), ZORQMIL_OK);
  EXPECT_EQ(verticesOf(edge), (std::array<ZORQMILTag, 2>{before[1], before[0]}));
  bool sense = true;
  // The curve itself is not turned, so the edge now runs against it. The interval is measured
  // along the curve and therefore keeps its low end.
  ZORQMILEdgeGetOrientedCurve(edge, nullptr, &sense);
  EXPECT_FALSE(sense);
  EXPECT_EQ(domainOf(edge).low, d.low);
  expectValid(cube.body);
}

TEST_F(Edits, ReversedBodyKeepsValidLoopsAndTurnsEveryFace) {
  BuiltBody cube = makeCube(true);
  // Listed before the reversal, so the loop below also shows that the face tags outlive it.
  std::vector<ZORQMILTag> faces = listOf(ZORQMILBodyGetFaces, cube.body);
  ASSERT_EQ(ZORQMILReverseBodyOrientation(cube.body), ZORQMIL_OK);
  for (ZORQMILTag f : faces) {
    bool sense = true;
    // The surfaces stay as they were and the faces turn against them, so the sense changes from
    // true to false, while the body must still count as a solid.
    ZORQMILFaceGetOrientedSurface(f, nullptr, &sense);
    EXPECT_FALSE(sense);
  }
  expectValid(cube.body);
  ZORQMILBodyTypeEnm type;
  ZORQMILBodyGetType(cube.body, &type);
  EXPECT_EQ(type, ZORQMIL_BODY_SOLID);
}

}  // namespace
}  // namespace kernel::testing
