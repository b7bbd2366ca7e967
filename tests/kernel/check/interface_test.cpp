// The checks as functions: their results and outputs, the options' limit and switches, the
// order of faults, and the geometry check of single curves.
#include <cmath>

#include "bodies.h"
#include "store/geometry.h"

namespace kernel::testing {
namespace {

using Checks = KernelSession;

// Takes x, y, z triples for at least two points. The knots are 0 to n - 1 with both ends doubled,
// n + 2 in all, so corner i lies at parameter i: three points give 0, 0, 1, 2, 2.
ZORQMILTag polyline(const std::vector<double>& xyz) {
  const int n = int(xyz.size()) / 3;
  std::vector<double> knots{0, 0};
  for (int i = 1; i < n - 1; ++i) knots.push_back(i);
  knots.push_back(n - 1), knots.push_back(n - 1);
  ZORQMILTag curve = 0;
  // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, n, xyz.data(), knots.data(), false, &curve), ZORQMIL_OK);
  return curve;
}

TEST_F(Checks, RefuseDeadTagsAndNullCountLeavingPresets) {
  const ZORQMILTag body = makeCube(true).body;
  ZORQMILTag dead = makePointBody({0, 0, 0});
  ASSERT_EQ(ZORQMILDeleteEntity(1, &dead), ZORQMIL_OK);
  int n = 7;
  // A non-null preset that is easy to recognise. It is only compared, never read through as a
  // fault.
  ZORQMILCheckError* f = reinterpret_cast<ZORQMILCheckError*>(&n);
  const ZORQMILBodyCheckOpt bo;
  EXPECT_EQ(ZORQMILCheckBody(0, &bo, &n, &f), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILCheckBody(dead, &bo, &n, &f), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILFaceCheck(0, nullptr, &n, &f), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILEdgeCheck(dead, nullptr, &n, &f), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILGeometryCheck(0, nullptr, &n, &f), ZORQMIL_ERR_NOT_AN_ENTITY);
  // The body is alive, so the refusal is about its class, which keeps this answer apart from the
  // one for dead tags.
  EXPECT_EQ(ZORQMILGeometryCheck(body, nullptr, &n, &f), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(ZORQMILFaceCheck(body, nullptr, &n, &f), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(f, reinterpret_cast<ZORQMILCheckError*>(&n));
  EXPECT_EQ(ZORQMILCheckBody(body, &bo, nullptr, &f), ZORQMIL_ERR_NULL_ARGUMENT);
  // The first call to succeed, and so the first that may replace the presets: a body without
  // faults gives a count of 0 and a null array.
  EXPECT_EQ(ZORQMILCheckBody(body, nullptr, &n, &f), ZORQMIL_OK);  // defaults
  EXPECT_EQ(n, 0);
  EXPECT_EQ(f, nullptr);
}

TEST_F(Checks, CorruptStructureIsReportedAlone) {
  const ZORQMILTag body = makeCube(true).body;
  movePoint(*bodyOf(body).vertices().begin(), {0.1, 0, 0});  // would give 6 and 17
  // The vertex is moved first, while the body can still be walked. With the link then broken, one
  // fault on the body itself shows that the geometric checks did not add theirs.
  unlinkCoedge(*bodyOf(body).coedges().begin());
  const Faults faults = checkBody(body);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].code, ZORQMIL_FAULT_CORRUPT);
  EXPECT_EQ(faults[0].entity, body);
}

TEST_F(Checks, ReportInOneOrderAndAtMostTheLimit) {
  const ZORQMILTag body = makeCube(true).body;
  const Vertex v = *bodyOf(body).vertices().begin();
  movePoint(v, {1e-3, 1e-3, 1e-3});
  const Faults all = checkBody(body);
  // Three edges and three faces meet at a corner: off its edges first, then off its faces.
  EXPECT_EQ(codesOf(all), (std::vector<int>{6, 6, 6, 17, 17, 17}));
  for (const ZORQMILCheckError& f : all) EXPECT_EQ(f.secondEntity, v.tag());
  // Faults of one code come in the order of their entities' tags, shown here on the first two
  // edges.
  EXPECT_LT(all[0].entity, all[1].entity);
  EXPECT_EQ(codesOf(checkBody(body)), codesOf(all));  // deterministic
  ZORQMILBodyCheckOpt one;
  one.maxFaults = 1;
  // The limit keeps the head of the same order, so the single fault names the same edge as the
  // first of the full list.
  const Faults first = checkBody(body, one);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].entity, all[0].entity);
  ZORQMILBodyCheckOpt off;
  off.topologyGeometry = 0;
  EXPECT_EQ(codesOf(checkBody(body, off)), std::vector<int>{});
}

