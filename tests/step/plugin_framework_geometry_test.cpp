/*
 * Reads framework curves and surfaces back through the generic geometry exporter and compares them
 * with the framework's own evaluation. Each case makes an object, passes only its persistent
 * identifier to the exporter by way of the geometry reader, and converts the result to Open
 * CASCADE geometry. Curves are compared parameter by parameter, surfaces only as point sets.
 */
#include <gtest/gtest.h>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include "framework/geometry/fixtures.h"
#include "occ/occ_geometry.h"
#include "writer/geometry_reader.h"
#include "zorqgkgeometryexporter.h"

namespace step::testing {
namespace {

const double Pi = Gk_Def::ZORQPI;
const ZORQPoint3D X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// Wraps the bare number as an identifier's entity, leaving the other three fields null; the
// exporter has to find the object from the number alone.
ZORQIdentifier named(unsigned identifier) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(identifier), nullptr, nullptr, nullptr);
}

gp_Pnt occ(const ZORQPoint3D& p) { return {p[0], p[1], p[2]}; }

// Framework curves as another component hands them out through the generic geometry exporter: read back, each meets
// the framework's own evaluation at every source parameter through the read map.
TEST(FrameworkGeometry, CurvesReadThroughTheGenericExporterMeetTheSource) {
  const Gk_LinMap reversal = Gk_LinMap::reversal(), shifted(-1.0, 0.5);
  const Gk_Domain unit(0.0, 1.0);
  struct Case {
    const char* name;
    ZORQCurve3DHandle curve;
  } cases[] = {
      {"line", geometry_test::curveOf(ZORQLineDef3D(Y, 3.0 * X), unit)},
      {"reversed line", geometry_test::curveOf(ZORQLineDef3D(Y, 3.0 * X), unit, &reversal)},
      {"circle", geometry_test::curveOf(ZORQEllipseDef3D(ZORQPoint3D(), 2.0 * X, 2.0 * Y), Gk_Domain(0, 3))},
      {"reversed, shifted circle",
       geometry_test::curveOf(ZORQEllipseDef3D(ZORQPoint3D(), 2.0 * X, 2.0 * Y), Gk_Domain(0, 3), &shifted)},
      {"reversed, shifted ellipse",
       geometry_test::curveOf(ZORQEllipseDef3D(ZORQPoint3D(1, 1, 0), 4.0 * X, 2.0 * Z), Gk_Domain(0, 3), &shifted)},
  };
  ZORQGkGeometryExporter exporter;
  plugin::GeometryReader reader(exporter);
  // The table holds the handles to the end of the test, while the reader is given nothing but
  // their numbers.
  for (const Case& c : cases) {
    const std::optional<plugin::ReadCurve> read = reader.curve(named(c.curve->GetPersistentIdentifier()));
    ASSERT_TRUE(read) << c.name;
    const Handle(Geom_Curve) geom = geomCurve(read->curve);
    const Gk_Domain domain = c.curve->getDomain();
    // Takes in both ends of the domain. The inner fractions do not mirror each other, so a curve
    // read the wrong way round misses them.
    for (double f : {0.0, 0.3, 0.8, 1.0}) {
      // The reader may change the parametrisation and reports how: source parameter s lies at
      // factor * s + offset on the curve it read. With a factor of -1 and an offset of 0.5, s =
      // 0.3 is found at 0.2.
      const double s = domain.locate(f);
      EXPECT_LT(geom->Value(read->factor * s + read->offset).Distance(occ(c.curve->eval(s))), 1e-9) << c.name << s;
    }
  }
}

// Framework surfaces, whatever their maps, come back as the same point sets; a plane turned over by its sense comes
// back flipped.
TEST(FrameworkGeometry, SurfacesReadThroughTheGenericExporterLieOnTheSource) {
  const double rho = 2.0, alpha = 0.4;
  // The cases favour awkward axes. The skewed plane's are neither unit nor perpendicular, yet 2X
  // cross (X + 3Y) is 6Z, so it still faces +Z; the left-handed sphere's first two give -9Z
  // against a third of +3Z.
  struct Case {
    const char* name;
    Gk_Surface3Handle surface;
    int flipped;  // -1 where the test does not say
  } cases[] = {
      {"skewed plane", geometry_test::surfaceOf(Gk_Plane3Def(ZORQPoint3D(1, 0, 0), 2.0 * X, X + 3.0 * Y)), 0},
      {"plane turned over", geometry_test::surfaceOf(Gk_Plane3Def(ZORQPoint3D(1, 0, 0), X, Y), false), 1},
      {"kernel cylinder",
       geometry_test::surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(ZORQPoint3D(), rho * X, rho * Y), 1, 0, 1, true), true,
                                Gk_BiLinMap(0, 1, 0, -1, 0, 0)),
       -1},
      {"kernel cone",
       geometry_test::surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(ZORQPoint3D(0, 0, 1), rho * X, -rho * Y), std::cos(alpha),
                                            std::sin(alpha), 1.0, false),
                                true, Gk_BiLinMap(0, -1, 2 * Pi, std::cos(alpha), 0, 0)),
       -1},
      {"sphere with left-handed axes",
       geometry_test::surfaceOf(Gk_Ellipsoid3Def(ZORQPoint3D(), 3.0 * X, -3.0 * Y, 3.0 * Z)), -1},
      {"torus", geometry_test::surfaceOf(Gk_Torus3Def(ZORQPoint3D(), Z, 3.0 * X, 1.0, true)), -1},
  };
  ZORQGkGeometryExporter exporter;
  plugin::GeometryReader reader(exporter);
  for (const Case& c : cases) {
    const std::optional<plugin::ReadSurface> read = reader.surface(named(c.surface->GetPersistentIdentifier()));
    ASSERT_TRUE(read) << c.name;
    // Cases marked -1 are tested for shape alone.
    if (c.flipped >= 0) {
      EXPECT_EQ(read->flipped, c.flipped == 1) << c.name;
    }
    const Handle(Geom_Surface) geom = geomSurface(read->surface);
    for (double u : {0.3, 1.7})
      for (double v : {0.2, 0.9}) {
        // Projects the source point because u and v may mean something else on the surface read
        // back; only its distance from that surface counts.
        GeomAPI_ProjectPointOnSurf projection(occ(c.surface->eval(ZORQPoint2D(u, v))), geom);
        // Has to come first: LowerDistance throws when the projection found no point.
        ASSERT_GT(projection.NbPoints(), 0) << c.name;
        EXPECT_LT(projection.LowerDistance(), 1e-9) << c.name << " " << u << " " << v;
      }
  }
}

}  // namespace
}  // namespace step::testing
