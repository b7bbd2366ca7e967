// quorbel: converts models between the formats of the components beside it, and shows what a file holds.
#include <exception>
#include <iostream>
#include <new>

#include "commandline.h"
#include "conversion.h"
#include "exitstatus.h"
#include "info.h"
#include "interruption.h"

namespace {

ExitStatus run(const Command& command) {
  switch (command.verb) {
    case Command::Verb::Convert: return convertModel(command);
    case Command::Verb::Info: return showInfo(command);
  }
  return ExitStatus::Usage;
}

}  // namespace

int main(int argc, char** argv) {
  survivePastFileSizeLimit();
  ExitStatus status = ExitStatus::Converted;
  const auto command = parseCommandLine(argc, argv, status);
  if (!command) return static_cast<int>(status);
  try {
    status = run(*command);
  } catch (const HostFailure& failed) {
    std::cerr << "quorbel: " << failed.what() << '\n';
    status = failed.status();
  } catch (const std::bad_alloc&) {
    // Said without allocating: there may be no memory left to make a line of.
    std::cerr << "quorbel: " << command->input.c_str() << ": out of memory\n";
    status = ExitStatus::Failed;
  } catch (const std::exception& failed) {
    std::cerr << "quorbel: " << failed.what() << '\n';
    status = ExitStatus::Failed;
  }
  return static_cast<int>(status);
}
