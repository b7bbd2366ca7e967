// Kernel B-spline surfaces made from framework nets: the same surface through either creation road, moved by
// the morph, and re-made periodic where it closes smoothly on itself.
#include <gtest/gtest.h>

#include <vector>

#include "gk_def.h"
#include "gk_surfacedefs3.h"
#include "jmil/evaluate.h"
#include "jmil/surface.h"
#include "kernelcurves.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/component.h"
#include "writing/ps_splineutil.h"
#include "writing/ps_surfacechecks.h"
#include "zorqbsplinenetdef3d.h"

namespace {

using jgeneric::testing::LoadedComponent;
using namespace curves;

// The knots are given in full, with repeated values written out, so a degree p with n control
// points needs n + p + 1 of them.
Gk_Partition partition(int degree, std::vector<double> full) {
  ZORQDynamicArray<double> knots;
  for (double k : full) knots.add(k);
  return Gk_Partition(degree, knots, Gk_Def::FuzzKnot);
}

// A tube: in u the smoothly closed cubic loop of the curve tests, in v straight up by one.
ZORQBSplineNetDef3D tube() {
  // The first leg (0, 0) to (1, 0) and the last leg (-1, 0) to (0, 0) are the same vector, and the
  // knot spans at both ends are 1, so the loop leaves and arrives with equal derivatives.
  const double loop[7][2] = {{0, 0}, {1, 0}, {2, 1}, {0, 2}, {-2, 1}, {-1, 0}, {0, 0}};
  ZORQPolygonNetWeight3D net(7, 2);
  // Weight 2 on the third column of points makes the net rational. The points that fix the end
  // tangents keep weight 1, so the smooth closure is not disturbed.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 2; ++j) net[i][j] = ZORQWeightPoint3D(ZORQPoint3D(loop[i][0], loop[i][1], j), i == 2 ? 2 : 1);
  return ZORQBSplineNetDef3D(partition(3, {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4}), partition(1, {0, 0, 1, 1}), net, false,
                             false);
}

// The status is checked with EXPECT because ASSERT can only be used in functions that return void.
// After a failure the returned point means nothing.
ZORQPoint3D surfaceAt(ZORQMILTag surface, double u, double v) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILVector p;
  EXPECT_EQ(ZORQMILEvaluateSurface(surface, &uv, 0, 0, false, &p), ZORQMIL_OK);
  return p3(p);
}

// The flag is copied out before the record's memory is released.
bool uPeriodic(ZORQMILTag surface) {
  ZORQMILBSplSrfDef record;
  ZORQMILGetBSplineSurface(surface, &record);
  const bool periodic = record.uPeriodic;
  ZORQMILBSplSrfMemoryFree(record);
  return periodic;
}

class SplineUtil : public LoadedComponent {};

TEST_F(SplineUtil, BothRoadsMakeTheNetsSurfaceMovedByTheMorph) {
  const ZORQBSplineNetDef3D net = tube();
  const ZORQMorph3D turn(ZORQAffine3D::Rotation(ZORQPoint3D(0, 1, 1), 0.3), ZORQPoint3D(1, 2, 3), 1.5);
  using Create = int (*)(const ZORQBSplineNetDef3D&, const ZORQMorph3D&);
  // The casts give both creation functions one pointer type, so the same checks run on each.
  for (Create create : {Create(Ps_SplineUtil::createSplineSurface), Create(Ps_SplineUtil::createPKSplineSurface)}) {
    const int surface = create(net, turn);
    ASSERT_NE(surface, ZORQMIL_NO_TAG);
    // The samples hit every u knot, the middle of every span and both sides of the seam.
    // Evaluating the net and then moving the point gives the reference for a surface whose
    // creation already included the morph.
    for (double u = 0; u <= 4; u += 0.5)
      for (double v : {0.0, 0.4, 1.0})
        EXPECT_LT((surfaceAt(surface, u, v) - turn.ApplyToPoint(net.eval(u, v))).Length(), 1e-9) << u << ", " << v;
  }
}

TEST_F(SplineUtil, ATubeThatClosesSmoothlyBecomesPeriodic) {
  const int surface = Ps_SplineUtil::createSplineSurface(tube(), ZORQMorph3D());
  EXPECT_TRUE(HasMatchingSurfaceUEnds(surface));
  // In v the tube runs from height 0 to height 1, so those ends cannot match.
  EXPECT_FALSE(HasMatchingSurfaceVEnds(surface));
  EXPECT_TRUE(uPeriodic(surface));

  // With healing switched off the same net stays non-periodic, which shows that the periodic form
  // comes from healing and not from the net.
  Ps_OptionDoc::AbsolutelyNoHealing->SetValue(true);
  EXPECT_FALSE(uPeriodic(Ps_SplineUtil::createSplineSurface(tube(), ZORQMorph3D())));
  EXPECT_FALSE(HasMatchingSurfaceUEnds(ZORQMIL_NO_TAG));
}

// The tube's u knots are clamped: marked periodic, it closes but cannot wrap.
TEST_F(SplineUtil, APeriodicNetWithClampedEndsGoesInThroughTheRecordClosedButNotPeriodic) {
  const ZORQBSplineNetDef3D open = tube();
  const ZORQBSplineNetDef3D net(open.uKnots(), open.vKnots(), open.controlNet(), true, false);
  // The case rests on the clamped ends; without them the net could wrap and the expectations below
  // would not apply.
  ASSERT_TRUE(net.isUClampedEnds());
  Ps_OptionDoc::AbsolutelyNoHealing->SetValue(true);  // so that no periodic re-creation follows
  const int surface = Ps_SplineUtil::createPKSplineSurface(net, ZORQMorph3D());
  ASSERT_NE(surface, ZORQMIL_NO_TAG);
  ZORQMILBSplSrfDef record;
  ASSERT_EQ(ZORQMILGetBSplineSurface(surface, &record), ZORQMIL_OK);
  EXPECT_TRUE(record.uClosed);
  EXPECT_FALSE(record.uPeriodic);
  ZORQMILBSplSrfMemoryFree(record);
}

TEST_F(SplineUtil, DegenerateNetsAreSpreadBeforeCreation) {
  ZORQBSplineNetDef3D net = tube();
  // Point (3, 1) is (0, 2, 1), so the two neighbours now have distance 0.
  net.controlPoint(4, 1) = net.controlPoint(3, 1);  // two coincident points in the top row
  const int surface = Ps_SplineUtil::fixDegenerateSurface(Gk_BSSurface3Def(net), ZORQMorph3D());
  ASSERT_NE(surface, ZORQMIL_NO_TAG);
  ZORQMILBSplSrfDef record;
  ASSERT_EQ(ZORQMILGetBSplineSurface(surface, &record), ZORQMIL_OK);
  const int d = record.dimension;
  // Vertices are stored with v running fastest. With 2 vertices in v and dimension 4, vertex (3,
  // 1) starts at (3 * 2 + 1) * 4 = 28. A rational record holds weighted coordinates, so they are
  // divided by the weight in the last place.
  auto vertex = [&](int i, int j) {
    const double* v = record.vertices + (i * record.nvVertices + j) * d;
    const double w = record.rational ? v[d - 1] : 1.0;
    return ZORQPoint3D(v[0] / w, v[1] / w, v[2] / w);
  };
  EXPECT_GT((vertex(3, 1) - vertex(4, 1)).Length(), 1e-3);
  ZORQMILBSplSrfMemoryFree(record);
}

}  // namespace