// Both shifts are beyond the vertex precision of 1e-8, so the vertices are reported each time. The
// gap allowed to edges lies between 5e-8 and 1e-6, so only the larger shift reports them too.
TEST_F(Checks, EdgeOffFaceOnlyAboveTheRepairsGap) {
  for (auto [shift, expected] : {std::pair{5e-8, false}, std::pair{1e-6, true}}) {
    const ZORQMILTag body = makeCube(true).body;
    Face top;
    // The top is told from the other faces by the height of its surface at parameters (0, 0). If
    // several faces passed the test, the last would be taken.
    for (Face f : bodyOf(body).faces())
      if (surfaceOf(theStore(), f.surface())->point(0, 0).z > 0.5) top = f;
    shiftFace(top, shift);
    const Faults faults = checkFace(top.tag());
    EXPECT_EQ(findFault(faults, ZORQMIL_FAULT_EDGE_OFF_FACE) != nullptr, expected) << shift;
    EXPECT_NE(findFault(faults, ZORQMIL_FAULT_VERTEX_OFF_FACE), nullptr) << shift;  // beyond 1e-8
  }
}

TEST_F(Checks, SwitchedOffPartsFindNothing) {
  const ZORQMILTag body = makeCube(true).body;
  turnOver(bodyOf(body));
  ZORQMILBodyCheckOpt o;
  EXPECT_EQ(codesOf(checkBody(body, o)), std::vector<int>{ZORQMIL_FAULT_INSIDE_OUT});
  o.shellsAndRegions = 0;
  EXPECT_EQ(codesOf(checkBody(body, o)), std::vector<int>{});
  // The first edge, (0, 0)-(1, 1), and the third, (1, 0)-(0, 1), share no vertex and meet halfway,
  // at (0.5, 0.5).
  const ZORQMILTag wire = makeWireThrough({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}).body;
  const Faults crossing = checkBody(wire);
  ASSERT_EQ(codesOf(crossing), std::vector<int>{ZORQMIL_FAULT_WIRE_EDGES_CROSS});
  EXPECT_NEAR(crossing[0].point.x, 0.5, 1e-9);
  EXPECT_NEAR(crossing[0].point.y, 0.5, 1e-9);
  EXPECT_NE(crossing[0].secondEntity, 0);
  // The options still have the shells switched off from above. The default run on this wire gave
  // the crossing alone, so this switch is what empties the list.
  o.wireEdges = 0;
  EXPECT_EQ(codesOf(checkBody(wire, o)), std::vector<int>{});
}

TEST_F(Checks, ALongZigzagWireIsCleanUntilItsEndCrossesItsStart) {
  std::vector<std::array<double, 3>> points;
  // Teeth 0.01 high, y going 0, 0.01, 0 and so on, which end at (4, 0) after 400 edges.
  for (int i = 0; i <= 400; ++i) points.push_back({0.01 * i, 0.01 * (i % 2), 0});
  EXPECT_EQ(codesOf(checkBody(makeWireThrough(points).body)), std::vector<int>{});
  // Over the top and down across the first edge.
  for (const std::array<double, 3>& p : {std::array<double, 3>{4, 0.05, 0}, {0.005, 0.05, 0}, {0.005, -0.01, 0}})
    points.push_back(p);
  // The way back at y = 0.05 clears the teeth. The last edge comes down at x = 0.005 and meets
  // only the first edge, (0, 0)-(0.01, 0.01), at its middle, hence one fault at y = 0.005.
  const Faults faults = checkBody(makeWireThrough(points).body);
  ASSERT_EQ(codesOf(faults), std::vector<int>{ZORQMIL_FAULT_WIRE_EDGES_CROSS});
  EXPECT_NEAR(faults[0].point.y, 0.005, 1e-9);
}

TEST_F(Checks, TheSizeBoxIsASwitchOfItsOwn) {
  const ZORQMILTag ball = makeSolidSphere(600).body;
  const ZORQMILTag sphere = (*bodyOf(ball).faces().begin()).surface();
  EXPECT_EQ(codesOf(checkBody(ball)), std::vector<int>{ZORQMIL_FAULT_INVALID_GEOMETRY});
  // The fault names the surface, not the face or body that uses it, and checking the surface by
  // itself gives the same code.
  EXPECT_EQ(checkBody(ball)[0].entity, sphere);
  EXPECT_EQ(codesOf(checkGeometry(sphere)), std::vector<int>{ZORQMIL_FAULT_INVALID_GEOMETRY});
  ZORQMILBodyCheckOpt o;
  o.sizeBox = 0;
  EXPECT_EQ(codesOf(checkBody(ball, o)), std::vector<int>{});
}

