#include "commandline.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "useroptions.h"

namespace {

std::string optionsFooter() {
  return "\nUser options of convert (--option NAME=VALUE; bool values are true or false):\n" + describeUserOptions() +
         "\nA NAME that begins with \"/\" is the key of an internal option of a component, such as\n"
         "/JGeneric/MaxSewTol; it wins over what the components set themselves.\n"
         "\nExit status: 0 converted, 1 failed (an earlier OUT is left as it was), 2 usage error,\n"
         "3 written, but something was lost (stderr says what).";
}

// CLI11 takes an unknown word for a stray argument and asks for a command; the user typed one.
std::optional<std::string> unknownVerb(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.empty() || word.front() == '-') continue;
    if (word == "convert" || word == "info") return std::nullopt;
    return word;
  }
  return std::nullopt;
}

void tellUsageError(const std::string& what) {
  std::cerr << "quorbel: " << what << "\nRun quorbel --help for the usage.\n";
}

}  // namespace

std::optional<Command> parseCommandLine(int argc, char** argv, ExitStatus& status) {
  Command command;
  std::string input, output;
  CLI::App app{"Converts CAD models between part files (.x_t) and STEP files (.step, .stp).", "quorbel"};
  app.require_subcommand(1, 1);
  app.fallthrough();
  app.add_flag("--verbose", command.verbose, "show the components' messages, warnings and assertions");
  app.footer(optionsFooter());

  CLI::App* convert = app.add_subcommand("convert", "convert IN into OUT; the extensions tell the formats");
  convert->add_option("IN", input, "the model to read")->required();
  convert->add_option("OUT", output, "the file to write")->required();
  convert->add_option("--option", command.options, "a user option, or an internal option by its key")
      ->type_name("NAME=VALUE");
  convert->footer(optionsFooter());

  CLI::App* info = app.add_subcommand("info", "show what a file holds: header, assembly tree and bodies");
  info->add_option("FILE", input, "the model to read")->required();

  if (const auto verb = unknownVerb(argc, argv)) {
    tellUsageError("unknown command " + *verb + "; the commands are convert and info");
    status = ExitStatus::Usage;
    return std::nullopt;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    status = static_cast<ExitStatus>(app.exit(help));
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    tellUsageError(error.what());
    status = ExitStatus::Usage;
    return std::nullopt;
  }
  command.verb = info->parsed() ? Command::Verb::Info : Command::Verb::Convert;
  command.input = input;
  command.output = output;
  return command;
}
