// Sewing: the tolerance ladder, the area-based tolerances, what a failed sewing leaves, sheets with gaps
// sewn into a solid, and the removal of bodies that cannot take part.
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "document/ps_documenttag.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "sheet/ps_sewladder.h"
#include "sheet/ps_stitcher.h"
#include "sheets_fixture.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorcconversionstageevent.h"
#include "zorcevent.h"

namespace sheets_test {
namespace {

double option(ZORQOption* o) { return ZORQOptionUtils::GetDoubleValue(o); }

// Every event, and the sewing tolerances when the sewing itself starts.
class SewingLog : public ZORCEventListener {
 public:
  SewingLog() { ZORCEventBus::Subscribe(this); }
  ~SewingLog() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    ++events;
    auto* stage = dynamic_cast<ZORCConversionStageEvent*>(&event);
    if (stage && !stage->IsFinished() && std::string(stage->GetStageName()) == "SewingProcessing") {
      minDuring = option(Ps_OptionDoc::MinSewTol);
      maxDuring = option(Ps_OptionDoc::MaxSewTol);
    }
  }
  int events = 0;
  double minDuring = 0, maxDuring = 0;
};

ZORQDynamicArray<Ps_BodyTag*> asBodies(const std::vector<ZORQMILTag>& tags) {
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  for (ZORQMILTag tag : tags) bodies.add(Ps_AsTag<Ps_BodyTag>(tag));
  return bodies;
}

std::vector<ZORQMILTag> asTags(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  std::vector<ZORQMILTag> tags;
  for (Ps_BodyTag* body : bodies) tags.push_back(Ps_TagOf(body));
  return tags;
}

TEST(SewLadder, RunsFromMinByStepToMaxOrBeyond) {
  const struct {
    double min, max, step;
    std::vector<double> ladder;
  } cases[] = {
      {1e-6, 0.01, 10.0, {1e-06, 9.999999999999999e-06, 9.999999999999999e-05, 0.001, 0.01}},
      {1e-6, 0.05, 10.0, {1e-06, 9.999999999999999e-06, 9.999999999999999e-05, 0.001, 0.01, 0.1}},
      {1e-3, 1e-3, 10.0, {1e-3}},
      // Values that give no ladder sew with the largest tolerance alone.
      {1e-6, 0.01, 1.0, {0.01}},
      {1e-6, 0.01, 0.5, {0.01}},
      {0.0, 0.01, 10.0, {0.01}},
      {1e-6, 1e-8, 10.0, {1e-8}},
  };
  for (const auto& c : cases)
    EXPECT_THAT(Ps_SewLadder(c.min, c.max, c.step), ::testing::Pointwise(::testing::DoubleEq(), c.ladder))
        << c.min << " " << c.max << " " << c.step;
  // The defaults give these very doubles: powers of ten times the smallest tolerance.
  EXPECT_EQ(Ps_SewLadder(1e-6, 0.01, 10.0), cases[0].ladder);
}

class Stitching : public SheetsTest {
 protected:
  void TearDown() override {
    for (ZORQOption* o : {Ps_OptionDoc::SetSewTolerancesFromFaceAreas, Ps_OptionDoc::RollbackSewOnError})
      o->SetValue(o == Ps_OptionDoc::RollbackSewOnError);
    SheetsTest::TearDown();
  }
  // Two unit squares far apart: nothing to sew.
  std::vector<ZORQMILTag> apartSheets() {
    return {rectangleSheet(plane(), 0, 0, 1, 1), rectangleSheet(plane({0, 0, 5}), 0, 0, 1, 1)};
  }
};

TEST_F(Stitching, OneBodyIsLeftAloneWhenAsked) {
  const ZORQMILTag sheet = rectangleSheet(plane(), 0, 0, 1, 1);
  ZORQDynamicArray<Ps_BodyTag*> bodies = asBodies({sheet});
  SewingLog log;
  Ps_Stitcher stitcher;
  EXPECT_EQ(stitcher.stitchBodies(bodies, true), ZORIResult::Success);
  EXPECT_EQ(asTags(bodies), std::vector<ZORQMILTag>{sheet});
  EXPECT_EQ(log.events, 0);
  EXPECT_FALSE(stitcher.isProblemGroup());
  EXPECT_FALSE(stitcher.isTplErrAfterSewing());
}

// A closed sheet on its own is no reason to sew nothing: it becomes the solid it bounds.
TEST_F(Stitching, OneClosedSheetIsSewnIntoItsSolid) {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  int n = 0;
  ZORQMILTag* regions = nullptr;
  ASSERT_EQ(ZORQMILBodyGetLumps(cube, &n, &regions), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILRegionMakeVoid(regions[1]), ZORQMIL_OK);
  ZORQMILMemoryRelease(regions);
  ZORQDynamicArray<Ps_BodyTag*> bodies = asBodies({cube});
  ASSERT_EQ(bodies[0]->getBodyType(), ZORQMIL_BODY_SHEET);
  EXPECT_EQ(Ps_Stitcher().stitchBodies(bodies, true), ZORIResult::Success);
  ASSERT_EQ(bodies.count(), 1);
  EXPECT_EQ(bodies[0]->getBodyType(), ZORQMIL_BODY_SOLID);

  ZORQMILTag unbounded = 0;
  ASSERT_EQ(ZORQMILSurfaceMakeSheetBody(plane(), nullptr, &unbounded), ZORQMIL_OK);
  ZORQDynamicArray<Ps_BodyTag*> plane = asBodies({unbounded});
  Ps_Stitcher().stitchBodies(plane, true);
  ASSERT_EQ(asTags(plane), std::vector<ZORQMILTag>{unbounded}) << "a face without edges need not bound anything";
  EXPECT_EQ(plane[0]->getBodyType(), ZORQMIL_BODY_SHEET);
}

// Areas from 2e-7 to 0.006 under the default tolerances 1e-6 and 0.01: the sewing runs with 2e-7 and 0.002
// and the options are as before afterwards. A largest area above the largest tolerance changes nothing.
TEST_F(Stitching, TolerancesFromFaceAreasHoldOnlyWhileSewing) {
  const struct { double largest, minDuring, maxDuring; } cases[] = {{0.006, 2e-7, 0.002}, {0.03, 1e-6, 0.01}};
  Ps_OptionDoc::SetSewTolerancesFromFaceAreas->SetValue(true);
  for (const auto& c : cases) {
    const ZORQMILTag surface = plane();
    ZORQDynamicArray<Ps_BodyTag*> bodies =
        asBodies({rectangleSheet(surface, 0, 0, 2e-7, 1), rectangleSheet(surface, 5, 0, 5 + c.largest, 1)});
    SewingLog log;
    Ps_Stitcher().stitchBodies(bodies, true);
    EXPECT_NEAR(log.minDuring, c.minDuring, 1e-12);
    EXPECT_NEAR(log.maxDuring, c.maxDuring, 1e-9);
    EXPECT_DOUBLE_EQ(option(Ps_OptionDoc::MinSewTol), 1e-6);
    EXPECT_DOUBLE_EQ(option(Ps_OptionDoc::MaxSewTol), 0.01);
  }
}

// Whether the kernel refuses or finds nothing to sew, the caller's sheets are as they were and nothing the
// sewing made is left; without rollback the sheets that still exist stay listed.
TEST_F(Stitching, AFailedSewingLeavesTheInputUntouched) {
  for (bool rollback : {true, false}) {
    Ps_OptionDoc::RollbackSewOnError->SetValue(rollback);
    const std::vector<ZORQMILTag> sheets = apartSheets();
    const std::vector<ZORQMILTag> before = bodiesInSession();
    ZORQDynamicArray<Ps_BodyTag*> bodies = asBodies(sheets);
    EXPECT_EQ(Ps_Stitcher().stitchBodies(bodies, true), ZORIResult::SewingFailure) << "rollback " << rollback;
    EXPECT_EQ(asTags(bodies), sheets);
    if (rollback) {
      EXPECT_EQ(bodiesInSession(), before);
    }
    for (ZORQMILTag sheet : sheets) EXPECT_TRUE(isEntity(sheet));
  }
}

// Six faces of the unit cube, each a little short of the cube's edges: the gaps close within the ladder and
// the sheets become one valid solid of the cube's volume, with or without rollback, and all else goes.
TEST_F(Stitching, SheetsWithGapsSewIntoAValidSolid) {
  const double h = 0.5 - 2e-6;
  const struct {
    Point centre, normal, ref;
  } faces[] = {{{0.5, 0.5, 0}, {0, 0, -1}, {1, 0, 0}}, {{0.5, 0.5, 1}, {0, 0, 1}, {1, 0, 0}},
               {{0.5, 0, 0.5}, {0, -1, 0}, {1, 0, 0}}, {{0.5, 1, 0.5}, {0, 1, 0}, {1, 0, 0}},
               {{0, 0.5, 0.5}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0.5, 0.5}, {1, 0, 0}, {0, 1, 0}}};
  for (bool rollback : {true, false}) {
    Ps_OptionDoc::RollbackSewOnError->SetValue(rollback);
    std::vector<ZORQMILTag> left = bodiesInSession();
    std::vector<ZORQMILTag> sheets;
    for (const auto& f : faces) sheets.push_back(rectangleSheet(plane(f.centre, f.normal, f.ref), -h, -h, h, h));
    ZORQDynamicArray<Ps_BodyTag*> bodies = asBodies(sheets);
    Ps_Stitcher stitcher;
    ASSERT_EQ(stitcher.stitchBodies(bodies, true), ZORIResult::Success) << "rollback " << rollback;
    ASSERT_EQ(bodies.count(), 1);
    const ZORQMILTag solid = Ps_TagOf(bodies[0]);
    ZORQMILBodyTypeEnm type{};
    ZORQMILBodyGetType(solid, &type);
    EXPECT_EQ(type, ZORQMIL_BODY_SOLID);
    EXPECT_EQ(faultsOf(solid), 0);
    EXPECT_NEAR(amountOf(solid), 1.0, 1e-4);
    for (ZORQMILTag sheet : sheets) {
      if (sheet != solid) {
        EXPECT_FALSE(isEntity(sheet));
      }
    }
    // Neither the sheets nor copies of them are left behind: only the solid is new.
    left.push_back(solid);
    EXPECT_THAT(bodiesInSession(), ::testing::UnorderedElementsAreArray(left));
  }
}

