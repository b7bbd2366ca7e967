// Sheets from trimming curves: areas in closed form, a clean check, the adopted curves, gaps
// closed by tolerances, and refusals that leave nothing behind.
#include <algorithm>
#include <functional>
#include <set>

#include "geometry/bspline_surface.h"
#include "trim_fixture.h"

namespace kernel::testing {
namespace {

constexpr double kPi = M_PI;

struct Case {
  const char* name;
  SurfaceKind kind;
  double size;
  std::function<std::vector<Trim>(TrimmedSheets&, ZORQMILTag)> trims;
  double area;
  std::size_t edges;
};

class SheetCases : public TrimmedSheets, public ::testing::WithParamInterface<Case> {
 public:
  std::vector<Trim> rect(ZORQMILTag s, UV a, UV b, int loop = 1, bool ccw = true) {
    return rectangle(s, a, b, loop, ccw);
  }
  ZORQMILTag ring(ZORQMILTag s, UV c, double r, bool ccw) { return circle(s, c, r, ccw); }
};

std::vector<Trim> withHoleFirst(TrimmedSheets& t, ZORQMILTag s) {
  auto& c = static_cast<SheetCases&>(t);
  std::vector<Trim> trims{{c.ring(s, {0, 0}, 0.5, false), 7}};
  for (const Trim& side : c.rect(s, {-1, -1}, {1, 1}, 3)) trims.push_back(side);
  return trims;
}

// The sides of [0, 2] x [0, 1] out of order, two of them given the wrong way.
std::vector<Trim> shuffled(TrimmedSheets& t, ZORQMILTag s) {
  auto& c = static_cast<SheetCases&>(t);
  return {{c.line(s, {2, 1}, {0, 1})},
          {c.line(s, {0, 0}, {2, 0})},
          {c.line(s, {0, 0}, {0, 1})},
          {c.line(s, {2, 1}, {2, 0})}};
}

const Case kCases[] = {
    {"PlaneRectangle", SurfaceKind::Plane, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {2, 3});
     },
     6, 4},
    {"PlaneHoleGivenFirst", SurfaceKind::Plane, 1, withHoleFirst, 4 - kPi / 4, 5},
    {"PlaneShuffledAndReversed", SurfaceKind::Plane, 1, shuffled, 2, 4},
    {"PlaneLoneClockwiseLoopIsThePatchInside", SurfaceKind::Plane, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {1, 1}, 1, false);
     },
     1, 4},
    {"CylinderBandRoundTheSeam", SurfaceKind::Cylinder, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {2 * kPi, 1});
     },
     2 * kPi, 3},
    {"CylinderPatchAcrossTheSeam", SurfaceKind::Cylinder, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {5, 0}, {7, 1});
     },
     2, 4},
    {"CylinderPatchGivenInBothCopies", SurfaceKind::Cylinder, 1,
     [](auto& t, ZORQMILTag s) {
       auto& c = static_cast<SheetCases&>(t);
       const double wrap = 7 - 2 * kPi;
       return std::vector<Trim>{{c.line(s, {5, 0}, {2 * kPi, 0})}, {c.line(s, {0, 0}, {wrap, 0})},
                                {c.line(s, {wrap, 0}, {wrap, 1})}, {c.line(s, {wrap, 1}, {0, 1})},
                                {c.line(s, {2 * kPi, 1}, {5, 1})}, {c.line(s, {5, 1}, {5, 0})}};
     },
     2, 6},
    {"SphereCapToThePole", SurfaceKind::Sphere, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {2 * kPi, kPi / 2});
     },
     2 * kPi, 2},
    {"WholeSphere", SurfaceKind::Sphere, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, -kPi / 2}, {2 * kPi, kPi / 2});
     },
     4 * kPi, 0},
    {"SphereLuneFromPoleToPole", SurfaceKind::Sphere, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, -kPi / 2}, {1, kPi / 2});
     },
     2, 2},
    {"ConeSectorToTheApex", SurfaceKind::Cone, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {1, 2});
     },
     std::sqrt(5.0) / 2, 3},
    {"WholeSphereSeamedElsewhere", SurfaceKind::Sphere, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {1, -kPi / 2}, {1 + 2 * kPi, kPi / 2});
     },
     4 * kPi, 0},
    {"CylinderLoneClockwiseLoopIsThePatchInside", SurfaceKind::Cylinder, 2,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {1, 0}, {2, 3}, 1, false);
     },
     6, 4},
    {"ConeRimAloneClosesAtTheApex", SurfaceKind::Cone, 1,
     [](auto& t, ZORQMILTag s) {
       return std::vector<Trim>{{static_cast<SheetCases&>(t).line(s, {2 * kPi, 2}, {0, 2})}};
     },
     kPi* std::sqrt(5.0), 1},
    {"SphereWithAHole", SurfaceKind::Sphere, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {1, -0.5}, {2, 0.5}, 1, false);
     },
     4 * kPi - 2 * std::sin(0.5), 4},
    {"CylinderBandWithAHole", SurfaceKind::Cylinder, 1,
     [](auto& t, ZORQMILTag s) {
       auto& c = static_cast<SheetCases&>(t);
       std::vector<Trim> trims = c.rect(s, {1, 0.5}, {2, 1.5}, 2, false);
       for (const Trim& side : c.rect(s, {0, 0}, {2 * kPi, 2})) trims.push_back(side);
       return trims;
     },
     4 * kPi - 1, 7},
    {"ConeToTheApex", SurfaceKind::Cone, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {2 * kPi, 2});
     },
     kPi* std::sqrt(5.0), 2},
    {"WholeTorus", SurfaceKind::Torus, 1,
     [](auto& t, ZORQMILTag s) {
       return static_cast<SheetCases&>(t).rect(s, {0, 0}, {2 * kPi, 2 * kPi});
     },
     12 * kPi* kPi, 0},
};

