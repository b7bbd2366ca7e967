// Free points, the copy route between two documents of this component, the post-processing entry and the
// summary of what was made.
#include <algorithm>
#include <array>
#include <cmath>

#include "framework/geometry/fixtures.h"
#include "gk_def.h"
#include "import_fixture.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorqoptionname.h"

namespace import_test {
namespace {

// The box of the body's vertex points.
ZORQMILBox bounds(ZORQMILTag body) {
  // The box starts inverted, so the first vertex replaces all six bounds. A body with one vertex
  // ends with low equal to high; one without vertices keeps the inverted box and fails the count
  // check above the loop. Only vertices are read, so a curved edge or face may reach beyond this
  // box.
  ZORQMILBox box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
  ZORQMILTag* vertices = nullptr;
  int count = 0;
  EXPECT_EQ(ZORQMILBodyGetVertices(body, &count, &vertices), ZORQMIL_OK);
  EXPECT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    ZORQMILTag point = 0;
    ZORQMILPointDef at;
    EXPECT_EQ(ZORQMILVertexGetPoint(vertices[i], &point), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
    box = {std::min(box.lowX, at.x),  std::min(box.lowY, at.y),  std::min(box.lowZ, at.z),
           std::max(box.highX, at.x), std::max(box.highY, at.y), std::max(box.highZ, at.z)};
  }
  // The kernel allocates the vertex array and the caller has to release it.
  ZORQMILMemoryRelease(vertices);
  return box;
}

// Takes the untyped pointer the document hands out for a solid. If the query fails, the
// expectation is recorded and the zero-initialised type is returned.
ZORQMILBodyTypeEnm bodyType(void* body) {
  ZORQMILBodyTypeEnm type{};
  EXPECT_EQ(ZORQMILBodyGetType(Ps_TagOf(body), &type), ZORQMIL_OK);
  return type;
}

class FreeTest : public ImportTest {};

// From millimetres to metres every coordinate is divided by 1000, signs kept: (1000, -2000, 500)
// becomes (1, -2, 0.5). The unreadable point stands between two good ones, to show that it neither
// stops the import nor turns its result into a failure.
TEST_F(FreeTest, FreePointsBecomePointBodiesInTargetUnits) {
  ScriptedSource& scripted = source();
  scripted.GetDocument()->SetUnit(ZORQUnitMillimetre);
  target().SetUnit(ZORQUnitMetre);
  scripted.freePoints.push_back(&scripted.node("a"));
  scripted.freePoints.back()->point = std::array<double, 3>{1000.0, -2000.0, 500.0};
  // A point whose coordinates cannot be read makes no body, nor any event.
  scripted.freePoints.push_back(&scripted.node("unreadable"));
  scripted.freePoints.push_back(&scripted.node("b"));
  scripted.freePoints.back()->point = std::array<double, 3>{0.0, 0.0, 250.0};

  ZORQGenericBRepImporter importer(&target());
  EventLog log;
  EXPECT_EQ(importer.DoImport(&scripted), ZORIResult::Success);
  ASSERT_EQ(target().GetNumberOfSolids(), 2);
  const std::array<double, 3> expected[] = {{1.0, -2.0, 0.5}, {0.0, 0.0, 0.25}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(bodyType(target().GetSolidAt(i)), ZORQMIL_BODY_POINT);
    const ZORQMILBox box = bounds(Ps_TagOf(target().GetSolidAt(i)));
    EXPECT_NEAR(box.lowX, expected[i][0], 1e-12);
    EXPECT_NEAR(box.lowY, expected[i][1], 1e-12);
    EXPECT_NEAR(box.lowZ, expected[i][2], 1e-12);
  }
  // The number in an event is the point's place in the source's list, not a count of bodies made:
  // the second point is skipped, so the second body is reported as 3.
  EXPECT_EQ(log.entities, (std::vector<std::string>{"FreePoint 1", "FreePoint 3"}));
}

// Builds the identifier the scripted source is asked for later, from the curve's own persistent
// identifier. The type and the names stay null here, whereas a surface's identifier carries its
// geometry type and class name.
ZORQIdentifier curveId(const ZORQCurve3DHandle& curve) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(curve->GetPersistentIdentifier()), nullptr, nullptr, nullptr);
}

