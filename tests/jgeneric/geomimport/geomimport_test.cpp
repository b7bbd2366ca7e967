// The writer's geometry importers over framework curves and surfaces read through the generic geometry
// exporter: the kernel geometry made lies on the source's, scaled from millimetres or inches into metres,
// runs the source's way and keeps the source's normal side.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/geometry/fixtures.h"
#include "geometry/zorqgenericcurveimporter.h"
#include "geometry/zorqgenericpcurveimporter.h"
#include "geometry/zorqgenericsurfaceimporter.h"
#include "gk_errmgr.h"
#include "gk_partition.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "records/ps_bsurfrecord.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/optionon.h"
#include "zorqbsplinedef.h"
#include "zorqbsplinenetdef3d.h"
#include "zorqcurve2d.h"
#include "zorqgkgeometryexporter.h"
#include "zorqidentifier.h"

namespace {

using geometry_test::curveOf;
using geometry_test::surfaceOf;

const ZORQPoint3D O(0, 0, 0), X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
constexpr double kMillimetre = 0.001, kInch = 0.0254;
constexpr double kFit = 1e-9;  // metres

ZORQIdentifier named(unsigned identifier) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(identifier), nullptr, nullptr, nullptr);
}

ZORQIdentifier surfaceId(unsigned identifier) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(identifier), ZORQGeometryExporter::ZORQGeometryTypeSurface, nullptr,
                        "Gk_Surface3");
}

ZORQPoint3D pointOf(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }

ZORQPoint3D curvePoint(int curve, double t) {
  ZORQMILVector p;
  EXPECT_EQ(ZORQMILEvaluateCurve(curve, t, 0, &p), ZORQMIL_OK);
  return pointOf(p);
}

Gk_Partition partition(int degree, std::initializer_list<std::pair<double, int>> knots) {
  Gk_Partition p(degree, 1e-10);
  for (const auto& [k, m] : knots) p.insert(k, m);
  return p;
}

ZORQPolygonWeight3D polygon(std::initializer_list<ZORQPoint3D> points) {
  ZORQPolygonWeight3D result(static_cast<int>(points.size()));
  int i = 0;
  for (const ZORQPoint3D& p : points) result[i++] = ZORQWeightPoint3D(p, 1.0, true);
  return result;
}

ZORQCurve3DHandle nurbs(const Gk_Partition& knots, const ZORQPolygonWeight3D& points, bool periodic,
                        const Gk_Domain& domain) {
  return curveOf(ZORQBSCurveDef3D(ZORQBSplineDef3D(knots, points, periodic)), domain);
}

// A closed quadratic loop whose ends meet with one tangent, given clamped.
ZORQCurve3DHandle smoothClampedLoop() {
  return nurbs(partition(2, {{0, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 3}}),
               polygon({{0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {0, -1, 0}}), false,
               Gk_Domain(0, 4));
}

// The same kind of loop given periodic, its wrapped points and knots included.
ZORQCurve3DHandle periodicLoop() {
  return nurbs(partition(2, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}),
               polygon({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}}), true, Gk_Domain(2, 6));
}

class GeometryImport : public jgeneric::testing::LoadedComponent {
 protected:
  ZORQGkGeometryExporter source_;
  ZORQGeometryExporter* exporter_ = &source_;
};

