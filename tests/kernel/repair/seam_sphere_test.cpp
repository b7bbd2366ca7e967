// A sphere bounded by one edge met twice (how many exchange files deliver a whole sphere)
// measures as the whole sphere, alone and as a cavity, whichever way the edge runs: on the
// surface's seam, or as a slit along another meridian.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "repair_bodies.h"

namespace kernel::testing {
namespace {

using std::numbers::pi;

class SeamSphere : public KernelSession {};

// The edge on the seam from the south pole, with or without parameter curves, or a slit along the
// meridian through -x from the north pole.
enum class Bound { Seam, SeamWithParameterCurves, Slit };
constexpr Bound kBounds[] = {Bound::Seam, Bound::SeamWithParameterCurves, Bound::Slit};
const char* nameOf(Bound b) {
  return b == Bound::Seam ? "seam" : b == Bound::Slit ? "slit" : "seam with parameter curves";
}
void withParameterCurves(Bound b, ZORQMILTag body) {
  if (b == Bound::SeamWithParameterCurves) giveSeamParameterCurves(facesOf(body).back());
}

TEST_F(SeamSphere, BallMeasuresAsTheWholeSphere) {
  const double r = 2.0;
  for (Bound bound : kBounds) {
    SCOPED_TRACE(nameOf(bound));
    const ZORQMILTag ball = seamBall(r, bound == Bound::Slit);
    ASSERT_NE(ball, 0);
    withParameterCurves(bound, ball);
    EXPECT_TRUE(faultCodes(ball).empty());
    EXPECT_NEAR(measure(ball).amount, 4.0 / 3.0 * pi * r * r * r, 1e-6);
    const Measure face = measure(facesOf(ball).front());
    EXPECT_NEAR(face.amount, 4 * pi * r * r, 1e-6);
    EXPECT_NEAR(face.periphery, 0.0, 1e-9);
  }
}

TEST_F(SeamSphere, CavityIsSubtractedFromTheVolume) {
  const double R = 3.0, r = 1.0;
  for (Bound bound : kBounds) {
    SCOPED_TRACE(nameOf(bound));
    const ZORQMILTag body = hollowSeamBall(R, r, bound == Bound::Slit);
    ASSERT_NE(body, 0);
    withParameterCurves(bound, body);
    EXPECT_TRUE(faultCodes(body).empty());
    EXPECT_NEAR(measure(body).amount, 4.0 / 3.0 * pi * (R * R * R - r * r * r), 1e-6);
    EXPECT_NEAR(measure(facesOf(body).back()).amount, 4 * pi * r * r, 1e-6);
  }
}

}  // namespace
}  // namespace kernel::testing
