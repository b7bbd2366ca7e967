// Part files that once broke the kernel after a read accepted them, each cut down to what shows the
// fault: read, walked and queried as a component would, every answer must be an answer.
#include <gtest/gtest.h>
#include <jmil/jmil.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "api/session.h"
#include "file/container.h"
#include "file/image.h"

namespace kernel::testing {
namespace {

// A solid cylinder of radius 1 and height 2 whose top circle has a radius of 2^-736: the top face's
// one edge has no length, so its loop has nothing to trace.
constexpr const char* kVanishingTopCircle = R"(definitions 0
nodes 5
node 326 0 0 10 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x1p+0 0x1p+0 0x0p+0 0x0p+0 0x1p+0
node 326 0 0 10 0x0p+0 0x0p+0 0x1p+1 0x0p+0 0x0p+0 0x1p+0 0x1p+0 0x0p+0 0x0p+0 0x1p-736
node 314 0 0 9 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x0p+0 -0x1p+0 0x1p+0 0x0p+0 0x0p+0
node 315 0 0 10 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x1p+0 0x1p+0 0x0p+0 0x0p+0 0x1p+0
node 314 0 0 9 0x0p+0 0x0p+0 0x1p+1 0x0p+0 0x0p+0 0x1p+0 0x1p+0 0x0p+0 0x0p+0
entities 23
entity 333 0 0 0 2 2 5 0
entity 305 1 0 0 0 1 7
entity 309 1 0 0 19 0x0p+0 0x1.921fb54442d18p+2 1 0 0 0 2 10 13 0
entity 309 1 0 0 20 0x0p+0 0x1.921fb54442d18p+2 1 0 0 0 2 15 18 0
entity 305 1 0 0 1 1 6
entity 306 1 0 0 5 3 8 1 11 1 16 1 0 0
entity 306 1 0 0 2 3 8 0 11 0 16 0 0 0
entity 307 1 0 0 21 1 1 9 7 6
entity 308 1 0 0 8 10 0
entity 310 1 0 0 9 3 0 10 10 0 0x0p+0 0x0p+0 1
entity 307 1 0 0 22 1 2 12 14 7 6
entity 308 1 0 0 11 13 0
entity 310 1 0 0 12 3 1 13 13 0 0x0p+0 0x0p+0 1
entity 308 1 0 0 11 15 0
entity 310 1 0 0 14 4 0 15 15 0 0x0p+0 0x0p+0 1
entity 307 1 0 0 23 1 1 17 7 6
entity 308 1 0 0 16 18 0
entity 310 1 0 0 17 4 1 18 18 0 0x0p+0 0x0p+0 1
entity 326 0 0 0 1 0
entity 326 0 0 0 2 0
entity 314 0 0 0 3 0
entity 315 0 0 0 4 0
entity 314 0 0 0 5 0
tops 1 1
)";

// A unit ball cut along one meridian, a circle about x: one face, one loop, the seam edge met twice. The edge's
// end is left out, for each case to give.
constexpr const char* kBallCutAlongAMeridian = R"(definitions 0
nodes 2
node 326 0 0 10 0x0p+0 0x0p+0 0x0p+0 0x1p+0 0x0p+0 0x0p+0 0x0p+0 0x1p+0 0x0p+0 0x1p+0
node 317 0 0 10 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x0p+0 0x1p+0 0x1p+0 0x0p+0 0x0p+0 0x1p+0
entities 16
entity 333 0 0 0 2 2 6 0
entity 305 1 0 0 0 1 8
entity 311 1 0 0 13 0 1 5 0 0
entity 311 1 0 0 14 0 1 5 0 0
entity 309 1 0 0 15 0x0p+0 EDGE_END 1 0 3 4 2 11 12 0
entity 305 1 0 0 1 1 7
entity 306 1 0 0 6 1 9 1 0 0
entity 306 1 0 0 2 1 9 0 0 0
entity 307 1 0 0 16 1 1 10 8 7
entity 308 1 0 0 9 11 0
entity 310 1 0 0 10 5 1 12 12 0 0x0p+0 0x0p+0 1
entity 310 1 0 0 10 5 0 11 11 0 0x0p+0 0x0p+0 1
entity 331 0 0 0 0x0p+0 0x0p+0 -0x1p+0
entity 331 0 0 0 0x0p+0 0x0p+0 0x1p+0
entity 326 0 0 0 1 0
entity 317 0 0 0 2 0
tops 1 1
)";

// Frees a tag array the kernel handed out.
struct Tags {
  int count = 0;
  ZORQMILTag* tags = nullptr;
  ~Tags() {
    if (tags) ZORQMILMemoryRelease(tags);
  }
  std::vector<ZORQMILTag> all() const { return {tags, tags + count}; }
};

