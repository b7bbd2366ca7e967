/*
 * Checks how curves and surfaces hand themselves to a callback: traverse first combines the
 * object's parameter map, and for surfaces its sense, with what the callback already holds, then
 * calls the overload for the definition's kind. The recorders therefore carry state out of a
 * traverse, and a test that needs a known start uses a new one or sets the map or sense
 * beforehand.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace geometry_test;

namespace {

const ZORQPoint3D X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// Overrides only the line overload and keeps the last definition it was given; the call count
// shows that the overload ran exactly once.
struct LineRecorder : ZORQCurveCallback3D {
  void doCallback(const ZORQLineDef3D& def) override {
    ++calls;
    line = def;
  }
  int calls = 0;
  ZORQLineDef3D line;
};

struct PlaneRecorder : Gk_SurfaceCallback3 {
  void doCallback(const Gk_Plane3Def&, bool) override { ++calls; }
  int calls = 0;
};

TEST(CurveTraverse, HandsTheMapToTheCallbackThenTheDefinition) {
  Gk_LinMap reversal = Gk_LinMap::reversal();
  ZORQCurve3DHandle curve = lineCurve(ZORQPoint3D(1, 0, 0), 2.0 * Y, &reversal);
  EXPECT_LT(distance(curve->eval(-0.25), ZORQPoint3D(1, 0.5, 0)), 1e-12);  // the base at +0.25
  Gk_Domain domain = curve->getDomain();
  EXPECT_DOUBLE_EQ(domain.low(), -1.0);
  EXPECT_DOUBLE_EQ(domain.high(), 0.0);

  LineRecorder recorder;
  EXPECT_TRUE(recorder.getMap().isIdentity());
  curve->traverse(&recorder);
  EXPECT_EQ(recorder.calls, 1);
  // The recorder started with the identity, so what it holds now is the curve's own map.
  EXPECT_DOUBLE_EQ(recorder.getMap().factor(), -1.0);
  EXPECT_TRUE(recorder.getMap().isReversed());
  EXPECT_LT(distance(recorder.line.getDirection(), 2.0 * Y), 1e-12);

  // A callback that takes only some kinds ignores the others.
  struct SurfaceOnly : ZORQCurveCallback3D {
  } ignoring;
  curve->traverse(&ignoring);
  // A null callback is accepted and the traverse simply does nothing visible.
  curve->traverse(nullptr);
}

TEST(CurveTraverse, ComposesWithTheCallbacksOwnMap) {
  Gk_LinMap shift(1.0, 3.0);
  ZORQCurve3DHandle curve = lineCurve(ZORQPoint3D(), X, &shift);
  LineRecorder recorder;
  recorder.setMap(Gk_LinMap(2.0, 0.0));
  // At t = 1 the expected order gives 2 * (1 + 3) = 8; the opposite order would give 2 * 1 + 3 =
  // 5.
  curve->traverse(&recorder);
  // The curve's map acts first: t -> 2 (t + 3).
  EXPECT_DOUBLE_EQ(recorder.getMap().apply(1.0), 8.0);
}

TEST(SurfaceTraverse, HandsMapAndSenseToTheCallback) {
  Gk_Plane3Def plane(ZORQPoint3D(), X, Y);
  Gk_BiLinMap swap(0, 1, 0, 1, 0, 0);  // u' = v, v' = u
  Gk_Surface3Handle surface = surfaceOf(plane, false, swap);

  PlaneRecorder recorder;
  EXPECT_TRUE(recorder.getSense());
  EXPECT_TRUE(recorder.getMap().isIdentity());
  surface->traverse(&recorder);
  EXPECT_EQ(recorder.calls, 1);
  EXPECT_FALSE(recorder.getSense());
  EXPECT_TRUE(recorder.getMap() == swap);
  // Exchanging u and v has determinant -1, so the map reverses orientation independently of the
  // sense flag.
  EXPECT_FALSE(recorder.getMap().isForward());

  // Two reversals cancel.
  PlaneRecorder reversed;
  reversed.setSense(false);
  surface->traverse(&reversed);
  EXPECT_TRUE(reversed.getSense());

  // The surface evaluates the base at the inverse map: (u', v') = (1, 2) is the base's (2, 1).
  EXPECT_LT(distance(surface->eval(ZORQPoint2D(1, 2)), ZORQPoint3D(2, 1, 0)), 1e-12);
}

TEST(SurfaceTraverse, TopologyClassSeparatesClosedSurfaces) {
  // The cone definition appears twice with different classes, so the classifier must look at the
  // numbers, 1, 0 against 0.8, 0.6, and not just at the kind of definition.
  struct Case {
    Gk_Surface3Handle surface;
    int expected;
  } cases[] = {
      {surfaceOf(Gk_Plane3Def(ZORQPoint3D(), X, Y)), Gk_SurfaceTplgyClass::Open},
      {surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(ZORQPoint3D(), X, Y), 1, 0, 1, true)),
       Gk_SurfaceTplgyClass::ClosedOneWay},
      {surfaceOf(Gk_Cone3Def(ZORQEllipseDef3D(ZORQPoint3D(), X, -Y), 0.8, 0.6, 1, false)), Gk_SurfaceTplgyClass::Apex},
      {surfaceOf(Gk_Ellipsoid3Def(ZORQPoint3D(), X, Y, Z)), Gk_SurfaceTplgyClass::Spherical},
      {surfaceOf(Gk_Torus3Def(ZORQPoint3D(), Z, 3.0 * X, 1.0, true)), Gk_SurfaceTplgyClass::Toroidal},
  };
  for (const Case& c : cases) {
    // Each surface gets a new classifier, so nothing left from one traverse can colour the next.
    Gk_SurfaceTplgyClass classifier;
    c.surface->traverse(&classifier);
    EXPECT_EQ(classifier.getClass(), c.expected);
  }
}

}  // namespace
