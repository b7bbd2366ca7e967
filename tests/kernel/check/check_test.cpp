// The checker from both sides: sound bodies of every surface kind check clean, and a body
// broken in one known way is found with that fault's code on the entity it names.
#include <functional>
#include <string>

#include "bodies.h"
#include "geometry/analytic_curves.h"
#include "store/geometry.h"

namespace kernel::testing {
namespace {

// A one-face sheet over a span of one of the test surfaces of size 1.
ZORQMILTag spanSheet(SurfaceKind kind, double u0, double v0, double u1, double v1) {
  ZORQMILSpan s;
  s.umin = u0, s.vmin = v0, s.umax = u1, s.vmax = v1;
  return makeSpanSheet(makeSurface(kind, 1.0), &s);
}

// A thin triangle whose sides meet at an angle of 0.01 at its tip: their lines cross 4e-7 short of the
// tip, within both edges, and run from there to it within the precision of each other.
ZORQMILTag sidesCrossingShortOfTheirTip() {
  const double angle = 0.01, short_ = 4e-7;
  const Vec3 cross{1, 0, 0}, back{-std::cos(angle), std::sin(angle), 0};
  const Vec3 onFirst = cross + Vec3{short_, 0, 0}, onSecond = cross - back * short_;
  const Vec3 tip = 0.5 * (onFirst + onSecond), foot = cross + back;
  const ZORQMILTag body = makePolygonSheet({{0, 0, 0}, {tip.x, tip.y, 0}, {foot.x, foot.y, 0}});
  // The lines through the crossing, each edge's from the vertex at its start.
  std::vector<ZORQMILTag> edges, lines;
  for (Edge e : bodyOf(body).edges()) {
    const double startX = theStore().get<PointData>(e.start().point())->position[0];
    const CurveRef line = startX == 0 ? Line::make({}, {1, 0, 0}) : startX == tip.x ? Line::make(cross, back) : nullptr;
    if (!line) continue;
    edges.push_back(e.tag());
    lines.push_back(createCurve(theStore(), ZORQMIL_CLASS_LINE, line).value);
  }
  return ZORQMILEdgeAttachCurves(int(edges.size()), edges.data(), lines.data()) == ZORQMIL_OK ? body : 0;
}

// A sheet over a span of the unit cylinder fitted by a B-surface periodic round it.
ZORQMILTag periodicBSurfaceSheet(double u0, double u1) {
  ZORQMILSpan round;
  round.umin = 0, round.vmin = -1, round.umax = 2 * M_PI, round.vmax = 1;
  ZORQMILTag fit = 0;
  bool exact = true;
  if (ZORQMILSurfaceConvertToBSpline(makeSurface(SurfaceKind::Cylinder, 1.0), &round, false, false, 1e-6, &fit,
                                     &exact) != ZORQMIL_OK)
    return 0;
  ZORQMILSpan s = round;
  s.umin = u0, s.umax = u1;
  return makeSpanSheet(fit, &s);
}

// A 2 x 2 square with a triangular notch from its top side whose tip stops `gap` above the bottom side.
ZORQMILTag notchedSquare(double gap) {
  return makePolygonSheet({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.5, 2, 0}, {1, gap, 0}, {0.5, 2, 0}, {0, 2, 0}});
}

// A wedge whose top rises from the bottom's edge at x = 0 by the slope, over a bottom that widens
// beyond it, closed by two flanks and an end at x = 1. The edges where the top meets the flanks leave
// the bottom's corners only just above it and over its inside.
ZORQMILTag thinWedge(double slope) {
  return makePolyhedron({{0, 0, 0}, {0, 1, 0}, {1, -0.1, 0}, {1, 1.1, 0}, {1, 0, slope}, {1, 1, slope}},
                        {{0, 1, 3, 2}, {0, 4, 5, 1}, {0, 2, 4}, {1, 5, 3}, {2, 3, 5, 4}});
}

// A C-shaped block, one unit deep in y, whose upper jaw has a tooth whose ridge rests on the lower
// jaw's top face along the line x = 2, z = 1, its two slopes rising in front of that face. The
// ridge ends on the top face's edges; the pocket behind the tooth is a hole of each end cap
// meeting its outer loop at the ridge's end.
ZORQMILTag toothOnAJaw() {
  enum { A, B, C, T, D, E, F, G, H, I, J };
  const std::vector<std::array<double, 2>> profile{{0, 0},   {3, 0},   {3, 1}, {2, 1}, {1, 1}, {1, 2},
                                                   {1.5, 2}, {2.5, 2}, {3, 2}, {3, 3}, {0, 3}};
  std::vector<Vec3> corners;
  for (const auto& [x, z] : profile) corners.push_back({x, 0, z}), corners.push_back({x, 1, z});
  auto front = [](int p) { return 2 * p; };
  auto back = [](int p) { return 2 * p + 1; };
  std::vector<std::vector<int>> faces;
  // Each profile edge p -> q, material on its left seen along -y, swept along y.
  for (auto [p, q] : {std::pair{A, B}, {B, C}, {T, G}, {G, H}, {H, I}, {I, J}, {J, A}, {D, E}, {E, F}, {F, T}})
    faces.push_back({front(p), back(p), back(q), front(q)});
  faces.push_back({front(C), back(C), back(T), back(D), front(D), front(T)});  // the ridge runs inside it
  // The end caps in three pieces, so that no loop meets itself at the ridge's end.
  for (const std::vector<int>& piece : {std::vector<int>{A, B, C, T, D}, {A, D, E, J}, {E, F, T, G, H, I, J}}) {
    std::vector<int> near, far;
    for (int p : piece) near.push_back(front(p)), far.insert(far.begin(), back(p));
    faces.push_back(near), faces.push_back(far);
  }
  return makePolyhedron(corners, faces);
}

// A box with a small tent resting on its ridge in the middle of the box's top, a lump of its own.
// One edge of the top is tolerant, so that the tent's sloping edges run within the zone round the
// top for their first samples; the slopes beside them run level from them, the end walls rise.
ZORQMILTag tentOnItsRidge() {
  const double h = 1e-4;
  const ZORQMILTag body = makePolyhedron({{0, 0, -1},
                                          {1, 0, -1},
                                          {1, 1, -1},
                                          {0, 1, -1},
                                          {0, 0, 0},
                                          {1, 0, 0},
                                          {1, 1, 0},
                                          {0, 1, 0},
                                          {0.5 - h, 0.5, 0},
                                          {0.5 + h, 0.5, 0},
                                          {0.5 - h, 0.5 - h, h},
                                          {0.5 - h, 0.5 + h, h},
                                          {0.5 + h, 0.5 - h, h},
                                          {0.5 + h, 0.5 + h, h}},
                                         {{0, 3, 2, 1},
                                          {4, 5, 6, 7},
                                          {0, 1, 5, 4},
                                          {1, 2, 6, 5},
                                          {2, 3, 7, 6},
                                          {3, 0, 4, 7},
                                          {8, 9, 12, 10},
                                          {8, 11, 13, 9},
                                          {10, 12, 13, 11},
                                          {8, 10, 11},
                                          {9, 13, 12}},
                                         {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
  if (!body) return 0;
  auto at = [](Vertex v) { return theStore().get<PointData>(v.point())->position; };
  // The edges are copied first: each tolerance change re-files the edge the walk stands on.
  for (Edge e : bodyOf(body).edges().toVector())
    if (at(e.start())[1] == 0 && at(e.end())[1] == 0 && at(e.start())[2] == 0 && at(e.end())[2] == 0) {
      int n = 0;
      ZORQMILTag* grown = nullptr;
      if (ZORQMILEdgeSetTolerance(e.tag(), 1e-6, &n, &grown) != ZORQMIL_OK) return 0;
      if (n) ZORQMILMemoryRelease(grown);
    }
  return body;
}

struct Sound {
  std::string name;
  std::function<ZORQMILTag()> make;
};

class SoundBodies : public KernelSession, public ::testing::WithParamInterface<Sound> {};

TEST_P(SoundBodies, CheckClean) {
  const ZORQMILTag body = GetParam().make();
  ASSERT_NE(body, 0);
  EXPECT_EQ(codesOf(checkBody(body)), std::vector<int>{});
  for (Face f : bodyOf(body).faces()) EXPECT_EQ(codesOf(checkFace(f.tag())), std::vector<int>{}) << f.tag();
  for (Edge e : bodyOf(body).edges()) EXPECT_EQ(codesOf(checkEdge(e.tag())), std::vector<int>{}) << e.tag();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, SoundBodies,
    ::testing::Values(Sound{"Box", [] { return makeCube(true, 2.0).body; }},
                      Sound{"Cylinder", [] { return makeSolidCylinder(1.0, 2.0).body; }},
                      Sound{"SeamedCylinder", [] { return makeSeamedCylinder(0.5, 1.0).body; }},
                      Sound{"Cone", [] { return makeConeWithApexVertex(1.0, 2.0); }},
                      Sound{"Sphere", [] { return makeSolidSphere(1.5).body; }},
                      Sound{"Torus", [] { return makeSolidTorus(2.0, 0.5).body; }},
                      Sound{"BSplineFace", [] { return makeCubeWithBSplineFace(); }},
                      Sound{"Cavity", [] { return makeCubeWithCavityGeometry().body; }},
                      Sound{"TolerantEdge", [] { return makeCubeWithTolerantEdge(1e-6, 0.0); }},
                      Sound{"Sheet", [] { return makePlateWithHole(1.0, 0.5).body; }},
                      // Holes clear of the outer loop and of each other by ten times the precision.
                      Sound{"HoleBesideTheOuterLoop",
                            [] {
                              return makePlateWithHoles(2, {{1.5, 0, 0.5 - 1e-7}});
                            }},
                      Sound{"HolesBesideEachOther",
                            [] {
                              return makePlateWithHoles(2, {{-0.5, 0, 0.5 - 5e-8}, {0.5, 0, 0.5 - 5e-8}});
                            }},
                      // Loops a period apart as traced, which meet nowhere.
                      Sound{"TiltedBand", [] { return makeTiltedBand(0.25); }},
                      Sound{"Wire",
                            [] {
                              return makeWireThrough({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}).body;
                            }},
                      Sound{"PlanePatch", [] { return spanSheet(SurfaceKind::Plane, 0, 0, 2, 1); }},
                      Sound{"CylinderBand", [] { return spanSheet(SurfaceKind::Cylinder, 0, -1, 2 * M_PI, 1); }},
                      Sound{"CylinderStrip", [] { return spanSheet(SurfaceKind::Cylinder, 1, -1, 2, 1); }},
                      Sound{"CylinderStripOverTheSeam", [] { return spanSheet(SurfaceKind::Cylinder, 5, -1, 7, 1); }},
                      Sound{"PeriodicBSurfaceBand", [] { return periodicBSurfaceSheet(0, 2 * M_PI); }},
                      Sound{"PeriodicBSurfaceOverTheSeam", [] { return periodicBSurfaceSheet(5, 7); }},
                      Sound{"SeamedSphere", [] { return makeSeamedSphere(1.0, 1.0).body; }},
                      Sound{"SphereBand", [] { return spanSheet(SurfaceKind::Sphere, 0, -0.5, 2 * M_PI, 0.5); }},
                      Sound{"TorusBandRoundU", [] { return spanSheet(SurfaceKind::Torus, 0, 1, 2 * M_PI, 2); }},
                      Sound{"TorusBandRoundV", [] { return spanSheet(SurfaceKind::Torus, 1, 0, 2, 2 * M_PI); }},
                      Sound{"TorusPatchOverBothSeams", [] { return spanSheet(SurfaceKind::Torus, 5, 5, 7, 7); }},
                      Sound{"ConeFrustum", [] { return spanSheet(SurfaceKind::Cone, 0, 0.5, 2 * M_PI, 2); }},
                      Sound{"SphereCap", [] { return spanSheet(SurfaceKind::Sphere, 0, 0.5, 2 * M_PI, M_PI / 2); }},
                      Sound{"SpherePatch", [] { return spanSheet(SurfaceKind::Sphere, 1, -0.5, 2, 0.5); }},
                      Sound{"TorusWhole", [] { return makeSpanSheet(makeSurface(SurfaceKind::Torus, 1.0), nullptr); }},
                      Sound{"FigureOfEight", [] { return makeFigureOfEight(false); }},
                      // A notch whose tip stops 1e-6 short of the opposite side.
                      Sound{"DeepNotch", [] { return notchedSquare(1e-6); }},
                      // The top's edges stay within ten tolerances of the bottom for their first
                      // sixteenth, yet meet it only at its corners.
                      Sound{"ThinWedge", [] { return thinWedge(1e-6); }},
                      Sound{"SidesCrossingShortOfTheirTip", sidesCrossingShortOfTheirTip},
                      // Material meets material only along the ridge, from outside: a touch.
                      Sound{"ToothResting", [] { return toothOnAJaw(); }},
                      Sound{"TentOnItsRidge", [] { return tentOnItsRidge(); }},
                      Sound{"FoldedSliver", [] { return makeFoldedSliverBox(2e-6); }},
                      Sound{"Point",
                            [] {
                              return makePointBody({1, 2, 3});
                            }}),
    [](const auto& info) { return info.param.name; });

// A broken body, the code it must show and the entity that fault must name (0: any).
struct Broken {
  std::string name;
  int code;
  std::function<std::pair<ZORQMILTag, ZORQMILTag>()> make;
};

class BrokenBodies : public KernelSession, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenBodies, AreFoundWithTheirCode) {
  const auto [body, entity] = GetParam().make();
  ASSERT_NE(body, 0);
  const Faults faults = checkBody(body);
  const ZORQMILCheckError* f = findFault(faults, GetParam().code);
  ASSERT_NE(f, nullptr) << ::testing::PrintToString(codesOf(faults));
  if (entity) {
    EXPECT_EQ(f->entity, entity);
  }
}

std::pair<ZORQMILTag, ZORQMILTag> cubeEdit(const std::function<ZORQMILTag(Body)>& edit) {
  const ZORQMILTag body = makeCube(true).body;
  return {body, edit(bodyOf(body))};
}

Edge firstEdge(Body b) { return *b.edges().begin(); }
Face topFace(Body b) {
  for (Face f : b.faces())
    if (surfaceOf(theStore(), f.surface())->point(0, 0).z > 0.5) return f;
  return {};
}

INSTANTIATE_TEST_SUITE_P(
    OnePerCode, BrokenBodies,
    ::testing::Values(
        Broken{"OpenLoop", ZORQMIL_FAULT_CORRUPT,
               [] {
                 return cubeEdit([](Body b) {
                   unlinkCoedge(*b.coedges().begin());
                   return b.tag();
                 });
               }},
        Broken{"InsideOut", ZORQMIL_FAULT_INSIDE_OUT,
               [] {
                 return cubeEdit([](Body b) {
                   turnOver(b);
                   return b.tag();
                 });
               }},
        Broken{"ShellInTwoPieces", ZORQMIL_FAULT_SHELL_DISCONNECTED,
               [] {
                 const ZORQMILTag body = makeCubeWithCavityGeometry().body;
                 const std::vector<Face> faces = bodyOf(body).faces().toVector();
                 const Shell outer = faces.front().shell(Side::Back), cavity = faces.back().shell(Side::Back);
                 mergeShells(outer, cavity);
                 return std::pair{body, outer.tag()};
               }},
        Broken{"OneFaceTurnedOver", ZORQMIL_FAULT_SHELL_DISCONNECTED,
               [] {
                 return cubeEdit([](Body b) {
                   turnOver(b, {topFace(b)});
                   return topFace(b).shell(Side::Front).tag();  // the solid's shell, now on its front
                 });
               }},
        Broken{"StaleSense", ZORQMIL_FAULT_EDGE_SENSE_STALE,
               [] {
                 return cubeEdit([](Body b) {
                   setEdgeSense(firstEdge(b), false);
                   return firstEdge(b).tag();
                 });
               }},
        Broken{"VertexOffEdge", ZORQMIL_FAULT_VERTEX_OFF_EDGE,
               [] {
                 return cubeEdit([](Body b) {
                   movePoint(firstEdge(b).start(), {1e-4, 2e-4, -1e-4});
                   return 0;
                 });
               }},
        Broken{"CurveAgainstVertices", ZORQMIL_FAULT_EDGE_CURVE_REVERSED,
               [] {
                 return cubeEdit([](Body b) {
                   reverseEdgeCurve(firstEdge(b));
                   return firstEdge(b).tag();
                 });
               }},
        Broken{"CoedgeCurvesApart", ZORQMIL_FAULT_COEDGE_CURVES_APART,
               [] {
                 const ZORQMILTag body = makeCubeWithTolerantEdge(1e-6, 1e-4);
                 return std::pair{body, firstEdge(bodyOf(body)).tag()};
               }},
        Broken{"VerticesTogether", ZORQMIL_FAULT_EDGE_VERTICES_CLOSE,
               [] {
                 return std::pair{makeCircleWithTwoVertices(), ZORQMILTag(0)};
               }},
        Broken{"WireCrossing", ZORQMIL_FAULT_WIRE_EDGES_CROSS,
               [] {
                 return std::pair{makeWireThrough({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}).body, ZORQMILTag(0)};
               }},
        Broken{"OutsideSizeBox", ZORQMIL_FAULT_INVALID_GEOMETRY,
               [] {
                 return std::pair{makeSolidSphere(600).body, ZORQMILTag(0)};
               }},
        Broken{"VertexOffFace", ZORQMIL_FAULT_VERTEX_OFF_FACE,
               [] {
                 return cubeEdit([](Body b) {
                   shiftFace(topFace(b), 1e-6);
                   return topFace(b).tag();
                 });
               }},
        Broken{"EdgeOffFace", ZORQMIL_FAULT_EDGE_OFF_FACE,
               [] {
                 return cubeEdit([](Body b) {
                   shiftFace(topFace(b), 1e-6);
                   return topFace(b).tag();
                 });
               }},
        Broken{"ApexWithoutVertex", ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX,
               [] {
                 return std::pair{makeSolidCone(1.0, 2.0, ConeApex::Unmarked).body, ZORQMILTag(0)};
               }},
        Broken{"LoopsTheWrongWay", ZORQMIL_FAULT_BAD_LOOPS,
               [] {
                 const ZORQMILTag body = makePlateWithHole(1.0, 0.5).body;
                 const Face f = *bodyOf(body).faces().begin();
                 theStore().modifyData<FaceData>(f.tag(), [](FaceData& d) { d.sense = !d.sense; });
                 return std::pair{body, f.tag()};
               }},
        Broken{"HoleCrossesOuterLoop", ZORQMIL_FAULT_BOUNDARY_SELF_X,
               [] {
                 const ZORQMILTag body = makePlateWithHole(1.0, 1.2).body;
                 return std::pair{body, (*bodyOf(body).faces().begin()).tag()};
               }},
        Broken{"LoopTouchesItselfAtAVertex", ZORQMIL_FAULT_BOUNDARY_SELF_X,
               [] {
                 const ZORQMILTag body = notchedSquare(0);
                 return std::pair{body, (*bodyOf(body).faces().begin()).tag()};
               }},
        Broken{"CavityOutsideInward", ZORQMIL_FAULT_SHELLS_MISPLACED,
               [] {
                 const ZORQMILTag body = makeCubeWithCavityGeometry().body;
                 const std::vector<Face> faces = bodyOf(body).faces().toVector();
                 const std::vector<Face> cavity(faces.begin() + 6, faces.end());
                 turnOver(bodyOf(body), cavity);
                 return std::pair{body, cavity[0].shell(Side::Front).tag()};
               }},
        Broken{"CavityThroughTheWall", ZORQMIL_FAULT_FACES_CLASH,
               [] {
                 const ZORQMILTag body = makeCubeWithCavityGeometry().body;
                 const std::vector<Face> faces = bodyOf(body).faces().toVector();
                 moveFaces({faces.begin() + 6, faces.end()}, {1.3, 0, 0});
                 return std::pair{body, ZORQMILTag(0)};
               }},
        // Two prisms on one floor whose slopes meet in a ridge lying on that floor: the solid is pinched
        // along a line inside the floor, though the ridge ends on the floor's edges.
        Broken{"PinchedAlongALine", ZORQMIL_FAULT_FACES_CLASH,
               [] {
                 const ZORQMILTag body = makePolyhedron({{0, 0, 0},
                                                         {1, 0, 0},
                                                         {2, 0, 0},
                                                         {0, 1, 0},
                                                         {1, 1, 0},
                                                         {2, 1, 0},
                                                         {0, 0, 1},
                                                         {2, 0, 1},
                                                         {0, 1, 1},
                                                         {2, 1, 1}},
                                                        {{0, 3, 4, 5, 2, 1},
                                                         {0, 6, 8, 3},
                                                         {2, 5, 9, 7},
                                                         {6, 1, 4, 8},
                                                         {1, 7, 9, 4},
                                                         {0, 1, 6},
                                                         {1, 2, 7},
                                                         {3, 8, 4},
                                                         {4, 9, 5}});
                 return std::pair{body, ZORQMILTag(0)};
               }},
        Broken{"FigureOfEightCrossing", ZORQMIL_FAULT_LOOP_ORDER,
               [] {
                 const ZORQMILTag body = makeFigureOfEight(true);
                 return std::pair{body, (*bodyOf(body).faces().begin()).tag()};
               }},
        Broken{"MissingGeometry", ZORQMIL_FAULT_GEOMETRY_MISSING,
               [] {
                 return std::pair{makeCube(false).body, ZORQMILTag(0)};
               }}),
    [](const auto& info) { return info.param.name; });

// A polygon of many short edges along x, from (0, 0) to (10, 0), then through the given corners: the
// crossing search files their samples in a grid of cells, and a long diagonal's, which would fill many, in none.
ZORQMILTag steppedPolygon(const std::vector<std::array<double, 3>>& then) {
  std::vector<std::array<double, 3>> corners;
  for (int i = 0; i <= 600; ++i) corners.push_back({i / 60.0, 0, 0});
  corners.insert(corners.end(), then.begin(), then.end());
  return makePolygonSheet(corners);
}

TEST_F(KernelSession, CrossingsAreFoundAmongManyEdgesAndLongDiagonals) {
  EXPECT_EQ(codesOf(checkBody(steppedPolygon({{0, 10, 0}}))), std::vector<int>{});  // a triangle
  // A bow tie: the diagonals from (10, 0) to (0, 10) and from (7, 10) back to (0, 0) cross at (70, 100) / 17.
  std::vector<std::array<double, 3>> tie;
  for (int i = 0; i <= 420; ++i) tie.push_back({i / 60.0, 10, 0});
  const Faults faults = checkBody(steppedPolygon(tie));
  const ZORQMILCheckError* crossing = findFault(faults, ZORQMIL_FAULT_BOUNDARY_SELF_X);
  ASSERT_NE(crossing, nullptr);
  EXPECT_NEAR(distance(at(crossing->point), {70.0 / 17, 100.0 / 17, 0}), 0, 1e-9);
}

// Bow ties whose diagonals cross where the traced boundary has a sample: each line is sampled at
// eighths of its length, so (0, 0)-(2, 2) has one at its middle (1, 1), where the other diagonal
// crosses it at its own middle, or two thirds along it, between its samples.
struct BowTie {
  std::string name;
  std::vector<std::array<double, 3>> corners;
  Vec3 crossing;
};

class BowTies : public KernelSession, public ::testing::WithParamInterface<BowTie> {};

TEST_P(BowTies, CrossAtTheSampleTheirDiagonalsShare) {
  const Faults faults = checkBody(makePolygonSheet(GetParam().corners));
  const ZORQMILCheckError* crossing = findFault(faults, ZORQMIL_FAULT_BOUNDARY_SELF_X);
  ASSERT_NE(crossing, nullptr) << ::testing::PrintToString(codesOf(faults));
  EXPECT_NEAR(distance(at(crossing->point), GetParam().crossing), 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    AtSamples, BowTies,
    ::testing::Values(BowTie{"Symmetric", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, {1, 1, 0}},
                      BowTie{"OnTheOtherSegment", {{0, 0, 0}, {2, 2, 0}, {3, -1, 0}, {0, 2, 0}}, {1, 1, 0}}),
    [](const auto& info) { return info.param.name; });

// What a check found is kept while the model lasts: the same check asked again is served from it,
// and a body checked clean and then broken is judged afresh, with the fault its edit made.
TEST_F(KernelSession, AFaultMadeAfterACleanCheckIsFound) {
  struct Edit {
    const char* name;
    int code;
    std::function<void(Body, const std::vector<Face>&)> apply;
  } edits[] = {
      {"CavityThroughTheWall", ZORQMIL_FAULT_FACES_CLASH,
       [](Body, const std::vector<Face>& cavity) {
         moveFaces(cavity, {1.3, 0, 0});
       }},
      {"CavityOutsideInward", ZORQMIL_FAULT_SHELLS_MISPLACED,
       [](Body b, const std::vector<Face>& cavity) { turnOver(b, cavity); }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    const ZORQMILTag body = makeCubeWithCavityGeometry().body;
    const std::size_t served = runningSession()->checks.served();
    EXPECT_EQ(codesOf(checkBody(body)), std::vector<int>{});
    EXPECT_EQ(codesOf(checkBody(body)), std::vector<int>{});
    EXPECT_EQ(runningSession()->checks.served(), served + 1);
    const std::vector<Face> faces = bodyOf(body).faces().toVector();
    e.apply(bodyOf(body), {faces.begin() + 6, faces.end()});
    EXPECT_NE(findFault(checkBody(body), e.code), nullptr);
  }
}

}  // namespace
}  // namespace kernel::testing
