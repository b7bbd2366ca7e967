/*
 * Each case writes a small model file to a scratch folder, loads it through a reader and hands the
 * first body to the generic creator, which builds it into an in-memory document in metres. The
 * kernel body that comes out is checked for being a single solid, for a curve on each edge and for
 * its volume. The exporter, the source document and the body identifier all come from the reader,
 * so it is created first and outlives the creator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "creator/zorqgenericbrepcreator.h"
#include "gk_importcontext.h"
#include "jmil/curve.h"
#include "jmil/measure.h"
#include "jmil/topology.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/shapes.h"
#include "support/models/models.h"
#include "support/models/step_source.h"
#include "topology/ps_entitytag.h"
#include "zorqbrepexporter.h"
#include "zorqdefaultbrepimporter.h"

namespace jgeneric::testing {
namespace {

struct StepCase {
  const char* name;
  std::filesystem::path (*write)(const std::filesystem::path&);
  double volume;  // cubic metres
};

class StepSource : public LoadedComponent, public ::testing::WithParamInterface<StepCase> {
 protected:
  models::ScratchFolder folder_{"creator-step"};
};

// Results that are not needed are passed as null. A kernel error is recorded as a test failure
// without ending the test, and the volume is then 0 unless the kernel wrote one.
double volumeOf(ZORQMILTag body) {
  double volume = 0.0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, nullptr, &volume, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  return volume;
}

TEST_P(StepSource, BuildsTheReadSolidWithItsVolumeInMetres) {
  models::LoadedReader reader(GetParam().write(folder_.path()));
  ASSERT_TRUE(reader.loaded());
  ZORQReferenceHandleOf<ZORQBRepExporter> source = reader.brep();
  ASSERT_TRUE(source.IsValid());
  ZORQIdentifier body;
  ASSERT_EQ(source->GetBodyAt(0, body), ZORIResult::Success);

  MemoryDocument target("GENERIC", ZORQUnitMetre);
  ZORQDefaultBRepImporter importer(&target);
  Gk_ImportContext context(&target, &reader.document());
  ZORQGenericBRepCreator creator(body, source.get(), &importer, &context, nullptr);
  const ZORQDynamicArray<Ps_BodyTag*> bodies = creator.CreateSolidFromBody(body)->extractSolids();
  // The code below reads bodies[0], so a wrong count has to end the test here.
  ASSERT_EQ(bodies.count(), 1);
  const ZORQMILTag result = Ps_TagOf(bodies[0]);
  ZORQMILBodyTypeEnm kind = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(result, &kind);
  EXPECT_EQ(kind, ZORQMIL_BODY_SOLID);
  for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, result)) {
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    ZORQMILEdgeGetCurve(edge, &curve);
    EXPECT_NE(curve, ZORQMIL_NO_TAG);
  }
  // The tolerance is relative, one part in a million, because the volumes differ in size: 6e-12
  // cubic metres for the cube of 6e-6.
  EXPECT_NEAR(volumeOf(result), GetParam().volume, GetParam().volume * 1e-6);
}

// Volumes are worked out by hand in cubic metres: the inch cube is 6 cubic inches, about 9.83e-5,
// and the cylinder about 7.85e-7. The case name becomes part of the test name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, StepSource,
                         ::testing::Values(StepCase{"cube", models::cube, 6e-6},
                                           StepCase{"inchCube", models::inchCube, 6 * 0.0254 * 0.0254 * 0.0254},
                                           StepCase{"cylinder", models::cylinder, std::numbers::pi * 25e-9 * 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jgeneric::testing