TEST_P(SheetCases, MakesAValidSheetOfTheRightArea) {
  const Case& c = GetParam();
  const ZORQMILTag surface = makeSurface(c.kind, c.size);
  const std::vector<Trim> trims = c.trims(*this, surface);
  const Sheet sheet = make(surface, trims);
  ASSERT_EQ(sheet.result, ZORQMIL_OK);
  EXPECT_EQ(sheet.state, ZORQMIL_SHEET_GOOD);
  EXPECT_EQ(codesOf(checkBody(sheet.body)), std::vector<int>{});
  EXPECT_NEAR(area(sheet.body), c.area, 1e-6 * c.area);
  const Body b = bodyOf(sheet.body);
  EXPECT_EQ(b.type(), ZORQMIL_BODY_SHEET);
  EXPECT_EQ(b.edges().size(), c.edges);
  // Each edge adopts one of the curves handed in.
  std::set<int> given;
  for (const Trim& t : trims) given.insert(t.pcurve);
  for (Edge e : b.edges()) EXPECT_TRUE(given.count(e.curve())) << e.tag();
  EXPECT_EQ((*b.faces().begin()).surface(), surface);
}

INSTANTIATE_TEST_SUITE_P(Trimmed, SheetCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A seamed band with both seam copies on one line of u (as projection puts them), its pieces given
// in several orders, and once with the top circle's parameters a period off (as a file may give them):
// a circle could close a loop on its own where a seam leaves or reaches it, the seam could be run up
// and straight back down, and a bottom circle given in halves closes on its own before the seam is
// met, or is left out when the seam, run both ways, closes first; but the pieces stay the one loop given.
TEST_F(TrimmedSheets, ASeamedBandInAnyOrderStaysOneLoop) {
  enum Order { CircleFirst, SeamFirst, BackBeforeRound, HalvesFirst, HalvesLast, ShiftedTop };
  for (Order order : {CircleFirst, SeamFirst, BackBeforeRound, HalvesFirst, HalvesLast, ShiftedTop}) {
    SCOPED_TRACE(order);
    const ZORQMILTag surface = makeSurface(SurfaceKind::Cylinder, 1);
    const Trim top{line(surface, {kPi, 1}, {-kPi, 1})}, down{line(surface, {kPi, 1}, {kPi, 0})},
        bottom{line(surface, {kPi, 0}, {3 * kPi, 0})}, up{line(surface, {kPi, 0}, {kPi, 1})},
        firstHalf{line(surface, {kPi, 0}, {2 * kPi, 0})}, secondHalf{line(surface, {2 * kPi, 0}, {3 * kPi, 0})},
        shiftedTop{line(surface, {3 * kPi, 1}, {kPi, 1})};
    const std::vector<Trim> orders[] = {{top, down, bottom, up},
                                        {up, top, down, bottom},
                                        {up, down, top, bottom},
                                        {firstHalf, secondHalf, up, top, down},
                                        {up, top, down, firstHalf, secondHalf},
                                        {up, shiftedTop, down, bottom}};
    const std::vector<Trim>& trims = orders[order];
    const Sheet sheet = make(surface, trims);
    ASSERT_EQ(sheet.result, ZORQMIL_OK);
    EXPECT_EQ(codesOf(checkBody(sheet.body)), std::vector<int>{});
    EXPECT_NEAR(area(sheet.body), 2 * kPi, 1e-6);
    const Body b = bodyOf(sheet.body);
    const Face face = *b.faces().begin();
    ASSERT_EQ(face.loops().size(), 1u);
    EXPECT_EQ((*face.loops().begin()).coedges().size(), trims.size());
    for (Edge e : b.edges()) EXPECT_FALSE(e.isRing()) << e.tag();
  }
}

// A hole that meets the outer boundary at a corner shares that corner's vertex: with a vertex
// each, sewing moves them apart, and the hole then pokes out past the boundary.
TEST_F(TrimmedSheets, LoopsTouchingAtACornerShareItsVertex) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  const UV corner{1, 0};
  std::vector<Trim> trims{{line(plane, {0, 0}, corner)},
                          {line(plane, corner, {2, 0})},
                          {line(plane, {2, 0}, {2, 2})},
                          {line(plane, {2, 2}, {0, 2})},
                          {line(plane, {0, 2}, {0, 0})}};
  for (const auto& [a, b] : {std::pair<UV, UV>{corner, {0.5, 1}}, {{0.5, 1}, {1.5, 1}}, {{1.5, 1}, corner}})
    trims.push_back({line(plane, a, b), 2});
  const Sheet sheet = make(plane, trims, 1e-6);
  ASSERT_EQ(sheet.result, ZORQMIL_OK);
  EXPECT_EQ(sheet.state, ZORQMIL_SHEET_GOOD);
  EXPECT_EQ(codesOf(checkBody(sheet.body)), std::vector<int>{});
  EXPECT_NEAR(area(sheet.body), 3.5, 1e-6);
  const Body b = bodyOf(sheet.body);
  EXPECT_EQ(b.edges().size(), 8u);
  EXPECT_EQ(b.vertices().size(), 7u);
}

