// The B-rep exporter's user options: each reaches its internal option, and the scale factor its unit.
#include <vector>

#include "brep/zorqgenericbrepexporter.h"
#include "export_fixture.h"
#include "options/ps_optiondoc.h"
#include "zorqattributeexporter.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"

namespace export_test {
namespace {

// Reads a boolean internal option by its key. A key with no option records a failure that names it
// and reads as false, so a row expecting false can't pass just because its option is missing.
bool internal(const char* key) {
  bool value = false;
  ZORQOption* option = ZORQInternalOptionManager::GetOption(key);
  EXPECT_NE(option, nullptr) << key;
  if (option) option->GetValue(value);
  return value;
}

// One row of the table: the user option with the value to set, and the internal option with the
// value it must hold afterwards. The two need not match in type: Flavor takes the numbers 3 and 2
// and is read back as true and false.
struct Mapped {
  const char* user;
  ZORQValue value;
  const char* internal;
  bool expected;
};

// Each value is the opposite of the internal option's default, so that an unmapped option shows.
const Mapped mappings[] = {
    {"ConvertAnalyticalSurfacesAndCurvesToSpline", true, "/JGeneric/TrimSurf/Bsurf", true},
    {"ConvertAnalyticalSurfacesToSpline", true, "/JGeneric/TrimSurf/Bsurf", true},
    {"SplitPeriodicinBothParams", false, "/JGeneric/SplitinBothParams", false},
    {"SplitAnalytics", false, "/JGeneric/SplitAnalytics/JTovu", false},
    {"Flavor", 3, "/JGeneric/ConvertToSpline", true},
    {"Flavor", 2, "/JGeneric/ConvertToSpline", false},
    {"ExposeDegeneracies", true, "/JGeneric/ExposeDegeneracies", true},
    {"ConvertOffsetSurfacesToSpline", true, "/JGeneric/Export/Surface/OffsetAsApproximate", true},
    {"ConvertPlaneSurfacesToSpline", true, "/JGeneric/Export/Surface/PlaneAsApproximate", true},
    {"ConvertSpunSurfacesToSpline", true, "/JGeneric/Export/Surface/SpunAsApproximate", true},
    {"ConvertSweepSurfacesToSpline", true, "/JGeneric/Export/Surface/SweepAsApproximate", true},
    {ZORQOptionName::AttachFaceId, true, "/JGeneric/AttachFaceId", true},
    {ZORQOptionName::CleanModel, true, ZORQOptionName::JGeneric_Export_Preprocess_CleanModel, true},
    {"TranslateOldTovuGenericAttributes", true, "/JGeneric/TranslateOldTovuGenericAttributes", true},
    {"FlattenAssembly", true, ZORQOptionName::JGeneric_Export_Mode_Assem_true_Flatten, true},
    {"DoCheckGenericModel", true, "/JGeneric/CheckBody", true},
};

class UserOption : public ExportTest, public ::testing::WithParamInterface<Mapped> {};

TEST_P(UserOption, ReachesItsInternalOption) {
  // The option has to be on the document before ProcessUserOptions runs, since that call carries
  // it over to the internal options read below.
  document().GetUserOptions().AddOption(GetParam().user, GetParam().value);
  EXPECT_EQ(brep().ProcessUserOptions(), ZORIResult::Success);
  EXPECT_EQ(internal(GetParam().internal), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Mapped, UserOption, ::testing::ValuesIn(mappings));

// Both user options map to the same internal key. With true from the first and false from the
// second the key must read false; it would read true if the first one won or if the two were or-ed
// together.
TEST_F(ExportTest, TheSecondSplineOptionOverridesTheFirst) {
  document().GetUserOptions().AddOption("ConvertAnalyticalSurfacesAndCurvesToSpline", true);
  document().GetUserOptions().AddOption("ConvertAnalyticalSurfacesToSpline", false);
  brep().ProcessUserOptions();
  EXPECT_FALSE(internal("/JGeneric/TrimSurf/Bsurf"));
}

// One factor and the unit it should lead to. ZORQUnitUnset in the second field stands for "no
// change", not for a unit that the document must report.
struct Scale {
  double millimetresPerUnit;
  ZORQUnit unit;  // what the document's unit becomes from unset
};

// A known factor sets the document's unit; metres (the kernel's own) and an unknown factor leave it. The
// factor itself is always kept.
TEST_F(ExportTest, TheScaleFactorSetsTheUnitItNames) {
  // Each factor gets its own document, so the inch set by 25.4 can't still be there when 1000 and
  // 7 are expected to change nothing.
  for (const Scale& scale : {Scale{25.4, ZORQUnitInch}, Scale{1000.0, ZORQUnitUnset}, Scale{7.0, ZORQUnitUnset}}) {
    ZORQDocumentHandle reader(new Ps_DocumentTag(true, false));
    reader->SetNativeDocumentCaptive(false);
    reader->GetUserOptions().AddOption("ExportScaleFactor", scale.millimetresPerUnit);
    // The unit is read before the options are processed because a new document's unit is not
    // assumed to be unset; for 1000 and 7 the value found here is what must come back.
    ZORQUnit before = ZORQUnitUnset;
    reader->GetUnit(before);
    ZORQReferenceHandleOf<ZORQGenericBRepExporter> exporter(
        new ZORQGenericBRepExporter(static_cast<Ps_DocumentTag*>(reader.get())));
    EXPECT_EQ(exporter->ProcessUserOptions(), ZORIResult::Success);
    ZORQUnit unit = ZORQUnitUnset;
    reader->GetUnit(unit);
    EXPECT_EQ(unit, scale.unit == ZORQUnitUnset ? before : scale.unit) << scale.millimetresPerUnit;
    // The factor is read back through the option utilities, not from the document, and must be
    // there for the factor that names no unit too.
    EXPECT_DOUBLE_EQ(ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::PsUnit), scale.millimetresPerUnit);
  }
}

TEST_F(ExportTest, WithoutADocumentTheExporterMapsAndPreparesNothing) {
  ZORQReferenceHandleOf<ZORQGenericBRepExporter> exporter(new ZORQGenericBRepExporter(nullptr));
  ZORQOptions options;
  // The count of 9 and the identifier of tag 4 are markers. GetNumberOfBodies and GetBodyAt report
  // success without a document but write nothing, so a caller can't take success as proof that an
  // output was filled in.
  int count = 9;
  ZORQIdentifier body(ZORQIdentifier::EntityOf(4), nullptr, nullptr, nullptr);
  EXPECT_EQ(exporter->ProcessUserOptions(), 0x1000008);
  EXPECT_EQ(exporter->GetRequiredOptions(options), ZORIResult::Failure);
  EXPECT_EQ(exporter->DoPreProcess(), ZORIResult::Failure);
  EXPECT_EQ(exporter->GetNumberOfBodies(count), ZORIResult::Success);
  EXPECT_EQ(exporter->GetBodyAt(0, body), ZORIResult::Success);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(tagOf(body), 4);
  // The attribute exporter is handed out even without a document. The pointer starts null and is
  // tested before it is used.
  ZORQAttributeExporter* attributes = nullptr;
  EXPECT_EQ(exporter->GetAttributeExporter(attributes), ZORIResult::Success);
  EXPECT_TRUE(attributes && attributes->IsTrevaneExporter());
}

}  // namespace
}  // namespace export_test
