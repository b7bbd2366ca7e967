// The trimmed-face route over real models read by the STEP component: planes, cylinders cut at their seams
// and a whole sphere become sheets of the faces' areas, which sew back into the solid of the model's volume.
#include <filesystem>
#include <numbers>
#include <string>

#include "gk_importcontext.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
#include "sheet/ps_stitcher.h"
#include "sheets_fixture.h"
#include "support/jgeneric/memorysource.h"
#include "support/models/models.h"
#include "support/models/step_source.h"
#include "topology/ps_entitytag.h"
#include "zorqbrepexporter.h"

namespace sheets_test {
namespace {

constexpr double pi = std::numbers::pi;

struct StepCase {
  const char* name;
  std::filesystem::path (*write)(const std::filesystem::path&);
  double area;    // square metres, of all faces
  double volume;  // cubic metres
};

class StepFaces : public SheetsTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  models::ScratchFolder folder_{"sheets-step"};
};

// Without trimmed sheets from the kernel every face is still read, curve by curve, without a fault.
TEST_P(StepFaces, EveryFaceBecomesASheetAndTheSheetsSewIntoTheSolid) {
  models::LoadedReader reader(GetParam().write(folder_.path()));
  ASSERT_TRUE(reader.loaded());
  ZORQReferenceHandleOf<ZORQBRepExporter> source = reader.brep();
  ASSERT_TRUE(source.IsValid());
  ZORQIdentifier body;
  ASSERT_EQ(source->GetBodyAt(0, body), ZORIResult::Success);
  jgeneric::testing::MemoryDocument target("GENERIC", ZORQUnitMetre);
  Gk_ImportContext context(&target, &reader.document());

  ZORQDynamicArray<Ps_BodyTag*> sheets;
  double area = 0.0;
  for (const ZORQIdentifier& face : models::facesOf(*source, body)) {
    Ps_SheetBody builder(&context);
    EXPECT_TRUE(builder.seed(face, source.get()));
    for (Ps_BodyTag* sheet : builder.getBodyVect()) {
      EXPECT_EQ(faultsOf(Ps_TagOf(sheet)), 0);
      area += amountOf(Ps_TagOf(sheet));
      sheets.add(sheet);
    }
  }
  EXPECT_NEAR(area, GetParam().area, GetParam().area * 1e-6);
  ASSERT_EQ(Ps_Stitcher().stitchBodies(sheets, true), ZORIResult::Success);
  ASSERT_EQ(sheets.count(), 1);
  const ZORQMILTag solid = Ps_TagOf(sheets[0]);
  ZORQMILBodyTypeEnm kind{};
  ZORQMILBodyGetType(solid, &kind);
  EXPECT_EQ(kind, ZORQMIL_BODY_SOLID);
  EXPECT_EQ(faultsOf(solid), 0);
  EXPECT_NEAR(amountOf(solid), GetParam().volume, GetParam().volume * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Models, StepFaces,
                         ::testing::Values(StepCase{"cube", models::cube, 2200e-6, 6e-6},
                                           StepCase{"cylinder", models::cylinder, 150 * pi * 1e-6, 250 * pi * 1e-9},
                                           StepCase{"cavity", models::cavity, (2400 + 100 * pi) * 1e-6,
                                                    (8000 - 500 * pi / 3) * 1e-9}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sheets_test
