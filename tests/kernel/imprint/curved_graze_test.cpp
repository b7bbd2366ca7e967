// Iso-lines of curved faces' own surfaces that graze their boundaries: along a seam or a rim,
// tangent to a hole, along a hole's side, through a cone's apex and through a sphere's poles.
// Each step imprints the curve on every face it enters (or, entering none, on the curved face,
// which must refuse and stay as it was); after every step the body checks clean, keeps Euler's
// characteristic and has no short edge, and at the end the faces' areas are the closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../trimmed/trim_fixture.h"
#include "imprint_fixture.h"

namespace kernel::testing {
namespace {

constexpr double kHalfPi = kPi / 2;
const double kRoot5 = std::sqrt(5.0);

enum class Iso { U, V };

struct Step {
  Iso iso;
  double at;
  ZORQMILDomain over;
  ZORQMILResult result;
  int edges;  // made, over all the faces cut
};

class CurvedGrazing;

struct CurvedCase {
  const char* name;
  std::function<ZORQMILTag(CurvedGrazing&)> body;
  ZORQMILClassEnm surface;
  std::vector<Step> steps;
  std::vector<double> areas;  // of all the body's faces at the end, ascending
};

void PrintTo(const CurvedCase& c, std::ostream* out) { *out << c.name; }

class CurvedGrazing : public TrimmedSheets, public ::testing::WithParamInterface<CurvedCase> {
 public:
  // A sheet on the surface bounded by the rectangle, with a hole round the rectangle (or the
  // circle) inside it when one is given.
  ZORQMILTag sheet(SurfaceKind kind, UV low, UV high, const std::vector<Trim>& hole = {}) {
    const ZORQMILTag s = surface(kind);
    std::vector<Trim> trims = hole;
    for (const Trim& side : rectangle(s, low, high)) trims.push_back(side);
    const Sheet made = make(s, trims);
    EXPECT_EQ(made.result, ZORQMIL_OK);
    EXPECT_EQ(made.state, ZORQMIL_SHEET_GOOD);
    return made.body;
  }
  ZORQMILTag surface(SurfaceKind kind) {
    if (!surfaces_.count(kind)) surfaces_[kind] = makeSurface(kind, 1);
    return surfaces_[kind];
  }
  std::vector<Trim> squareHole(SurfaceKind kind, UV low, UV high) {
    return rectangle(surface(kind), low, high, 2, false);
  }
  std::vector<Trim> roundHole(SurfaceKind kind, UV centre, double radius) {
    return {{circle(surface(kind), centre, radius, false), 2}};
  }

 private:
  std::map<SurfaceKind, ZORQMILTag> surfaces_;
};

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILFaceGetSurface(face, &s), ZORQMIL_OK);
  return s;
}

ZORQMILTag isoCurve(ZORQMILTag surface, Iso iso, double at) {
  ZORQMILTag c = 0;
  EXPECT_EQ((iso == Iso::U ? ZORQMILSurfaceUIsoparamCurve : ZORQMILSurfaceVIsoparamCurve)(surface, at, &c), ZORQMIL_OK);
  return c;
}

// Imprints the step's iso-line on each face of the class that it enters; the result is the
// first refusal, or OK.
ZORQMILResult imprint(ZORQMILTag body, ZORQMILClassEnm surfaceClass, const Step& step, int& edges) {
  const std::vector<ZORQMILTag> faces = facesOfClass(body, surfaceClass);
  const ZORQMILTag curve = isoCurve(surfaceOf(faces.front()), step.iso, step.at);
  std::vector<ZORQMILTag> entered;
  for (ZORQMILTag f : faces)
    if (enters(f, curve, step.over)) entered.push_back(f);
  if (entered.empty()) entered.push_back(faces.front());
  edges = 0;
  for (ZORQMILTag f : entered) {
    int nEdges = 0, nFaces = 0;
    ZORQMILTag *made = nullptr, *pieces = nullptr;
    const ZORQMILResult r = ZORQMILFaceImprintCurve(f, curve, &step.over, &nEdges, &made, &nFaces, &pieces);
    ZORQMILMemoryRelease(made);
    ZORQMILMemoryRelease(pieces);
    if (r != ZORQMIL_OK) return r;
    edges += nEdges;
  }
  return ZORQMIL_OK;
}

