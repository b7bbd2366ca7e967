// Where curves cross themselves: every road the search takes (polylines by their legs, curves on
// planes by their parameter curves, any other curve by samples), judged by crossings known in
// closed form or found independently.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/derived_curves.h"
#include "geometry/self_crossing.h"

namespace kernel {
namespace {

constexpr double kPi = 3.14159265358979323846;

BSplineCurveRecord clampedRecord(int degree, const std::vector<Vec3>& points, int coordinates) {
  BSplineCurveRecord r;
  r.degree = degree;
  r.coordinates = coordinates;
  for (const Vec3& p : points)
    for (int k = 0; k < coordinates; ++k) r.vertices.push_back(p[k]);
  const int inner = int(points.size()) - degree - 1;
  r.knots.push_back(0);
  r.multiplicities.push_back(degree + 1);
  for (int i = 1; i <= inner; ++i) r.knots.push_back(i), r.multiplicities.push_back(1);
  r.knots.push_back(inner + 1);
  r.multiplicities.push_back(degree + 1);
  return r;
}

CurveRef spline(int degree, const std::vector<Vec3>& points, int coordinates = 3) {
  return BSplineCurve::make(clampedRecord(degree, points, coordinates)).curve;
}
CurveRef polyline(const std::vector<Vec3>& points, int coordinates = 3) { return spline(1, points, coordinates); }

// A symmetric cubic whose ends cross over: x(t) = −x(1 − t) and y(t) = y(1 − t), so it meets
// itself on x = 0 at the t below one half where x vanishes.
const std::vector<Vec3> kCurl{{-1, 0, 0}, {3, 1, 0}, {-3, 1, 0}, {1, 0, 0}};

Vec3 curlAt(double t) {
  const double s = 1 - t;
  const double b[4] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
  Vec3 p;
  for (int i = 0; i < 4; ++i) p = p + b[i] * kCurl[i];
  return p;
}

Vec3 curlCrossing() {
  double low = 0, high = 0.45;  // x < 0 at 0, x > 0 from about 0.11 to 0.5
  for (int k = 0; k < 200; ++k) {
    const double mid = 0.5 * (low + high);
    (curlAt(mid).x < 0 ? low : high) = mid;
  }
  return curlAt(low);
}

const Frame kTilted({0.3, -0.2, 0.5}, {1, 1, 1}, {1, -1, 0});

struct Case {
  std::string what;
  CurveRef curve;
  std::optional<Vec3> crossing;  // where it meets itself, if it does
};

TEST(SelfCrossing, FindsEachCrossingWhereItIsAndNoOther) {
  const Vec3 curl = curlCrossing();
  const auto plane = Plane::make(kTilted);
  const auto cylinder = Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  const CurveRef curl2d = spline(3, kCurl, 2);
  const Case cases[] = {
      {"legs crossing", polyline({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}), Vec3{0.5, 0.5, 0}},
      {"leg touching another within the precision", polyline({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 2e-9, 0}}),
       Vec3{1, 1e-9, 0}},
      {"leg ending short of another", polyline({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1e-6, 0}}), std::nullopt},
      {"leg running back over the one before", polyline({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}), Vec3{1, 0, 0}},
      {"sharp spike", polyline({{0, 0, 0}, {1, 0, 0}, {0, 0.17, 0}}), std::nullopt},
      {"coincident corners", polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}}), std::nullopt},
      {"closed square", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}), std::nullopt},
      {"closed figure of eight", polyline({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), Vec3{0.5, 0.5, 0}},
      {"cubic curl", spline(3, kCurl), curl},
      {"cubic arch", spline(3, {{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}}), std::nullopt},
      {"cubic running one way", spline(3, {{0, 0, 0}, {1, 0.5, 0}, {2, -0.5, 1}, {3, 0, 0}}), std::nullopt},
      {"circle", Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1), std::nullopt},
      {"curl on a tilted plane", SurfaceParameterCurve::make(plane, curl2d), plane->point(curl.x, curl.y)},
      {"polyline on a tilted plane",
       SurfaceParameterCurve::make(plane, polyline({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, 2)),
       plane->point(0.5, 0.5)},
      {"curl on a cylinder", SurfaceParameterCurve::make(cylinder, curl2d), cylinder->point(curl.x, curl.y)},
      {"most of a turn round a cylinder",
       SurfaceParameterCurve::make(cylinder, polyline({{0, 0.5, 0}, {1.9 * kPi, 0.7, 0}}, 2)), std::nullopt},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.curve) << c.what;
    const std::optional<Vec3> found = selfCrossing(*c.curve);
    ASSERT_EQ(found.has_value(), c.crossing.has_value()) << c.what;
    if (found) {
      EXPECT_LT(distance(*found, *c.crossing), 1e-7) << c.what;
    }
  }
}

// A curve that runs over itself has no single crossing point: any point of the overlap will do.
TEST(SelfCrossing, FindsCurvesRunningOverThemselves) {
  const auto cylinder = Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  const CurveRef turnAndAHalf = SurfaceParameterCurve::make(cylinder, polyline({{0, 0.5, 0}, {3 * kPi, 0.5, 0}}, 2));
  const std::optional<Vec3> p = selfCrossing(*turnAndAHalf);
  ASSERT_TRUE(p);
  EXPECT_NEAR(std::hypot(p->x, p->y), 2, 1e-7);
  EXPECT_NEAR(p->z, 0.5, 1e-7);
}

// Whether two legs properly cross, by the signs of the turns: independent of the search.
bool legsCross(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  auto turn = [](const Vec3& p, const Vec3& q, const Vec3& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

// Noisy spirals of a little more than one turn: whether the last stretch crosses the first (legs
// far apart along the polyline) depends on how the radius drifts.
TEST(SelfCrossing, AgreesWithEveryPairOfLegsOnNoisySpirals) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> drift(-0.1, 0.1), noise(-0.03, 0.03);
  int crossing = 0, clear = 0;
  for (int spiral = 0; spiral < 200; ++spiral) {
    const double a = drift(random);
    std::vector<Vec3> corners;
    for (int k = 0; k <= 60; ++k) {
      const double angle = (2 * kPi + 0.6) * k / 60, radius = 1 + a * angle / (2 * kPi) + noise(random);
      corners.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
    }
    bool expected = false;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
      for (std::size_t j = i + 2; j + 1 < corners.size(); ++j)
        expected = expected || legsCross(corners[i], corners[i + 1], corners[j], corners[j + 1]);
    (expected ? crossing : clear) += 1;
    EXPECT_EQ(selfCrossing(*polyline(corners)).has_value(), expected) << "spiral " << spiral;
  }
  EXPECT_GT(crossing, 30);
  EXPECT_GT(clear, 30);
}

}  // namespace
}  // namespace kernel