// Every kind of curve, run with and against its parameter: the kernel curve at the converted domain (the
// source's own parameters for B-splines) passes through the source's points, scaled.
TEST_F(GeometryImport, CurvesMeetTheSourceInMillimetresAndInches) {
  const Gk_LinMap reversal = Gk_LinMap::reversal();
  struct Case {
    const char* name;
    ZORQCurve3DHandle curve;
    bool forward;  // the edge's use of the curve
    bool spline;   // the domain stays in the source's parameters
    int periodic;  // -1 where the kernel curve is no B-spline
  } cases[] = {
      {"line, speed 3", curveOf(ZORQLineDef3D(Y, 3.0 * X), Gk_Domain(0, 1)), true, false, -1},
      {"line used reversed", curveOf(ZORQLineDef3D(Y, 3.0 * X), Gk_Domain(0, 1)), false, false, -1},
      {"reversed line", curveOf(ZORQLineDef3D(Y, 3.0 * X), Gk_Domain(0, 1), &reversal), true, false, -1},
      {"circle", curveOf(ZORQEllipseDef3D(O, 2.0 * X, 2.0 * Y), Gk_Domain(0, 3)), true, false, -1},
      {"circle used reversed", curveOf(ZORQEllipseDef3D(O, 2.0 * X, 2.0 * Y), Gk_Domain(0.5, 3)), false, false, -1},
      {"ellipse", curveOf(ZORQEllipseDef3D(X, 4.0 * X, 2.0 * Z), Gk_Domain(0, 3)), true, false, -1},
      {"ellipse, minor axis given first", curveOf(ZORQEllipseDef3D(X, 2.0 * X, 4.0 * Y), Gk_Domain(0.5, 4)), true,
       false, -1},
      {"ellipse, minor first, used reversed", curveOf(ZORQEllipseDef3D(X, 2.0 * X, 4.0 * Y), Gk_Domain(0.5, 4)), false,
       false, -1},
      {"open spline",
       nurbs(partition(2, {{0, 3}, {1, 1}, {2, 3}}), polygon({O, X, X + Y, 2.0 * Y}), false, Gk_Domain(0, 2)), true,
       true, 0},
      {"clamped smooth loop", smoothClampedLoop(), true, true, 1},
      {"periodic loop", periodicLoop(), true, true, 1},
  };
  for (const double scale : {kMillimetre, kInch}) {
    for (const Case& c : cases) {
      const std::string label = std::string(c.name) + (scale == kInch ? " (inches)" : " (millimetres)");
      const Gk_Domain domain = c.curve->getDomain();
      ZORQGenericCurveImporter importer;
      importer.SetTransform(ZORQMorph3D(scale));
      importer.SetDomain(c.forward ? domain : -domain);
      bool forward = c.forward;
      ASSERT_EQ(importer.Import(named(c.curve->GetPersistentIdentifier()), exporter_, &forward), ZORIResult::Success)
          << label;
      const int curve = importer.GetCurve();
      ASSERT_NE(curve, 0) << label;
      const Gk_Domain converted = importer.GetDomain();
      for (double f : {0.0, 0.3, 0.7, 1.0}) {
        const double s = domain.locate(f);
        // Used against its parameter, the kernel curve's low end is the source's high end.
        const double t = c.spline ? s : converted.locate(c.forward ? f : 1.0 - f);
        EXPECT_LT((curvePoint(curve, t) - scale * c.curve->eval(s)).Length(), kFit) << label << " at " << s;
      }
      if (c.periodic < 0) continue;
      ZORQMILBSplCrvDef record;
      ASSERT_EQ(ZORQMILGetBSplineCurve(curve, &record), ZORQMIL_OK) << label;
      EXPECT_EQ(record.periodic, c.periodic == 1) << label;
      ZORQMILBSplCrvMemoryFree(record);
    }
  }
}

// Parameter curves: the control points pass through the inverse of the surface's map, and a source
// parameterisation is undone.
TEST_F(GeometryImport, ParameterCurvesFollowTheSurfaceMap) {
  const ZORQBSplineDef2D def(
      partition(1, {{0, 2}, {1, 2}}),
      [] {
        ZORQPolygonWeight2D p(2);
        p[0] = ZORQWeightPoint2D(ZORQPoint2D(4, 1), 1.0, true);
        p[1] = ZORQWeightPoint2D(ZORQPoint2D(6, 3), 1.0, true);
        return p;
      }(),
      false);
  const ZORQCurve2DHandle pcurve = ZORQCurve2D::Create(ZORQBSCurve2DHandle(new ZORQBSCurve2D(ZORQBSCurveDef2D(def))));
  ZORQGenericPCurveImporter importer;
  importer.SetSurfaceParameterMap(Gk_BiLinMap(2, 0, 0, 0, 1, 0));  // kernel u doubled
  EXPECT_EQ(importer.Import(named(pcurve->GetPersistentIdentifier()), exporter_), ZORIResult::PartialSuccess);
  ASSERT_NE(importer.GetPCurve(), 0);
  EXPECT_LT((curvePoint(importer.GetPCurve(), 0.0) - ZORQPoint3D(2, 1, 0)).Length(), kFit);
  EXPECT_LT((curvePoint(importer.GetPCurve(), 1.0) - ZORQPoint3D(3, 3, 0)).Length(), kFit);
}

// The source's normal at (u, v): its parameter derivatives crossed, turned over with its sense.
ZORQPoint3D sourceNormal(const Gk_Surface3Handle& s, double u, double v) {
  constexpr double h = 1e-5;
  const ZORQPoint3D du = s->eval(ZORQPoint2D(u + h, v)) - s->eval(ZORQPoint2D(u - h, v));
  const ZORQPoint3D dv = s->eval(ZORQPoint2D(u, v + h)) - s->eval(ZORQPoint2D(u, v - h));
  const ZORQPoint3D n = du.Cross(dv).Normalized();
  return s->getSense() ? n : -n;
}