TEST_F(TrimmedSheets, GapsWithinTheToleranceGetATolerantVertex) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  const double gap = 4e-7;
  const std::vector<Trim> trims{{line(plane, {0, 0}, {1, 0})},
                                {line(plane, {1, gap}, {1, 1})},
                                {line(plane, {1, 1}, {0, 1})},
                                {line(plane, {0, 1}, {0, 0})}};
  const Sheet sheet = make(plane, trims, 1e-6);
  ASSERT_EQ(sheet.result, ZORQMIL_OK);
  EXPECT_EQ(sheet.state, ZORQMIL_SHEET_GOOD);
  EXPECT_EQ(codesOf(checkBody(sheet.body)), std::vector<int>{});
  double widest = 0;
  for (Vertex v : bodyOf(sheet.body).vertices()) widest = std::max(widest, v.tolerance().value_or(0));
  EXPECT_GE(widest, gap);
  EXPECT_LE(widest, 1.01 * gap);
  // Too fine a tolerance, or gaps not to be closed, cannot close the loop: refused, nothing made.
  const std::size_t before = entities();
  Sheet refused = make(plane, trims, 1e-8);
  EXPECT_EQ(refused.result, ZORQMIL_ERR_BAD_TOPOLOGY);
  EXPECT_EQ(refused.body, 0);
  ZORQMILSurfaceMakeTrimmedSheetOpt keepGaps = allFlags();
  keepGaps.closeGaps = false;
  EXPECT_EQ(make(plane, trims, 1e-6, keepGaps).result, ZORQMIL_ERR_BAD_TOPOLOGY);
  EXPECT_EQ(entities(), before);
}

