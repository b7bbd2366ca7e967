// The importers' own rules, over a scripted source that answers exactly what a case needs: parameter maps,
// refused queries, unknown kinds, degenerate tori and face senses.
#include <vector>

#include "geometry/zorqgenericcurveimporter.h"
#include "geometry/zorqgenericpcurveimporter.h"
#include "geometry/zorqgenericsurfaceimporter.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/surface.h"
#include "support/jgeneric/component.h"
#include "zorqgeometryexporter.h"
#include "zorqidentifier.h"

namespace {

using R = ZORIResult;

// One curve, one parameter curve and one surface, as scripted; a query not scripted fails.
class ScriptedSource : public ZORQGeometryExporter {
 public:
  int curveType = ZORQ3DCurveTypeLine;
  bool parameterization = true;
  double scale = 1.0, shift = 0.0;
  bool forward = true;
  bool lineData = true;
  double point[3] = {0, 0, 0}, direction[3] = {3, 0, 0};
  bool nurbsAsked = false;

  int pcurveType = ZORQ2DCurveTypeNurbs;
  std::vector<double> pcurvePoints{0, 0, 1, 1}, pcurveKnots{1, 3};
  std::vector<int> pcurveMults{2, 2};

  int surfaceType = ZORQSurfaceTypePlane;
  bool surfaceData = true;
  double major = 3.0, minor = 1.0;

  R GetCurveType(const ZORQIdentifier&, ZORQ3DCurveType& type) override {
    type = static_cast<ZORQ3DCurveType>(curveType);
    return R::Success;
  }
  R GetCurveParameterization(const ZORQIdentifier&, double& a, double& b, bool& f) override {
    if (!parameterization) return R::Failure;
    a = scale, b = shift, f = forward;
    return R::Success;
  }
  R GetLinearCurveData(const ZORQIdentifier&, double p[3], double d[3]) override {
    if (!lineData) return R::Failure;
    for (int i = 0; i < 3; ++i) p[i] = point[i], d[i] = direction[i];
    return R::Success;
  }
  R GetNurbsCurveData(const ZORQIdentifier&, int&, int&, double*&, int&, double*&, int*&, double*&,
                      ZORQParamClosureType&) override {
    nurbsAsked = true;
    return R::Failure;
  }
  R GetPCurveType(const ZORQIdentifier&, ZORQ2DCurveType& type) override {
    type = static_cast<ZORQ2DCurveType>(pcurveType);
    return R::Success;
  }
  R GetPCurveParameterization(const ZORQIdentifier&, double& a, double& b, bool& f) override {
    a = scale, b = shift, f = forward;
    return R::Success;
  }
  R GetNurbsPCurveData(const ZORQIdentifier&, int& degree, int& count, double*& points, int& knotCount, double*& knots,
                       int*& multiplicities, double*& weights, ZORQParamClosureType& closure) override {
    degree = 1, count = 2, points = pcurvePoints.data(), knotCount = 2, knots = pcurveKnots.data();
    multiplicities = pcurveMults.data(), weights = nullptr, closure = ZORQParamClosureTypeOpen;
    return R::Success;
  }
  R DeleteNurbsPCurveData(double*, double*, int*, double*) override { return R::Success; }
  R GetSurfaceType(const ZORQIdentifier&, ZORQSurfaceType& type) override {
    type = static_cast<ZORQSurfaceType>(surfaceType);
    return R::Success;
  }
  R GetSurfaceParameterization(const ZORQIdentifier&, double& a1, double& a2, double& a3, double& b1, double& b2,
                               double& b3, bool& f) override {
    a1 = 1, a2 = 0, a3 = 0, b1 = 0, b2 = 1, b3 = 0, f = forward;
    return R::Success;
  }
  R GetPlanarSurfaceData(const ZORQIdentifier&, double l[3], double x[3], double n[3]) override {
    if (!surfaceData) return R::Failure;
    l[0] = l[1] = l[2] = 0, x[0] = 1, x[1] = x[2] = 0, n[0] = n[1] = 0, n[2] = 1;
    return R::Success;
  }
  R GetToroidalSurfaceData(const ZORQIdentifier&, double& R1, double& r, ZORQToroidalSurfaceType& kind, double c[3],
                           double x[3], double a[3]) override {
    R1 = major, r = minor, kind = ZORQToroidalSurfaceTypeDonut;
    c[0] = c[1] = c[2] = 0, x[0] = 1, x[1] = x[2] = 0, a[0] = a[1] = 0, a[2] = 1;
    return R::Success;
  }
};

ZORQMILVector at(int curve, double t) {
  ZORQMILVector p;
  ZORQMILEvaluateCurve(curve, t, 0, &p);
  return p;
}

class Scripted : public jgeneric::testing::LoadedComponent {
 protected:
  ScriptedSource source_;
  ZORQGeometryExporter* exporter_ = &source_;
  ZORQIdentifier id_;
};

// A line's domain goes into its unit-speed kernel parameter; a source that cannot give its parameterisation
// is the identity; a refused data query makes nothing and says so.
TEST_F(Scripted, LineDomainsAndRefusals) {
  struct Case {
    const char* name;
    double scale;
    bool parameterization, lineData;
    R result;
    double high;  // of the converted domain [0, 1]; the kernel point there is (high, 0, 0) metres
  } cases[] = {
      {"scale 2 over a direction of length 3", 2.0, true, true, R::Success, 6.0},
      {"no parameterisation", 0.0, false, true, R::Success, 3.0},
      {"no line data", 1.0, true, false, R::Failure, 0.0},
  };
  for (const Case& c : cases) {
    source_.scale = c.scale, source_.parameterization = c.parameterization, source_.lineData = c.lineData;
    ZORQGenericCurveImporter importer;
    importer.SetDomain(Gk_Domain(0.0, 1.0));
    bool forward = true;
    EXPECT_EQ(importer.Import(id_, exporter_, &forward), c.result) << c.name;
    if (c.result != R::Success) {
      EXPECT_EQ(importer.GetCurve(), 0) << c.name;
      continue;
    }
    EXPECT_NEAR(importer.GetDomain().high(), c.high, 1e-12) << c.name;
    EXPECT_NEAR(at(importer.GetCurve(), c.high).x, c.high, 1e-12) << c.name;
  }
}

TEST_F(Scripted, UnknownCurveKindsAreAskedAsNurbsAndNullSourcesRefused) {
  source_.curveType = 5;
  ZORQGenericCurveImporter importer;
  bool forward = true;
  EXPECT_EQ(importer.Import(id_, exporter_, &forward), R::Failure);
  EXPECT_TRUE(source_.nurbsAsked);
  ZORQGeometryExporter* none = nullptr;
  EXPECT_EQ(ZORQGenericCurveImporter().Import(id_, none, &forward), R::Failure);
  EXPECT_EQ(ZORQGenericPCurveImporter().Import(id_, none), R::Failure);
  EXPECT_EQ(ZORQGenericSurfaceImporter(nullptr, true, Gk_Span()).Import(id_), R::Failure);
}

// Knots [1, 3] of a source parameterisation 2 t + 1 come back as [0, 1]; kinds other than NURBS are refused.
TEST_F(Scripted, ParameterCurvesUndoTheSourceParameterisation) {
  source_.scale = 2.0, source_.shift = 1.0;
  ZORQGenericPCurveImporter importer;
  EXPECT_EQ(importer.Import(id_, exporter_), R::PartialSuccess);
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(importer.GetPCurve(), &domain), ZORQMIL_OK);
  EXPECT_NEAR(domain.low, 0.0, 1e-12);
  EXPECT_NEAR(domain.high, 1.0, 1e-12);
  source_.pcurveType = ZORQ2DCurveTypeLine;
  ZORQGenericPCurveImporter line;
  EXPECT_EQ(line.Import(id_, exporter_), R::Failure);
  EXPECT_EQ(line.GetPCurve(), 0);
}

