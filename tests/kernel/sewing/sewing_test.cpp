// Sewing loose sheets into solids: judged by the body check, closed-form volumes and areas, and
// Euler's formula on the sewn topology.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "sewing_fixture.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing_sewing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kSide = 0.01;   // a 10 mm cube
constexpr double kShift = 2e-6;  // each sheet moves up to this along each axis

// The cube is closed into one valid outward solid, whatever was done to its sheets first.
struct CubeCase {
  const char* name;
  void (*prepare)(std::vector<ZORQMILTag>& sheets);
  int vertices, edges;
};

void nothing(std::vector<ZORQMILTag>&) {}
void reverseOne(std::vector<ZORQMILTag>& s) { ASSERT_EQ(ZORQMILReverseBodyOrientation(s[3]), ZORQMIL_OK); }
void reverseAll(std::vector<ZORQMILTag>& s) {
  for (ZORQMILTag b : s) ASSERT_EQ(ZORQMILReverseBodyOrientation(b), ZORQMIL_OK);
}
// One edge of the top gains a vertex at its middle, so that its neighbour's edge is longer.
void splitOneEdge(std::vector<ZORQMILTag>& s) {
  int n = 0;
  ZORQMILTag* e = nullptr;
  ASSERT_EQ(ZORQMILBodyGetEdges(s[1], &n, &e), ZORQMIL_OK);
  ZORQMILBox box;
  ASSERT_EQ(ZORQMILBounds(e[0], &box), ZORQMIL_OK);
  const ZORQMILPointDef mid{0.5 * (box.lowX + box.highX), 0.5 * (box.lowY + box.highY), 0.5 * (box.lowZ + box.highZ)};
  ZORQMILTag point = 0, vertex = 0, beyond = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&mid, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILEdgeEtchPoint(e[0], point, &vertex, &beyond), ZORQMIL_OK);
  ZORQMILMemoryRelease(e);
}
void shuffle(std::vector<ZORQMILTag>& s) { std::swap(s[0], s[4]), std::swap(s[1], s[5]); }

class SewnCube : public SewingTest, public ::testing::WithParamInterface<CubeCase> {};

TEST_P(SewnCube, BecomesOneValidOutwardSolid) {
  std::vector<ZORQMILTag> sheets = boxSheets({kSide, kSide, kSide});
  GetParam().prepare(sheets);
  loosen(sheets, kShift);
  const Stitched s = stitch(sheets, 1e-4);
  ASSERT_EQ(s.result, ZORQMIL_OK);
  ASSERT_THAT(s.sewn, ElementsAre(sheets[0]));  // the first input keeps its tag
  EXPECT_THAT(s.unsewn, IsEmpty());
  EXPECT_THAT(s.problemKinds, IsEmpty());
  const ZORQMILTag solid = s.sewn[0];
  EXPECT_EQ(typeOf(solid), ZORQMIL_BODY_SOLID);
  EXPECT_THAT(faultsOf(solid), IsEmpty());
  // Each face moved by at most kShift·√3 along its normal.
  const double slack = 6 * kSide * kSide * kShift * std::sqrt(3.0);
  EXPECT_NEAR(amountOf(solid), kSide * kSide * kSide, slack);
  EXPECT_NEAR(areaOf(solid), 6 * kSide * kSide, 4 * 6 * kSide * kShift * 2);
  EXPECT_EQ(vertices(solid).size(), std::size_t(GetParam().vertices));
  EXPECT_EQ(edges(solid).size(), std::size_t(GetParam().edges));
  EXPECT_EQ(euler(solid), 2);
  for (std::size_t i = 1; i < sheets.size(); ++i) {
    bool alive = true;
    ASSERT_EQ(ZORQMILIsEntity(sheets[i], &alive), ZORQMIL_OK);
    EXPECT_FALSE(alive) << "input " << i << " is consumed";
  }
}

INSTANTIATE_TEST_SUITE_P(Sewing, SewnCube,
                         ::testing::Values(CubeCase{"Plain", nothing, 8, 12},
                                           CubeCase{"OneSheetReversed", reverseOne, 8, 12},
                                           CubeCase{"AllSheetsReversed", reverseAll, 8, 12},
                                           CubeCase{"EdgesSplitDifferently", splitOneEdge, 9, 13},
                                           CubeCase{"Shuffled", shuffle, 8, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing_sewing