TEST_F(TrimmedSheets, TheContinuityCheckRefusesCornersInsideACurve) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  BSplineCurveRecord square;
  square.degree = 1, square.coordinates = 2;
  square.vertices = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
  square.knots = {0, 0.25, 0.5, 0.75, 1}, square.multiplicities = {2, 1, 1, 1, 2};
  runningSession()->store.settings.continuityCheck = false;
  const ZORQMILTag polyline = onSurface(plane, square);
  runningSession()->store.settings.continuityCheck = true;
  EXPECT_EQ(make(plane, {{polyline}}).result, ZORQMIL_ERR_CONTINUITY_REFUSED);
  runningSession()->store.settings.continuityCheck = false;
  const Sheet sheet = make(plane, {{polyline}});
  ASSERT_EQ(sheet.result, ZORQMIL_OK);
  EXPECT_NEAR(area(sheet.body), 1.0, 1e-9);
}

TEST_F(TrimmedSheets, StatesTellWhatIsWrongWithASheetMade) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  auto polygon = [&](std::vector<UV> corners) {
    std::vector<Trim> sides;
    for (std::size_t k = 0; k < corners.size(); ++k)
      sides.push_back({line(plane, corners[k], corners[(k + 1) % corners.size()])});
    return sides;
  };
  // A bow tie crosses itself.
  const Sheet crossing = make(plane, polygon({{0, 0}, {1, 1}, {1, 0}, {0.3, 1}}));
  ASSERT_EQ(crossing.result, ZORQMIL_OK);
  EXPECT_NE(crossing.body, 0);
  EXPECT_EQ(crossing.state, ZORQMIL_SHEET_LOOPS_CROSS);
  // A side shorter than the gaps at its ends: its vertices' tolerances swallow it, too coarse.
  const std::vector<Trim> notch{{line(plane, {0, 0}, {1, 0})},
                                {line(plane, {1, 0}, {1, 1})},
                                {line(plane, {1, 1}, {8e-7, 1})},
                                {line(plane, {8e-7, 1 - 4e-7}, {4e-7, 1 - 4e-7})},
                                {line(plane, {0, 1}, {0, 0})}};
  EXPECT_EQ(make(plane, notch, 1e-6).state, ZORQMIL_SHEET_TOLERANCE_COARSE);
  // A short side whose ends meet is no fault at any tolerance.
  const std::vector<Trim> step = polygon({{0, 0}, {1, 0}, {1, 1}, {5e-7, 1}, {0, 1}});
  EXPECT_EQ(make(plane, step, 1e-6).state, ZORQMIL_SHEET_GOOD);
  // Unchecked on request.
  ZORQMILSurfaceMakeTrimmedSheetOpt unchecked = allFlags();
  unchecked.checkSheet = false;
  EXPECT_EQ(make(plane, step, 1e-6, unchecked).state, ZORQMIL_SHEET_UNCHECKED);
}

// A triangle on a plane narrower than the tolerance: its long sides lie within the gap of each
// other, yet are two edges, each free for its own neighbour, and the face keeps its area.
TEST_F(TrimmedSheets, ASliverKeepsBothLongSides) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  const double width = 5e-7;
  const Sheet sliver =
      make(plane, {{line(plane, {0, 0}, {1, 0})}, {line(plane, {1, 0}, {1, width})}, {line(plane, {1, width}, {0, 0})}},
           1e-6);
  ASSERT_EQ(sliver.result, ZORQMIL_OK);
  EXPECT_NEAR(area(sliver.body), width / 2, 1e-3 * width);
  std::size_t free = 0;
  for (Edge e : bodyOf(sliver.body).edges()) free += e.coedges().size() == 1;
  EXPECT_GE(free, 2u);
  EXPECT_EQ(free, bodyOf(sliver.body).edges().size());
}

