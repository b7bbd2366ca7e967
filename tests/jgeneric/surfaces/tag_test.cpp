// The surface tag on its own: kinds under the approximation options, the cone given at its apex, the
// parameter space (ranges, poles, derivatives, inversion, box, the faces' span) and the B-spline ladder.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/ps_surfacetag.h"
#include "gk_errmgr.h"
#include "jmil/build.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "kernelsurfaces.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/component.h"
#include "zorqbox.h"

namespace {

using jgeneric::testing::LoadedComponent;
using namespace surfaces;

constexpr double kPi = 3.14159265358979323846;

Ps_SurfaceTag* tagOf(const KernelSurface& s) { return Ps_AsTag<Ps_SurfaceTag>(s.tag); }

class SurfaceTag : public LoadedComponent {};

TEST_F(SurfaceTag, KindFollowsTheApproximationOptions) {
  struct Row {
    const char* name;
    KernelSurface (*make)();
    ZORQOption* option;
    // An approximated offset loses its type and reports None, while a plane, swept or spun surface
    // keeps its type and changes just the flag. The cylinder row shows that another class's option
    // has no effect.
    Gk_SurfaceType3::Enum type;
    bool approximated;
  };
  const Row rows[] = {
      {"offset", offset, nullptr, Gk_SurfaceType3::Offset, false},
      {"offset approximated", offset, Ps_OptionDoc::OffsetAsApproximate, Gk_SurfaceType3::None, true},
      {"plane", plane, nullptr, Gk_SurfaceType3::Plane, false},
      {"plane approximated", plane, Ps_OptionDoc::PlaneAsApproximate, Gk_SurfaceType3::Plane, true},
      {"swept approximated", swept, Ps_OptionDoc::SweepAsApproximate, Gk_SurfaceType3::Swept, true},
      {"spun approximated", spun, Ps_OptionDoc::SpunAsApproximate, Gk_SurfaceType3::Spun, true},
      {"cylinder", cylinder, Ps_OptionDoc::PlaneAsApproximate, Gk_SurfaceType3::Cylinder, false},
      {"bspline", bump, nullptr, Gk_SurfaceType3::BSpline, false},
  };
  for (const Row& row : rows) {
    if (row.option) row.option->SetValue(true);
    const KernelSurface s = row.make();
    EXPECT_EQ(tagOf(s)->typeId(), row.type) << row.name;
    EXPECT_EQ(tagOf(s)->isApproximated(), row.approximated) << row.name;
    // Relies on the kernel numbering its analytic classes up to the torus and the others above it.
    // An approximated plane still counts as analytic.
    EXPECT_EQ(tagOf(s)->isAnalytic(), classOf(s.tag) <= ZORQMIL_CLASS_TORUS) << row.name;
    // The checks above are EXPECTs, so a failing row still gets here and the next one starts with
    // its option off.
    if (row.option) row.option->SetValue(false);
  }
  // With offsets approximated the offset definition is not read at all.
  Ps_OptionDoc::OffsetAsApproximate->SetValue(true);
  EXPECT_FALSE(tagOf(offset())->getOffsetSurface(Gk_Surface3Handle()).ReferenceSurface().IsValid());
}

TEST_F(SurfaceTag, GettersOfAnotherKindGiveTheDefaultDefinition) {
  const KernelSurface s = cylinder();
  const Gk_Ellipsoid3Def sphere = tagOf(s)->getSphere();
  // The default definition is compared exactly: its first axis is the unit x vector, with nothing
  // taken over from the cylinder.
  EXPECT_EQ((sphere.getAxis(0) - ZORQPoint3D(1, 0, 0)).Length(), 0.0);
  // A net of degree 0 stands for no net, for an analytic surface just as for a conversion that
  // failed.
  EXPECT_EQ(tagOf(s)->getSplineSurface().uDegree(), 0);
  EXPECT_EQ(tagOf(plane())->getSplineSurface().uDegree(), 0);
}

TEST_F(SurfaceTag, AConeAtItsApexGetsABaseAtUnitSlant) {
  const KernelSurface s = apexCone();
  // With a half angle of 0.4 the new base lies at height cos 0.4 = 0.921 with radius sin 0.4 =
  // 0.389, a distance of 1 from the apex along the slant. A base at the apex itself would be an
  // ellipse of no size.
  const double c = std::cos(0.4), sn = std::sin(0.4);
  const Gk_Cone3Def cone = tagOf(s)->getCone();
  EXPECT_LT((cone.getEllipse().getCentre() - ZORQPoint3D(0, 0, c)).Length(), 1e-12);
  EXPECT_NEAR(cone.getEllipse().majorRadius(), sn, 1e-12);
  const Gk_BiLinMap map = tagOf(s)->getMap();
  EXPECT_NEAR(map[3], c, 1e-12);
  EXPECT_NEAR(map[5], c, 1e-12);
  const Gk_Torus3Def lemonTorus = tagOf(lemon())->getTorus();
  // The kernel's major radius is negative here, but the definition holds a vector, whose length is
  // positive; the nonzero type tells the lemon from an ordinary torus.
  EXPECT_NEAR(lemonTorus.getMajorVector().Length(), 0.5, 1e-12);
  EXPECT_NE(lemonTorus.type(), 0);
}

TEST_F(SurfaceTag, ASphereHasAPoleAtEachLatitudeEnd) {
  const KernelSurface s = sphere();
  const Ps_SurfaceTag* tag = tagOf(s);
  EXPECT_NEAR(tag->uPrincipalRange().length(), 2 * kPi, 1e-12);
  // The latitude does not close on itself, so its principal range is empty, yet vPeriod() still
  // gives the extent pi from pole to pole. One cannot be derived from the other.
  EXPECT_EQ(tag->vPrincipalRange().length(), 0.0);
  EXPECT_NEAR(tag->vPeriod(), kPi, 1e-12);
  const ZORQDynamicArray<Gk_SurfacePole> poles = tag->getPoles();
  ASSERT_EQ(poles.count(), 2);
  // With centre (1, 0, 0) and radius 1.5 the poles are (1, 0, -1.5) and (1, 0, 1.5), the one at
  // the lower latitude first.
  const ZORQPoint3D centre(1, 0, 0), up(0, 0, 1.5);
  EXPECT_LT((poles[0].getPoint() - (centre - up)).Length(), 1e-9);
  EXPECT_LT((poles[1].getPoint() - (centre + up)).Length(), 1e-9);
  // In parameter space a pole is a line, a full turn in u that collapses to one point in space.
  for (const Gk_SurfacePole& pole : poles) EXPECT_NEAR(pole.getEnd()[0] - pole.getStart()[0], 2 * kPi, 1e-12);
  EXPECT_EQ(tagOf(periodicBSurface())->getPoles().count(), 0);
}

TEST_F(SurfaceTag, EvaluatesDerivativesAndInverts) {
  const KernelSurface s = cylinder();
  const Ps_SurfaceTag* tag = tagOf(s);
  const double u = 0.7, v = 1.2, r = 2.0;
  // Size 3 reaches the second derivatives; elem(i, j) is differentiated i times in u and j times
  // in v.
  Gk_Flat3 d(3);
  const ZORQPoint3D p = tag->eval(ZORQPoint2D(u, v), &d);
  EXPECT_LT((p - ZORQPoint3D(r * std::cos(u), r * std::sin(u), 1 + v)).Length(), 1e-12);
  EXPECT_LT((d.elem(1, 0) - ZORQPoint3D(-r * std::sin(u), r * std::cos(u), 0)).Length(), 1e-12);
  EXPECT_LT((d.elem(0, 1) - ZORQPoint3D(0, 0, 1)).Length(), 1e-12);
  EXPECT_LT((d.elem(2, 0) - ZORQPoint3D(-r * std::cos(u), -r * std::sin(u), 0)).Length(), 1e-12);
  EXPECT_LT(d.elem(1, 1).Length(), 1e-12);
  // A matrix of no size asks for the point alone.
  Gk_Flat3 none(0);
  EXPECT_LT((tag->eval(ZORQPoint2D(u, v), &none) - p).Length(), 1e-12);
  // The point alone is the input that matters to the result. A u of 0.7 is well off the seam,
  // where 0 and 2 pi would be equally good answers.
  const ZORQPoint2D back = tag->invert(p, &d);
  EXPECT_NEAR(back[0], u, 1e-9);
  EXPECT_NEAR(back[1], v, 1e-9);
}

TEST_F(SurfaceTag, BoxHoldsTheSurfaceOverTheSpan) {
  const KernelSurface s = torus();
  const Gk_Span span(Gk_Domain(0.0, kPi), Gk_Domain(0.0, 2 * kPi));
  ZORQBox3D box;
  ASSERT_EQ(tagOf(s)->GetBoundingBox(span, box), 0);
  for (double u = 0.0; u <= kPi; u += kPi / 8)
    for (double v = 0.0; v <= 2 * kPi; v += kPi / 8) {
      const ZORQPoint3D p = at(s.tag, u, v);
      for (int i = 0; i < 3; ++i) {
        // This tests that the box contains the samples, not that it is tight; the 1e-9 allows for
        // rounding where the torus touches the box.
        EXPECT_LE(box.low()[i], p[i] + 1e-9);
        EXPECT_GE(box.high()[i], p[i] - 1e-9);
      }
    }
}

TEST_F(SurfaceTag, AnOpenProceduralSurfaceTakesTheSpanOfItsFaces) {
  const KernelSurface s = swept();
  const ZORQMILSpan used{0.0, 1.0, 1.0, 3.0};
  ZORQMILTag body = ZORQMIL_NO_TAG;
  ASSERT_EQ(ZORQMILSurfaceMakeSheetBody(s.tag, &used, &body), ZORQMIL_OK);
  ZORQMILTag face = ZORQMIL_NO_TAG;
  int count = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(body, &count, &faces);
  ASSERT_EQ(count, 1);
  // From here on the variable face holds the tag of the face's surface, not of the face.
  ZORQMILFaceGetSurface(faces[0], &face);
  // The kernel allocated the array, so it is released here, after the last use of faces[0].
  ZORQMILMemoryRelease(faces);
  const Gk_Span all = Ps_AsTag<Ps_SurfaceTag>(face)->getSpanForAllFaces();
  const Gk_Span own = Ps_AsTag<Ps_SurfaceTag>(face)->getSpan();
  // A plane without faces has nothing to accumulate and falls back to its own span.
  EXPECT_EQ(tagOf(plane())->getSpanForAllFaces(), tagOf(plane())->getSpan());
  // The open v end narrows to the faces' reach, the accumulation starting from the empty record at 0.
  EXPECT_NEAR(all.v().high(), 3.0, 1e-9);
  EXPECT_LE(all.v().low(), 1.0);
  EXPECT_TRUE(own.v().length() >= all.v().length());
  EXPECT_EQ(all.u(), own.u());
}

TEST_F(SurfaceTag, ANetKeepsTheRecordsWeightsAndIgnoresTheSpan) {
  // The span asks for u from 0.2 to 0.3, but the full 3 x 2 net of the quarter cylinder comes
  // back.
  const ZORQBSplineNetDef3D rational =
      tagOf(rationalBSurface())->bspline(Gk_Span(Gk_Domain(0.2, 0.3), Gk_Domain(0, 1)));
  ASSERT_EQ(rational.uSize(), 3);
  ASSERT_EQ(rational.vSize(), 2);
  EXPECT_NEAR(rational.controlPoint(1, 0).GetWeight(), std::sqrt(0.5), 1e-12);
  // The coordinates come without the weight multiplied in: 1.0, not 0.707.
  EXPECT_NEAR(rational.controlPoint(1, 0).GetCoords()[1], 1.0, 1e-12);
  EXPECT_EQ(rational.controlPoint(0, 1).GetWeight(), 1.0);
  const ZORQBSplineNetDef3D plain = tagOf(bump())->getSplineSurface();
  for (int i = 0; i < plain.uSize(); ++i)
    for (int j = 0; j < plain.vSize(); ++j) EXPECT_EQ(plain.controlPoint(i, j).GetWeight(), 1.0);
}

TEST_F(SurfaceTag, TheConversionLadderEndsWhateverItsOptions) {
  const KernelSurface s = sphere();
  // No tolerance to try: nothing is converted and nothing is asserted.
  Ps_OptionDoc::ApproxSurfTolMax->SetValue(1e-7);
  EXPECT_EQ(tagOf(s)->bspline(Gk_Span(Gk_Domain(0, 1), Gk_Domain(0, 1))).uDegree(), 0);
  // A surface left unconverted because of the options is a normal outcome and must not count as an
  // assertion.
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 0);
  // A tolerance that never grows still ends each ladder; a span beside the surface is widened to it.
  Ps_OptionDoc::ApproxSurfTolMax->SetValue(1e-3);
  // The increment is a factor, so 1.0 leaves the tolerance where it is and the ladder cannot end
  // by outgrowing the maximum.
  Ps_OptionDoc::ApproxSurfTolIncr->SetValue(1.0);
  const ZORQBSplineNetDef3D net = tagOf(s)->bspline(Gk_Span(Gk_Domain(10, 11), Gk_Domain(0, 1)));
  EXPECT_GT(net.uDegree(), 0);
  Gk_ErrMgr::resetAssertions();
}

}  // namespace
