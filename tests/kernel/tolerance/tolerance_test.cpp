// Tolerant edges and vertices, exact edges again, and the repairs that close gaps: judged by a
// clean check afterwards, distances to the geometry the edges came from, and refusals that
// change nothing.
#include <set>

#include "../check/check_fixture.h"
#include "geometry/analytic_curves.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel::testing {
namespace {

// Gives each test its own cube, along with helpers that spoil its geometry directly in the store
// and measure what a repair made of it.
class Tolerances : public KernelSession {
 public:
  void SetUp() override {
    // The session has to be running before the cube can be built in it.
    KernelSession::SetUp();
    cube = makeCube(true).body;
    ASSERT_NE(cube, 0);
  }
  // Takes the first edge the body lists, so repeated calls name the same edge as long as that
  // listing does not change. The tests count on this when they set a value through one call and
  // read it through another; aVertex works the same way.
  Edge anEdge() { return *bodyOf(cube).edges().begin(); }
  Vertex aVertex() { return *bodyOf(cube).vertices().begin(); }
  // Moves the vertex's point, leaving its edges' curves where they were.
  void shift(Vertex v, const Vec3& by) {
    // Writes the point straight into the store, past the interface and its refusals, which is how
    // a test opens a gap of a known size.
    store().modifyData<PointData>(v.point(), [&](PointData& p) {
      p.position = {p.position[0] + by.x, p.position[1] + by.y, p.position[2] + by.z};
    });
  }
  // The largest distance of samples of the curve over the interval from the line through a, b.
  static double offLine(const Curve& c, const Interval& over, const Vec3& a, const Vec3& b) {
    // Nine samples, ends included. The cross product with the unit direction is the perpendicular
    // distance to the endless line, so a curve that slides along the line or overruns its ends
    // still measures 0; the ends need a check of their own.
    double d = 0;
    for (int i = 0; i <= 8; ++i) {
      const Vec3 p = c.point(over.at(i / 8.0));
      d = std::max(d, norm(cross(p - a, unit(b - a))));
    }
    return d;
  }
  Vec3 at(Vertex v) {
    const auto& p = store().get<PointData>(v.point())->position;
    return {p[0], p[1], p[2]};
  }
  // Adds up the revisions of the cube's edges, vertices and points. An equal sum before and after
  // a call stands for no write to them; faces, loops and curves are not counted.
  std::uint64_t revisions() {
    std::uint64_t sum = 0;
    for (Edge e : bodyOf(cube).edges()) sum += store().revision(e.tag());
    for (Vertex v : bodyOf(cube).vertices()) sum += store().revision(v.tag()) + store().revision(v.point());
    return sum;
  }

