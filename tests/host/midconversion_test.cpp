// Conversions through the built program and its real components, stopped while they run: by Ctrl-C, and by
// memory that runs out. Either way the program fails with one line naming the file and why, and an earlier
// output stays as it was, with nothing left beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runprogram.h"
#include "support/models/models.h"
#include "workfolder.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

constexpr const char* earlier = "earlier work";

// The model of every kind of surface, as a STEP file and as the part file the program makes of it.
class Inputs {
 public:
  Inputs() {
    step_ = models::kinds(folder_.path());
    part_ = folder_ / "kinds.x_t";
    made_ = runProgram(builtProgram(), {"convert", step_.string(), part_.string()});
  }
  const ProgramRun& made() const { return made_; }
  std::filesystem::path input(const std::string& kind) const { return kind == "step" ? step_ : part_; }

 private:
  WorkFolder folder_;
  std::filesystem::path step_, part_;
  ProgramRun made_;
};

struct Stop {
  const char* name;
  WhileConverting how;
  const char* reason;  // what the one line says
  const char* from;
  const char* to;
};

class StoppedConversion : public ::testing::TestWithParam<Stop> {
 protected:
  static void SetUpTestSuite() { inputs = new Inputs(); }
  static void TearDownTestSuite() { delete inputs; }

  static Inputs* inputs;
  WorkFolder folder;
};

Inputs* StoppedConversion::inputs = nullptr;

TEST_P(StoppedConversion, FailsWithOneLineAndLeavesTheEarlierOutputAlone) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator reserves its address space as it goes and aborts when it cannot.
  if (GetParam().how == WhileConverting::StopGrowing) GTEST_SKIP() << "no address-space limit under ASan";
#endif
  ASSERT_EQ(inputs->made().status, 0) << inputs->made().err;
  const std::filesystem::path input = inputs->input(GetParam().from);
  const std::string output = folder.write(std::string("out.") + GetParam().to, earlier);
  const ProgramRun run = runProgram(builtProgram(), {"convert", input.string(), output},
                                    {.whileConverting = GetParam().how, .outputFolder = folder.path()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(lineCount(run.err), 1) << run.err;
  EXPECT_THAT(run.err, AllOf(HasSubstr(input.string()), HasSubstr(GetParam().reason)));
  EXPECT_EQ(folder.read(std::string("out.") + GetParam().to), earlier);
  EXPECT_EQ(folder.names(), std::set<std::string>{std::string("out.") + GetParam().to});
}

INSTANTIATE_TEST_SUITE_P(
    RealComponents, StoppedConversion,
    ::testing::Values(Stop{"CtrlCReadingStep", WhileConverting::Interrupt, "interrupted", "step", "x_t"},
                      Stop{"CtrlCReadingPart", WhileConverting::Interrupt, "interrupted", "x_t", "step"},
                      Stop{"MemoryReadingStep", WhileConverting::StopGrowing, "out of memory", "step", "x_t"},
                      Stop{"MemoryReadingPart", WhileConverting::StopGrowing, "out of memory", "x_t", "step"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
