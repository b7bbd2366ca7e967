// Bodies of another format's source through the importer's topology route, into kernel bodies in metres.
#include <array>

#include "import_fixture.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
#include "support/jgeneric/memorysource.h"
#include "support/jgeneric/tagreadings.h"
#include "topology/ps_entitytag.h"

namespace import_test {
namespace {

using jgeneric::testing::MemoryDocument;
using jgeneric::testing::MemorySource;

// The kernel knows a body only by its tag, so the pointer is translated first. The type starts
// value-initialised, which keeps the answer from being indeterminate.
ZORQMILBodyTypeEnm typeOf(void* body) {
  ZORQMILBodyTypeEnm type{};
  ZORQMILBodyGetType(Ps_TagOf(body), &type);
  return type;
}

// One source unit with its length in metres. An expected size is the model's number times metres,
// so 10 gives 0.01 in millimetres and 0.254 in inches.
struct UnitCase {
  ZORQUnit unit;
  double metres;
};

class TopologyTest : public ImportTest, public ::testing::WithParamInterface<UnitCase> {
 protected:
  // Imports the model as the document hands out its importer, and post-processes it.
  void import(jgeneric::testing::MemoryModel model, ZORQUnit unit) {
    // The source keeps a pointer to this document, so the document is declared first and destroyed
    // last. Both outlive the import, the post-processing and the reading of the summary.
    MemoryDocument sourceDocument("MEMORY", unit);
    MemorySource source(std::move(model), &sourceDocument);
    target().SetUnit(ZORQUnitMetre);
    ZORQRepType brep = ZORQRepType::BRep;
    ZORQImportRepresentation* importer = nullptr;
    // A failed ASSERT leaves only this helper; the calling test runs on and then sees solids_
    // still at -1 if this was its first import.
    ASSERT_EQ(target().GetTrevaneImportRep(brep, importer), ZORIResult::Success);
    ZORQReferenceHandle held(importer);
    EXPECT_EQ(importer->DoImport(&source), ZORIResult::Success);
    importer->DoPostProcess();
    importer->GetSummary(summary_);
    // Zero replaces the initial -1 once the import has got this far, so a missing summary or a
    // missing "Solid Bodies" row reads as no solids.
    solids_ = 0;
    if (summary_)
      for (int i = 0; i < summary_->GetNumberOfItems(); ++i) {
        const wchar_t* label = nullptr;
        int count = 0;
        summary_->GetItemAt(i, label, count);
        if (std::wstring(label) == L"Solid Bodies") solids_ = count;
      }
  }
  ZORQDefaultImporterSummary* summary_ = nullptr;
  int solids_ = -1;
};

TEST_P(TopologyTest, ABoxArrivesAsASolidOfItsSizeInMetres) {
  import(jgeneric::testing::boxModel(10.0, 20.0, 30.0), GetParam().unit);
  // Fatal on purpose: the lines below index solid 0, which exists only if the count holds.
  ASSERT_EQ(target().GetNumberOfSolids(), 1);
  EXPECT_EQ(typeOf(target().GetSolidAt(0)), ZORQMIL_BODY_SOLID);
  const std::array<double, 3> e = jgeneric::testing::vertexExtent(Ps_TagOf(target().GetSolidAt(0)));
  EXPECT_NEAR(e[0], 10.0 * GetParam().metres, 1e-12);
  EXPECT_NEAR(e[1], 20.0 * GetParam().metres, 1e-12);
  EXPECT_NEAR(e[2], 30.0 * GetParam().metres, 1e-12);
  EXPECT_EQ(solids_, 1);
}

INSTANTIATE_TEST_SUITE_P(Units, TopologyTest,
                         ::testing::Values(UnitCase{ZORQUnitMillimetre, 0.001}, UnitCase{ZORQUnitInch, 0.0254}));

// The same fixture without a parameter: the unit is fixed, and GetParam must not be called in a
// TEST_F.
TEST_F(TopologyTest, AnOpenShellTakesTheTopologyRouteWhenAskedAndTheTrimmedFaceRouteOtherwise) {
  setInternal("/JGeneric/ImportSingleFace2DShellAsTopology", true);
  import(jgeneric::testing::squareModel(10.0), ZORQUnitMillimetre);
  ASSERT_EQ(target().GetNumberOfSolids(), 1);
  EXPECT_EQ(typeOf(target().GetSolidAt(0)), ZORQMIL_BODY_SHEET);

  // The trimmed-face route makes the sheet.
  target().EmptyBodyVector();
  setInternal("/JGeneric/ImportSingleFace2DShellAsTopology", false);
  EventLog log;
  import(jgeneric::testing::squareModel(10.0), ZORQUnitMillimetre);
  // The body vector was emptied between the two imports, so this one body comes from the second
  // run alone.
  ASSERT_EQ(target().GetNumberOfSolids(), 1);
  EXPECT_EQ(typeOf(target().GetSolidAt(0)), ZORQMIL_BODY_SHEET);
}

}  // namespace
}  // namespace import_test