ZORQIdentifier surfaceId(const Gk_Surface3Handle& surface) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(surface->GetPersistentIdentifier()),
                        ZORQGeometryExporter::ZORQGeometryTypeSurface, nullptr, "Gk_Surface3");
}

struct Expected {
  ZORQMILBodyTypeEnm type;
  // Kept in source units so that one table serves every unit; the test multiplies each bound by
  // the metres in one unit.
  std::array<double, 6> box;  // low x, y, z, high x, y, z in source units
};

struct SourceUnit {
  ZORQUnit unit;
  double metres;  // one source unit
};

class FreeGeometryTest : public ImportTest, public ::testing::WithParamInterface<SourceUnit> {};

// Free curves and surfaces go through the curve and surface importers: a wire body over the curve's domain,
// a sheet over the surface's span, in metres.
TEST_P(FreeGeometryTest, FreeCurvesAndSurfacesBecomeWiresAndSheetsInTargetUnits) {
  using geometry_test::curveOf;
  using geometry_test::surfaceOf;
  // The shapes are built from different multiples of these axes, so that their boxes differ and a
  // body in the wrong place of the list is noticed.
  const ZORQPoint3D O(0, 0, 0), X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  // Held for the length of the import: the source finds them by their identifiers.
  const ZORQCurve3DHandle line = curveOf(ZORQLineDef3D(Y, 3.0 * X), Gk_Domain(0, 1));
  // Half an ellipse with equal axes: from (2, 0, 0) over (0, 2, 0) to (-2, 0, 0). Its box
  // therefore has y from 0 to 2, not from -2.
  const ZORQCurve3DHandle arc = curveOf(ZORQEllipseDef3D(O, 2.0 * X, 2.0 * Y), Gk_Domain(0, Gk_Def::ZORQPI));
  const Gk_Surface3Handle sphere = surfaceOf(Gk_Ellipsoid3Def(O, 3.0 * X, 3.0 * Y, 3.0 * Z));
  // The plane passes through (0, 0, 1), so both z bounds of its sheet are 1 while x and y run from
  // 0 to 1.
  const Gk_Surface3Handle plane = surfaceOf(Gk_Plane3Def(Z, X, Y));
  ScriptedSource& scripted = source();
  scripted.GetDocument()->SetUnit(GetParam().unit);
  target().SetUnit(ZORQUnitMetre);
  // A curve the source cannot describe makes no body.
  scripted.freeCurves = {curveId(line), ZORQIdentifier(ZORQIdentifier::EntityOf(0x7fff0000), nullptr, nullptr, nullptr),
                         curveId(arc)};
  scripted.freeSurfaces = {surfaceId(sphere), surfaceId(plane)};

  ZORQGenericBRepImporter importer(&target());
  EventLog log;
  EXPECT_EQ(importer.DoImport(&scripted), ZORIResult::Success);
  const double m = GetParam().metres;
  // Listed in the order the bodies arrive: surfaces come before curves, although the curves were
  // given to the source first. With inches the sphere's low bound is -3 * 0.0254 = -0.0762.
  const Expected expected[] = {
      {ZORQMIL_BODY_SHEET, {-3, -3, -3, 3, 3, 3}},
      // A plane's sheet is a square whose side is the import scale: one source unit.
      {ZORQMIL_BODY_SHEET, {0, 0, 1, 1, 1, 1}},
      {ZORQMIL_BODY_WIRE, {0, 1, 0, 3, 1, 0}},
      {ZORQMIL_BODY_WIRE, {-2, 0, 0, 2, 2, 0}},
  };
  ASSERT_EQ(target().GetNumberOfSolids(), 4);
  for (int i = 0; i < 4; ++i) {
    const ZORQMILTag body = Ps_TagOf(target().GetSolidAt(i));
    EXPECT_EQ(bodyType(target().GetSolidAt(i)), expected[i].type) << i;
    ZORQMILBox box;
    // The kernel's box of the whole body is needed here, not the box of its vertices: the arc ends
    // at y = 0 on both sides, yet reaches y = 2 between them.
    ASSERT_EQ(ZORQMILBounds(body, &box), ZORQMIL_OK);
    const double got[] = {box.lowX, box.lowY, box.lowZ, box.highX, box.highY, box.highZ};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], m * expected[i].box[k], 1e-9) << "body " << i << " bound " << k;
  }
  // The curve that cannot be described leaves no event but keeps its place in the numbering, so
  // the arc is curve 3.
  EXPECT_EQ(log.entities, (std::vector<std::string>{"FreeSurface 1", "FreeSurface 2", "FreeCurve 1", "FreeCurve 3"}));
}