TEST_P(CurvedGrazing, ImprintsSoundPiecesOrRefusesAndChangesNothing) {
  const CurvedCase& c = GetParam();
  const ZORQMILTag body = c.body(*this);
  ASSERT_NE(body, 0);
  expectClean(body);
  for (std::size_t k = 0; k < c.steps.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "step " << k);
    const Step& step = c.steps[k];
    const Counts before = countsOf(body);
    const std::vector<double> areasBefore = faceAreas(body);
    int edges = -1;
    ASSERT_EQ(imprint(body, c.surface, step, edges), step.result);
    const Counts after = countsOf(body);
    if (step.result != ZORQMIL_OK) {
      EXPECT_EQ(after.vertices, before.vertices);
      EXPECT_EQ(after.edges, before.edges);
      EXPECT_EQ(after.loops, before.loops);
      EXPECT_EQ(faceAreas(body), areasBefore);
    } else {
      EXPECT_EQ(edges, step.edges);
      EXPECT_EQ(after.euler(), before.euler());
      EXPECT_GT(shortestEdge(body), 0.1);
    }
    expectClean(body);
  }
  const std::vector<double> areas = faceAreas(body);
  ASSERT_EQ(areas.size(), c.areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << i;
}

constexpr auto kU = Iso::U, kV = Iso::V;
constexpr auto kOk = ZORQMIL_OK, kRefused = ZORQMIL_ERR_BAD_VALUE;
constexpr auto kCylinder = SurfaceKind::Cylinder, kCone = SurfaceKind::Cone, kSphere = SurfaceKind::Sphere;

// Cylinders have radius 1; the band runs round it from height 0 to 2. The cone's half-angle has
// tangent 1/2 with its apex at the origin; the sphere has radius 1.
ZORQMILTag seamedCylinder(CurvedGrazing&) { return makeSeamedCylinder(1, 2).body; }
ZORQMILTag cylinder(CurvedGrazing&) { return makeSolidCylinder(1, 2).body; }
ZORQMILTag bandWithRoundHole(CurvedGrazing& t) {
  return t.sheet(kCylinder, {0, 0}, {2 * kPi, 2}, t.roundHole(kCylinder, {kPi, 1}, 0.5));
}
ZORQMILTag bandWithSquareHole(CurvedGrazing& t) {
  return t.sheet(kCylinder, {0, 0}, {2 * kPi, 2}, t.squareHole(kCylinder, {1, 0.5}, {2, 1.5}));
}
ZORQMILTag cone(CurvedGrazing&) { return makeSolidCone(2, 4).body; }
ZORQMILTag coneSector(CurvedGrazing& t) { return t.sheet(kCone, {0, 0}, {1, 2}); }
ZORQMILTag lune(CurvedGrazing& t) { return t.sheet(kSphere, {0, -kHalfPi}, {1, kHalfPi}); }
ZORQMILTag ball(CurvedGrazing&) { return makeSolidSphere(1).body; }
ZORQMILTag hemisphere(CurvedGrazing& t) { return t.sheet(kSphere, {0, 0}, {2 * kPi, kHalfPi}); }
ZORQMILTag sphereWithHole(CurvedGrazing& t) {
  const ZORQMILTag s = t.surface(kSphere);
  const Sheet made = t.make(s, t.rectangle(s, {1, -0.5}, {2, 0.5}, 1, false));
  EXPECT_EQ(made.result, ZORQMIL_OK);
  return made.body;
}

const double kHoleCap = 1 - std::sin(0.5);  // of the sphere over a radian of u beyond v = 0.5

