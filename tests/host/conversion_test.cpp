// Conversions through a copy of the built program whose components are a stand-in (support/hostfake), so
// that the host's promises can be checked before the real components convert anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "runprogram.h"
#include "workfolder.h"

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* earlier = "earlier work";

// The program copied into a folder of its own, with the framework's libraries and the stand-in component
// under both component names: the host must find its plug-ins beside itself.
class InstalledCopy {
 public:
  InstalledCopy() {
    const auto built = builtProgram().parent_path();
    std::filesystem::copy_file(built / "quorbel", program());
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
      const std::string name = entry.path().filename();
      // rfind with position 0 can match only at the start, so this is a prefix test.
      if (name.rfind("libZORQ", 0) == 0 && name != "libZORQGeneric.so" && name != "libZORQStep.so")
        std::filesystem::create_symlink(entry.path(), folder_ / name);
    }
    for (const char* component : {"libZORQGeneric.so", "libZORQStep.so"})
      std::filesystem::create_symlink(HOST_FAKE_COMPONENT, folder_ / component);
  }
  std::filesystem::path program() const { return folder_ / "quorbel"; }

 private:
  WorkFolder folder_;
};

class Conversion : public ::testing::Test {
 protected:
  // GoogleTest calls this once for each suite, so the copy is made once and shared by the suite's
  // tests. RefusedConversion inherits it but is a suite of its own: it gets a fresh copy, and the
  // pointer is replaced then.
  static void SetUpTestSuite() { installed = new InstalledCopy(); }
  static void TearDownTestSuite() { delete installed; }

  // Writes the input into the test's folder and passes full paths, so the working directory in the
  // settings has no bearing on which files are used. It creates no output beforehand: a test that
  // checks an earlier output must write it first.
  ProgramRun convert(const std::string& content, const std::vector<std::string>& options = {},
                     const RunSettings& settings = {}, const std::string& in = "in.x_t",
                     const std::string& out = "out.step") {
    folder.write(in, content);
    std::vector<std::string> arguments{"convert", (folder / in).string(), (folder / out).string()};
    // Each option becomes two words after the first three: with SaveMode=2 and
    // TranslateLayersAndFilters=false the program gets seven arguments.
    for (const std::string& option : options) arguments.insert(arguments.end(), {"--option", option});
    return runProgram(installed->program(), arguments, settings);
  }

  // Holds only for a test that wrote the earlier text to out.step and converted with the default
  // file names. Status 1 is a failed conversion, as against 2 for a usage error and 3 for an
  // incomplete result. The comparison of names also catches a temporary file or folder left beside
  // the output.
  void expectRefused(const ProgramRun& run, const std::string& named) {
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(named));
    EXPECT_EQ(folder.read("out.step"), earlier);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"in.x_t", "out.step"}));
  }

  static InstalledCopy* installed;
  // GoogleTest builds a new fixture object for each test, so files never carry over from one test
  // to the next.
  WorkFolder folder;
};

InstalledCopy* Conversion::installed = nullptr;

// Running from the root folder shows that neither the plug-ins nor the files are looked up
// relative to the working directory. The set of names is exact, so an output written under a
// lower-case name would fail as well.
TEST_F(Conversion, ReplacesTheOutputFromAnyFolderWhateverTheCaseOfTheExtensions) {
  folder.write("OUT.STP", earlier);
  const ProgramRun run = convert("fake\nbody bracket\nbody nut\n", {}, {.workingDirectory = "/"}, "IN.X_T", "OUT.STP");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");  // no progress or summary when stderr is no terminal
  EXPECT_THAT(folder.read("OUT.STP"), HasSubstr("fake\nsaved as OUT.STP\nbody bracket\nbody nut\n"));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"IN.X_T", "OUT.STP"}));
}