Gk_BSSurface3Def bentNet() {
  ZORQPolygonNetWeight3D net(3, 2);
  const ZORQPoint3D rows[3] = {O, X + Z, 2.0 * X};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) net[i][j] = ZORQWeightPoint3D(rows[i] + 2.0 * j * Y, 1.0, true);
  return Gk_BSSurface3Def(
      ZORQBSplineNetDef3D(partition(2, {{0, 3}, {1, 3}}), partition(1, {{0, 2}, {1, 2}}), net, false, false));
}

// Every kind of surface: the kernel surface holds the source's points, scaled, and the face's side of it
// (GetSense) is the source's normal side.
TEST_F(GeometryImport, SurfacesHoldTheSourcePointsAndNormalSide) {
  const double rho = 2.0, alpha = 0.4;
  const Gk_Surface3Handle sphere = surfaceOf(Gk_Ellipsoid3Def(O, 3.0 * X, 3.0 * Y, 3.0 * Z));
  const Gk_Surface3Handle plane = surfaceOf(Gk_Plane3Def(X, 2.0 * X, X + 3.0 * Y));
  struct Case {
    const char* name;
    Gk_Surface3Handle surface;
  } cases[] = {
      {"skewed plane", plane},
      {"plane turned over", surfaceOf(Gk_Plane3Def(X, X, Y), false)},
      {"cylinder", surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(O, rho * X, rho * Y), 1, 0, 1, true))},
      {"cylinder turned over", surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(O, rho * X, rho * Y), 1, 0, 1, true), false)},
      {"cone",
       surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(Z, rho * X, -rho * Y), std::cos(alpha), std::sin(alpha), 1.0, false))},
      {"sphere", sphere},
      {"donut torus", surfaceOf(Gk_Torus3Def(O, Z, 3.0 * X, 1.0, true))},
      {"apple torus", surfaceOf(Gk_Torus3Def(O, Z, 1.0 * X, 2.0, true))},
      {"lemon torus", surfaceOf(Gk_Torus3Def(O, Z, 1.0 * X, 2.0, false))},
      {"spline", surfaceOf(bentNet())},
      {"swept ellipse",
       surfaceOf(Gk_SweptSurface3Def(curveOf(ZORQEllipseDef3D(X, 2.0 * X, Y), Gk_Domain(0, 6)), 2.0 * Z))},
      {"swept spline",
       surfaceOf(Gk_SweptSurface3Def(
           nurbs(partition(2, {{0, 3}, {1, 3}}), polygon({O, X + Y, 2.0 * X}), false, Gk_Domain(0, 1)), Y + Z))},
      {"spun line", surfaceOf(Gk_SpunSurface3Def(curveOf(ZORQLineDef3D(2.0 * X, X + Z), Gk_Domain(0, 1)), O, Z, X,
                                                 Gk_Domain(0, 1)))},
      {"offset sphere", surfaceOf(Gk_OffsetSurface3Def(sphere, 0.5))},
      {"offset plane", surfaceOf(Gk_OffsetSurface3Def(plane, -1.0))},
  };
  for (const double scale : {kMillimetre, kInch}) {
    for (const Case& c : cases) {
      const std::string label = std::string(c.name) + (scale == kInch ? " (inches)" : " (millimetres)");
      ZORQGenericSurfaceImporter importer(exporter_, true, Gk_Span());
      importer.SetTransform(ZORQMorph3D(scale));
      ASSERT_EQ(importer.Import(surfaceId(c.surface->GetPersistentIdentifier())), ZORIResult::Success) << label;
      const int surface = importer.GetSurface();
      ASSERT_NE(surface, 0) << label;
      for (double u : {0.2, 0.5, 0.8}) {
        for (double v : {0.3, 0.7}) {
          const ZORQPoint3D target = scale * c.surface->eval(ZORQPoint2D(u, v));
          const ZORQMILVector at{target[0], target[1], target[2]};
          ZORQMILUVPoint uv;
          ASSERT_EQ(ZORQMILInvertOnSurface(surface, &at, &uv), ZORQMIL_OK) << label;
          ZORQMILVector point, normal;
          ASSERT_EQ(ZORQMILSurfaceEvalWithNormal(surface, &uv, 0, 0, false, &point, &normal), ZORQMIL_OK) << label;
          EXPECT_LT((pointOf(point) - target).Length(), kFit) << label << " at " << u << ", " << v;
          const double side = pointOf(normal).Dot(sourceNormal(c.surface, u, v));
          EXPECT_GT(importer.GetSense() ? side : -side, 0.9) << label << " at " << u << ", " << v;
        }
      }
    }
  }
}