// The face's side: toggled by a reversed face and again by a source map whose orientation disagrees with
// its forward flag.
TEST_F(Scripted, SurfaceSenseFollowsFaceAndSourceOrientation) {
  struct Case {
    bool faceSense, sourceForward, sense;
  } cases[] = {{true, true, true}, {false, true, false}, {false, false, true}, {true, false, false}};
  for (const Case& c : cases) {
    source_.forward = c.sourceForward;
    ZORQGenericSurfaceImporter importer(exporter_, c.faceSense, Gk_Span());
    importer.SetTransform(ZORQMorph3D(1.0));
    ASSERT_EQ(importer.Import(id_), R::Success);
    EXPECT_EQ(importer.GetSense(), c.sense) << c.faceSense << c.sourceForward;
  }
  source_.surfaceData = false;
  ZORQGenericSurfaceImporter refused(exporter_, true, Gk_Span());
  refused.SetTransform(ZORQMorph3D(1.0));
  EXPECT_EQ(refused.Import(id_), R::Failure);
  EXPECT_EQ(refused.GetSurface(), 0);
}

// A torus whose scaled major radius vanishes is the sphere of its minor radius; the unknown kind 10 is read
// as NURBS data (and refused here, as the source has none).
TEST_F(Scripted, DegenerateToriBecomeSpheresAndUnknownSurfacesAreNurbs) {
  source_.surfaceType = ZORQSurfaceTypeTorus;
  source_.major = 0.0;
  source_.minor = 2.0;
  ZORQGenericSurfaceImporter torus(exporter_, true, Gk_Span());
  torus.SetTransform(ZORQMorph3D(0.001));
  ASSERT_EQ(torus.Import(id_), R::Success);
  ZORQMILSphereDef sphere;
  ASSERT_EQ(ZORQMILGetSphere(torus.GetSurface(), &sphere), ZORQMIL_OK);
  EXPECT_NEAR(sphere.radius, 0.002, 1e-15);
  source_.surfaceType = 10;
  ZORQGenericSurfaceImporter unknown(exporter_, true, Gk_Span());
  unknown.SetTransform(ZORQMorph3D(1.0));
  EXPECT_EQ(unknown.Import(id_), R::Failure);
}

}  // namespace
