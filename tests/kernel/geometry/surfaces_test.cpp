// Every surface class against its closed form: evaluation, derivatives, normals, inversion, box,
// B-spline conversion, iso curves and transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_surface.h"
#include "geometry/transform.h"
#include "geometry_cases.h"

namespace kernel {
namespace {

using std::numbers::pi;

// Holds no state: each TEST_P below runs once for each SurfaceCase and reads it through
// GetParam(), so a surface added to the table gets all the tests.
class EverySurface : public testing::TestWithParam<SurfaceCase> {};

TEST_P(EverySurface, EvaluatesToItsClosedForm) {
  const SurfaceCase& c = GetParam();
  ASSERT_TRUE(c.surface);
  for (UV s : c.samples) EXPECT_LT(distance(c.surface->point(s.u, s.v), c.closedForm(s.u, s.v)), 1e-12);
}

// Each mixed derivative up to order (2, 2) agrees with central differences of the one below it.
TEST_P(EverySurface, DerivativesAgreeWithDifferences) {
  const SurfaceCase& c = GetParam();
  const double h = 1e-4;
  for (UV s : c.samples) {
    const auto d = c.surface->derivatives(s.u, s.v, 2, 2);
    const auto du0 = c.surface->derivatives(s.u - h, s.v, 2, 2), du1 = c.surface->derivatives(s.u + h, s.v, 2, 2);
    const auto dv0 = c.surface->derivatives(s.u, s.v - h, 2, 2), dv1 = c.surface->derivatives(s.u, s.v + h, 2, 2);
    // The tolerance grows with the summed size of the nine derivatives, so that strongly curved
    // cases are judged relatively; starting from 1 keeps it from vanishing.
    double scale = 1;
    for (const Vec3& x : d) scale += norm(x);
    for (int j = 0; j <= 2; ++j) {
      for (int i = 0; i <= 2; ++i) {
        // Entry i + 3 * j is the derivative of order i in u and j in v. Its u difference uses
        // entry k - 1 and its v difference k - 3: for instance d[4], the mixed derivative, is
        // compared with the u difference of d[3]. The v difference is used only when i is 0.
        const int k = i + 3 * j;
        if (i > 0) {
          EXPECT_LT(distance(d[k], (du1[k - 1] - du0[k - 1]) / (2 * h)), 1e-5 * scale) << i << ", " << j;
        } else if (j > 0) {
          EXPECT_LT(distance(d[k], (dv1[k - 3] - dv0[k - 3]) / (2 * h)), 1e-5 * scale) << i << ", " << j;
        }
      }
    }
  }
}

TEST_P(EverySurface, NormalIsTheUnitCrossProductOnItsSide) {
  const SurfaceCase& c = GetParam();
  for (UV s : c.samples) {
    // With orders limited to 1 the row length is 2, so d[1] is the u derivative and d[2] the v
    // derivative.
    const auto d = c.surface->derivatives(s.u, s.v, 1, 1);
    const Vec3 n = c.surface->normal(s.u, s.v);
    EXPECT_NEAR(norm(n), 1, 1e-12);
    EXPECT_LT(distance(n, unit(cross(d[1], d[2]))), 1e-9);
    EXPECT_GT(dot(n, c.outward(s.u, s.v)), 0);
  }
}

TEST_P(EverySurface, InvertsItsOwnPoints) {
  const SurfaceCase& c = GetParam();
  const SurfaceRange range = c.surface->range();
  for (UV s : c.samples) {
    const SurfacePoint hit = c.surface->nearest(c.surface->point(s.u, s.v));
    EXPECT_LT(hit.distance, 1e-9);
    // On a periodic parameter the nearest point may come back a whole period away, such as 0.1 for
    // a sample at 0.1 + 2 pi, so the copy closest to the sample is compared.
    EXPECT_NEAR(range.u.nearestCopy(hit.uv.u, s.u), s.u, 1e-7);
    EXPECT_NEAR(range.v.nearestCopy(hit.uv.v, s.v), s.v, 1e-7);
  }
}

TEST_P(EverySurface, BoxHoldsTheSurfaceTightly) {
  const SurfaceCase& c = GetParam();
  const Box box = c.surface->box(c.span);
  Box samples;
  const int n = 300;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) samples.add(c.surface->point(c.span.u.at(double(i) / n), c.span.v.at(double(j) / n)));
  // The grid lies on the surface, so its extremes can only fall short of the true ones. Over a
  // full turn in 300 steps an extreme is missed by at most about 5.5e-5 of the radius, which the
  // 1e-4 allowance below covers.
  const double size = norm(samples.high - samples.low);
  EXPECT_TRUE(box.contains(samples.low, 1e-12) && box.contains(samples.high, 1e-12));
  for (int k = 0; k < 3; ++k) {
    EXPECT_LT(samples.low[k] - box.low[k], 1e-4 * size) << "axis " << k;
    EXPECT_LT(box.high[k] - samples.high[k], 1e-4 * size) << "axis " << k;
  }
}

TEST_P(EverySurface, ConvertsToABSplineWithItsParameters) {
  const SurfaceCase& c = GetParam();
  const double tolerance = 1e-6;
  const BSplineSurfaceFit fit = c.surface->toBSpline(c.span, tolerance);
  ASSERT_TRUE(fit.surface);
  const SurfaceRange r = fit.surface->range();
  EXPECT_EQ(r.u.interval.low, c.span.u.low);
  EXPECT_EQ(r.u.interval.high, c.span.u.high);
  EXPECT_EQ(r.v.interval.low, c.span.v.low);
  EXPECT_EQ(r.v.interval.high, c.span.v.high);
  for (int i = 0; i <= 12; ++i) {
    for (int j = 0; j <= 12; ++j) {
      const double u = c.span.u.at(i / 12.0), v = c.span.v.at(j / 12.0);
      // Both surfaces are evaluated at the same (u, v), so a fit with the right shape but shifted
      // parameters fails. One that claims to be exact is held to rounding error and not to the
      // tolerance.
      EXPECT_LT(distance(fit.surface->point(u, v), c.surface->point(u, v)), fit.exact ? 1e-12 : tolerance);
    }
  }
}

TEST_P(EverySurface, IsoCurvesRunAlongIt) {
  const SurfaceCase& c = GetParam();
  for (UV s : c.samples) {
    const CurveRef u = c.surface->isoU(s.u), v = c.surface->isoV(s.v);
    ASSERT_TRUE(u && v);
    // The arguments cross over: isoU fixes u and runs in v, and isoV does the reverse.
    EXPECT_LT(distance(u->point(s.v), c.surface->point(s.u, s.v)), 1e-8);
    EXPECT_LT(distance(v->point(s.u), c.surface->point(s.u, s.v)), 1e-8);
  }
}

TEST_P(EverySurface, TransformsPointByPoint) {
  const SurfaceCase& c = GetParam();
  const Transform motions[] = {
      Transform::rotation({1, 2, 3}, {1, 1, 0}, 0.7) * Transform::translation({0.5, -1, 2}),
      Transform::mirror({0.1, 0, 0}, {1, 0.2, 0.3}),
      Transform::scaling({1, 0, 0}, 2.5),
  };
  for (const Transform& m : motions) {
    const SurfaceRef moved = c.surface->transformed(m);
    ASSERT_TRUE(moved);
    // A parameter that measures length, such as the height on a cylinder, stretches with a scaling
    // while an angle does not. The sample's parameters therefore have to be scaled before the
    // moved surface is compared.
    const UV scale = c.surface->parameterScale(m);
    for (UV s : c.samples)
      EXPECT_LT(distance(moved->point(scale.u * s.u, scale.v * s.v), m.point(c.surface->point(s.u, s.v))), 1e-9);
  }
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kernel, EverySurface, testing::ValuesIn(everySurface()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel
