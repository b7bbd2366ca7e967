// Framework surface definitions written into the kernel: what each analytic definition becomes, the sense
// rule, the offset's fallbacks, attachment to a face, and the B-surface's tangent-plane repairs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "gk_errmgr.h"
#include "gk_partition.h"
#include "gk_surfacedefs3.h"
#include "jmil/build.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "kernelsurfaces.h"
#include "options/ps_optiondoc.h"
#include "ps_curve.h"
#include "ps_surface.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/sinkcapture.h"
#include "writing/ps_splineutil.h"
#include "writing/ps_surfacechecks.h"
#include "writing/ps_surfacexltr.h"
#include "zorqmorph.h"

namespace {

using jgeneric::testing::LoadedComponent;
using jgeneric::testing::SinkCapture;
using namespace surfaces;

const ZORQPoint3D kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1), kOrigin(0, 0, 0);

class Writing : public LoadedComponent {};

TEST_F(Writing, AnalyticDefinitionsBecomeTheKernelsSurfaces) {
  struct Row {
    const char* name;
    // A function for each row, because the definitions are of different types and each has to
    // reach its own doCallback overload.
    std::function<void(Ps_SurfaceTranslator&)> write;
    double scale;
    int kernelClass;
    double radius;  // the sphere's or cylinder's radius, the torus' major radius
  };
  // A major radius of 1e-9 counts as none, which leaves a sphere of the minor radius 0.5. The
  // uneven ellipsoid has semi-axes 2, 1 and 3; the first one gives the sphere's radius, and the
  // scale of 2 makes it 4.
  const Row rows[] = {
      {"torus of no major radius", [](auto& t) { t.doCallback(Gk_Torus3Def(kOrigin, kZ, 1e-9 * kX, 0.5, true), true); },
       1.0, ZORQMIL_CLASS_SPHERE, 0.5},
      {"lemon", [](auto& t) { t.doCallback(Gk_Torus3Def(kOrigin, kZ, 2.0 * kX, 3.0, false), true); }, 1.0,
       ZORQMIL_CLASS_TORUS, -2.0},
      {"cylinder",
       [](auto& t) { t.doCallback(Gk_Cone3Def(ZORQEllipseDef3D(kOrigin, 2.0 * kX, 2.0 * kY), 1, 0, 1, true), true); },
       1.0, ZORQMIL_CLASS_CYLINDER, 2.0},
      {"uneven ellipsoid, scaled",
       [](auto& t) { t.doCallback(Gk_Ellipsoid3Def(kOrigin, 2.0 * kX, kY, 3.0 * kZ), true); }, 2.0,
       ZORQMIL_CLASS_SPHERE, 4.0},
  };
  for (const Row& row : rows) {
    Ps_SurfaceTranslator translator{ZORQMorph3D(row.scale)};
    row.write(translator);
    const ZORQMILTag s = translator.getSurface();
    // Has to stop the test on failure, since the class decides which getter may read the surface
    // below.
    ASSERT_EQ(classOf(s), row.kernelClass) << row.name;
    if (row.kernelClass == ZORQMIL_CLASS_SPHERE) {
      ZORQMILSphereDef sphere;
      ZORQMILGetSphere(s, &sphere);
      EXPECT_NEAR(sphere.radius, row.radius, 1e-12) << row.name;
    } else if (row.kernelClass == ZORQMIL_CLASS_TORUS) {
      ZORQMILTorusDef torus;
      ZORQMILGetTorus(s, &torus);
      EXPECT_NEAR(torus.majorRadius, row.radius, 1e-12) << row.name;
      // A negative major radius goes with a reversed reference direction: -2 times -x is +2x, so
      // the centre circle still starts where the definition put it.
      EXPECT_NEAR(torus.basis.refDirection.x, -1.0, 1e-12) << row.name;
    } else {
      ZORQMILCylinderDef cylinder;
      ZORQMILGetCylinder(s, &cylinder);
      EXPECT_NEAR(cylinder.radius, row.radius, 1e-12) << row.name;
    }
  }
}

TEST_F(Writing, TheSenseTurnsWhereMapAndSenseDisagree) {
  // Runs u backwards and leaves v alone. Reversing one parameter flips Pu x Pv; reversing both
  // would leave it as it was.
  const Gk_BiLinMap reversing(Gk_LinMapExt(Gk_LinMap(-1.0, 0.0), true), Gk_LinMapExt(false));
  struct Row {
    bool reversedMap;
    bool sense;
    // True exactly when one of the two columns before it differs from the other in effect: a
    // reversed map turns the given sense round, so two reversals cancel.
    bool expected;
  };
  for (const Row& row :
       {Row{false, true, true}, Row{false, false, false}, Row{true, true, false}, Row{true, false, true}}) {
    Ps_SurfaceTranslator translator{ZORQMorph3D()};
    // The map has to be set before the callback, which works out the sense while it writes the
    // surface.
    if (row.reversedMap) translator.setMap(reversing);
    translator.doCallback(Gk_Plane3Def(kOrigin, kX, kY), row.sense);
    EXPECT_EQ(translator.getSense(), row.expected) << row.reversedMap << row.sense;
  }
}

TEST_F(Writing, AnOffsetFallsBackToItsBaseAndFollowsItsSense) {
  const KernelSurface base = plane();
  {
    // The kernel refuses an offset of no distance; the base stands for it.
    Ps_SurfaceTranslator translator{ZORQMorph3D()};
    translator.doCallback(
        Gk_OffsetSurface3Def(Gk_BaseSurface3Handle(new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(base.tag), Gk_Span())),
                             0.0),
        true);
    EXPECT_EQ(classOf(translator.getSurface()), ZORQMIL_CLASS_PLANE);
    // Clears what the refused offset may have counted, so that it is not taken for a failure later
    // on.
    Gk_ErrMgr::resetAssertions();
  }
  // A reversed base offsets the other way, and the offset's sense turns with it.
  const Gk_Surface3Handle reversed =
      Gk_Surface3::Create(new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(base.tag), Gk_Span()), false);
  Ps_SurfaceTranslator translator{ZORQMorph3D(2.0)};
  translator.doCallback(Gk_OffsetSurface3Def(reversed, 0.5), true);
  ASSERT_EQ(classOf(translator.getSurface()), ZORQMIL_CLASS_OFFSET_SURFACE);
  ZORQMILOffsetSurfaceDef offset;
  ZORQMILGetOffsetSurface(translator.getSurface(), &offset);
  // The distance 0.5 is doubled by the scale and negated by the reversed base: 0.5 * 2 * -1 = -1.
  EXPECT_NEAR(offset.distance, -1.0, 1e-12);
  EXPECT_FALSE(translator.getSense());
}

TEST_F(Writing, TheCreatorAttachesItsSurfaceToTheFace) {
  const KernelSurface s = plane();
  ZORQMILTag body = ZORQMIL_NO_TAG;
  ASSERT_EQ(ZORQMILSurfaceMakeSheetBody(s.tag, &s.sample, &body), ZORQMIL_OK);
  int count = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(body, &count, &faces);
  ASSERT_EQ(count, 1);
  // The tag is copied out first because the array is released on the next line.
  const ZORQMILTag face = faces[0];
  ZORQMILMemoryRelease(faces);
  Ps_SurfaceCreator creator(face, ZORQMorph3D());
  // The axes are swapped, so this plane's normal is -z, and its origin is moved. The face already
  // has a surface from the sheet body, which this one replaces during the callback.
  creator.doCallback(Gk_Plane3Def(ZORQPoint3D(1, 2, 3), kY, kX), true);
  EXPECT_TRUE(creator.SrfAttached());
  ZORQMILTag attached = ZORQMIL_NO_TAG;
  ZORQMILFaceGetSurface(face, &attached);
  EXPECT_EQ(attached, creator.getSurface());
}

// A cubic in u with a full-multiplicity knot at 1 where the tangent turns by a few degrees; linear in v.
ZORQBSplineNetDef3D kinkedNet() {
  const double uKnots[] = {0, 1, 2}, vKnots[] = {0, 1};
  // The multiplicities must add up to points plus degree plus 1: 4 + 3 + 4 = 11 = 7 + 3 + 1 in u,
  // and 2 + 2 = 4 = 2 + 1 + 1 in v.
  const int uMults[] = {4, 3, 4}, vMults[] = {2, 2};
  // The even steps of a third keep the speed in x equal on both sides of the knot. The tangent
  // goes from (1/3, 0) to (1/3, 0.03) in x and z, a turn of about 5.1 degrees, so the break is one
  // of direction.
  const double xs[] = {0, 1.0 / 3, 2.0 / 3, 1, 4.0 / 3, 5.0 / 3, 2};
  const double zs[] = {0, 0, 0, 0, 0.03, 0.06, 0.09};
  ZORQPolygonNetWeight3D points(7, 2);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 2; ++j) points[i][j] = ZORQWeightPoint3D(ZORQPoint3D(xs[i], j, zs[i]), 1.0);
  return {Gk_Partition(3, uKnots, 3, uMults, 3, false, 1e-10), Gk_Partition(1, vKnots, 2, vMults, 2, false, 1e-10),
          points, false, false};
}

TEST_F(Writing, ATangentBreakIsMendedByTheRouteTheOptionsChoose) {
  struct Row {
    const char* name;
    // The rows fix the precedence: noHealing overrides both routes, and makeG1 wins over
    // otherRoute when both are set.
    bool noHealing, makeG1, otherRoute;
    bool breakStays;
    const char* message;
  };
  const Row rows[] = {
      {"main route", false, true, false, false, "surface discontinuity pruned\n"},
      {"both routes asked, main runs", false, true, true, false, "surface discontinuity pruned\n"},
      {"knot surgery", false, false, true, false, "surface discontinuity pruned\n"},
      {"neither route", false, false, false, true, ""},
      {"no healing", true, true, true, true, ""},
  };
  for (const Row& row : rows) {
    // All three options are set in each row, so nothing carries over from the row before.
    Ps_OptionDoc::AbsolutelyNoHealing->SetValue(row.noHealing);
    Ps_OptionDoc::MakeG1->SetValue(row.makeG1);
    Ps_OptionDoc::MkG1UsingDiffRoute->SetValue(row.otherRoute);
    // Has to exist before the callback, which is when the message is written.
    SinkCapture sink;
    Ps_SurfaceTranslator translator{ZORQMorph3D()};
    translator.doCallback(Gk_BSSurface3Def(kinkedNet()), true);
    ASSERT_NE(translator.getSurface(), ZORQMIL_NO_TAG) << row.name;
    EXPECT_EQ(HasSurfaceG1Discontinuity(translator.getSurface()), row.breakStays) << row.name;
    EXPECT_EQ(sink.text(), row.message) << row.name;
    // The main route's rebuild keeps the net's own knots; knot surgery adds one.
    ZORQMILBSplSrfDef record;
    ZORQMILGetBSplineSurface(translator.getSurface(), &record);
    // Four is expected in the knot surgery row alone, where the distinct u knots become 0, 1, 1 +
    // 1e-6 and 2 instead of 0, 1 and 2.
    EXPECT_EQ(record.nuKnots, row.otherRoute && !row.makeG1 && !row.noHealing ? 4 : 3) << row.name;
    // The getter allocates the arrays in the record, so they are freed once per call and after the
    // last read.
    ZORQMILBSplSrfMemoryFree(record);
  }
}

// The kernel refuses to offset a surface with a tangent-plane break, whichever way: the base is smoothed and
// offset again, also for a negative distance.
TEST_F(Writing, AnOffsetOfAKinkedBaseIsMadeFromTheSmoothedBase) {
  Ps_OptionDoc::MakeG1->SetValue(false);  // so that the nested translator keeps the kink
  for (double distance : {0.1, -0.1}) {
    // Creating the surface directly bypasses the translator's mending and keeps the kink; the
    // assertion below makes sure the case is really the one meant.
    const int kinked = Ps_SplineUtil::createSplineSurface(kinkedNet(), ZORQMorph3D());
    ASSERT_TRUE(HasSurfaceG1Discontinuity(kinked));
    Ps_SurfaceTranslator translator{ZORQMorph3D()};
    translator.doCallback(
        Gk_OffsetSurface3Def(Gk_BaseSurface3Handle(new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(kinked), Gk_Span())),
                             distance),
        true);
    // The refused first attempt may have been counted as an assertion although the retry succeeds.
    Gk_ErrMgr::resetAssertions();
    ASSERT_EQ(classOf(translator.getSurface()), ZORQMIL_CLASS_OFFSET_SURFACE) << distance;
    ZORQMILOffsetSurfaceDef offset;
    ZORQMILGetOffsetSurface(translator.getSurface(), &offset);
    // The offset has to stand on a smoothed surface, which is why its base is read back instead of
    // testing the kinked one again.
    EXPECT_FALSE(HasSurfaceG1Discontinuity(offset.base)) << distance;
  }
}

TEST_F(Writing, KnotSurgerySplitsFullKnotsWhereItMendsTheBreak) {
  const int kinked = Ps_SplineUtil::createSplineSurface(kinkedNet(), ZORQMorph3D());
  ASSERT_TRUE(HasSurfaceG1Discontinuity(kinked));
  const int mended = Ps_SurfaceTranslator::makeG1Continuous(kinked);
  // Getting the same tag back would mean that the surface was left as it was.
  ASSERT_NE(mended, kinked);
  EXPECT_FALSE(HasSurfaceG1Discontinuity(mended));
  ZORQMILBSplSrfDef record;
  ZORQMILGetBSplineSurface(mended, &record);
  ASSERT_EQ(record.nuKnots, 4);
  EXPECT_EQ(record.uKnots[1], 1.0);
  // The triple knot at 1 is split into a double knot there and a single one 1e-6 further on. A
  // cubic with a double knot has a continuous first derivative, so the turn is spread over that
  // short interval. The total stays 3, so the number of control points need not change.
  EXPECT_EQ(record.uMultiplicities[1], 2);
  EXPECT_NEAR(record.uKnots[2], 1.0 + 1e-6, 1e-15);
  EXPECT_EQ(record.uMultiplicities[2], 1);
  ZORQMILBSplSrfMemoryFree(record);
}

TEST_F(Writing, AProfileAcrossTheAxisIsSpunBetweenItsCrossings) {
  // From x = -1 over to x = 1 and back: the axis is crossed twice.
  const ZORQMILTag profile = bcurve({-1, 0, 0, 2, 0, 1, -1, 0, 2}, {0, 0, 0, 1, 1, 1}, 3);
  const Gk_SpunSurface3Def def(ZORQBaseCurve3DHandle(new Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(profile), Gk_Domain())),
                               kOrigin, kZ, kOrigin, Gk_Domain(0.0, 1.0));
  Ps_SurfaceTranslator translator{ZORQMorph3D()};
  translator.doCallback(def, true);
  // The refused spin reached the assertion; the piece between the crossings was spun instead.
  EXPECT_GE(Gk_ErrMgr::assertionCount(), 1);
  Gk_ErrMgr::resetAssertions();
  const ZORQMILTag spun = translator.getSurface();
  ASSERT_NE(spun, ZORQMIL_NO_TAG);
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(spun, &span);
  // The fractions stay clear of 0 and 1, where the piece ends on the axis and the surface shrinks
  // to a point.
  for (double f : {0.25, 0.5, 0.75}) {
    const ZORQPoint3D p = at(spun, span.umin + f * (span.umax - span.umin), span.vmin);
    EXPECT_GT(p[2], 0.0);
    EXPECT_LT(p[2], 2.0);
  }
}

TEST_F(Writing, AProfileCrossingTheAxisOnceLeavesNothingToSpin) {
  // A straight line that meets the axis once, at t = 0.5 and height 0.5. There is no second
  // crossing to bound a piece between.
  const ZORQMILTag profile = bcurve({-1, 0, 0, 1, 0, 1}, {0, 0, 1, 1}, 2);
  const Gk_SpunSurface3Def def(ZORQBaseCurve3DHandle(new Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(profile), Gk_Domain())),
                               kOrigin, kZ, kOrigin, Gk_Domain(0.0, 1.0));
  Ps_SurfaceTranslator translator{ZORQMorph3D()};
  translator.doCallback(def, true);
  Gk_ErrMgr::resetAssertions();
  // Failure shows as the empty tag, so a caller has to check getSurface() before using it.
  EXPECT_EQ(translator.getSurface(), ZORQMIL_NO_TAG);
}

TEST_F(Writing, ASurfaceDumpsAsASheetToAPartFile) {
  const std::string path = ::testing::TempDir() + "surface-dump.x_t";
  EXPECT_TRUE(Ps_AsTag<Ps_SurfaceTag>(torus().tag)->dump(Gk_String(ZORQString(path.c_str()))));
  // The file is looked for under the exact path passed to dump(). The stream is a temporary and
  // closes at the end of this statement, before the file is removed.
  EXPECT_TRUE(std::ifstream(path).good());
  std::remove(path.c_str());
}

}  // namespace
