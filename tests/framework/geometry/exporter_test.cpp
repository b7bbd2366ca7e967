/*
 * Rebuilds curves and surfaces from nothing but the data the geometry exporter reports, and
 * compares points with the framework geometry they came from. Each test makes small geometry with
 * the fixtures, forms an identifier for it and queries the exporter; importedCurve and
 * importedSurface then play the importing side and return evaluators. Curve and surface
 * identifiers carry just a number, so the tests must hold the handles for as long as they query.
 * NURBS arrays come from the exporter and go back through its matching Delete call once a spline
 * has been built from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fixtures.h"
#include "zorqcurve2d.h"
#include "zorqgkgeometryexporter.h"
#include "zorqidentifier.h"

using namespace geometry_test;

namespace {

const double Pi = Gk_Def::ZORQPI;
const ZORQPoint3D X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// The identifier holds the curve's persistent number and no handle, so it does not keep the curve
// alive and can outlast it.
ZORQIdentifier curveId(const ZORQCurve3DHandle& c) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(c->GetPersistentIdentifier()),
                        ZORQGeometryExporter::ZORQGeometryTypeCurve, nullptr, "ZORQCurve3D");
}

// Takes the bare number rather than a handle because one test gives two surfaces the same number.
ZORQIdentifier surfaceId(unsigned identifier) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(identifier), ZORQGeometryExporter::ZORQGeometryTypeSurface, nullptr,
                        "Gk_Surface3");
}

ZORQPoint3D point(const double p[3]) { return ZORQPoint3D(p[0], p[1], p[2]); }

TEST(GeometryExporter, FindsLiveCurvesByIdentifierOnly) {
  ZORQGkGeometryExporter exporter;
  Gk_LinMap reversal = Gk_LinMap::reversal();
  ZORQCurve3DHandle curve = lineCurve(ZORQPoint3D(1, 2, 3), 2.0 * X, &reversal);
  ZORQCurve3DHandle other = lineCurve(ZORQPoint3D(), Y);
  ZORQIdentifier id = curveId(curve);
  EXPECT_NE(curve->GetPersistentIdentifier(), 0u);
  EXPECT_NE(curve->GetPersistentIdentifier(), other->GetPersistentIdentifier());

  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  ASSERT_EQ(exporter.GetCurveType(id, type), ZORIResult::Success);
  EXPECT_EQ(type, ZORQ3DCurveTypeLine);
  double scale = 0, shift = 0;
  bool forward = false;
  ASSERT_EQ(exporter.GetCurveParameterization(id, scale, shift, forward), ZORIResult::Success);
  EXPECT_EQ(scale, 1.0);
  EXPECT_TRUE(forward);
  // The reversal is in the data: the line runs the other way from the same root.
  double root[3], direction[3];
  ASSERT_EQ(exporter.GetLinearCurveData(id, root, direction), ZORIResult::Success);
  EXPECT_TRUE(point(root) == ZORQPoint3D(1, 2, 3));
  // The direction keeps its length, which is the speed along the line: 2X under the reversal
  // becomes -2X, not a unit vector.
  EXPECT_LT(distance(point(direction), -2.0 * X), 1e-12);

  // This drops the test's only handle to the curve, so its number must no longer be found. The
  // type is reset first so that the last check can show the failed call did not write to it.
  curve = ZORQCurve3DHandle();
  type = ZORQ3DCurveTypeUnknown;
  EXPECT_EQ(exporter.GetCurveType(id, type), ZORIResult::Failure);
  EXPECT_EQ(type, ZORQ3DCurveTypeUnknown);
}

// The curve an importer builds from the reported data, in the reported parameter: lines P + t·D, conics from X
// towards N × X at the angle scale·t + shift, NURBS from points, weights and knots.
std::function<ZORQPoint3D(double)> importedCurve(ZORQGkGeometryExporter& exporter, const ZORQIdentifier& id) {
  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  exporter.GetCurveType(id, type);
  double p[3], d[3], n[3], r1 = 0, r2 = 0, scale = 0, shift = 0;
  bool forward = false;
  exporter.GetCurveParameterization(id, scale, shift, forward);
  switch (type) {
    case ZORQ3DCurveTypeLine: {
      exporter.GetLinearCurveData(id, p, d);
      // The arrays p and d are captured by copy, so the evaluator stays usable after this function
      // has returned.
      return [=](double t) { return point(p) + t * point(d); };
    }
    case ZORQ3DCurveTypeCircle:
    case ZORQ3DCurveTypeEllipse: {
      // A circle reports a single radius; using it for both axes lets circles and ellipses share
      // the formula below.
      if (type == ZORQ3DCurveTypeCircle) {
        exporter.GetCircularCurveData(id, r1, p, d, n);
        r2 = r1;
      } else {
        exporter.GetEllipticalCurveData(id, r1, r2, p, d, n);
      }
      // The radii carry the size, so d and n must be unit vectors for the points to come out
      // right. With radii 4 and 2 along X and Z, a normal of -Y gives y = -Y × X = Z.
      ZORQPoint3D x = point(d), y = point(n).Cross(x);
      return [=](double t) {
        double angle = scale * t + shift;
        return point(p) + r1 * std::cos(angle) * x + r2 * std::sin(angle) * y;
      };
    }
    default: {
      int degree, count, knotCount;
      double *xyz, *knots, *weights;
      int* mults;
      ZORQParamClosureType closure;
      exporter.GetNurbsCurveData(id, degree, count, xyz, knotCount, knots, mults, weights, closure);
      ZORQPolygonWeight3D polygon;
      // Coordinates are packed as triples, so point i starts at 3i. A null weights array means a
      // weight of 1 for every point.
      for (int i = 0; i < count; ++i) polygon.add(ZORQWeightPoint3D(point(xyz + 3 * i), weights ? weights[i] : 1.0));
      // knotCount counts distinct knots, each with its own multiplicity, which is why it is passed
      // for both arrays.
      ZORQBSplineDef3D def(Gk_Partition(degree, knots, knotCount, mults, knotCount, true, 1e-10), polygon, false);
      // The arrays can go back only after the spline has been built from them; the evaluator below
      // captures def and none of these pointers.
      exporter.DeleteNurbsCurveData(xyz, knots, mults, weights);
      return [=](double t) { return def.eval(t); };
    }
  }
}

ZORQBSCurveDef3D quarterCircle() {
  const double knots[] = {0, 1};
  const int mults[] = {3, 3};
  ZORQPolygonWeight3D points;
  points.add(ZORQWeightPoint3D(X, 1.0));
  points.add(ZORQWeightPoint3D(X + Y, std::sqrt(0.5)));
  points.add(ZORQWeightPoint3D(Y, 1.0));
  return ZORQBSCurveDef3D(ZORQBSplineDef3D(Gk_Partition(2, knots, 2, mults, 2, true, 1e-10), points, false));
}

TEST(GeometryExporter, CurveDataReproducesTheCurveWithItsMap) {
  Gk_LinMap reversal = Gk_LinMap::reversal();
  // Reversal and shift together reveal a wrong sign or a wrong order of composition that a plain
  // reversal could hide.
  Gk_LinMap shifted(-1.0, 0.5);
  Gk_Domain unit(0.0, 1.0);
  // Unequal axes make swapped radii visible, and placing them in X and Z tests a normal other than
  // Z.
  ZORQEllipseDef3D ellipse(ZORQPoint3D(1, 1, 0), 4.0 * X, 2.0 * Z);
  struct Case {
    const char* name;
    ZORQCurve3DHandle curve;
    ZORQ3DCurveType type;
  } cases[] = {
      {"line", curveOf(ZORQLineDef3D(Y, 3.0 * X), unit), ZORQ3DCurveTypeLine},
      {"reversed line", curveOf(ZORQLineDef3D(Y, 3.0 * X), unit, &reversal), ZORQ3DCurveTypeLine},
      {"circle", curveOf(ZORQEllipseDef3D(ZORQPoint3D(), 2.0 * X, 2.0 * Y), Gk_Domain(0, 3)), ZORQ3DCurveTypeCircle},
      {"reversed, shifted circle",
       curveOf(ZORQEllipseDef3D(ZORQPoint3D(), 2.0 * X, 2.0 * Y), Gk_Domain(0, 3), &shifted), ZORQ3DCurveTypeCircle},
      {"reversed, shifted ellipse", curveOf(ellipse, Gk_Domain(0, 3), &shifted), ZORQ3DCurveTypeEllipse},
      {"reversed rational spline", curveOf(quarterCircle(), unit, &reversal), ZORQ3DCurveTypeNurbs},
  };
  ZORQGkGeometryExporter exporter;
  for (const Case& c : cases) {
    ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
    ASSERT_EQ(exporter.GetCurveType(curveId(c.curve), type), ZORIResult::Success) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    auto imported = importedCurve(exporter, curveId(c.curve));
    // The domain is that of the finished curve, map included, so t is the parameter in which the
    // reported data must hold.
    Gk_Domain domain = c.curve->getDomain();
    // The inner fractions are not mirror images of each other: 0.3 reflects to 0.7, so a missed
    // reversal gives a different point.
    for (double f : {0.0, 0.3, 0.8, 1.0}) {
      double t = domain.locate(f);
      EXPECT_LT(distance(imported(t), c.curve->eval(t)), 1e-12) << c.name << " " << t;
    }
  }
}

TEST(GeometryExporter, ParameterCurvesComeAsNurbsInTheOuterParameter) {
  const double knots[] = {0, 2};
  const int mults[] = {3, 3};
  ZORQPolygonWeight2D points;
  points.add(ZORQWeightPoint2D(ZORQPoint2D(1, 0), 1.0));
  points.add(ZORQWeightPoint2D(ZORQPoint2D(1, 1), std::sqrt(0.5)));
  points.add(ZORQWeightPoint2D(ZORQPoint2D(0, 1), 1.0));
  ZORQBSplineDef2D arc(Gk_Partition(2, knots, 2, mults, 2, true, 1e-10), points, false);
  Gk_LinMap reversal = Gk_LinMap::reversal();
  ZORQCurve2DHandle pcurve =
      ZORQCurve2D::Create(ZORQBSCurve2DHandle(new ZORQBSCurve2D(ZORQBSCurveDef2D(arc))), reversal);
  ZORQIdentifier id(ZORQIdentifier::EntityOf(pcurve->GetPersistentIdentifier()),
                    ZORQGeometryExporter::ZORQGeometryTypePCurve, nullptr, "ZORQCurve2D");

  ZORQGkGeometryExporter exporter;
  ZORQ2DCurveType type = ZORQ2DCurveTypeUnknown;
  ASSERT_EQ(exporter.GetPCurveType(id, type), ZORIResult::Success);
  EXPECT_EQ(type, ZORQ2DCurveTypeNurbs);
  int degree, count, knotCount;
  double *uv, *outKnots, *weights;
  int* outMults;
  ZORQParamClosureType closure;
  ASSERT_EQ(exporter.GetNurbsPCurveData(id, degree, count, uv, knotCount, outKnots, outMults, weights, closure),
            ZORIResult::Success);
  ZORQPolygonWeight2D polygon;
  // Parameter points are packed as pairs. The weights are read without a null check because this
  // arc's weights differ, so the exporter has to supply them.
  for (int i = 0; i < count; ++i) polygon.add(ZORQWeightPoint2D(ZORQPoint2D(uv[2 * i], uv[2 * i + 1]), weights[i]));
  ZORQBSplineDef2D reported(Gk_Partition(degree, outKnots, knotCount, outMults, knotCount, true, 1e-10), polygon,
                            false);
  exporter.DeleteNurbsPCurveData(uv, outKnots, outMults, weights);
  // The reversal takes t to -t, so the knot range 0 to 2 must come back as -2 to 0 in rising
  // order. The curve at -2 is then the arc at 2, the point (0, 1).
  EXPECT_DOUBLE_EQ(reported.domain().low(), -2.0);
  for (double t : {-2.0, -1.3, 0.0}) EXPECT_LT((reported.eval(t) - pcurve->eval(t)).Length(), 1e-12) << t;
}

TEST(GeometryExporter, TheNewestOfSeveralLiveSurfacesAnswers) {
  ZORQGkGeometryExporter exporter;
  // Both surfaces below get this number, so the identifier alone cannot tell them apart.
  const unsigned tag = 77;
  Gk_Surface3Handle plane = surfaceOf(Gk_Plane3Def(ZORQPoint3D(), X, Y), true, Gk_BiLinMap(), tag);
  Gk_Surface3Handle sphere = surfaceOf(Gk_Ellipsoid3Def(ZORQPoint3D(), X, Y, Z), true, Gk_BiLinMap(), tag);
  ZORQSurfaceType type = ZORQSurfaceTypeUnknown;
  ASSERT_EQ(exporter.GetSurfaceType(surfaceId(tag), type), ZORIResult::Success);
  EXPECT_EQ(type, ZORQSurfaceTypeSphere);
  // With the newer surface gone, the same identifier must lead to the older one. The type still
  // holds Sphere at that point, so the next check passes only if the exporter writes Plane.
  sphere = Gk_Surface3Handle();
  ASSERT_EQ(exporter.GetSurfaceType(surfaceId(tag), type), ZORIResult::Success);
  EXPECT_EQ(type, ZORQSurfaceTypePlane);
}

// The surface an importer builds from the reported data, in its kernel's own parameters: the axis of a cylinder
// or cone negated, angles from x towards axis × x.
using KernelSurface = std::function<ZORQPoint3D(double, double)>;

// The type selects both the query and the formula, so the caller must have confirmed it first.
// Only the torus query sets kind; for the other types it stays Unknown and the lemon step is
// skipped.
KernelSurface importedSurface(ZORQGkGeometryExporter& exporter, const ZORQIdentifier& id, ZORQSurfaceType type) {
  double r = 0, R = 0, angle = 0, height = 0, loc[3], x[3], axis[3];
  ZORQToroidalSurfaceType kind = ZORQToroidalSurfaceTypeUnknown;
  switch (type) {
    case ZORQSurfaceTypePlane: exporter.GetPlanarSurfaceData(id, loc, x, axis); break;
    case ZORQSurfaceTypeCylinder: exporter.GetCylindricalSurfaceData(id, r, loc, x, axis); break;
    case ZORQSurfaceTypeCone: exporter.GetConicalSurfaceData(id, r, angle, height, loc, x, axis); break;
    case ZORQSurfaceTypeSphere: exporter.GetSphericalSurfaceData(id, r, loc, x, axis); break;
    default: exporter.GetToroidalSurfaceData(id, R, r, kind, loc, x, axis); break;
  }
  ZORQPoint3D o = point(loc), xd = point(x), z = point(axis);
  if (type == ZORQSurfaceTypeCylinder || type == ZORQSurfaceTypeCone) z = -z;
  // Negating both R and the x direction keeps their product but turns the tube term inwards: the
  // ring factor becomes R - r·cos v along the original direction. With R = 1 and r = 2, v = 0
  // gives -1. This must come before y is computed, since y has to follow the turned x.
  if (kind == ZORQToroidalSurfaceTypeLemon) {
    R = -R;
    xd = -xd;
  }
  ZORQPoint3D y = z.Cross(xd);
  auto ring = [=](double u) { return std::cos(u) * xd + std::sin(u) * y; };
  switch (type) {
    case ZORQSurfaceTypePlane: return [=](double u, double v) { return o + u * xd + v * y; };
    case ZORQSurfaceTypeCylinder: return [=](double u, double v) { return o + r * ring(u) + v * z; };
    case ZORQSurfaceTypeCone:
      // The radius grows linearly along the axis: with r = 2 and an angle of 0.4, v = 0.9 gives
      // about 2.38.
      return [=](double u, double v) { return o + (r + v * std::tan(angle)) * ring(u) + v * z; };
    case ZORQSurfaceTypeSphere:
      return [=](double u, double v) { return o + r * (std::cos(v) * ring(u) + std::sin(v) * z); };
    default: return [=](double u, double v) { return o + (R + r * std::cos(v)) * ring(u) + r * std::sin(v) * z; };
  }
}

// The reported data and parameterisation together must reproduce the surface: the importer's surface at kernel
// parameters (u, v) is the framework surface at the reported map of (u, v).
TEST(GeometryExporter, AnalyticDataAndParameterisationReproduceTheSurface) {
  double rho = 2.0, alpha = 0.4;
  struct Case {
    const char* name;
    Gk_Surface3Handle surface;
    ZORQSurfaceType type;
  } cases[] = {
      {"skewed plane", surfaceOf(Gk_Plane3Def(ZORQPoint3D(1, 0, 0), 2.0 * X, X + 3.0 * Y)), ZORQSurfaceTypePlane},
      {"kernel cylinder",
       surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(ZORQPoint3D(), rho * X, rho * Y), 1, 0, 1, true), true,
                 Gk_BiLinMap(0, 1, 0, -1, 0, 0)),
       ZORQSurfaceTypeCylinder},
      {"kernel cone",
       surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(ZORQPoint3D(0, 0, 1), rho * X, -rho * Y), std::cos(alpha),
                             std::sin(alpha), 1.0, false),
                 true, Gk_BiLinMap(0, -1, 2 * Pi, std::cos(alpha), 0, 0)),
       ZORQSurfaceTypeCone},
      {"sphere with left-handed axes", surfaceOf(Gk_Ellipsoid3Def(ZORQPoint3D(), 3.0 * X, -3.0 * Y, 3.0 * Z)),
       ZORQSurfaceTypeSphere},
      {"torus", surfaceOf(Gk_Torus3Def(ZORQPoint3D(), Z, 3.0 * X, 1.0, true)), ZORQSurfaceTypeTorus},
      {"lemon", surfaceOf(Gk_Torus3Def(ZORQPoint3D(), Z, 1.0 * X, 2.0, false)), ZORQSurfaceTypeTorus},
  };
  ZORQGkGeometryExporter exporter;
  for (const Case& c : cases) {
    ZORQIdentifier id = surfaceId(c.surface->GetPersistentIdentifier());
    ZORQSurfaceType type = ZORQSurfaceTypeUnknown;
    ASSERT_EQ(exporter.GetSurfaceType(id, type), ZORIResult::Success) << c.name;
    // A wrong type has to stop the test here, because importedSurface would query the surface as
    // something it is not.
    ASSERT_EQ(type, c.type) << c.name;
    double a1, a2, a3, b1, b2, b3;
    bool forward = false;
    ASSERT_EQ(exporter.GetSurfaceParameterization(id, a1, a2, a3, b1, b2, b3, forward), ZORIResult::Success);
    KernelSurface imported = importedSurface(exporter, id, type);
    for (double u : {0.3, 1.7, 4.0})
      for (double v : {-0.5, 0.2, 0.9}) {
        // The a values form the first row of the map and the b values the second. For the skewed
        // plane, with x along X and y along Y, the point uX + vY needs b2 = 1/3, a1 = 1/2 and a2 =
        // -1/6 to undo the axes 2X and X + 3Y.
        ZORQPoint2D outer(a1 * u + a2 * v + a3, b1 * u + b2 * v + b3);
        EXPECT_LT(distance(imported(u, v), c.surface->eval(outer)), 1e-9) << c.name << " " << u << " " << v;
      }
    // This surface's map takes (U, V) to (2π - V, U·cos α), which are already the kernel's
    // parameters, so nothing is left for the reported map to do.
    if (std::string(c.name) == "kernel cone") {
      // Read from a kernel cone, the map composes back to the identity.
      EXPECT_NEAR(a1, 1.0, 1e-12);
      // The point comparison cannot tell a shift of 0 from one of 2π, since a whole turn lands on
      // the same point; this check can.
      EXPECT_NEAR(a3, 0.0, 1e-12);
      EXPECT_NEAR(b2, 1.0, 1e-12);
      EXPECT_TRUE(forward);
    }
  }
}

// A bilinear-by-quadratic net whose points all differ, so that any mix-up of rows, columns or order shows.
ZORQBSplineNetDef3D sampleNet() {
  const double knots[] = {0, 1};
  const int two[] = {2, 2}, three[] = {3, 3};
  ZORQPolygonNetWeight3D points(2, 3);
  // Point (1, 2), for example, is (1, 2, 2.4) with weight 2. The weights vary with j, so the net
  // is rational as well.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) points[i][j] = ZORQWeightPoint3D(ZORQPoint3D(i, j, i * j + 0.1 * j * j), 1.0 + 0.5 * j);
  return ZORQBSplineNetDef3D(Gk_Partition(1, knots, 2, two, 2, true, 1e-10),
                             Gk_Partition(2, knots, 2, three, 2, true, 1e-10), points, false, false);
}

TEST(GeometryExporter, NetsCarryTheSurfacesMap) {
  // The expected forward flag combines the surface's sense with the handedness of its map.
  // Exchanging u and v flips it once, giving false; in the last case the reversed u and the
  // reversed sense cancel, giving true.
  struct Case {
    const char* name;
    Gk_BiLinMap map;
    bool sense;
    bool forward;
  } cases[] = {{"identity", Gk_BiLinMap(), true, true},
               {"exchanged", Gk_BiLinMap(0, 1, 0, 1, 0, 0), true, false},
               {"u reversed and shifted, reversed surface", Gk_BiLinMap(-2, 0, 1, 0, 1, 3), false, true}};
  ZORQGkGeometryExporter exporter;
  for (const Case& c : cases) {
    Gk_Surface3Handle surface = surfaceOf(Gk_BSSurface3Def(sampleNet()), c.sense, c.map);
    ZORQIdentifier id = surfaceId(surface->GetPersistentIdentifier());
    double a1, a2, a3, b1, b2, b3;
    // Starting from the opposite value makes the check fail if the exporter leaves the flag
    // unwritten.
    bool forward = !c.forward;
    ASSERT_EQ(exporter.GetSurfaceParameterization(id, a1, a2, a3, b1, b2, b3, forward), ZORIResult::Success);
    // The map is expected to be worked into the net's knots and points, so what is reported beside
    // it must be the identity. Reporting it in both places would apply it twice.
    EXPECT_TRUE(Gk_BiLinMap(a1, a2, a3, b1, b2, b3).isIdentity()) << c.name;
    EXPECT_EQ(forward, c.forward) << c.name;

    int ud, vd, nu, nv, uk, vk;
    double *xyz, *w, *uKnots, *vKnots;
    int *uMults, *vMults;
    ZORQParamClosureType uc, vc;
    ASSERT_EQ(exporter.GetNurbsSurfaceData(id, ud, vd, nu, nv, xyz, w, uk, uKnots, uMults, vk, vKnots, vMults, uc, vc),
              ZORIResult::Success);
    // The grid is sized from the reported counts because the exchanged case turns the 2 by 3 net
    // into 3 by 2.
    ZORQPolygonNetWeight3D points(nu, nv);
    for (int i = 0; i < nu; ++i)
      for (int j = 0; j < nv; ++j) points[i][j] = ZORQWeightPoint3D(point(xyz + 3 * (i * nv + j)), w[i * nv + j]);
    ZORQBSplineNetDef3D reported(Gk_Partition(ud, uKnots, uk, uMults, uk, true, 1e-10),
                                 Gk_Partition(vd, vKnots, vk, vMults, vk, true, 1e-10), points, false, false);
    exporter.DeleteNurbsSurfaceData(xyz, w, uKnots, uMults, vKnots, vMults);
    for (double s : {0.0, 0.4, 1.0})
      for (double t : {0.0, 0.7, 1.0}) {
        // The samples start in the net's own unit square, and the map carries them into the outer
        // parameters, so they stay within the reported knots. In the last case (0.4, 0.7) becomes
        // (0.2, 3.7).
        ZORQPoint2D outer = c.map.apply(ZORQPoint2D(s, t));
        EXPECT_LT(distance(reported.eval(outer[0], outer[1]), surface->eval(outer)), 1e-12) << c.name;
      }
  }
}

TEST(GeometryExporter, NurbsNetsPointsAndProfiles) {
  const double knots[] = {0, 1};
  const int two[] = {2, 2}, three[] = {3, 3};
  ZORQPolygonNetWeight3D points(2, 3);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) points[i][j] = ZORQWeightPoint3D(ZORQPoint3D(i, j, i * j), 1.0);
  ZORQBSplineNetDef3D net(Gk_Partition(1, knots, 2, two, 2, true, 1e-10),
                          Gk_Partition(2, knots, 2, three, 2, true, 1e-10), points, false, false);
  Gk_Surface3Handle surface = surfaceOf(Gk_BSSurface3Def(net));
  ZORQGkGeometryExporter exporter;
  ZORQIdentifier id = surfaceId(surface->GetPersistentIdentifier());
  int ud, vd, nu, nv, uk, vk;
  double *xyz, *w, *uKnots, *vKnots;
  int *uMults, *vMults;
  ZORQParamClosureType uc, vc;
  ASSERT_EQ(exporter.GetNurbsSurfaceData(id, ud, vd, nu, nv, xyz, w, uk, uKnots, uMults, vk, vKnots, vMults, uc, vc),
            ZORIResult::Success);
  EXPECT_EQ(ud, 1);
  EXPECT_EQ(vd, 2);
  EXPECT_EQ(nu * nv, 6);
  // With all weights equal to 1 no weight array is handed out, so an importer has to accept null
  // here.
  EXPECT_EQ(w, nullptr);
  // The index is 3·(1·3 + 2) + 2 = 17, the last of 18 numbers, and the height there is i·j = 2.
  EXPECT_EQ(xyz[3 * (1 * nv + 2) + 2], 2.0);  // point (1, 2): v runs fastest
  EXPECT_EQ(vk, 2);
  // The multiplicity is the degree plus one, 2 + 1 = 3, which makes the net reach its end points.
  EXPECT_EQ(vMults[0], 3);
  EXPECT_EQ(uc, ZORQParamClosureTypeOpen);
  // The null weight array is passed back along with the others.
  exporter.DeleteNurbsSurfaceData(xyz, w, uKnots, uMults, vKnots, vMults);

  // Unlike curves and surfaces, the point is identified by its address, so it must stay in place
  // until the query is done.
  ZORQPoint3D vertex(4, 5, 6);
  double xyzOut[3];
  ASSERT_EQ(exporter.GetCartesianPointData(
                ZORQIdentifier(&vertex, ZORQGeometryExporter::ZORQGeometryTypePoint, nullptr, "ZORQPoint3D"), xyzOut),
            ZORIResult::Success);
  EXPECT_TRUE(point(xyzOut) == vertex);

  // A swept surface's profile identifier leads to the live profile.
  Gk_Surface3Handle swept = surfaceOf(Gk_SweptSurface3Def(lineCurve(ZORQPoint3D(), X), 2.0 * Z));
  double sweep[3];
  ZORQIdentifier profile;
  ASSERT_EQ(exporter.GetExtrudedSurfaceData(surfaceId(swept->GetPersistentIdentifier()), sweep, profile),
            ZORIResult::Success);
  EXPECT_TRUE(point(sweep) == 2.0 * Z);
  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  // The test holds no handle to the profile, which was created inline for the swept surface; swept
  // must therefore still be alive when this identifier is looked up.
  EXPECT_EQ(exporter.GetCurveType(profile, type), ZORIResult::Success);
  EXPECT_EQ(type, ZORQ3DCurveTypeLine);
}

}  // namespace
