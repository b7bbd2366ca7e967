// What the surface functions make of surfaces: spun copies, spins of a piece, lofts through iso
// curves, cuts and conversions over spans, tangent breaks, intersections and records.
#include <numbers>
#include <vector>

#include "shapes.h"
#include "store/deletion.h"

namespace kernel::testing_geometry {
namespace {

using std::numbers::pi;

// Independent of the lengths of both vectors. A zero vector gives NaN, which fails the EXPECT_GT
// comparisons made with the result.
double cosine(const ZORQMILVector& a, const ZORQMILVector& b) {
  return (a.x * b.x + a.y * b.y + a.z * b.z) / (std::hypot(a.x, a.y, a.z) * std::hypot(b.x, b.y, b.z));
}

ZORQMILVector normalAt(ZORQMILTag surface, double u, double v) {
  ZORQMILVector p[1], n;
  const ZORQMILUVPoint uv{u, v};
  EXPECT_EQ(ZORQMILSurfaceEvalWithNormal(surface, &uv, 0, 0, false, p, &n), ZORQMIL_OK);
  return n;
}

// The same points and normals over a grid of the span.
void expectSameSurface(ZORQMILTag a, ZORQMILTag b, ZORQMILSpan span, double tolerance) {
  // Five steps each way give 25 points with the borders included. Both surfaces are read at the
  // same u and v, so the same shape with other parameters fails, and the span must stay clear of
  // places without a normal.
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) {
      const double u = span.umin + (span.umax - span.umin) * i / 4, v = span.vmin + (span.vmax - span.vmin) * j / 4;
      EXPECT_LT(gap(surfaceAt(a, u, v), surfaceAt(b, u, v)), tolerance) << u << ", " << v;
      EXPECT_GT(cosine(normalAt(a, u, v), normalAt(b, u, v)), 1 - 1e-9) << u << ", " << v;
    }
}

using SurfaceOperations = GeometrySession;

// Callers delete the profile and its basis straight after spinning.
TEST_F(SurfaceOperations, ASpunSurfaceKeepsALiveCopyOfItsProfile) {
  const ZORQMILTag basis = makeSegment({2, 0, 0}, {3, 0, 1});
  const ZORQMILDomain part{0.2, 0.8};
  ZORQMILTag profile = 0, spun = 0;
  ASSERT_EQ(ZORQMILCreateTrimCurve(basis, &part, &profile), ZORQMIL_OK);
  ZORQMILSpunSurfaceDef def;
  def.profile = profile;
  ASSERT_EQ(ZORQMILCreateSpunSurface(&def, &spun), ZORQMIL_OK);
  const ZORQMILVector before = surfaceAt(spun, 0.5, 1);
  // The trimmed curve rests on the segment, so both are deleted here. The spun surface survives
  // only if its copy reaches down to the basis as well.
  ASSERT_EQ(deleteEntities(runningSession()->store, {profile, basis}), Error::None);
  ZORQMILSpunSurfaceDef back;
  ASSERT_EQ(ZORQMILGetSpunSurface(spun, &back), ZORQMIL_OK);
  EXPECT_NE(back.profile, profile);
  ZORQMILClassEnm cls = ZORQMIL_CLASS_NONE;
  EXPECT_EQ(cls = runningSession()->store.classOf(back.profile), ZORQMIL_CLASS_TRIMMED_CURVE);
  // The copy keeps the parameters of the segment and is not rescaled to the part 0.2 to 0.8: at
  // 0.5 the point is halfway from (2, 0, 0) to (3, 0, 1).
  EXPECT_LT(gap(curveAt(back.profile, 0.5), P3{2.5, 0, 0.5}), 1e-12);
  EXPECT_LT(gap(surfaceAt(spun, 0.5, 1), before), 1e-15);
}

// The piece of a profile beyond the axis, spun about the reversed axis as callers hand it, has
// the normal of the spin about the axis itself.
TEST_F(SurfaceOperations, SpinningAPieceAboutTheReversedAxisKeepsTheNormalOfTheAxis) {
  // At parameter t the profile is at x = 2t - 1 and z = 2t. It therefore crosses the z axis at t =
  // 0.5 and height 1, the two values the intersection must return.
  const ZORQMILTag profile = makeSegment({-1, 0, 0}, {1, 0, 2});
  ZORQMILLineDef axisLine{{0, 0, 0}, {0, 0, 1}};
  ZORQMILTag axis = 0;
  ASSERT_EQ(ZORQMILCreateLine(&axisLine, &axis), ZORQMIL_OK);
  ZORQMILDomain axisDomain, profileDomain;
  ASSERT_EQ(ZORQMILGetCurveDomain(axis, &axisDomain), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILGetCurveDomain(profile, &profileDomain), ZORQMIL_OK);
  int count = 0;
  double *onAxis = nullptr, *onProfile = nullptr;
  ASSERT_EQ(ZORQMILCurveIntersectCurve(axis, &axisDomain, profile, &profileDomain, nullptr, &count, nullptr, &onAxis,
                                       &onProfile, nullptr),
            ZORQMIL_OK);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(onAxis[0], 1, 1e-9);
  EXPECT_NEAR(onProfile[0], 0.5, 1e-9);
  // The crossing parameter is copied into the options before the arrays are released. The last two
  // values limit the spin to the piece from 0.5 to 1.
  ZORQMILCurveSpinOpt options{false, true, onProfile[0], 1};
  ZORQMILMemoryRelease(onAxis);
  ZORQMILMemoryRelease(onProfile);

  ZORQMILSpunSurfaceDef whole;
  whole.profile = profile;
  ZORQMILTag refused = -7;
  // The whole profile passes through the axis and is refused. The output keeps its -7, which shows
  // that a failing creator writes no tag.
  EXPECT_EQ(ZORQMILCreateSpunSurface(&whole, &refused), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(refused, -7);

  const ZORQMILSingleAxisDef reversed{{0, 0, 0}, {0, 0, -1}};
  ZORQMILTag spun = 0;
  ASSERT_EQ(ZORQMILSpinCurveWithOptions(profile, &reversed, &options, &spun), ZORQMIL_OK);
  // The reference is the same piece, cut off first and spun about the default axis.
  ZORQMILDomain piece{0.5, 1};
  ZORQMILSpunSurfaceDef reference;
  ASSERT_EQ(ZORQMILCreateTrimCurve(profile, &piece, &reference.profile), ZORQMIL_OK);
  ZORQMILTag expected = 0;
  ASSERT_EQ(ZORQMILCreateSpunSurface(&reference, &expected), ZORQMIL_OK);
  // The comparison starts at u = 0.6, where the radius is 0.2. At 0.5 the piece touches the axis,
  // and the surface has no proper normal there.
  expectSameSurface(spun, expected, {0.6, 0, 1, 6}, 1e-12);
}

// Lofting a surface's own iso curves of either direction gives the surface back, normal and all.
TEST_F(SurfaceOperations, LoftsThroughIsoCurvesOfEitherDirectionGiveTheSurfaceBack) {
  const ZORQMILTag arch = makeArch();
  for (bool constantU : {true, false}) {
    std::vector<ZORQMILTag> curves;
    for (int i = 0; i <= 4; ++i) {
      ZORQMILTag iso = 0;
      // Curves are taken at 0, 0.25, 0.5, 0.75 and 1 and are lofted in that order. The loft is
      // then compared with the arch at equal u and v, so swapped directions or a reversed normal
      // would show.
      ASSERT_EQ(constantU ? ZORQMILCreateBSplSrfUIsoparamBSpline(arch, i / 4.0, &iso)
                          : ZORQMILCreateBSplSrfVIsoparamBSpline(arch, i / 4.0, &iso),
                ZORQMIL_OK);
      curves.push_back(iso);
    }
    ZORQMILTag lofted = 0;
    const ZORQMILBSplCrvMakeLoftedBSplSrfOpt options;
    ASSERT_EQ(ZORQMILCreateLoftedBSplSrfFromBSplCrv(int(curves.size()), curves.data(), &options, &lofted), ZORQMIL_OK);
    expectSameSurface(arch, lofted, {0, 0, 1, 1}, 1e-9);
  }
}

TEST_F(SurfaceOperations, NoIsoCurveRunsThroughAPole) {
  const ZORQMILTag sphere = makeSphere(1);
  ZORQMILTag iso = -7;
  // At v = pi/2 the curve would shrink to a single point. The value 2 lies past the pole and gets
  // the same error.
  EXPECT_EQ(ZORQMILSurfaceVIsoparamCurve(sphere, pi / 2, &iso), ZORQMIL_ERR_SINGULAR);
  EXPECT_EQ(ZORQMILSurfaceVIsoparamCurve(sphere, 2, &iso), ZORQMIL_ERR_SINGULAR);
  EXPECT_EQ(iso, -7);
  ZORQMILParamDef params[2];
  ASSERT_EQ(ZORQMILSurfaceGetParametrization(sphere, params), ZORQMIL_OK);
  // The first entry describes u, which closes on itself around the axis. The second describes v,
  // which ends in a pole on both sides, the upper one exactly at pi/2.
  EXPECT_NE(params[0].periodicity, ZORQMIL_PARAM_NOT_PERIODIC);
  EXPECT_EQ(params[1].lowKind, ZORQMIL_LIMIT_POLE);
  EXPECT_EQ(params[1].highKind, ZORQMIL_LIMIT_POLE);
  EXPECT_EQ(params[1].high, pi / 2);
}

TEST_F(SurfaceOperations, ConversionRefusesEmptyAndOutlyingSpansWith14) {
  const ZORQMILTag sphere = makeSphere(1);
  ZORQMILTag spline = -7;
  // The first span has no extent in either direction. The second starts on the sphere but runs to
  // v = 2, beyond the pole at about 1.571, so lying partly inside is not enough.
  const ZORQMILSpan empty{0, 0, 0, 0}, beyondThePole{0, 0, 1, 2};
  EXPECT_EQ(ZORQMILSurfaceConvertToBSpline(sphere, &empty, false, true, 1e-6, &spline, nullptr),
            ZORQMIL_ERR_SPAN_OUTSIDE);
  EXPECT_EQ(ZORQMILSurfaceConvertToBSpline(sphere, &beyondThePole, false, true, 1e-6, &spline, nullptr),
            ZORQMIL_ERR_SPAN_OUTSIDE);
  EXPECT_EQ(spline, -7);
}

// Tolerance 0 cuts a B-spline exactly, also across a periodic seam, keeping its parameters.
TEST_F(SurfaceOperations, ABSplineIsCutExactlyAcrossItsSeam) {
  const ZORQMILTag tube = makeSquareTube();
  // The tube repeats in u with period 4, so this span covers the last quarter and the first. The
  // cut must keep 3 to 5 as its own parameters, since it is compared with the tube there.
  const ZORQMILSpan acrossTheSeam{3, 0, 5, 1};
  ZORQMILTag cut = 0;
  bool exact = false;
  ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(tube, &acrossTheSeam, false, true, 0.0, &cut, &exact), ZORQMIL_OK);
  EXPECT_TRUE(exact);
  expectSameSurface(tube, cut, acrossTheSeam, 1e-12);
}

TEST_F(SurfaceOperations, NormalBreaksOfABSplineSurfaceAreFoundPerDirection) {
  // Rows at x = 0, 1, 2 rising to z = 1 at the middle row: a ridge along u = 1.
  double vertices[] = {0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 2, 0, 0, 2, 1, 0};
  // Both directions have order 2, so the surface is made of flat pieces. The slope changes only at
  // the inner u knot 1, while v has no inner knot and so no place for a break.
  double uKnots[] = {0, 0, 1, 2, 2}, vKnots[] = {0, 0, 1, 1};
  ZORQMILTag ridge = 0;
  double uFastest[18];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 3; ++k) uFastest[(j * 3 + i) * 3 + k] = vertices[(i * 2 + j) * 3 + k];
  ASSERT_EQ(ZORQMILCreateBSplSurface_2(3, 2, 2, 3, 2, uFastest, uKnots, vKnots, false, false, &ridge), ZORQMIL_OK);
  int nu = -1, nv = -1;
  double *u = nullptr, *v = nullptr;
  ASSERT_EQ(ZORQMILBSurfaceFindG1Discontinuity(ridge, &nu, &u, &nv, &v), ZORQMIL_OK);
  ASSERT_EQ(nu, 1);
  EXPECT_EQ(u[0], 1);
  EXPECT_EQ(nv, 0);
  ZORQMILMemoryRelease(u);
  ZORQMILMemoryRelease(v);
  // The record holds the separate arrays' vertices v fastest.
  ZORQMILBSplSrfDef def;
  ASSERT_EQ(ZORQMILGetBSplineSurface(ridge, &def), ZORQMIL_OK);
  EXPECT_EQ(std::vector<double>(def.vertices, def.vertices + 18), std::vector<double>(vertices, vertices + 18));
  // The arrays of the record belong to the caller and are given back in one call.
  EXPECT_EQ(ZORQMILBSplSrfMemoryFree(def), ZORQMIL_OK);
  // A smooth surface that is no B-spline is accepted too and reports no breaks.
  ASSERT_EQ(ZORQMILBSurfaceFindG1Discontinuity(makeSphere(1), &nu, &u, &nv, &v), ZORQMIL_OK);
  EXPECT_EQ(nu + nv, 0);
}