INSTANTIATE_TEST_SUITE_P(Units, FreeGeometryTest,
                         ::testing::Values(SourceUnit{ZORQUnitMillimetre, 0.001}, SourceUnit{ZORQUnitInch, 0.0254}));

// The copy route between two of this component's documents: the body is the kernel's copy, scaled into a
// target unit other than the metre.
struct CopyScale {
  ZORQUnit unit;
  // Target units in one metre, so 1000 for millimetres and 1 / 0.0254 for inches. An unspecified
  // unit is expected to leave the body unscaled, as the metre does.
  double scale;
};

class CopyTest : public ImportTest, public ::testing::WithParamInterface<CopyScale> {};

TEST_P(CopyTest, CopiesTheBodyIntoTheTargetUnit) {
  ZORQDocumentHandle reader(new Ps_DocumentTag(true, false));
  reader->SetNativeDocumentCaptive(false);
  Ps_DocumentTag& sourceDocument = *static_cast<Ps_DocumentTag*>(reader.get());
  const ZORQMILTag cube = kernel::testing::makeCube(true, 2.0).body;
  ASSERT_NE(cube, 0);
  sourceDocument.appendSolid(Ps_AsTag<Ps_BodyTag>(cube));
  ZORQRepType brep = ZORQRepType::BRep;
  ZORQExportRepresentation* exporter = nullptr;
  ASSERT_EQ(sourceDocument.GetTrevaneExportRep(brep, exporter), ZORIResult::Success);
  // The exporter arrives as a raw pointer. The handle keeps a reference to it until the test ends,
  // so it is still alive while the importer reads from it; the importer is held in the same way.
  ZORQReferenceHandle held(exporter);

  // Set before the import, which takes the scale from the target's unit.
  target().SetUnit(GetParam().unit);
  ZORQImportRepresentation* importer = nullptr;
  ASSERT_EQ(target().GetTrevaneImportRep(brep, importer), ZORIResult::Success);
  ZORQReferenceHandle heldImporter(importer);
  EventLog log;
  EXPECT_EQ(importer->DoImport(exporter), ZORIResult::Success);

  ASSERT_EQ(target().GetNumberOfSolids(), 1);
  const ZORQMILTag copy = Ps_TagOf(target().GetSolidAt(0));
  EXPECT_NE(copy, cube);
  const ZORQMILBox box = bounds(copy);
  // The width is compared, not a single bound, so the result does not hang on where the copy lies.
  // The side of 2 becomes 2000 in millimetres and about 78.74 in inches.
  EXPECT_NEAR(box.highX - box.lowX, 2.0 * GetParam().scale, 1e-9);
  EXPECT_NEAR(bounds(cube).highX, 2.0, 1e-9);  // the source's body is left as it was
  // Asserted first, because the next line dereferences what the log returns for the stage.
  ASSERT_TRUE(log.stage("CopyData"));
  EXPECT_EQ(log.stage("CopyData")->count, 2);
}

INSTANTIATE_TEST_SUITE_P(Units, CopyTest,
                         ::testing::Values(CopyScale{ZORQUnitMetre, 1.0}, CopyScale{ZORQUnitUnspecified, 1.0},
                                           CopyScale{ZORQUnitMillimetre, 1000.0}, CopyScale{ZORQUnitInch, 1 / 0.0254}));

TEST_F(FreeTest, TheSummaryCountsBodiesByKind) {
  const ZORQMILTag solids[] = {kernel::testing::makeCube().body, kernel::testing::makeCube(false, 2.0).body};
  // Four bodies of three sorts, the two solids apart from each other. The assembly belongs to none
  // of the listed kinds, so the counts add up to 3, not 4.
  int tags[] = {solids[0], kernel::testing::makeSquareSheet().body, jgeneric::testing::makeAssembly(), solids[1]};
  ZORQGenericBRepImporter importer(&target());
  int* list = tags;
  importer.FillImporterSummary(4, list);
  ZORQDefaultImporterSummary* summary = nullptr;
  importer.GetSummary(summary);
  ASSERT_NE(summary, nullptr);
  // Both the order of the labels and the kinds with a count of zero are part of what is expected:
  // the summary has six items whatever the bodies are.
  const std::pair<std::wstring, int> expected[] = {{L"Mixed Bodies", 0}, {L"Solid Bodies", 2}, {L"Sheet Bodies", 1},
                                                   {L"Wire Bodies", 0},  {L"Acorn Bodies", 0}, {L"Free Points", 0}};
  ASSERT_EQ(summary->GetNumberOfItems(), 6);
  for (int i = 0; i < 6; ++i) {
    const wchar_t* label = nullptr;
    // Starts at -1, so a count that was not filled in cannot pass for a zero.
    int count = -1;
    summary->GetItemAt(i, label, count);
    EXPECT_EQ(std::wstring(label), expected[i].first);
    EXPECT_EQ(count, expected[i].second) << i;
  }
}

