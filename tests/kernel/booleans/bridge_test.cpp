// The shape bridge: bodies of every analytic surface kind sent to Open CASCADE and back keep
// their measures, pass the body check, and hand their attributes to what they become.
// The kernel's headers before Open CASCADE's, whose Handle macro would rewrite them.
#include "../topology/session_fixture.h"
#include "algorithms/bridge/shape_bridge.h"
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

struct Solid {
  const char* name;
  std::function<BuiltBody()> make;
  double volume;
};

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
  EXPECT_NEAR(props.Mass() * 1e-9, GetParam().volume, 1e-6);

  Result<std::vector<Body>> back = bridge::fromShape(
      store(), shape.value.shape, [](const TopoDS_Shape&) { return std::vector<int>{}; }, true);
  ASSERT_TRUE(back);
  ASSERT_EQ(back.value.size(), 1u);
  const ZORQMILTag made = back.value[0].tag();
  EXPECT_NEAR(volumeOf(made), GetParam().volume, 1e-7);
  int n = -1;
  ZORQMILCheckError* faults = nullptr;
  ASSERT_EQ(ZORQMILCheckBody(made, nullptr, &n, &faults), ZORQMIL_OK);
  for (int i = 0; i < n; ++i) ADD_FAILURE() << "fault " << faults[i].code << " on " << faults[i].entity;
  ZORQMILArrayDelete(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RoundTrip,
    ::testing::Values(Solid{"cube", [] { return makeCube(true, 2); }, 8},
                      Solid{"cylinder", [] { return makeSolidCylinder(0.5, 2); }, kPi * 0.25 * 2},
                      Solid{"seamed_cylinder", [] { return makeSeamedCylinder(0.5, 2); }, kPi * 0.25 * 2},
                      Solid{"cone", [] { return makeSolidCone(1, 1); }, kPi / 3},
                      Solid{"sphere", [] { return makeSolidSphere(1); }, 4 * kPi / 3},
                      Solid{"torus", [] { return makeSolidTorus(2, 0.5); }, 2 * kPi* kPi * 2 * 0.25},
                      Solid{"cavity", [] { return makeCubeWithCavityGeometry(); }, 26}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing
