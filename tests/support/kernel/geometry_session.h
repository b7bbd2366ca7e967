// A running kernel session for tests of the geometry functions of the interface, and the few
// helpers those tests share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "api/session.h"
#include "jmil/jmil.h"
#include "support/kernel/curve_record.h"

namespace kernel::testing_geometry {

using kernel::testing::bsplineCurve;
using kernel::testing::CurveRecord;

class GeometrySession : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a session.
  void SetUp() override { ASSERT_NE(startSession(), nullptr); }
  void TearDown() override { endSession(); }
  // The reference reaches into the live session's store, so take it after SetUp and drop it before
  // TearDown.
  static SessionSettings& settings() { return runningSession()->store.settings; }
};

struct P3 {
  double x = 0, y = 0, z = 0;
};

inline double gap(const ZORQMILVector& a, const P3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
inline double gap(const ZORQMILVector& a, const ZORQMILVector& b) { return gap(a, P3{b.x, b.y, b.z}); }

// Asks for no derivatives, so one vector is room enough for the answer. A failed evaluation marks
// the test but still returns p[0], so the value means nothing then.
inline ZORQMILVector curveAt(ZORQMILTag curve, double t) {
  ZORQMILVector p[1];
  EXPECT_EQ(ZORQMILEvaluateCurve(curve, t, 0, p), ZORQMIL_OK);
  return p[0];
}

inline ZORQMILVector surfaceAt(ZORQMILTag surface, double u, double v) {
  ZORQMILVector p[1];
  const ZORQMILUVPoint uv{u, v};
  EXPECT_EQ(ZORQMILEvaluateSurface(surface, &uv, 0, 0, false, p), ZORQMIL_OK);
  return p[0];
}

}  // namespace kernel::testing_geometry