INSTANTIATE_TEST_SUITE_P(
    Surfaces, CurvedGrazing,
    ::testing::Values(
        // Along the seam, and along the rim: nothing lies inside.
        CurvedCase{"RulingAlongTheSeam",
                   seamedCylinder,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kU, 0, {-1, 3}, kRefused, 0}, {kU, 2 * kPi, {0, 2}, kRefused, 0}},
                   {kPi, kPi, 4 * kPi}},
        CurvedCase{"CircleAlongTheRim",
                   seamedCylinder,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kV, 0, {0, 2 * kPi}, kRefused, 0}, {kV, 2, {0, 2 * kPi}, kRefused, 0}},
                   {kPi, kPi, 4 * kPi}},
        // The first ruling of a whole side is its seam; the same ruling again runs along it.
        CurvedCase{"RulingAlongASeamItMade",
                   cylinder,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kU, 1, {-1, 3}, kOk, 1}, {kU, 1, {-1, 3}, kRefused, 0}, {kU, 1 + kPi, {0, 2}, kOk, 1}},
                   {kPi, kPi, 2 * kPi, 2 * kPi}},
        // Tangent to a round hole from above and from below: the band falls in two at the
        // seam's second crossing, the hole in the wider piece.
        CurvedCase{"CircleTangentAboveARoundHole",
                   bandWithRoundHole,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kV, 1.5, {0, 2 * kPi}, kOk, 2}},
                   {kPi, 3 * kPi - kPi / 4}},
        CurvedCase{"CircleTangentBelowARoundHole",
                   bandWithRoundHole,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kV, 0.5, {0, 2 * kPi}, kOk, 2}},
                   {kPi, 3 * kPi - kPi / 4}},
        // A ruling tangent to the hole runs from the bottom to it and on to the top: across the
        // band's seam, that parts the band, the hole on its left.
        CurvedCase{"RulingTangentToARoundHole",
                   bandWithRoundHole,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kU, kPi + 0.5, {-1, 3}, kOk, 2}},
                   {2 * kPi - 1, 2 * kPi + 1 - kPi / 4}},
        // Along the square hole's top side: two cuts, none along the side.
        CurvedCase{"CircleAlongASquareHolesSide",
                   bandWithSquareHole,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kV, 1.5, {0, 2 * kPi}, kOk, 2}},
                   {kPi, 3 * kPi - 1}},
        CurvedCase{"RulingAlongASquareHolesSide",
                   bandWithSquareHole,
                   ZORQMIL_CLASS_CYLINDER,
                   {{kU, 1, {-1, 3}, kOk, 2}, {kU, 2, {-1, 3}, kOk, 2}},
                   {0.5, 0.5, 2, 4 * kPi - 4}},
        // From the apex vertex to the rim: a spur first, then the second ruling halves the side.
        CurvedCase{"RulingsFromTheApex",
                   cone,
                   ZORQMIL_CLASS_CONE,
                   {{kU, 1, {0, 6}, kOk, 1}, {kU, 1 + kPi, {0, 6}, kOk, 1}},
                   {4 * kPi, 2 * kPi* kRoot5, 2 * kPi* kRoot5}},
        // A sector's apex is a corner: a ruling through it cuts the sector in two; along its side
        // there is nothing to cut.
        CurvedCase{"RulingThroughASectorsApex",
                   coneSector,
                   ZORQMIL_CLASS_CONE,
                   {{kU, 0, {0, 3}, kRefused, 0}, {kU, 0.5, {0, 3}, kOk, 1}},
                   {kRoot5 / 4, kRoot5 / 4}},
        // A meridian from pole to pole halves a lune; one along its side cuts nothing.
        CurvedCase{"MeridiansOfALune",
                   lune,
                   ZORQMIL_CLASS_SPHERE,
                   {{kU, 0, {-kHalfPi, kHalfPi}, kRefused, 0}, {kU, 0.5, {-kHalfPi, kHalfPi}, kOk, 1}},
                   {1, 1}},
        // Meridians along a square hole's sides: spurs from the hole's corners to the poles, and
        // the second pair meets the first at the poles, cutting off the lune's ends.
        CurvedCase{"MeridiansAlongAHolesSides",
                   sphereWithHole,
                   ZORQMIL_CLASS_SPHERE,
                   {{kU, 1, {-kHalfPi, kHalfPi}, kOk, 2}, {kU, 2, {-kHalfPi, kHalfPi}, kOk, 2}},
                   {kHoleCap, kHoleCap, 4 * kPi - 2}},
        // A meridian's circle from the rim of a hemisphere over the pole to the rim opposite: one
        // cut where the pole is free, two where the seam's vertex is there.
        CurvedCase{"GreatCircleOverAFreePole",
                   ball,
                   ZORQMIL_CLASS_SPHERE,
                   {{kV, 0, {0, 2 * kPi}, kOk, 1}, {kU, 1, {0, kPi}, kOk, 1}},
                   {kPi, kPi, 2 * kPi}},
        CurvedCase{"GreatCircleThroughAPoleVertex",
                   hemisphere,
                   ZORQMIL_CLASS_SPHERE,
                   {{kU, 1, {0, kPi}, kOk, 2}},
                   {1, kPi - 1, kPi}},
        // The parallel along the hole's top side cuts off the cap above it.
        CurvedCase{"ParallelAlongAHolesSide",
                   sphereWithHole,
                   ZORQMIL_CLASS_SPHERE,
                   {{kV, 0.5, {0, 2 * kPi}, kOk, 1}},
                   {2 * kPi * kHoleCap, 4 * kPi - 2 * std::sin(0.5) - 2 * kPi* kHoleCap}}),
    [](const auto& info) { return std::string(info.param.name); });