// The kernel's cylinder and cone run about the reversed source axis; the lemon is the torus of negative
// major radius, the other kinds keep theirs.
TEST_F(GeometryImport, AxesAndTorusKindsFollowTheKernelConvention) {
  const Gk_Surface3Handle cylinder = surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(O, 2.0 * X, 2.0 * Y), 1, 0, 1, true));
  const Gk_Surface3Handle cone =
      surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(Z, 2.0 * X, -2.0 * Y), std::cos(0.4), std::sin(0.4), 1.0, false));
  for (const Gk_Surface3Handle& s : {cylinder, cone}) {
    const ZORQIdentifier id = surfaceId(s->GetPersistentIdentifier());
    double radius = 0, angle = 0, height = 0, location[3], x[3], axis[3];
    const bool isCone = s == cone;
    ASSERT_EQ(isCone ? source_.GetConicalSurfaceData(id, radius, angle, height, location, x, axis)
                     : source_.GetCylindricalSurfaceData(id, radius, location, x, axis),
              ZORIResult::Success);
    ZORQGenericSurfaceImporter importer(exporter_, true, Gk_Span());
    importer.SetTransform(ZORQMorph3D(kInch));
    ASSERT_EQ(importer.Import(id), ZORIResult::Success);
    ZORQMILConeDef kernelCone;
    ZORQMILCylinderDef kernelCylinder;
    const ZORQMILDualAxisDef basis =
        isCone ? (ZORQMILGetCone(importer.GetSurface(), &kernelCone), kernelCone.basis)
               : (ZORQMILGetCylinder(importer.GetSurface(), &kernelCylinder), kernelCylinder.basis);
    EXPECT_LT((pointOf(basis.axis) + ZORQPoint3D(axis).Normalized()).Length(), 1e-12) << isCone;
    EXPECT_NEAR(isCone ? kernelCone.radius : kernelCylinder.radius, radius * kInch, 1e-12) << isCone;
  }
  struct Torus {
    Gk_Surface3Handle surface;
    double major;  // kernel major radius, metres
  } tori[] = {
      {surfaceOf(Gk_Torus3Def(O, Z, 3.0 * X, 1.0, true)), 3.0 * kMillimetre},
      {surfaceOf(Gk_Torus3Def(O, Z, 1.0 * X, 2.0, true)), 1.0 * kMillimetre},
      {surfaceOf(Gk_Torus3Def(O, Z, 1.0 * X, 2.0, false)), -1.0 * kMillimetre},
  };
  for (const Torus& t : tori) {
    ZORQGenericSurfaceImporter importer(exporter_, true, Gk_Span());
    importer.SetTransform(ZORQMorph3D(kMillimetre));
    ASSERT_EQ(importer.Import(surfaceId(t.surface->GetPersistentIdentifier())), ZORIResult::Success);
    ZORQMILTorusDef torus;
    ASSERT_EQ(ZORQMILGetTorus(importer.GetSurface(), &torus), ZORQMIL_OK);
    EXPECT_NEAR(torus.majorRadius, t.major, 1e-15);
  }
}

// A sheet with a 5 degree tangent break across u = 1.
Gk_Surface3Handle kinkedSheet() {
  const double lift = std::tan(5.0 * Gk_Def::ZORQPI / 180.0);
  const ZORQPoint3D legs[5] = {O, X, 2.0 * X, 3.0 * X + lift * Z, 4.0 * X + 2.0 * lift * Z};
  ZORQPolygonNetWeight3D net(5, 2);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 2; ++j) net[i][j] = ZORQWeightPoint3D(legs[i] + 2.0 * j * Y, 1.0, true);
  return surfaceOf(Gk_BSSurface3Def(
      ZORQBSplineNetDef3D(partition(2, {{0, 3}, {1, 2}, {2, 3}}), partition(1, {{0, 2}, {1, 2}}), net, false, false)));
}

