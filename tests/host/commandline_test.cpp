// The command line of the built program, with the real components beside it: what needs no model.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runprogram.h"
#include "workfolder.h"

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;

// One faulty command line: what becomes the test's name, so it has to stay unique once blanks are
// replaced, and said is a piece of text that the error output must contain.
struct UsageCase {
  const char* what;
  std::vector<std::string> arguments;
  const char* said;
};

class UsageError : public ::testing::TestWithParam<UsageCase> {};

// Status 2 is kept for a command line that cannot be understood, while a conversion that fails at
// run time gives 1. The message goes to the error stream and the normal output stays empty, so a
// caller reading that output never takes an error for a result.
TEST_P(UsageError, ExitsWithTwoAndSaysWhy) {
  const ProgramRun run = runProgram(builtProgram(), GetParam().arguments);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_THAT(run.err, HasSubstr(GetParam().said));
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, UsageError,
    ::testing::Values(UsageCase{"no verb", {}, "subcommand"}, UsageCase{"another verb", {"show", "a.x_t"}, "show"},
                      UsageCase{"no output", {"convert", "a.x_t"}, "OUT"},
                      UsageCase{"unknown option", {"convert", "a.x_t", "b.step", "--option", "Sew=true"}, "Sew"},
                      UsageCase{"no value", {"convert", "a.x_t", "b.step", "--option", "SaveMode"}, "NAME=VALUE"},
                      UsageCase{"unreadable int", {"convert", "a.x_t", "b.step", "--option", "SaveMode=two"}, "int"},
                      UsageCase{"unreadable bool",
                                {"convert", "a.x_t", "b.step", "--option", "TranslateSolidAsSheets=maybe"},
                                "bool"},
                      UsageCase{"empty value", {"convert", "a.x_t", "b.step", "--option", "MaxSewingTol="}, "double"},
                      UsageCase{"unknown input kind", {"convert", "a.iges", "b.step"}, "a.iges"},
                      UsageCase{"unknown output kind", {"convert", "a.x_t", "b.obj"}, "b.obj"},
                      UsageCase{"info without a kind", {"info", "model"}, "model"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in parameterised test names, so
      // "no verb" becomes "no_verb".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(Help, ListsTheUserOptionsWithTheirDefaults) {
  const ProgramRun run = runProgram(builtProgram(), {"--help"});
  EXPECT_EQ(run.status, 0);
  // The leading newline and two blanks pin each option to the start of its own line. Where the
  // pattern ends in a bracket and a newline the default must close the line; the two without them
  // allow more text after "default true".
  EXPECT_THAT(run.out, AllOf(ContainsRegex("\n  SaveMode +int [^\n]*\\[default 0\\]\n"),
                             ContainsRegex("\n  ClassVIAsTrimStitch +bool [^\n]*\\[default false\\]\n"),
                             ContainsRegex("\n  TranslateAttributes +bool [^\n]*\\[default true"),
                             ContainsRegex("\n  TranslateLayersAndFilters +bool [^\n]*\\[default true"),
                             ContainsRegex("\n  MaxSewingTol +double [^\n]*\\[default 0.01\\]\n"), HasSubstr("\"/\"")));
}

TEST(MissingInput, FailsWithOneLineNamingItAndLeavesTheEarlierOutput) {
  const WorkFolder folder;
  // The output path already holds a file, so the test can tell whether a failed run truncated or
  // replaced it.
  folder.write("earlier.step", "earlier work");
  const ProgramRun run =
      runProgram(builtProgram(), {"convert", (folder / "missing.x_t").string(), (folder / "earlier.step").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(lineCount(run.err), 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr((folder / "missing.x_t").string()));
  EXPECT_EQ(folder.read("earlier.step"), "earlier work");
  // Comparing the whole set of names also catches a temporary or partial output left in the
  // folder.
  EXPECT_EQ(folder.names(), std::set<std::string>{"earlier.step"});
}