TEST_F(TrimmedSheets, RefusesBadInputHarmlessly) {
  const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
  const std::vector<Trim> open{{line(plane, {0, 0}, {1, 0})}, {line(plane, {1, 0}, {1, 1})}};
  const std::size_t before = entities();
  EXPECT_EQ(make(plane, open).result, ZORQMIL_ERR_BAD_TOPOLOGY);
  EXPECT_EQ(make(plane, {}).result, ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(make(999999, open).result, ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(make(plane, {{plane}}).result, ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(entities(), before);
  // Out of order is refused unless ordering is asked for; in order it needs none.
  ZORQMILSurfaceMakeTrimmedSheetOpt asGiven = allFlags();
  asGiven.orderCurves = false;
  const std::vector<Trim> square = rectangle(plane, {0, 0}, {1, 1});
  const std::vector<Trim> swapped{square[0], square[2], square[1], square[3]};
  const std::size_t withSquare = entities();
  EXPECT_EQ(make(plane, swapped, 1e-6, asGiven).result, ZORQMIL_ERR_BAD_TOPOLOGY);
  EXPECT_EQ(entities(), withSquare);
  EXPECT_EQ(make(plane, square, 1e-6, asGiven).state, ZORQMIL_SHEET_GOOD);
}

TEST_F(TrimmedSheets, SpanSheetToAConeApexMarksTheApexWithAVertex) {
  ZORQMILSpan toApex;
  toApex.umin = 0, toApex.vmin = 0, toApex.umax = 2 * kPi, toApex.vmax = 2;
  const ZORQMILTag sheet = makeSpanSheet(makeSurface(SurfaceKind::Cone, 1.0), &toApex);
  EXPECT_EQ(codesOf(checkBody(sheet)), std::vector<int>{});
  ASSERT_EQ(bodyOf(sheet).vertices().size(), 1u);
  const Vertex apex = *bodyOf(sheet).vertices().begin();
  const auto& p = store().get<PointData>(apex.point())->position;
  EXPECT_NEAR(std::hypot(p[0], p[1], p[2]), 0.0, 1e-12);
  EXPECT_NEAR(area(sheet), kPi * std::sqrt(5.0), 1e-6);
}

// A flat B-surface of Bezier patches joined with corners in its parametrisation: x runs with u and
// y with v at a different rate on each patch, so the area element jumps at every knot line. A
// triangle across those lines is a polygon in space, with corners where its sides cross them.
TEST_F(TrimmedSheets, ATriangleAcrossKinkedPatchesMeasuresItsPolygonsArea) {
  const double xRate[3] = {1.0, 3.0, 0.5}, yRate[3] = {2.0, 0.25, 1.5};
  auto mapped = [](const double* rate, double t) {  // the coordinate at parameter t in [0, 3]
    double at = 0;
    for (int k = 0; k < 3; ++k) at += rate[k] * std::clamp(t - k, 0.0, 1.0);
    return at;
  };
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = 3, r.uCount = r.vCount = 10;
  r.uKnots = r.vKnots = {0, 1, 2, 3}, r.uMultiplicities = r.vMultiplicities = {4, 3, 3, 4};
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
      r.vertices.insert(r.vertices.end(), {mapped(xRate, i / 3.0), mapped(yRate, j / 3.0), 0});
  const ZORQMILTag surface = createSurface(store(), ZORQMIL_CLASS_BSURFACE, BSplineSurface::make(r).surface).value;
  const UV corners[3] = {{0.5, 0.2}, {2.6, 0.4}, {1.3, 2.8}};
  std::vector<Trim> sides;
  for (int k = 0; k < 3; ++k) sides.push_back({line(surface, corners[k], corners[(k + 1) % 3])});
  const Sheet sheet = make(surface, sides);
  ASSERT_EQ(sheet.state, ZORQMIL_SHEET_GOOD);
  // The polygon in space: each side's start, then its crossings of the knot lines in order.
  std::vector<std::pair<double, double>> polygon;
  for (int k = 0; k < 3; ++k) {
    const UV a = corners[k], b = corners[(k + 1) % 3];
    std::vector<double> at{0};
    for (double knot : {1.0, 2.0})
      for (double f : {(knot - a.u) / (b.u - a.u), (knot - a.v) / (b.v - a.v)})
        if (f > 0 && f < 1) at.push_back(f);
    std::sort(at.begin(), at.end());
    for (double f : at)
      polygon.emplace_back(mapped(xRate, a.u + f * (b.u - a.u)), mapped(yRate, a.v + f * (b.v - a.v)));
  }
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto& [x0, y0] = polygon[i];
    const auto& [x1, y1] = polygon[(i + 1) % polygon.size()];
    twice += x0 * y1 - x1 * y0;
  }
  EXPECT_NEAR(area(sheet.body), 0.5 * twice, 1e-9 * twice);
}

}  // namespace
}  // namespace kernel::testing