// A small tangent break at a double knot: the kernel curve and surface made are smooth, and keep the source's
// ends.
TEST_F(GeometryImport, SmallTangentBreaksAreSmoothed) {
  const double lift = std::tan(5.0 * Gk_Def::ZORQPI / 180.0);
  const ZORQPoint3D legs[5] = {O, X, 2.0 * X, 3.0 * X + lift * Z, 4.0 * X + 2.0 * lift * Z};
  const Gk_Partition knots = partition(2, {{0, 3}, {1, 2}, {2, 3}});
  const ZORQCurve3DHandle kinked =
      nurbs(knots, polygon({legs[0], legs[1], legs[2], legs[3], legs[4]}), false, Gk_Domain(0, 2));
  // The break is there before the repair.
  const int raw = ZORQGenericCurveImporter::kernelCurveFromBSplineDef(
      ZORQBSplineDef3D(knots, polygon({legs[0], legs[1], legs[2], legs[3], legs[4]}), false), ZORQMorph3D(1.0));
  int rawBreaks = 0;
  double* rawParameters = nullptr;
  ASSERT_EQ(ZORQMILFindG1DiscontinuityOnBSplineCurve(raw, &rawBreaks, &rawParameters), ZORQMIL_OK);
  EXPECT_EQ(rawBreaks, 1);
  ZORQMILMemoryRelease(rawParameters);

  ZORQGenericCurveImporter curves;
  curves.SetTransform(ZORQMorph3D(kMillimetre));
  bool forward = true;
  ASSERT_EQ(curves.Import(named(kinked->GetPersistentIdentifier()), exporter_, &forward), ZORIResult::Success);
  int breaks = -1;
  double* parameters = nullptr;
  ASSERT_EQ(ZORQMILFindG1DiscontinuityOnBSplineCurve(curves.GetCurve(), &breaks, &parameters), ZORQMIL_OK);
  EXPECT_EQ(breaks, 0);
  ZORQMILMemoryRelease(parameters);
  for (double t : {0.0, 2.0})
    EXPECT_LT((curvePoint(curves.GetCurve(), t) - kMillimetre * kinked->eval(t)).Length(), kFit) << t;

  const Gk_Surface3Handle sheet = kinkedSheet();
  ZORQGenericSurfaceImporter surfaces(exporter_, true, Gk_Span());
  surfaces.SetTransform(ZORQMorph3D(kMillimetre));
  ASSERT_EQ(surfaces.Import(surfaceId(sheet->GetPersistentIdentifier())), ZORIResult::Success);
  EXPECT_FALSE(ZORQGenericSurfaceImporter::HasG1Discontinuity(surfaces.GetSurface()));
}

// The kernel refuses the offset of a broken base: one of some length, either way, is made over the base made
// smooth (even when the base's own import leaves the break); one of no length is the base itself.
TEST_F(GeometryImport, RefusedOffsetOfBrokenBaseIsMadeOverTheSmoothedBase) {
  const jgeneric::testing::OptionOn keepBreaks(Ps_OptionDoc::MakeG1, false);
  for (const double distance : {0.5, -0.5, 0.0}) {
    const Gk_Surface3Handle offset = surfaceOf(Gk_OffsetSurface3Def(kinkedSheet(), distance));
    ZORQGenericSurfaceImporter importer(exporter_, true, Gk_Span());
    importer.SetTransform(ZORQMorph3D(kMillimetre));
    Gk_ErrMgr::resetAssertions();
    ASSERT_EQ(importer.Import(surfaceId(offset->GetPersistentIdentifier())), ZORIResult::Success) << distance;
    // The refusal of the first offset is reported once.
    EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1) << distance;
    Gk_ErrMgr::resetAssertions();
    ZORQMILOffsetSurfaceDef made;
    if (distance == 0.0) {
      EXPECT_NE(ZORQMILGetOffsetSurface(importer.GetSurface(), &made), ZORQMIL_OK);
      EXPECT_TRUE(ZORQGenericSurfaceImporter::HasG1Discontinuity(importer.GetSurface()));
      continue;
    }
    ASSERT_EQ(ZORQMILGetOffsetSurface(importer.GetSurface(), &made), ZORQMIL_OK) << distance;
    EXPECT_NEAR(std::fabs(made.distance), 0.5 * kMillimetre, 1e-15) << distance;
    EXPECT_FALSE(ZORQGenericSurfaceImporter::HasG1Discontinuity(made.base)) << distance;
  }
}