// A ring on a closed curve that is not periodic (a trimming circle) can start only where the
// curve starts: etched there it gains one vertex; etched elsewhere, a vertex there too, and it is
// split in two. Either way the hole keeps its length and the sheet its area.
using EtchClosedCurve = TrimmedSheets;

TEST_F(EtchClosedCurve, TheRingGainsAVertexWhereItsCurveStartsToo) {
  for (const double fraction : {0.0, 0.3}) {
    SCOPED_TRACE(fraction);
    const ZORQMILTag plane = makeSurface(SurfaceKind::Plane, 1);
    std::vector<Trim> trims{{circle(plane, {0, 0}, 0.5, false), 2}};
    for (const Trim& side : rectangle(plane, {-1, -1}, {1, 1})) trims.push_back(side);
    const Sheet sheet = make(plane, trims);
    ASSERT_EQ(sheet.result, ZORQMIL_OK);
    ZORQMILTag ring = 0;
    for (Edge e : bodyOf(sheet.body).edges()) ring = e.isRing() ? e.tag() : ring;
    ASSERT_NE(ring, 0);
    const Edge edge(store(), ring);
    const Vec3 p = curveOf(store(), edge.curve())->point(Interval{edge.low(), edge.high()}.at(fraction));
    const ZORQMILPointDef def{p.x, p.y, p.z};
    ZORQMILTag point = 0, vertex = 0, beyond = -1;
    ASSERT_EQ(ZORQMILCreatePoint(&def, &point), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILEdgeEtchPoint(ring, point, &vertex, &beyond), ZORQMIL_OK);
    ZORQMILTag adopted = 0;
    ASSERT_EQ(ZORQMILVertexGetPoint(vertex, &adopted), ZORQMIL_OK);
    EXPECT_EQ(adopted, point);
    EXPECT_EQ(beyond != 0, fraction > 0);
    double length = 0;
    for (ZORQMILTag e : {ring, beyond}) {
      if (!e) continue;
      const Edge part(store(), e);
      length += curveOf(store(), part.curve())->length({part.low(), part.high()});
    }
    EXPECT_NEAR(length, kPi, 1e-9);
    EXPECT_NEAR(amountOf(sheet.body), 4 - kPi / 4, 1e-9);
    expectClean(sheet.body);
  }
}

}  // namespace
}  // namespace kernel::testing