// TranslateAttributes is not among the options passed, so its value must come from the program,
// while the user's false for the layers has to survive.
TEST_F(Conversion, GivesTheUserOptionsToBothDocumentsWithAttributesAndLayersOn) {
  const ProgramRun run = convert("fake\n", {"SaveMode=2", "TranslateLayersAndFilters=false"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The leading space and the final newline tie the list to the whole rest of the line, so one
  // option too many or in another place fails the match.
  const std::string seen = " SaveMode=2 TranslateLayersAndFilters=false TranslateAttributes=true\n";
  EXPECT_THAT(folder.read("out.step"), AllOf(HasSubstr("reader saw" + seen), HasSubstr("writer saw" + seen)));
}

// The first run shows the value without the option, the second that the user's value replaces it.
// Both write the same out.step, so the status is asserted before each read; otherwise the text of
// an earlier run could be read.
TEST_F(Conversion, InternalOptionKeysWinOverWhatTheComponentsSet) {
  ASSERT_EQ(convert("fake\n").status, 0);
  EXPECT_THAT(folder.read("out.step"), HasSubstr("/Fake/Level=5\n"));
  ASSERT_EQ(convert("fake\n", {"/Fake/Level=7"}).status, 0);
  EXPECT_THAT(folder.read("out.step"), HasSubstr("/Fake/Level=7\n"));
}

// One case has a key that is unknown, the other a known key with a word where a number belongs.
TEST_F(Conversion, InternalOptionsTheComponentsDoNotHaveAreUsageErrors) {
  folder.write("out.step", earlier);
  for (const char* option : {"/Fake/Unknown=1", "/Fake/Level=high"}) {
    const ProgramRun run = convert("fake\n", {option});
    EXPECT_EQ(run.status, 2) << option;
    // Cuts the option at the equals sign: for /Fake/Unknown=1 the message must contain
    // /Fake/Unknown.
    EXPECT_THAT(run.err, HasSubstr(std::string(option).substr(0, std::string(option).find('='))));
    EXPECT_EQ(folder.read("out.step"), earlier);
  }
}

// One failing conversion. The field what becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores; step is a word that the message must contain.
struct Refusal {
  const char* what;
  const char* content;
  const char* named;  // the file the one line must name
  const char* step;
};

class RefusedConversion : public Conversion, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedConversion, SaysOneLineAndLeavesTheEarlierOutputAlone) {
  folder.write("out.step", earlier);
  const ProgramRun run = convert(GetParam().content);
  // The full path is required, so a message with the bare file name is not enough.
  expectRefused(run, (folder / GetParam().named).string());
  EXPECT_THAT(run.err, HasSubstr(GetParam().step));
}

// A failure to load must name the input, a failure to save the output.
INSTANTIATE_TEST_SUITE_P(Failures, RefusedConversion,
                         ::testing::Values(Refusal{"unreadable", "noise\n", "in.x_t", "loading"},
                                           Refusal{"empty", "", "in.x_t", "loading"},
                                           Refusal{"save_fails", "fake\nbody a\nfail-save\n", "out.step", "saving"}),
                         [](const auto& info) { return std::string(info.param.what); });

// runProgram restores the default action of SIGXFSZ, which kills the process. Status 1 instead of
// 128 plus the signal therefore shows that the program handles the signal itself. The limit also
// covers the file that receives stderr, so the message has to fit in 512 bytes.
TEST_F(Conversion, AFullDiskFailsTheConversionWithoutKillingIt) {
  folder.write("out.step", earlier);
  expectRefused(convert("fake\nbody a\n", {}, {.fileSizeLimit = 512}), "out.step");
}

// The slow conversion must still be running after 700 ms; had it ended by then, the signal would
// change nothing and the status check would fail.
TEST_F(Conversion, CtrlCAbortsAndLeavesTheEarlierOutputAlone) {
  folder.write("out.step", earlier);
  const ProgramRun run = convert("fake\nslow\n", {}, {.interruptAfterMs = 700});
  expectRefused(run, "interrupted");
}

// The status is 128 plus the signal only when the signal itself ended the process, so a program
// that caught the crash and exited with 1 would fail here.
TEST_F(Conversion, ACrashWhileSavingStaysACrashAndLeavesNoStrayFile) {
  folder.write("out.step", earlier);
  EXPECT_EQ(convert("fake\nbody a\ncrash-save\n").status, 128 + SIGSEGV);
  EXPECT_EQ(folder.read("out.step"), earlier);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"in.x_t", "out.step"}));
}

TEST_F(Conversion, RunningOutOfMemoryWhileSavingSaysSoAndLeavesTheEarlierOutputAlone) {
  folder.write("out.step", earlier);
  const ProgramRun run = convert("fake\nbody a\noom-save\n");
  expectRefused(run, "out of memory");
}

// Unlike a refusal, an incomplete conversion still writes its output: body b must be there and
// body a must not.
TEST_F(Conversion, ALostBodyIsWrittenWithStatusThreeAndNamed) {
  const ProgramRun run = convert("fake\nlose\nbody a\nbody b\n");
  EXPECT_EQ(run.status, 3);
  EXPECT_THAT(run.err, AllOf(HasSubstr("incomplete"), HasSubstr("Body 1 of BRep")));
  EXPECT_THAT(folder.read("out.step"), AllOf(HasSubstr("body b\n"), Not(HasSubstr("body a\n"))));
}

TEST_F(Conversion, InfoShowsTheHeaderAndEachBodyWithItsSharedEdgesCountedOnce) {
  const std::string file = folder.write("in.x_t", "fake\nbody bracket\n");
  const ProgramRun run = runProgram(installed->program(), {"info", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, AllOf(HasSubstr("Header:\n  Author: a fake\n"), HasSubstr("Bodies: 1 body, unit millimeter"),
                             HasSubstr("body 1 \"bracket\": solid; 1 lump, 1 shell, 2 faces, 2 loops, 2 edges, "
                                       "2 vertices; box (0 0 0) to (10 20 30)")));
}

// Two components place the same part, and the expected text has a single part section directly
// after the tree.
TEST_F(Conversion, InfoShowsTheAssemblyTreeAndEachPlacedPartOnce) {
  const std::string file = folder.write("in.step", "fake\nassembly bolt\n");
  const ProgramRun run = runProgram(installed->program(), {"info", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Assembly: 2 root components\n  - \"left\": part \"bolt\"\n"
                                 "  - \"right\": part \"bolt\"\nPart \"bolt\": 1 body, unit millimeter\n"
                                 "  body 1 \"bolt body\": solid;"));
  // The bolt's body belongs to the part, so it is not counted among the document's own bodies.
  EXPECT_THAT(run.out, HasSubstr("Bodies: 0 bodies"));
}

}  // namespace
