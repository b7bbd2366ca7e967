#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"

using namespace geometry_test;

namespace {

const double Pi = Gk_Def::ZORQPI;
const ZORQPoint3D X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

TEST(EllipseDef, EvaluatesFromItsAxes) {
  ZORQEllipseDef3D e(ZORQPoint3D(1, 2, 3), 5.0 * X, 3.0 * Y);
  EXPECT_LT(distance(e.eval(0.0), ZORQPoint3D(6, 2, 3)), 1e-12);
  EXPECT_LT(distance(e.eval(Pi / 2), ZORQPoint3D(1, 5, 3)), 1e-12);
  EXPECT_LT(distance(e.normal(), Z), 1e-12);
  EXPECT_FALSE(e.isCircle(1e-9));
}

// A cone as read from a kernel cone of radius rho and half angle alpha at l with axis z: the base ellipse has
// axes rho·x and -rho·y, so its normal is -z. The kernel's own parametrisation, with u = 2π - V and v = c·U, is
// the independent answer.
TEST(ConeDef, MatchesTheKernelConeItWasReadFrom) {
  double rho = 2.0, alpha = 0.3, c = std::cos(alpha), s = std::sin(alpha);
  ZORQPoint3D l(1, -1, 4);
  Gk_Cone3Def cone(ZORQEllipseDef3D(l, rho * X, -rho * Y), c, s, 1.0, false);
  for (double U : {-1.0, 0.0, 0.7, 2.5}) {
    for (double V : {0.0, 1.0, 4.0}) {
      double u = 2 * Pi - V, v = c * U;
      ZORQPoint3D kernel = l + (rho + v * std::tan(alpha)) * (std::cos(u) * X + std::sin(u) * Y) + v * Z;
      EXPECT_LT(distance(cone.eval(U, V), kernel), 1e-12) << U << " " << V;
    }
  }
  // It widens towards -n, that is along the kernel axis here.
  EXPECT_GT(distance(cone.eval(1.0, 0.0), l + c * Z), rho);
}

TEST(ConeDef, CylinderRunsAgainstTheEllipseNormal) {
  Gk_Cone3Def cylinder(ZORQEllipseDef3D(ZORQPoint3D(), 3.0 * X, 3.0 * Y), 1.0, 0.0, 1.0, true);
  EXPECT_TRUE(cylinder.isCylinder());
  EXPECT_LT(distance(cylinder.eval(2.0, Pi / 2), ZORQPoint3D(0, 3, -2)), 1e-12);
}

TEST(TorusDef, PointsLieOnTheTubeAndTheTypeMarksSpecialTori) {
  Gk_Torus3Def torus(ZORQPoint3D(0, 0, 1), Z, 3.0 * X, 1.0, true);
  for (double u : {0.0, 1.0, 3.0})
    for (double v : {0.0, 2.0, 5.0}) {
      ZORQPoint3D p = torus.eval(u, v);
      ZORQPoint3D radial(p[0], p[1], 0.0);
      ZORQPoint3D onCircle = 3.0 * radial.Normalized() + ZORQPoint3D(0, 0, 1);
      EXPECT_NEAR(distance(p, onCircle), 1.0, 1e-12);
    }
  EXPECT_LT(distance(torus.eval(Pi / 2, 0.0), ZORQPoint3D(0, 4, 1)), 1e-12);

  struct Case {
    double major, minor;
    bool positive;
    int type;
  } cases[] = {{3, 1, true, Gk_Torus3Def::Ordinary},
               {3, 1, false, Gk_Torus3Def::Lemon},
               {1, 2, true, Gk_Torus3Def::Apple},
               {2, 2, true, Gk_Torus3Def::Apple}};
  for (const Case& c : cases)
    EXPECT_EQ(Gk_Torus3Def(ZORQPoint3D(), Z, c.major * X, c.minor, c.positive).type(), c.type) << c.major;
}

TEST(EllipsoidAndSpunDefs, SphereAndCylinderOfRevolution) {
  Gk_Ellipsoid3Def sphere(ZORQPoint3D(1, 1, 1), 2.0 * X, 2.0 * Y, 2.0 * Z);
  EXPECT_NEAR(distance(sphere.eval(0.4, -1.1), ZORQPoint3D(1, 1, 1)), 2.0, 1e-12);
  EXPECT_LT(distance(sphere.eval(0.0, Pi / 2), ZORQPoint3D(1, 1, 3)), 1e-12);

  // A vertical line at x = 2 turned about the z axis: a cylinder of radius 2, a quarter turn puts it at y = 2.
  Gk_SpunSurface3Def spun(lineCurve(ZORQPoint3D(2, 0, 0), Z), ZORQPoint3D(), Z, ZORQPoint3D(), Gk_Domain(0, 1));
  EXPECT_LT(distance(spun.eval(0.5, Pi / 2), ZORQPoint3D(0, 2, 0.5)), 1e-12);
}

}  // namespace
