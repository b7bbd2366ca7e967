// Closed forms for lines and conics: their (u, v) images on analytic surfaces, which keep the
// curve's parameter (a pair without one, or a curve off the surface, has none), and their reach.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "algorithms/analytic_image.h"
#include "algorithms/extent.h"
#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"

namespace kernel {
namespace {

// Three tests share one tilted frame. The first runs a table of curve and surface pairs, maps
// points of each image back through the surface and compares them with the curve in space. The
// second uses the same pair type for curves that must yield a null image. The third needs no
// surface: it compares curveExtent with the largest of many sampled projections.
constexpr double kPi = std::numbers::pi;

// A tilted frame, so that no case lines up with the world's axes by chance.
const Frame kTilted({0.3, -0.2, 0.5}, {1, 2, 2}, {2, -1, 0});

// Coordinates along the frame's own axes become a world point, so cases can be written as if the
// frame were the world's.
Vec3 at(const Frame& f, double x, double y, double z) { return f.location() + x * f.x() + y * f.y() + z * f.z(); }

struct Pair {
  const char* what;
  CurveRef curve;
  SurfaceRef surface;
  Interval interval;
  // A conic in a plane keeps its kind, but a circle that holds one surface parameter constant
  // becomes a straight line in (u, v).
  ZORQMILClassEnm imageClass;
};

std::vector<Pair> pairsWithImages() {
  const Frame& f = kTilted;
  // The inner parallel runs 0.3 off the torus's middle plane, where the tube reaches sqrt(0.5² -
  // 0.3²) = 0.4 to either side of its centre circle, hence its radius 2 - 0.4 = 1.6.
  const double torusR = 2, torusr = 0.5;
  const Vec3 meridianCentre = at(f, torusR * std::cos(1.0), torusR * std::sin(1.0), 0);
  const Vec3 outward = unit(meridianCentre - f.location());
  // Each circle's radius must fit the surface at its height: the sphere's latitude at -0.6 needs
  // sqrt(1 - 0.36) = 0.8.
  return {
      {"line in a plane", Line::make(at(f, 1, 2, 0), f.x() + f.y()), Plane::make(f), {-1, 3}, ZORQMIL_CLASS_LINE},
      {"circle in a plane, turned",
       Circle::make(Frame(at(f, 1, 1, 0), -f.z(), f.y()), 0.4),
       Plane::make(f),
       {0.5, 5},
       ZORQMIL_CLASS_CIRCLE},
      {"ellipse in a plane",
       Ellipse::make(Frame(at(f, -1, 0, 0), f.z(), f.x() + f.y()), 0.7, 0.2),
       Plane::make(f),
       {0, 2 * kPi},
       ZORQMIL_CLASS_ELLIPSE},
      {"rim of a cylinder across its seam",
       Circle::make(Frame(at(f, 0, 0, 1.5), f.z(), f.y()), 0.3),
       Cylinder::make(f, 0.3),
       {-1, 4},
       ZORQMIL_CLASS_LINE},
      {"rim of a cylinder, turned",
       Circle::make(Frame(at(f, 0, 0, -0.5), -f.z(), f.x()), 0.3),
       Cylinder::make(f, 0.3),
       {0, 2 * kPi},
       ZORQMIL_CLASS_LINE},
      {"ruling of a cylinder, downwards",
       Line::make(at(f, 0, 0.3, 2), -f.z()),
       Cylinder::make(f, 0.3),
       {0, 3},
       ZORQMIL_CLASS_LINE},
      {"rim of a cone",
       Circle::make(Frame(at(f, 0, 0, 0.5), f.z(), f.x()), 1 + 0.5 * std::tan(0.3)),
       Cone::make(f, 1, 0.3),
       {0, 2 * kPi},
       ZORQMIL_CLASS_LINE},
      {"latitude of a sphere",
       Circle::make(Frame(at(f, 0, 0, -0.6), f.z(), f.x()), 0.8),
       Sphere::make(f, 1),
       {1, 3},
       ZORQMIL_CLASS_LINE},
      {"inner parallel of a torus",
       Circle::make(Frame(at(f, 0, 0, 0.3), -f.z(), f.x()), torusR - 0.4),
       Torus::make(f, torusR, torusr),
       {0, 2 * kPi},
       ZORQMIL_CLASS_LINE},
      {"meridian of a torus",
       Circle::make(Frame(meridianCentre, cross(f.z(), outward), outward), torusr),
       Torus::make(f, torusR, torusr),
       {-2, 2},
       ZORQMIL_CLASS_LINE},
  };
}

TEST(AnalyticImage, KeepsTheCurvesParameterOnTheSurface) {
  for (const Pair& p : pairsWithImages()) {
    ASSERT_TRUE(p.curve && p.surface) << p.what;
    const CurveRef image = analyticImage(*p.curve, p.interval, *p.surface, 1e-9);
    ASSERT_TRUE(image) << p.what;
    EXPECT_EQ(image->classCode(), p.imageClass) << p.what;
    for (int k = 0; k <= 40; ++k) {
      const double t = p.interval.at(k / 40.0);
      const Vec3 uv = image->point(t);
      EXPECT_EQ(uv.z, 0) << p.what;
      // Both sides take the same t, so an image that traces the right path shifted or reversed
      // fails too.
      EXPECT_LT(distance(p.surface->point(uv.x, uv.y), p.curve->point(t)), 1e-12) << p.what << " at " << t;
    }
  }
}

TEST(AnalyticImage, HasNoneOffTheSurfaceOrWithoutAClosedForm) {
  const Frame& f = kTilted;
  // The circle off the axis has the cylinder's own radius, so comparing radii alone would accept
  // it. The sphere's meridian does lie on its surface, but u jumps half a turn at the pole. The
  // last line starts in the plane and ends about 1e-6 off it, a thousand times the 1e-9 passed
  // below.
  const Pair cases[] = {
      {"circle a micrometre beside a cylinder",
       Circle::make(Frame(at(f, 0, 0, 1), f.z(), f.x()), 0.3 + 1e-6),
       Cylinder::make(f, 0.3),
       {0, 1},
       ZORQMIL_CLASS_NONE},
      {"circle off the axis of a cylinder",
       Circle::make(Frame(at(f, 0.1, 0, 1), f.z(), f.x()), 0.3),
       Cylinder::make(f, 0.3),
       {0, 1},
       ZORQMIL_CLASS_NONE},
      {"oblique cut of a cylinder",
       Ellipse::make(Frame(at(f, 0, 0, 0), f.z() + f.x(), f.y()), 0.3 * std::sqrt(2.0), 0.3),
       Cylinder::make(f, 0.3),
       {0, 1},
       ZORQMIL_CLASS_NONE},
      {"meridian of a sphere, through its poles",
       Circle::make(Frame(f.location(), f.y(), f.x()), 1),
       Sphere::make(f, 1),
       {0, 3},
       ZORQMIL_CLASS_NONE},
      {"line leaving a plane",
       Line::make(at(f, 0, 0, 0), f.x() + 1e-6 * f.z()),
       Plane::make(f),
       {0, 1},
       ZORQMIL_CLASS_NONE},
  };
  for (const Pair& p : cases) {
    ASSERT_TRUE(p.curve && p.surface) << p.what;
    EXPECT_FALSE(analyticImage(*p.curve, p.interval, *p.surface, 1e-9)) << p.what;
  }
}

// The closed forms of a line's and a conic's reach, against a fine sampling: arcs that pass their
// peak, stop short of it, or wrap round past a whole turn.
TEST(CurveExtent, OfLinesAndConicsIsTheirLargestValue) {
  const Frame& f = kTilted;
  const CurveRef curves[] = {Line::make(at(f, 1, 2, 0), f.x() - f.z()),
                             Circle::make(Frame(at(f, 1, 1, 0), -f.z(), f.y()), 0.4),
                             Ellipse::make(Frame(at(f, -1, 0, 2), f.z() + f.y(), f.x()), 0.7, 0.2)};
  const Interval intervals[] = {{-1, 3}, {0.2, 1.1}, {2, 4}, {5, 9}, {-4, -3.5}};
  const Vec3 directions[] = {{1, 0, 0}, {0, -1, 0}, unit(Vec3{1, 2, -3})};
  for (const CurveRef& c : curves)
    for (const Interval& i : intervals)
      for (const Vec3& d : directions) {
        double sampled = -1e300;
        // Samples of the longest intervals are 4e-5 apart, so a peak is missed by at most 2e-5 in
        // parameter. With a radius of 0.7 that costs about 0.7 * (2e-5)² / 2 = 1.4e-10, which the
        // upper bound of 1e-9 below leaves room for.
        for (int k = 0; k <= 100000; ++k) sampled = std::max(sampled, dot(d, c->point(i.at(k / 100000.0))));
        const double found = curveExtent(*c, i, d);
        // Sampling can only fall short of the true maximum, so this side allows for rounding
        // alone.
        EXPECT_GE(found, sampled - 1e-12);
        EXPECT_LE(found, sampled + 1e-9);
      }
}

}  // namespace
}  // namespace kernel
