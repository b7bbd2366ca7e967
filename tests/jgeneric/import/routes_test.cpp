// The import driver: which route each source body takes, by translator types and the import modes.
#include <cmath>

#include "gk_importcontext.h"
#include "import_fixture.h"
#include "zorqoptionname.h"

namespace import_test {
namespace {

using Routes = std::vector<std::string>;

class RouteTest : public ImportTest {
 protected:
  // Imports the source through a recording importer over the target document.
  Routes import(ScriptedSource& source, ZORIResult expected = ZORIResult::Success) {
    // A new importer for each import, so the routes begin empty. The result is checked with
    // EXPECT, so the routes are still returned for comparison when it is not the expected one.
    RecordingImporter importer(&target());
    EXPECT_EQ(importer.DoImport(&source), expected);
    return importer.routes;
  }
};

// Lumps lead to the topology route. Shells directly under the body add a sewn trim route, even
// beside lumps, and wires lead to the wire route.
TEST_F(RouteTest, EachShapeOfBodyTakesItsRoutes) {
  ScriptedSource& scripted = source();
  scripted.solid("solid", 2);
  Node& both = scripted.solid("lumpAndShell", 1);
  scripted.add(both.shells, "extraShell");
  Node& loose = scripted.solid("lumpAndFaces", 1);
  // Loose faces beside a lump bring no second route, whereas the body below, which has nothing but
  // a face, goes by topology.
  scripted.add(loose.faces, "looseFace");
  scripted.add(scripted.body("faces").faces, "f");
  Node& sheet = scripted.body("sheet");
  scripted.add(sheet.shells, "s");
  Node& frame = scripted.body("frame");
  scripted.add(frame.wires, "w");
  // The acorn shares the body with a wire, and the two together still give one wire route.
  scripted.add(frame.acorns, "a");
  // A body without any children takes no route and does not make the import fail.
  scripted.body("empty");
  EXPECT_EQ(import(scripted), (Routes{"topology solid", "topology lumpAndShell", "trim lumpAndShell stitch",
                                      "topology lumpAndFaces", "topology faces", "trim sheet stitch", "wire frame"}));
}

struct ModeCase {
  const char* name;
  // Written straight to the internal options, without passing through the user options. Modes that
  // a row does not name keep their defaults.
  std::vector<std::pair<const char*, bool>> modes;
  Routes routes;  // of a solid, a sheet and a wire body
};

// Solids and sheets have separate stitch options. The third row turns off the one under
// Tplgy.false, so the solid loses its stitching and the sheet keeps it; the last row turns off the
// sheet's own. There the solid has no route left, since topology is off and neither trim nor wire
// is turned on in its place.
const ModeCase modeCases[] = {
    {"defaults", {}, {"topology solid", "trim sheet stitch", "wire frame"}},
    {"solids as sewn trimmed faces",
     {{ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, false},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim, true}},
     {"trim solid stitch solid", "trim sheet stitch", "wire frame"}},
    {"solids as unsewn trimmed faces",
     {{ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, false},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim, true},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim_true_Stitch, false}},
     {"trim solid solid", "trim sheet stitch", "wire frame"}},
    {"solids as sheets by topology",
     {{ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, false},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim, true},
      {"/JGeneric/ImportSolidAsSheetUsingTopolRoute", true}},
     {"topology solid", "trim sheet stitch", "wire frame"}},
    {"solids as wires",
     {{ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, false},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Wire, true}},
     {"wire solid solid", "trim sheet stitch", "wire frame"}},
    {"nothing but sheets, unsewn",
     {{ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, false},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Trim_true_Stitch, false},
      {ZORQOptionName::JGeneric_Import_Mode_Solid_Wire, false},
      {ZORQOptionName::JGeneric_Import_Mode_Point, false}},
     {"trim sheet"}},
};

class ModeTest : public RouteTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, ModesChooseTheRoutes) {
  // The modes must be set before the import runs; TearDown puts them back to their defaults.
  for (const auto& [key, value] : GetParam().modes) setInternal(key, value);
  ScriptedSource& scripted = source();
  // One body of each kind, and the routes are expected in this same order.
  scripted.solid("solid", 1);
  scripted.add(scripted.body("sheet").shells, "s");
  scripted.add(scripted.body("frame").wires, "w");
  EXPECT_EQ(import(scripted), GetParam().routes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTest, ::testing::ValuesIn(modeCases));

// With lumps false the body has only a wire. The copies field is the number of calls to Copy
// expected for the single body, so 0 or 1.
struct CopyCase {
  const char* sourceType;
  bool lumps;
  int copies;
};

// Bodies of the same translator, and bodies of kin translators that have lumps or shells, are copied;
// a kin translator's wire body is not.
const CopyCase copyCases[] = {
    {"GENERIC", true, 1},    {"GENERIC", false, 1}, {"UG", true, 1},
    {"PLINTOVANE", true, 1}, {"UG", false, 0},      {"SCRIPTED", true, 0},
};

class CopyChoice : public RouteTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyChoice, SameOrKinTranslatorsCopy) {
  // Only the type of the source document differs between translators here; the scripted source
  // behind it is the same.
  ScriptedSource& scripted = source(GetParam().sourceType);
  Node& body = GetParam().lumps ? scripted.solid("solid", 1) : scripted.body("frame");
  if (!GetParam().lumps) scripted.add(body.wires, "w");
  const Routes routes = import(scripted);
  EXPECT_EQ(scripted.copies, GetParam().copies);
  // A copied body takes no other route, even when its copy fails.
  EXPECT_EQ(routes.empty(), GetParam().copies == 1);
}