  ZORQMILTag cube = 0;
};

TEST_F(Tolerances, ATolerantEdgeCarriesCoedgeCurvesAndResetsToAnExactOne) {
  const Edge e = anEdge();
  const Vec3 a = at(e.start()), b = at(e.end());
  int n = -1;
  ZORQMILTag* grown = nullptr;
  ASSERT_EQ(ZORQMILEdgeSetTolerance(e.tag(), 1e-5, &n, &grown), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
  // A tolerant edge has no curve of its own: the tag is 0 and each of its two coedges carries a
  // parameter curve instead, lying on the old straight line.
  EXPECT_EQ(e.curve(), 0);
  ASSERT_EQ(e.coedges().size(), 2u);
  for (Coedge c : e.coedges()) {
    const CurveRef sp = curveOf(store(), c.pcurve());
    ASSERT_TRUE(sp);
    EXPECT_LT(offLine(*sp, {c.data().pcurveLow, c.data().pcurveHigh}, a, b), 1e-9);
  }
  double tolerance = 0;
  ASSERT_EQ(ZORQMILEdgeGetTolerance(e.tag(), &tolerance), ZORQMIL_OK);
  EXPECT_DOUBLE_EQ(tolerance, 1e-5);
  EXPECT_EQ(codesOf(checkBody(cube)), std::vector<int>{});

  // Starts at the opposite of the expected outcome, so a call that never wrote it would be
  // noticed.
  ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_FAILED;
  ASSERT_EQ(ZORQMILEdgeResetTolerance(e.tag(), &outcome), ZORQMIL_OK);
  EXPECT_EQ(outcome, ZORQMIL_RESET_EXACT);
  const CurveRef exact = curveOf(store(), e.curve());
  ASSERT_TRUE(exact);
  EXPECT_LT(offLine(*exact, {e.low(), e.high()}, a, b), 1e-7);
  // The edge starts at the low end of its interval when its sense is true and at the high end when
  // it is false. offLine cannot see a reversed or shifted curve, so the start is compared here.
  EXPECT_LT(distance(exact->point(e.sense() ? e.low() : e.high()), a), 1e-7);
  EXPECT_FALSE(e.tolerance());
  EXPECT_EQ(codesOf(checkBody(cube)), std::vector<int>{});
}

// Every edge of bodies on each kind of surface, made tolerant and exact again, checks clean and
// keeps its place in space.
TEST_F(Tolerances, EveryEdgeGoesTolerantAndBackCleanly) {
  for (ZORQMILTag body : {makeSolidCylinder(1.0, 2.0).body, makeSeamedCylinder(1.0, 2.0).body,
                          makeSolidCone(1.0, 2.0).body, makePlateWithHole(1.0, 0.5).body}) {
    // Later checks compare the number of faults with this one, so each body is held to its own
    // starting state and not to an empty list.
    const Faults before = checkBody(body);
    // Walks a vector taken beforehand, since the loop body changes the very edges it visits.
    for (Edge e : bodyOf(body).edges().toVector()) {
      const CurveRef old = curveOf(store(), e.curve());
      ASSERT_TRUE(old);
      // The interval is read while the old curve is still attached; after the reset e.low() and
      // e.high() belong to the new curve, which may be parametrised differently.
      const Interval span{e.low(), e.high()};
      ASSERT_EQ(ZORQMILEdgeSetTolerance(e.tag(), 1e-5, nullptr, nullptr), ZORQMIL_OK) << e.tag();
      EXPECT_EQ(checkBody(body).size(), before.size()) << e.tag();
      ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_FAILED;
      const ZORQMILResult reset = ZORQMILEdgeResetTolerance(e.tag(), &outcome);
      // An edge of one face has nothing to be exact against: refused, the edge left tolerant. A
      // seam takes its coedges' curve; a closed edge the intersection curve run from its vertex.
      if (e.faces().size() < 2) {
        EXPECT_EQ(reset, ZORQMIL_ERR_NOTHING_DONE) << e.tag();
        EXPECT_EQ(e.curve(), 0);
        EXPECT_EQ(checkBody(body).size(), before.size()) << e.tag();
        // The edge stays tolerant while the remaining edges are tried, so their fault counts also
        // cover a body that mixes tolerant and exact edges.
        continue;
      }
      ASSERT_EQ(reset, ZORQMIL_OK) << e.tag();
      const CurveRef exact = curveOf(store(), e.curve());
      ASSERT_TRUE(exact);
      // Samples the new curve at nine places and finds the nearest point on the old one within its
      // old interval. Comparing places and not parameters lets the new curve start elsewhere or
      // run the other way.
      double off = 0;
      for (int i = 0; i <= 8; ++i)
        off = std::max(off, old->nearestWithin(exact->point(Interval{e.low(), e.high()}.at(i / 8.0)), span).distance);
      EXPECT_LT(off, 1e-7) << e.tag();
      EXPECT_EQ(checkBody(body).size(), before.size()) << e.tag();
    }
  }
}

TEST_F(Tolerances, ToleranceThatWouldSwallowAnEdgeIsRefusedHarmlessly) {
  const std::uint64_t before = revisions();
  int n = -1;
  // The cube's edges are 1 long, so 1.5 reaches past the whole edge. For a vertex, 1.0 is already
  // refused, being as long as the edges that meet there.
  EXPECT_EQ(ZORQMILEdgeSetTolerance(anEdge().tag(), 1.5, &n, nullptr), ZORQMIL_ERR_TOLERANCE_SWALLOWS);
  EXPECT_EQ(ZORQMILVertexSetTolerance(aVertex().tag(), 1.0), ZORQMIL_ERR_TOLERANCE_SWALLOWS);
  EXPECT_EQ(ZORQMILVertexSetTolerance(aVertex().tag(), -1.0), ZORQMIL_ERR_BAD_VALUE);
  // Taken after all three refusals, so one comparison covers them together.
  EXPECT_EQ(revisions(), before);
  EXPECT_NE(anEdge().curve(), 0);
  ASSERT_EQ(ZORQMILVertexSetTolerance(aVertex().tag(), 0.25), ZORQMIL_OK);
  EXPECT_EQ(aVertex().tolerance().value_or(0), 0.25);
  // A vertex that swallows its edges already may still be lowered, never raised.
  TopologyEditor(store()).setTolerance(aVertex(), 2.0);
  EXPECT_EQ(ZORQMILVertexSetTolerance(aVertex().tag(), 3.0), ZORQMIL_ERR_TOLERANCE_SWALLOWS);
  // 1.5 is still longer than the edges and would be refused on a fresh vertex; it passes because
  // it is below the 2.0 set through the editor.
  EXPECT_EQ(ZORQMILVertexSetTolerance(aVertex().tag(), 1.5), ZORQMIL_OK);
}

TEST_F(Tolerances, ResetRefusesAOneFaceEdgeWithoutCurveAndLeavesIt) {
  const ZORQMILTag plate = makePlateWithHole(1.0, 0.5).body;
  const Edge e = *bodyOf(plate).edges().begin();
  ASSERT_EQ(ZORQMILEdgeSetTolerance(e.tag(), 1e-6, nullptr, nullptr), ZORQMIL_OK);
  // Starts as success, so reading ZORQMIL_RESET_FAILED below proves that the refused call still
  // reports its outcome.
  ZORQMILTolerResetResultEnm outcome = ZORQMIL_RESET_EXACT;
  EXPECT_EQ(ZORQMILEdgeResetTolerance(e.tag(), &outcome), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_EQ(outcome, ZORQMIL_RESET_FAILED);
  EXPECT_EQ(e.curve(), 0);
  EXPECT_EQ(e.tolerance().value_or(0), 1e-6);
  EXPECT_EQ(codesOf(checkBody(plate)), std::vector<int>{});
}

TEST_F(Tolerances, RepairsLeaveValidEdgesUntouched) {
  const std::uint64_t before = revisions();
  std::vector<ZORQMILTag> edges;
  for (Edge e : bodyOf(cube).edges()) edges.push_back(e.tag());
  ZORQMILTplgyTrack track;
  ASSERT_EQ(ZORQMILEdgeRepair(int(edges.size()), edges.data(), nullptr, &track), ZORQMIL_OK);
  EXPECT_EQ(track.count, 0);
  // Both counts start at -1, so a call that left them unwritten would give a sum of -2 and not 0.
  int nEdges = -1, nVertices = -1;
  ASSERT_EQ(ZORQMILMenden(int(edges.size()), edges.data(), &nEdges, &nVertices, nullptr, nullptr), ZORQMIL_OK);
  EXPECT_EQ(nEdges + nVertices, 0);
  // The body goes in by pointer, so the tag is compared afterwards to see that the same body came
  // back.
  ZORQMILTag body = cube;
  ASSERT_EQ(ZORQMILRepairBody(&body), ZORQMIL_OK);
  EXPECT_EQ(body, cube);
  EXPECT_EQ(revisions(), before);
}

TEST_F(Tolerances, EdgeRepairWidensAVertexGapUpToTheBound) {
  const Vertex v = aVertex();
  // The gap is the length of this shift, 2e-6 times the root of 3, about 3.46e-6. That is above
  // the tight bound of 1e-6 tried first and within the default bound used second.
  shift(v, {2e-6, 2e-6, 2e-6});
  ASSERT_NE(checkBody(cube).size(), 0u);
  std::vector<ZORQMILTag> edges;
  for (Edge e : v.edges()) edges.push_back(e.tag());
  ZORQMILEdgeRepairOpt tight;
  tight.maxTolerance = 1e-6;
  // Read after the shift, so that the test's own write to the point does not count as a change
  // made by the repair.
  const std::uint64_t before = revisions();
  EXPECT_EQ(ZORQMILEdgeRepair(int(edges.size()), edges.data(), &tight, nullptr), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_EQ(revisions(), before);
  ZORQMILTplgyTrack track;
  ASSERT_EQ(ZORQMILEdgeRepair(int(edges.size()), edges.data(), nullptr, &track), ZORQMIL_OK);
  EXPECT_EQ(codesOf(checkBody(cube)), std::vector<int>{});
  // The tolerance grows to the size of the gap and no further, within 1e-8.
  EXPECT_NEAR(v.tolerance().value_or(0), 2e-6 * std::sqrt(3.0), 1e-8);
  std::set<int> tracked(track.originals, track.originals + track.count);
  EXPECT_TRUE(tracked.count(v.tag()));
  EXPECT_EQ(ZORQMILTrackMemoryFree(&track), ZORQMIL_OK);
  // Freeing the track also sets its count back to zero.
  EXPECT_EQ(track.count, 0);
}

TEST_F(Tolerances, EdgeRepairReintersectsAnExactEdgeOffItsFaces) {
  const Edge e = anEdge();
  const Vec3 a = at(e.start()), b = at(e.end());
  // The edge's line moved 3e-6 off both of its faces, its ends still at the vertices' distance.
  const Vec3 off = unit(cross(b - a, {1, 1, 1})) * 3e-6;
  const int moved = createCurve(store(), ZORQMIL_CLASS_LINE, Line::make(a + off, unit(b - a))).value;
  // The line's direction is a unit vector and it starts beside a, so its parameter is a length: 0
  // at the start vertex and distance(a, b) at the end.
  TopologyEditor(store()).attachCurve(e, moved, 0, distance(a, b), true);
  ASSERT_NE(checkBody(cube).size(), 0u);
  const ZORQMILTag one = e.tag();
  ASSERT_EQ(ZORQMILEdgeRepair(1, &one, nullptr, nullptr), ZORQMIL_OK);
  const CurveRef exact = curveOf(store(), e.curve());
  ASSERT_TRUE(exact);
  // Being within 1e-7 of the old line, far less than the 3e-6 offset, and having no tolerance show
  // that the curve was replaced and the gap not merely covered.
  EXPECT_LT(offLine(*exact, {e.low(), e.high()}, a, b), 1e-7);
  EXPECT_FALSE(e.tolerance());
  EXPECT_EQ(codesOf(checkBody(cube)), std::vector<int>{});
}

TEST_F(Tolerances, AnEdgeWiderThanTheProjectionLadderStillBoundsItsFaces) {
  const Edge e = anEdge();
  const Vec3 a = at(e.start()), b = at(e.end());
  // The line 5e-5 off both faces, covered by the edge's tolerance as a widening repair leaves it.
  const Vec3 off = unit(cross(b - a, {1, 1, 1})) * 5e-5;
  const int moved = createCurve(store(), ZORQMIL_CLASS_LINE, Line::make(a + off, unit(b - a))).value;
  TopologyEditor edit(store());
  edit.attachCurve(e, moved, 0, distance(a, b), true);
  edit.setTolerance(e, 1e-4);
  for (Coedge c : e.coedges()) {
    const ZORQMILTag face = c.face().tag();
    ZORQMILSpan span;
    EXPECT_EQ(ZORQMILFaceGetSpan(face, &span), ZORQMIL_OK);
    double area = 0;
    // For a face the first amount returned is its area, where a solid gives its volume. The offset
    // may alter the unit face by no more than 1e-3.
    ASSERT_EQ(ZORQMILGetMassProps(1, &face, 0.0, nullptr, &area, nullptr, nullptr, nullptr, nullptr, false),
              ZORQMIL_OK);
    EXPECT_NEAR(area, 1.0, 1e-3);
  }
}

TEST_F(Tolerances, MendenListsWhatIsBeyondItsReach) {
  const Vertex near = aVertex();
  Vertex far;
  // Corners of the unit cube are 1, 1.41 or 1.73 apart, so the bound of 1.5 picks out a single
  // vertex.
  for (Vertex v : bodyOf(cube).vertices())
    if (distance(at(v), at(near)) > 1.5) far = v;  // the opposite corner: no edge in common
  shift(near, {3e-6, 0, 0});
  shift(far, {1e-3, 0, 0});
  // The list opens with a number not taken from the cube, and the call must still succeed and mend
  // the rest.
  std::vector<ZORQMILTag> edges{999999};
  for (Vertex v : {near, far})
    for (Edge e : v.edges()) edges.push_back(e.tag());
  int nEdges = -1, nVertices = -1;
  ZORQMILTag *badEdges = nullptr, *badVertices = nullptr;
  ASSERT_EQ(ZORQMILMenden(int(edges.size()), edges.data(), &nEdges, &nVertices, &badEdges, &badVertices), ZORQMIL_OK);
  // The gap of 3e-6 is closed by widening the near vertex; the one of 1e-3 is too wide, so the far
  // vertex is listed and gets no tolerance.
  ASSERT_EQ(nVertices, 1);
  EXPECT_EQ(badVertices[0], far.tag());
  EXPECT_GT(near.tolerance().value_or(0), 3e-6);
  EXPECT_FALSE(far.tolerance());
  ZORQMILMemoryRelease(badEdges), ZORQMILMemoryRelease(badVertices);
  // An empty list with a null pointer is accepted and reports nothing.
  EXPECT_EQ(ZORQMILMenden(0, nullptr, &nEdges, &nVertices, nullptr, nullptr), ZORQMIL_OK);
  EXPECT_EQ(nEdges + nVertices, 0);
}

TEST_F(Tolerances, RepairBodyMendsWhatItCanAndRefusesWhenItCanMendNothing) {
  const Vertex near = aVertex();
  Vertex far;
  for (Vertex v : bodyOf(cube).vertices())
    if (distance(at(v), at(near)) > 1.5) far = v;
  shift(far, {0, 1e-3, 0});
  // Taken after the far vertex is moved, so the refusal is measured against the already damaged
  // cube.
  const std::uint64_t before = revisions();
  ZORQMILTag body = cube;
  EXPECT_EQ(ZORQMILRepairBody(&body), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_EQ(revisions(), before);
  // With one gap within reach the same call succeeds, even though the far vertex stays beyond it:
  // success means something was mended, not that the body is valid.
  shift(near, {3e-6, 0, 0});
  ASSERT_EQ(ZORQMILRepairBody(&body), ZORQMIL_OK);
  EXPECT_EQ(body, cube);
  EXPECT_GT(near.tolerance().value_or(0), 3e-6);
  // Only the gap beyond the bound is left for the check to find, at the far vertex.
  std::set<int> farOnes{far.tag()};
  for (Edge e : far.edges()) farOnes.insert(e.tag());
  const Faults left = checkBody(cube);
  EXPECT_FALSE(left.empty());
  // A fault may name the far vertex or one of its edges in either of its two entity fields, so
  // both are looked up.
  for (const ZORQMILCheckError& f : left)
    EXPECT_TRUE(farOnes.count(f.entity) || farOnes.count(f.secondEntity)) << f.code;
}

}  // namespace
}  // namespace kernel::testing