TEST_F(Checks, TheCrossingOfAHoleIsReportedWithItsPoint) {
  // The hole is wider than the plate's sides but short of its corners, which are 1.414 from the
  // centre. The circle therefore cuts each side twice, for instance at (1, 0.663), yet the face
  // gets a single fault.
  const ZORQMILTag plate = makePlateWithHole(1.0, 1.2).body;
  const Face f = *bodyOf(plate).faces().begin();
  const Faults faults = checkFace(f.tag());
  ASSERT_EQ(codesOf(faults), std::vector<int>{ZORQMIL_FAULT_BOUNDARY_SELF_X});
  // On the circle of radius 1.2 and on the square's side.
  const ZORQMILVector& p = faults[0].point;
  // Any of the eight crossings will do, so the point is tested for lying on both curves and not
  // against fixed coordinates.
  EXPECT_NEAR(std::hypot(p.x, p.y), 1.2, 1e-6);
  EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), 1.0, 1e-6);
  // With crossings not asked for, the loops are found not to bound a region.
  ZORQMILFaceCheckOpt o;
  o.faceSelfIntersection = 0;
  EXPECT_EQ(codesOf(checkFace(f.tag(), o)), std::vector<int>{ZORQMIL_FAULT_BAD_LOOPS});
}

TEST_F(Checks, FacesClashWhereAnEdgePassesThrough) {
  // The cavity pushed through the wall at x = 3; at 1.5 a sample of its edges falls on the wall.
  for (double shift : {1.3, 1.5}) {
    const ZORQMILTag body = makeCubeWithCavityGeometry().body;
    const std::vector<Face> faces = bodyOf(body).faces().toVector();
    // Relies on the order of the faces: the first six belong to the outer cube and stay, the rest
    // form the cavity and move.
    moveFaces({faces.begin() + 6, faces.end()}, {shift, 0, 0});
    const Faults all = checkBody(body);
    // Only the clash is looked up, so other faults the push may cause do not matter here.
    const ZORQMILCheckError* clash = findFault(all, ZORQMIL_FAULT_FACES_CLASH);
    ASSERT_NE(clash, nullptr) << shift;
    EXPECT_NEAR(clash->point.x, 3.0, 1e-9);
    // The pair is reported with the lower tag first, so its order does not depend on which face
    // was searched.
    EXPECT_LT(clash->entity, clash->secondEntity);
    ZORQMILBodyCheckOpt off;
    off.faceClash = 0;
    EXPECT_EQ(findFault(checkBody(body, off), ZORQMIL_FAULT_FACES_CLASH), nullptr);
  }
}

TEST_F(Checks, ConeApexWithoutVertexIsReportedWhereItIs) {
  const ZORQMILTag cone = makeSolidCone(1.0, 2.0, ConeApex::Unmarked).body;
  const Faults faults = checkBody(cone);
  ASSERT_EQ(codesOf(faults), std::vector<int>{ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX});
  EXPECT_EQ(faults[0].entity, (*bodyOf(cone).faces().begin()).tag());
  // The apex lies at the origin, so the distance of the reported point from the origin is its
  // whole error.
  EXPECT_NEAR(std::hypot(faults[0].point.x, faults[0].point.y, faults[0].point.z), 0.0, 1e-12);
}

TEST_F(Checks, PolylineCornersAreTangentBreaksNeverDegeneracy) {
  const ZORQMILTag corner = polyline({0, 0, 0, 1, 0, 0, 1, 1, 0});
  const Faults faults = checkGeometry(corner);
  // The list must hold this one code: the corner at (1, 0), parameter 1, breaks the tangent but
  // must not also count as a degenerate point.
  ASSERT_EQ(codesOf(faults), std::vector<int>{ZORQMIL_FAULT_G1_DISCONTINUITY});
  EXPECT_NEAR(faults[0].point.x, 1.0, 1e-12);
  EXPECT_NEAR(faults[0].point.y, 0.0, 1e-12);
  EXPECT_EQ(faults[0].entity, corner);
}

TEST_F(Checks, SelfIntersectionWhateverTheSessionFlag) {
  // Both session flags are off, so whatever is found below comes from the check's own options.
  ASSERT_EQ(ZORQMILSessionSetSelf_X_CheckFlag(false), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionSetContinuityCheckFlag(false), ZORQMIL_OK);
  const ZORQMILTag bow = polyline({0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0});
  const Faults faults = checkGeometry(bow);
  // Looked up by code because the bow also has two corners. Its first and third legs cross at
  // (0.5, 0.5).
  const ZORQMILCheckError* x = findFault(faults, ZORQMIL_FAULT_GEOMETRY_SELF_X);
  ASSERT_NE(x, nullptr);
  EXPECT_NEAR(x->point.x, 0.5, 1e-6);
  EXPECT_NEAR(x->point.y, 0.5, 1e-6);
  ZORQMILGeomCheckOpt basic;
  // The basic level reports neither the crossing nor the corners.
  basic.geometry = ZORQMIL_GEOMCHECK_BASIC;
  EXPECT_EQ(codesOf(checkGeometry(bow, basic)), std::vector<int>{});
}

}  // namespace
}  // namespace kernel::testing