TEST_F(SurfaceOperations, TwoPlanesMeetInAnIntersectionCurveOnBoth) {
  const ZORQMILTag floor = makePlane({0, 0, 1}, {1, 0, 0}), wall = makePlane({1, 0, 0}, {0, 1, 0});
  int count = 0;
  ZORQMILTag* curves = nullptr;
  ASSERT_EQ(ZORQMILSurfaceIntersectSurface(floor, wall, &count, &curves), ZORQMIL_OK);
  ASSERT_GE(count, 1);
  // The tag is copied out before the array is released. Releasing the array frees only the list,
  // and the curve itself stays in the store.
  const ZORQMILTag curve = curves[0];
  ZORQMILMemoryRelease(curves);
  EXPECT_EQ(runningSession()->store.classOf(curve), ZORQMIL_CLASS_INTERSECTION_CURVE);
  ZORQMILTag* common = nullptr;
  ASSERT_EQ(ZORQMILGetCurveCommonSurfs(curve, &count, &common), ZORQMIL_OK);
  ASSERT_EQ(count, 2);
  EXPECT_TRUE(common[0] == floor && common[1] == wall);
  ZORQMILMemoryRelease(common);
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(curve, &domain), ZORQMIL_OK);
  // The middle of the domain is used because the test does not fix where the curve's parameters
  // start. The planes z = 0 and x = 0 meet in the y axis, so only x and z must vanish.
  const ZORQMILVector p = curveAt(curve, 0.5 * (domain.low + domain.high));
  EXPECT_LT(std::hypot(p.x, p.z), 1e-7);
}