class FuzzFinding : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(startSession(), nullptr); }
  void TearDown() override {
    endSession();
    std::filesystem::remove(path_);
  }

  // Reads the text file of `body`: the result, and the body of its one part when it has one.
  std::pair<ZORQMILResult, ZORQMILTag> read(const std::string& body) {
    const partfile::Header header{partfile::kSchemaVersion, ZORQMIL_FORMAT_TEXT, nativeVersion()};
    std::ofstream(path_, std::ios::binary) << partfile::wrap(header, body);
    ZORQMILFileReadOpt options;
    options.format = ZORQMIL_FORMAT_TEXT;
    options.retry = 1;
    Tags parts;
    const std::u16string path(path_.begin(), path_.end());
    const ZORQMILResult result = ZORQMILRead(path.c_str(), &options, &parts.count, &parts.tags);
    return {result, parts.count == 1 ? parts.tags[0] : 0};
  }
  ZORQMILTag readBody(const std::string& body) {
    const auto [result, part] = read(body);
    EXPECT_EQ(result, ZORQMIL_OK);
    return part;
  }

  static std::vector<ZORQMILTag> facesOf(ZORQMILTag body) {
    Tags faces;
    ZORQMILBodyGetFaces(body, &faces.count, &faces.tags);
    return faces.all();
  }

  static int faultsOf(ZORQMILTag body) {
    ZORQMILBodyCheckOpt options;
    int count = 0;
    ZORQMILCheckError* faults = nullptr;
    EXPECT_EQ(ZORQMILCheckBody(body, &options, &count, &faults), ZORQMIL_OK);
    if (faults) ZORQMILArrayDelete(faults);
    return count;
  }

 private:
  const std::string path_ = "/tmp/fuzz-finding-" + std::to_string(::getpid());
};

TEST_F(FuzzFinding, AFaceWhoseOnlyEdgeHasNoLengthHasAFiniteSpanAndFailsTheCheck) {
  const ZORQMILTag body = readBody(kVanishingTopCircle);
  ASSERT_NE(body, 0);
  const std::vector<ZORQMILTag> faces = facesOf(body);
  ASSERT_EQ(faces.size(), 3u);
  for (ZORQMILTag face : faces) {
    ZORQMILSpan span;
    ASSERT_EQ(ZORQMILFaceGetSpan(face, &span), ZORQMIL_OK) << face;
    for (double end : {span.umin, span.umax, span.vmin, span.vmax}) EXPECT_TRUE(std::isfinite(end)) << face;
    EXPECT_LE(span.umin, span.umax);
    EXPECT_LE(span.vmin, span.vmax);
  }
  EXPECT_GT(faultsOf(body), 0);
  ZORQMILTplgyMassPropsOpt mass;
  mass.amount = 2;
  double amount = 0, weight = 0, centre[3], inertia[9], periphery = 0;
  const ZORQMILResult measured =
      ZORQMILGetMassProps(1, &body, 0.99, &mass, &amount, &weight, centre, inertia, &periphery, false);
  EXPECT_TRUE(measured == ZORQMIL_OK ? std::isfinite(amount) : measured == ZORQMIL_ERR_BAD_TOPOLOGY) << measured;
}

// A line read with the direction (1.3e200, 4e-316, 0) once came out with no direction at all, since the
// square of its length overflowed, and the faces bounded by it took seconds to trace.
TEST_F(FuzzFinding, ALineKeepsItsDirectionHoweverLongOrShortItIsGiven) {
  struct Case {
    ZORQMILVector given, wanted;
  };
  const double half = std::sqrt(0.5);
  const Case cases[] = {{{0x1.469746e65p+664, 0x0.0000000207365p-1022, 0}, {1, 0, 0}},
                        {{0, -1e300, 1e300}, {0, -half, half}},
                        {{3e-170, 0, -3e-170}, {half, 0, -half}}};
  for (const Case& c : cases) {
    ZORQMILLineDef def;
    def.direction = c.given;
    ZORQMILTag line = 0;
    ASSERT_EQ(ZORQMILCreateLine(&def, &line), ZORQMIL_OK);
    ZORQMILLineDef made;
    ASSERT_EQ(ZORQMILGetLine(line, &made), ZORQMIL_OK);
    EXPECT_NEAR(made.direction.x, c.wanted.x, 1e-15);
    EXPECT_NEAR(made.direction.y, c.wanted.y, 1e-15);
    EXPECT_NEAR(made.direction.z, c.wanted.z, 1e-15);
  }
}

// An edge that went 77 times round its circle once took seconds to trace; more than once round is no edge.
TEST_F(FuzzFinding, AnEdgeGoingMoreThanOnceRoundItsCircleIsRefused) {
  auto ball = [](const std::string& end) {
    std::string text = kBallCutAlongAMeridian;
    return text.replace(text.find("EDGE_END"), 8, end);
  };
  EXPECT_EQ(read(ball("0x1.921fb54442d18p+2")).first, ZORQMIL_OK);  // once round: 2 pi
  const auto [result, part] = read(ball("0x1.e1f6ac7557aa1p+8"));   // 481
  EXPECT_NE(result, ZORQMIL_OK);
  EXPECT_EQ(part, 0);
}

}  // namespace
}  // namespace kernel::testing
