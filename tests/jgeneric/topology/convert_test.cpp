// The body-wide conversion of face geometry before export: B-splines, after the seams are split unless
// told otherwise, or native trimmed surfaces recorded on the faces in their place.
#include <cmath>
#include <memory>
#include <utility>

#include "attributes/ps_attent.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/optionon.h"
#include "topology/ps_bodytag.h"
#include "topology_fixture.h"

namespace {

using namespace topology_testing;
using jgeneric::testing::OptionOn;

std::vector<ZORQMILTag> facesOf(ZORQMILTag body) { return listOf(ZORQMILBodyGetFaces, body); }

int surfaceClassOf(ZORQMILTag face) {
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  EXPECT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
  return Ps_ClassOf(surface);
}

int facesOnBSplines(ZORQMILTag body) {
  int count = 0;
  for (ZORQMILTag face : facesOf(body)) count += surfaceClassOf(face) == ZORQMIL_CLASS_BSURFACE;
  return count;
}

int facesWithNativeSurface(ZORQMILTag body) {
  int count = 0;
  for (ZORQMILTag face : facesOf(body)) {
    ZORQDynamicArray<int> recorded;
    count += Ps_AttEnt::Instance().getIntegerAttribs(face, recorded) && recorded.count() == 2;
  }
  return count;
}

ZORQMILTag seamedCylinder() { return kernel::testing::makeSeamedCylinder(1.0, 2.0).body; }
ZORQMILTag cube() { return kernel::testing::makeCube(true).body; }

struct ConversionCase {
  const char* name;
  std::vector<ZORQOption*> on;
  ZORQMILTag (*make)();
  double volume;
  // Faces after the conversion, and how many of them lie on B-splines or carry a native surface.
  int faces, onBSplines, withNativeSurface;
};

// The seamed cylinder has two planes and a side that spans the whole period.
TEST_F(Topology, BSplineConversionKeepsTheBodyAndConvertsAsItsOptionsSay) {
  const double cylinder = 2.0 * M_PI;
  const ConversionCase cases[] = {
      {"B-splines after the side is cut at its seam and half way round", {}, seamedCylinder, cylinder, 4, 4, 0},
      {"native surfaces instead, no seam cut", {Ps_OptionDoc::UseNativeRegion}, seamedCylinder, cylinder, 3, 0, 3},
      {"native surfaces only for blends",
       {Ps_OptionDoc::UseNativeRegion, Ps_OptionDoc::TrimOnlyBlendsf},
       seamedCylinder,
       cylinder,
       3,
       0,
       0},
      {"native surfaces only for blends, the rest as B-splines",
       {Ps_OptionDoc::UseNativeRegion, Ps_OptionDoc::TrimOnlyBlendsf, Ps_OptionDoc::TrimSurfBsurf},
       cube,
       1.0,
       6,
       6,
       0},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<OptionOn>> options;
    for (ZORQOption* option : c.on) options.push_back(std::make_unique<OptionOn>(option));
    const ZORQMILTag body = c.make();
    as<Ps_BodyTag>(body)->bspline(false, true, false);
    EXPECT_EQ(facesOf(body).size(), static_cast<size_t>(c.faces));
    EXPECT_EQ(facesOnBSplines(body), c.onBSplines);
    EXPECT_EQ(facesWithNativeSurface(body), c.withNativeSurface);
    EXPECT_EQ(faultsOf(body), 0);
    EXPECT_NEAR(amountOf(body), c.volume, 1e-3);
    Ps_BodyTag::releaseNativeRegionNodes(as<Ps_BodyTag>(body));
    EXPECT_EQ(facesWithNativeSurface(body), 0);
  }
}

}  // namespace
