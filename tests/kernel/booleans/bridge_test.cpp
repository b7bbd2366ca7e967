// The shape bridge: bodies of every analytic surface kind sent to Open CASCADE and back keep
// their measures, pass the body check, and hand their attributes to what they become.
// The kernel's headers before Open CASCADE's, whose Handle macro would rewrite them.
#include "../topology/session_fixture.h"
#include "algorithms/bridge/shape_bridge.h"
#include "geometry/bspline_curve.h"
#include "geometry/derived_curves.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"

#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <functional>
#include <numbers>

namespace kernel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

// The body comes from a function because the parameter values are made before the fixture of a
// test has set up its session; calling it inside the test builds the body in a live store.
struct Solid {
  const char* name;
  std::function<BuiltBody()> make;
  double volume;
};

// A unit cube one of whose edges is tolerant: no curve, and on each coedge a straight curve in
// its face's plane from the edge's start to its end.
BuiltBody cubeWithTolerantEdge() {
  BuiltBody b = makeCube(true);
  Store& store = runningSession()->store;
  const Edge e = *Body(store, b.body).edges().begin();
  auto at = [&](const Vertex& v) {
    const Coords3& p = store.get<PointData>(v.point())->position;
    return Vec3{p[0], p[1], p[2]};
  };
  // Each coedge needs a curve of its own, since the faces beside the edge have different planes
  // and so different parameters for the same two ends.
  for (Coedge c : e.coedges().toVector()) {
    const SurfaceRef s = surfaceOf(store, c.face().surface());
    const UV p = s->nearest(at(e.start())).uv, q = s->nearest(at(e.end())).uv;
    BSplineCurveRecord r;
    r.degree = 1, r.coordinates = 2;
    // Two poles of two coordinates each; the end knots are doubled, so the degree 1 curve starts
    // and ends exactly on its poles.
    r.vertices = {p.u, p.v, q.u, q.v};
    r.knots = {0, 1}, r.multiplicities = {2, 2};
    const CurveRef onFace = SurfaceParameterCurve::make(s, BSplineCurve::make(r).curve);
    const int pcurve = createCurve(store, ZORQMIL_CLASS_SP_CURVE, onFace).value;
    // The curve runs from the edge's start to its end whatever way the coedge goes, so the
    // coedge's own sense tells whether the two agree.
    store.modifyData<CoedgeData>(
        c.tag(), [&](CoedgeData& d) { d.pcurve = pcurve, d.pcurveLow = 0, d.pcurveHigh = 1, d.pcurveSense = d.sense; });
  }
  store.modifyData<EdgeData>(e.tag(), [](EdgeData& d) { d.curve = 0, d.tolerance = 1e-6; });
  return b;
}

class RoundTrip : public KernelSession, public ::testing::WithParamInterface<Solid> {};

double volumeOf(ZORQMILTag body) {
  ZORQMILTplgyMassPropsOpt o{2, 1, 0, false};
  double amount = 0, mass = 0, centre[3], periphery = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, &o, &amount, &mass, centre, nullptr, &periphery, false), ZORQMIL_OK);
  return amount;
}

TEST_P(RoundTrip, KeepsTheVolumeOnBothSidesAndChecksClean) {
  const BuiltBody b = GetParam().make();
  Result<bridge::BodyShape> shape = bridge::toShape(store(), Body(store(), b.body));
  ASSERT_TRUE(shape);
  EXPECT_TRUE(BRepCheck_Analyzer(shape.value.shape).IsValid());
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape.value.shape, props);
  // Lengths in the shape are a thousand times those in the body, so volumes differ by 1e9: the
  // cube of side 2 measures 8e9 there and 8 here.
  EXPECT_NEAR(props.Mass() * 1e-9, GetParam().volume, 1e-6);

  Result<std::vector<Body>> back = bridge::fromShape(
      store(), shape.value.shape, [](const TopoDS_Shape&) { return std::vector<int>{}; }, true);
  ASSERT_TRUE(back);
  // One body must come back as one, also for the cavity, whose inner shell may not turn into a
  // body of its own.
  ASSERT_EQ(back.value.size(), 1u);
  const ZORQMILTag made = back.value[0].tag();
  EXPECT_NEAR(volumeOf(made), GetParam().volume, 1e-7);
  int n = -1;
  ZORQMILCheckError* faults = nullptr;
  ASSERT_EQ(ZORQMILCheckBody(made, nullptr, &n, &faults), ZORQMIL_OK);
  // Faults are reported one by one, so a failing run names them all; the array is freed after the
  // last is read.
  for (int i = 0; i < n; ++i) ADD_FAILURE() << "fault " << faults[i].code << " on " << faults[i].entity;
  ZORQMILArrayDelete(faults);
}

// Expected volumes are closed forms: the cylinder is pi r^2 h, with r = 0.5 and h = 2, and the
// torus 2 pi^2 R r^2, with R = 2 and r = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoundTrip,
    ::testing::Values(Solid{"cube", [] { return makeCube(true, 2); }, 8},
                      Solid{"cylinder", [] { return makeSolidCylinder(0.5, 2); }, kPi * 0.25 * 2},
                      Solid{"seamed_cylinder", [] { return makeSeamedCylinder(0.5, 2); }, kPi * 0.25 * 2},
                      Solid{"cone", [] { return makeSolidCone(1, 1); }, kPi / 3},
                      Solid{"sphere", [] { return makeSolidSphere(1); }, 4 * kPi / 3},
                      Solid{"torus", [] { return makeSolidTorus(2, 0.5); }, 2 * kPi* kPi * 2 * 0.25},
                      Solid{"cavity", [] { return makeCubeWithCavityGeometry(); }, 26},
                      Solid{"tolerant_edge", [] { return cubeWithTolerantEdge(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
