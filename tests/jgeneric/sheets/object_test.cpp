// The sheet builder as an object: what a new one holds, who owns the parameter curves it collects, the
// holders of one sheet attempt, and the loop count.
#include "sheet/ps_sheetholders.h"
#include "sheets_fixture.h"

namespace sheets_test {
namespace {

class SheetObject : public SheetsTest {
 protected:
  // A parameter curve on a new plane: the unit segment along u.
  ZORQMILTag segmentOnPlane() {
    const ZORQMILTag line = polyline2D({{0, 0}, {1, 0}});
    const std::vector<ZORQMILTag> curves = embedded(line, plane());
    ZORQMILDeleteEntity(1, &line);
    return curves.empty() ? 0 : curves.front();
  }
};

TEST_F(SheetObject, ANewObjectHoldsNothingAndItsContextMapsNothing) {
  const std::size_t before = bodiesInSession().size();
  {
    Ps_SheetBody sheet(nullptr);
    EXPECT_EQ(sheet.getBody(), nullptr);
    EXPECT_TRUE(sheet.getBodyVect().isEmpty());
    EXPECT_EQ(sheet.numLoops(), 0);
  }
  EXPECT_EQ(bodiesInSession().size(), before);
  const Ps_TrimImportContext context(nullptr);
  EXPECT_EQ(context.getSurface(), nullptr);
  EXPECT_TRUE(context.getMap().isIdentity());
  EXPECT_FALSE(context.getApproxInfo().IsValid());
}

// Each object deletes its own curves once: a copy holds copies, and dropping the curves empties the arrays,
// so that nothing is deleted twice (the fixture fails on any refused kernel deletion).
TEST_F(SheetObject, EveryCollectedCurveHasOneOwner) {
  const ZORQMILTag curve = segmentOnPlane();
  ASSERT_NE(curve, 0);
  Ps_SheetBody sheet(nullptr);
  Ps_SheetBodyProbe probe(sheet);
  probe.setSurface(plane(), true);
  probe.append(curve, {0.0, 1.0});
  ZORQMILTag copied = 0;
  {
    Ps_SheetBody copy(sheet);
    copied = Ps_SheetBodyProbe(copy).pcurves()[0];
    EXPECT_NE(copied, curve);
    Ps_SheetBody assigned(nullptr);
    assigned = sheet;
    EXPECT_NE(Ps_SheetBodyProbe(assigned).pcurves()[0], curve);
  }
  EXPECT_FALSE(isEntity(copied));
  EXPECT_TRUE(isEntity(curve));
  probe.cleanPCurs();
  EXPECT_FALSE(isEntity(curve));
  EXPECT_EQ(probe.pcurves().count(), 0);
  EXPECT_EQ(probe.domains().count(), 0);
  EXPECT_EQ(probe.loopIds().count(), 0);
  EXPECT_EQ(probe.trimFlags().count(), 0);
}

TEST_F(SheetObject, TrimDataHolderDeletesItsCurvesUnlessKept) {
  for (bool keep : {false, true}) {
    ZORQMILDomain domains[1] = {{0.0, 1.0}};
    int loops[1] = {1}, flags[1] = {1};
    ZORQMILTag curve = 0;
    {
      Ps_TrimDataHolder holder(1, domains, loops, flags);
      EXPECT_EQ(holder.data().count, 1);
      EXPECT_EQ(holder.slot(0), 0);  // slots start empty
      holder.slot(0) = curve = segmentOnPlane();
      if (keep) holder.keep();
    }
    EXPECT_EQ(isEntity(curve), keep) << "keep " << keep;
  }
}

TEST_F(SheetObject, OwnedTagHolderDeletesOnlyWhatItOwns) {
  for (bool owns : {false, true}) {
    Ps_OwnedTagHolder holder{rectangleSheet(plane(), 0, 0, 1, 1), owns};
    const ZORQMILTag body = holder.tag;
    holder.release();
    EXPECT_EQ(holder.tag, 0);
    EXPECT_EQ(isEntity(body), !owns);
  }
}

TEST_F(SheetObject, NumLoopsCountsDistinctLoopNumbers) {
  const struct {
    std::vector<int> loops;
    int distinct;
  } cases[] = {{{1, 1, 2, 3, 3}, 3}, {{}, 0}, {{4}, 1}};
  for (const auto& c : cases) {
    Ps_SheetBody sheet(nullptr);
    Ps_SheetBodyProbe probe(sheet);
    for (int loop : c.loops) probe.loopIds().add(loop);
    EXPECT_EQ(sheet.numLoops(), c.distinct);
    probe.loopIds().clear();
  }
}

}  // namespace
}  // namespace sheets_test