TEST_F(SurfaceOperations, ASphereBendsAwayFromItsOutwardNormal) {
  const ZORQMILTag sphere = makeSphere(2);
  const ZORQMILUVPoint uv{1, 0.5};
  ZORQMILVector normal, most, least;
  double kMost = 0, kLeast = 0;
  ASSERT_EQ(ZORQMILSurfaceEvalCurvature(sphere, &uv, &normal, &most, &least, &kMost, &kLeast), ZORQMIL_OK);
  // A sphere of radius 2 has curvature 1/2 in every direction. The positive sign together with the
  // outward normal fixes the convention that new surface code has to follow.
  EXPECT_NEAR(kMost, 0.5, 1e-9);
  EXPECT_NEAR(kLeast, 0.5, 1e-9);
  // The sphere is centred on the origin, so the position of the point is itself the outward
  // direction.
  EXPECT_GT(cosine(normal, surfaceAt(sphere, 1, 0.5)), 1 - 1e-12);
}

// Offsets, sweeps and spins are refused as their creators say, and as the session's checks say.
TEST_F(SurfaceOperations, ProceduralSurfacesAreRefusedByTheirRulesAndTheSessionsChecks) {
  ZORQMILTag made = -7;
  EXPECT_EQ(ZORQMILCreateOffsetSurface(0, makeSphere(1), &made), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILCreateOffsetSurface(1, 0, &made), ZORQMIL_ERR_NOT_AN_ENTITY);
  // A fresh definition has no profile, which counts as no entity and not as a bad value.
  ZORQMILSweptSurfaceDef swept;
  EXPECT_EQ(ZORQMILCreateSweptSurface(&swept, &made), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(made, -7);
  // A corner in the profile is a tangent break of the sweep.
  double corner[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  // The profile goes along x and then along y, with a right-angled corner at the inner knot 1.
  double knots[] = {0, 0, 1, 2, 2};
  ASSERT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, 3, corner, knots, false, &swept.profile), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILCreateSweptSurface(&swept, &made), ZORQMIL_ERR_CONTINUITY_REFUSED);
  // The refusal comes from a session setting and not from the geometry. With the check off, the
  // same definition makes a surface.
  settings().continuityCheck = false;
  EXPECT_EQ(ZORQMILCreateSweptSurface(&swept, &made), ZORQMIL_OK);
}

}  // namespace
}  // namespace kernel::testing_geometry