// The document sews its solids list in place, and leaves a failed sewing's list as it was.
TEST_F(Stitching, TheDocumentSewsItsSolids) {
  ZORQDocumentHandle handle(new Ps_DocumentTag(false, true));
  Ps_DocumentTag& document = *static_cast<Ps_DocumentTag*>(handle.get());
  const std::vector<ZORQMILTag> sheets = apartSheets();
  EXPECT_EQ(document.stitchBodies(), ZORIResult::Success);  // nothing to sew
  for (ZORQMILTag sheet : sheets) document.appendSolid(Ps_AsTag<Ps_BodyTag>(sheet));
  EXPECT_EQ(document.stitchBodies(), ZORIResult::SewingFailure);
  EXPECT_EQ(asTags(document.GetSolids()), sheets);
}

TEST_F(Stitching, BodiesWithoutEdgesAreRemovedBeforeSewing) {
  ZORQMILPointDef def{1, 2, 3};
  ZORQMILTag point = 0, lone = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&def, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreatePointMinimumBody(point, &lone), ZORQMIL_OK);
  const ZORQMILTag sheet = rectangleSheet(plane(), 0, 0, 1, 1);
  ZORQDynamicArray<Ps_BodyTag*> bodies = asBodies({lone, lone, sheet});
  Ps_Stitcher::removeSliverSheets(bodies);
  EXPECT_EQ(asTags(bodies), std::vector<ZORQMILTag>{sheet});
  EXPECT_FALSE(isEntity(lone));
}

}  // namespace
}  // namespace sheets_test