// The three cubes leave the list of solids and come back as three instances in a single assembly.
// With no solids left, post-processing makes no summary, and the pointer stays null.
TEST_F(FreeTest, FreeBodiesAsOneAssemblyLeaveNoSolidsToSummarise) {
  setInternal(ZORQOptionName::JGeneric_Import_Mode_Free_true_Assem, true);
  // Turned off so that the default repair does not run and the test sees the gathering alone.
  setInternal(ZORQOptionName::JGeneric_DoHealing, false);
  for (int i = 0; i < 3; ++i) target().appendSolid(Ps_AsTag<Ps_BodyTag>(kernel::testing::makeCube().body));
  ZORQGenericBRepImporter importer(&target());
  EXPECT_EQ(importer.DoPostProcess(), ZORIResult::Success);
  EXPECT_EQ(target().GetNumberOfSolids(), 0);
  ASSERT_EQ(target().GetNumberOfAssemblies(), 1);
  ZORQMILTag* instances = nullptr;
  int count = 0;
  ZORQMILAssemblyGetInstances(Ps_TagOf(target().GetAssemblyAt(0)), &count, &instances);
  EXPECT_EQ(count, 3);
  ZORQMILMemoryRelease(instances);
  ZORQDefaultImporterSummary* summary = nullptr;
  importer.GetSummary(summary);
  EXPECT_EQ(summary, nullptr);
}

struct Repair {
  bool healing;
  bool stepRecipe;
  // Whether a repair event is expected, which is so only when healing is on and the recipe is off.
  bool repaired;
};

class RepairTest : public ImportTest, public ::testing::WithParamInterface<Repair> {};

// The default repair runs only with healing on and no step recipe; it heals the sound cube as it was.
TEST_P(RepairTest, TheDefaultRepairRunsWhenHealingIsOnAndNoRecipeReplacesIt) {
  // Both options have to be set before DoPostProcess, which chooses the repair by them.
  setInternal(ZORQOptionName::JGeneric_DoHealing, GetParam().healing);
  setInternal("/JGeneric/HealBodyPostProcess|JStep", GetParam().stepRecipe);
  target().appendSolid(Ps_AsTag<Ps_BodyTag>(kernel::testing::makeCube().body));
  ZORQGenericBRepImporter importer(&target());
  EventLog log;
  EXPECT_EQ(importer.DoPostProcess(), ZORIResult::Success);
  // The stage is announced in all three cases, with the same count and weight, even when nothing
  // is repaired. Only the repair events below tell whether the default repair ran.
  ASSERT_TRUE(log.stage("ToGenericRepair"));
  EXPECT_EQ(log.stage("ToGenericRepair")->count, 1);
  EXPECT_DOUBLE_EQ(log.stage("ToGenericRepair")->weight, 0.4);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(log.repairs, GetParam().repaired ? std::vector<int>{1} : std::vector<int>{});
  EXPECT_EQ(target().GetNumberOfSolids(), 1);
}

// The second row differs from the first only in the recipe and the third only in healing, so each
// option is shown to hold back the repair by itself.
INSTANTIATE_TEST_SUITE_P(Options, RepairTest,
                         ::testing::Values(Repair{true, false, true}, Repair{true, true, false},
                                           Repair{false, false, false}));

// An importer may be built without a document; post-processing then has to report failure and not
// reach through the null pointer.
TEST_F(FreeTest, PostProcessingNeedsADocument) {
  ZORQGenericBRepImporter importer(nullptr);
  EXPECT_EQ(importer.DoPostProcess(), ZORIResult::Failure);
}

}  // namespace
}  // namespace import_test
