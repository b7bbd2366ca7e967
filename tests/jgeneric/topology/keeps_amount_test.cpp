// Every edit of a whole body that the reader and writer roads make keeps a sound body valid and keeps
// its volume (a sheet its area): seam splitting, B-spline conversion with and without a seam split
// first, copying and moving, on a body of every surface kind.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "topology/ps_bodytag.h"
#include "topology_fixture.h"
#include "zorqmorph.h"

namespace {

using namespace topology_testing;
using std::numbers::pi;

struct Body {
  const char* name;
  std::function<ZORQMILTag()> make;
  double amount;  // closed form: volume, or a sheet's area
};

const Body bodies[] = {
    {"box", [] { return kernel::testing::makeCube(true).body; }, 1.0},
    {"cylinder", [] { return kernel::testing::makeSolidCylinder(1.0, 2.0).body; }, 2 * pi},
    {"seamed_cylinder", [] { return kernel::testing::makeSeamedCylinder(1.0, 2.0).body; }, 2 * pi},
    {"cone", [] { return kernel::testing::makeSolidCone(1.0, 2.0).body; }, 2 * pi / 3},
    {"sphere", [] { return kernel::testing::makeSolidSphere(1.5).body; }, 4.5 * pi},
    {"seamed_sphere", [] { return kernel::testing::makeSeamedSphere(1.5, 0.0).body; }, 4.5 * pi},
    {"torus", [] { return kernel::testing::makeSolidTorus(3.0, 1.0).body; }, 6 * pi* pi},
    {"cavity", [] { return kernel::testing::makeCubeWithCavityGeometry().body; }, 26.0},
    {"sheet", [] { return kernel::testing::makePlateWithHole(2.0, 0.5).body; }, 16.0 - pi / 4},
};

struct Edit {
  const char* name;
  // The body the edit leaves: the same one, or a new one.
  std::function<ZORQMILTag(Ps_BodyTag*)> apply;
  double relativeChange;    // what the edit may change of the amount: a B-spline fit's share
  bool toBSplines = false;  // every face with loops then lies on a B-spline
};

// A face without loops (a whole ball or ring) keeps its surface: the replacement refuses it.
bool allBoundedFacesOnBSplines(ZORQMILTag body) {
  for (ZORQMILTag face : listOf(ZORQMILBodyGetFaces, body)) {
    if (listOf(ZORQMILFaceGetLoops, face).empty()) continue;
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    EXPECT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
    if (Ps_ClassOf(surface) != ZORQMIL_CLASS_BSURFACE) return false;
  }
  return true;
}

const Edit edits[] = {
    {"split_at_seams",
     [](Ps_BodyTag* b) {
       b->splitPeriodics(false, 2);
       return Ps_TagOf(b);
     },
     1e-9},
    {"converted_after_a_seam_split",
     [](Ps_BodyTag* b) {
       b->bspline(false, true, false);
       return Ps_TagOf(b);
     },
     1e-5, true},
    // As the I-deas target converts: whole periodic faces become periodic B-splines.
    {"converted_whole",
     [](Ps_BodyTag* b) {
       b->bspline(true, false, false);
       return Ps_TagOf(b);
     },
     1e-5, true},
    {"copied", [](Ps_BodyTag* b) { return Ps_TagOf(b->Copy()); }, 1e-9},
    {"turned_and_moved",
     [](Ps_BodyTag* b) {
       b->apply(ZORQMorph3D(ZORQAffine3D::Rotation(ZORQPoint3D(1, 2, 2), 0.7), ZORQPoint3D(5, -3, 1)));
       return Ps_TagOf(b);
     },
     1e-9},
};

class EveryBodyAndEdit : public Topology, public ::testing::WithParamInterface<std::tuple<Body, Edit>> {};

TEST_P(EveryBodyAndEdit, KeepsTheBodyValidAndItsAmount) {
  const auto& [body, edit] = GetParam();
  const ZORQMILTag tag = body.make();
  ASSERT_NE(tag, 0);
  ASSERT_EQ(faultsOf(tag), 0);
  ASSERT_NEAR(amountOf(tag), body.amount, 1e-9 * body.amount);
  const ZORQMILTag result = edit.apply(as<Ps_BodyTag>(tag));
  ASSERT_NE(result, 0);
  EXPECT_EQ(bodyType(result), bodyType(tag));
  EXPECT_EQ(faultsOf(result), 0);
  EXPECT_NEAR(amountOf(result), body.amount, edit.relativeChange * body.amount);
  if (edit.toBSplines) {
    EXPECT_TRUE(allBoundedFacesOnBSplines(result));
  }
  takeAssertions();  // a cut through a sphere's pole finds no iso curve there
}

INSTANTIATE_TEST_SUITE_P(Bodies, EveryBodyAndEdit,
                         ::testing::Combine(::testing::ValuesIn(bodies), ::testing::ValuesIn(edits)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