// A profile that crosses the axis is refused by the kernel's spun surface, and is spun between its first two
// crossings instead: a circle about its own diameter gives the sphere. A line crosses only once: no surface.
TEST_F(GeometryImport, ProfilesCrossingTheAxisAreSpunBetweenTwoCrossings) {
  struct Case {
    const char* name;
    Gk_Surface3Handle surface;
    bool made;
  } cases[] = {
      {"circle across the axis",
       surfaceOf(Gk_SpunSurface3Def(curveOf(ZORQEllipseDef3D(O, X, Z), Gk_Domain(0, 2.0 * Gk_Def::ZORQPI)), O, Z, X,
                                    Gk_Domain(0, 2.0 * Gk_Def::ZORQPI))),
       true},
      {"line across the axis",
       surfaceOf(
           Gk_SpunSurface3Def(curveOf(ZORQLineDef3D(-X, 2.0 * X + Z), Gk_Domain(0, 1)), O, Z, X, Gk_Domain(0, 1))),
       false},
  };
  for (const Case& c : cases) {
    ZORQGenericSurfaceImporter importer(exporter_, true, Gk_Span());
    importer.SetTransform(ZORQMorph3D(kMillimetre));
    const ZORIResult result = importer.Import(surfaceId(c.surface->GetPersistentIdentifier()));
    // The kernel's refusal of the spun surface is reported once.
    EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1) << c.name;
    Gk_ErrMgr::resetAssertions();
    if (!c.made) {
      EXPECT_EQ(result, ZORIResult::Failure) << c.name;
      EXPECT_EQ(importer.GetSurface(), 0) << c.name;
      continue;
    }
    ASSERT_EQ(result, ZORIResult::Success) << c.name;
    ZORQMILSpan span;
    ASSERT_EQ(ZORQMILSurfaceGetSpan(importer.GetSurface(), &span), ZORQMIL_OK);
    for (const double f : {0.3, 0.7}) {
      const ZORQMILUVPoint uv{span.umin + f * (span.umax - span.umin), span.vmin + f * (span.vmax - span.vmin)};
      ZORQMILVector point;
      ASSERT_EQ(ZORQMILEvaluateSurface(importer.GetSurface(), &uv, 0, 0, false, &point), ZORQMIL_OK) << c.name;
      EXPECT_NEAR(pointOf(point).Length(), kMillimetre, kFit) << c.name;
    }
  }
}

// A full-multiplicity interior knot of a broken direction becomes one of multiplicity degree - 1 and a single
// knot a millionth of the next span past it: the net stays, the break goes.
TEST_F(GeometryImport, SpreadingAFullKnotSplitsItAMillionthOfItsSpanApart) {
  const jgeneric::testing::OptionOn keepBreaks(Ps_OptionDoc::MakeG1, false);
  const double lift = std::tan(5.0 * Gk_Def::ZORQPI / 180.0);
  ZORQPolygonNetWeight3D net(7, 2);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 2; ++j)
      net[i][j] = ZORQWeightPoint3D(i * X + std::max(0, i - 3) * lift * Z + 2.0 * j * Y, 1.0, true);
  const Gk_Surface3Handle cubic = surfaceOf(Gk_BSSurface3Def(
      ZORQBSplineNetDef3D(partition(3, {{0, 4}, {1, 3}, {3, 4}}), partition(1, {{0, 2}, {1, 2}}), net, false, false)));
  ZORQGenericSurfaceImporter importer(exporter_, true, Gk_Span());
  importer.SetTransform(ZORQMorph3D(1.0));
  ASSERT_EQ(importer.Import(surfaceId(cubic->GetPersistentIdentifier())), ZORIResult::Success);
  ASSERT_TRUE(ZORQGenericSurfaceImporter::HasG1Discontinuity(importer.GetSurface()));

  const int spread = ZORQGenericSurfaceImporter::SpreadFullMultiplicityKnots(importer.GetSurface());
  ASSERT_NE(spread, importer.GetSurface());
  EXPECT_FALSE(ZORQGenericSurfaceImporter::HasG1Discontinuity(spread));
  Ps_KernelBSurfRecord record;
  ASSERT_EQ(ZORQMILGetBSplineSurface(spread, record.get()), ZORQMIL_OK);
  ASSERT_EQ(record->nuKnots, 4);
  EXPECT_EQ(std::vector<int>(record->uMultiplicities, record->uMultiplicities + 4), (std::vector<int>{4, 2, 1, 4}));
  EXPECT_NEAR(record->uKnots[2] - record->uKnots[1], (record->uKnots[3] - record->uKnots[1]) * 1e-6, 1e-15);
  EXPECT_EQ(record->nuVertices, 7);
  EXPECT_EQ(record->nvKnots, 2);
}

}  // namespace