INSTANTIATE_TEST_SUITE_P(Types, CopyChoice, ::testing::ValuesIn(copyCases));

TEST_F(RouteTest, StagesAreWeighedByTheirShareOfTheEntities) {
  ScriptedSource& scripted = source();
  for (const char* name : {"a", "b", "c"}) scripted.solid(name, 1);
  // Made with node, not body, or they would raise the body count to five. They have no
  // coordinates, and the import must succeed all the same.
  for (int i = 0; i < 2; ++i) scripted.freePoints.push_back(&scripted.node("p"));
  EventLog log;
  import(scripted);
  ASSERT_TRUE(log.stage("Body") && log.stage("FreePoint"));
  EXPECT_EQ(log.stage("Body")->count, 3);
  EXPECT_NEAR(log.stage("Body")->weight, 0.36, 1e-12);
  EXPECT_NEAR(log.stage("FreePoint")->weight, 0.24, 1e-12);
  // A kind with no entities begins no stage at all.
  EXPECT_EQ(log.stage("FreeSurface"), nullptr);
  EXPECT_EQ(log.entities, (std::vector<std::string>{"Body 1", "Body 2", "Body 3"}));
}

TEST_F(RouteTest, BodiesThatNoRouteTakesLeaveTheStageWithNothingDone) {
  // A body with lumps counts as taken whatever its solid route does; sheets and wires only when they pass.
  setInternal(ZORQOptionName::JGeneric_Import_Mode_Solid_Trim, false);
  setInternal(ZORQOptionName::JGeneric_Import_Mode_Solid_Wire, false);
  ScriptedSource& scripted = source();
  // Without lumps the body can count as taken only through its sheet or its wire, and both of
  // those modes are off.
  Node& body = scripted.body("sheetAndWire");
  scripted.add(body.shells, "s");
  scripted.add(body.wires, "w");
  RecordingImporter importer(&target());
  Gk_ImportContext context(&target(), scripted.GetDocument());
  EXPECT_EQ(importer.ImportBodies(&scripted, &context, 1), ZORIResult::NothingDone);
  EXPECT_EQ(importer.ImportBodies(&scripted, &context, 0), ZORIResult::NothingDone);
  // Nothing done by the bodies is no failure of the import as a whole.
  EXPECT_EQ(importer.DoImport(&scripted), ZORIResult::Success);
  // The same importer served all three calls, so this covers each of them.
  EXPECT_TRUE(importer.routes.empty());
}

TEST_F(RouteTest, RefusedSources) {
  RecordingImporter importer(&target());
  // The same missing source gives MissingInput here and plain Failure from ImportEntities, so
  // callers can tell the two apart.
  EXPECT_EQ(importer.DoImport(nullptr), ZORIResult::MissingInput);
  EXPECT_EQ(importer.ImportEntities(nullptr, nullptr), ZORIResult::Failure);
  // A source without a document gives no context.
  ScriptedSource orphan(nullptr);
  EXPECT_EQ(importer.ImportEntities(&orphan, nullptr), ZORIResult::Failure);
  Gk_ImportContext context(&target(), nullptr);
  // This call and the next leave out one argument each, so that each null check is met by itself.
  EXPECT_EQ(importer.ImportBodies(nullptr, &context, 1), ZORIResult::Failure);
  EXPECT_EQ(importer.ImportBodies(&orphan, nullptr, 1), ZORIResult::Failure);
  // A source that says it is no B-rep is refused before it is asked anything.
  ScriptedSource& assembly = source();
  assembly.type = ZORQRepType::Assembly;
  EXPECT_EQ(importer.DoImport(&assembly), ZORIResult::Failure);
  EXPECT_FALSE(assembly.countsAsked);
}

TEST_F(RouteTest, TheCocoonIsReadWithinItsBounds) {
  ZORQGenericBRepImporter importer(&target());
  EXPECT_EQ(importer.GetNumberOfCocoonSolids(), 0);
  // Nothing has been imported, so the count is 0 and even index 0 lies past the end. Indices below
  // and above the range give null too.
  for (int index : {-1, 0, 1}) EXPECT_EQ(importer.GetCocoonSolidAt(index), nullptr);
}

}  // namespace
}  // namespace import_test
