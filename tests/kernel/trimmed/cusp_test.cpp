// A face narrowing to a spike whose sides meet tangentially: the arc that closes the spike may
// start a nanometre on the wrong side of the line it leaves (as a fitted 2D curve does), and then
// crosses it a few microns from the corner, closer to it than the precision all the way.
#include <cmath>

#include "trim_fixture.h"

namespace kernel::testing {
namespace {

constexpr double kLength = 0.02, kRadius = 0.005;  // of the spike's straight side and of its arc
constexpr double kStart = 1.0;                     // where the spike begins along u, off any seam

struct Spike {
  const char* name;
  SurfaceKind surface;
  double dip;  // how far below the straight side the arc starts
};

class CuspSpikes : public TrimmedSheets, public ::testing::WithParamInterface<Spike> {
 public:
  // A quarter of the circle about c, clockwise from its lowest point to its leftmost, as an exact
  // rational quadratic.
  ZORQMILTag quarterArc(ZORQMILTag surface, UV c, double r) {
    const double w = std::sqrt(0.5);
    BSplineCurveRecord rec;
    rec.degree = 2, rec.coordinates = 2, rec.rational = true;
    rec.vertices = {c.u, c.v - r, 1, (c.u - r) * w, (c.v - r) * w, w, c.u - r, c.v, 1};
    rec.knots = {0, 1}, rec.multiplicities = {3, 3};
    return onSurface(surface, rec);
  }
  Sheet spike(ZORQMILTag surface, double dip) {
    const UV tip{kStart + kLength, 0}, top{kStart + kLength - kRadius, kRadius - dip};
    return make(surface, {{line(surface, {kStart, 0}, tip)},
                          {quarterArc(surface, {tip.u, kRadius - dip}, kRadius)},
                          {line(surface, top, {kStart, 0})}});
  }
  // The widest tolerance of the sheet's vertices, 0 when all are exact.
  static double widestVertex(ZORQMILTag body) {
    double widest = 0;
    for (Vertex v : bodyOf(body).vertices()) widest = std::max(widest, v.tolerance().value_or(0));
    return widest;
  }
};

// On both surfaces u and v are lengths, so the spike's area is that of its (u, v) outline: the
// triangle of its corners less the circular segment its arc cuts off.
TEST_P(CuspSpikes, KeepTheFaceWithACleanCheckAndItsArea) {
  const Spike& c = GetParam();
  const Sheet sheet = spike(makeSurface(c.surface, 1), c.dip);
  ASSERT_EQ(sheet.result, ZORQMIL_OK);
  EXPECT_EQ(sheet.state, ZORQMIL_SHEET_GOOD);
  EXPECT_EQ(codesOf(checkBody(sheet.body)), std::vector<int>{});
  const double expected = kLength * kRadius / 2 - (M_PI / 4 - 0.5) * kRadius * kRadius;
  EXPECT_NEAR(area(sheet.body), expected, 1e-6 * expected);
  // Where the arc crosses the side, the tip's vertex reaches the crossing, and no further than
  // where the two part by the precision; a spike that crosses nothing keeps exact vertices.
  const double crossing = c.dip > 0 ? std::sqrt(2 * kRadius * c.dip) : 0.0;
  const double parting = std::sqrt(2 * kRadius * (c.dip + 1e-8));
  if (crossing > 0) {
    EXPECT_GE(widestVertex(sheet.body), crossing);
    EXPECT_LE(widestVertex(sheet.body), parting);
  } else {
    EXPECT_EQ(widestVertex(sheet.body), 0.0);
  }
}

const Spike kSpikes[] = {
    {"PlaneArcStartsBelowTheSide", SurfaceKind::Plane, 1e-9},
    {"PlaneArcStartsOnTheSide", SurfaceKind::Plane, 0},
    {"PlaneArcStartsAboveTheSide", SurfaceKind::Plane, -1e-9},
    {"CylinderArcStartsBelowTheSide", SurfaceKind::Cylinder, 1e-9},
    {"CylinderArcStartsAboveTheSide", SurfaceKind::Cylinder, -1e-9},
};

INSTANTIATE_TEST_SUITE_P(Trimmed, CuspSpikes, ::testing::ValuesIn(kSpikes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
