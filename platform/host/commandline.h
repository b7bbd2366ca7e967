// The command line: `convert IN OUT [--option NAME=VALUE]...`, `info FILE`, `--help` and `--verbose`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exitstatus.h"

struct Command {
  enum class Verb { Convert, Info };
  Verb verb = Verb::Convert;
  std::filesystem::path input, output;  // info reads the input only
  std::vector<std::string> options;     // NAME=VALUE, as given
  bool verbose = false;
};

// The command, or none when the command line itself ended the program: `status` is then 0 after the help
// and 2 after a usage error, which has been told on stderr.
std::optional<Command> parseCommandLine(int argc, char** argv, ExitStatus& status);
