// What the program tells its caller, and the one failure that ends a command early.
#pragma once

#include <stdexcept>
#include <string>

enum class ExitStatus : int {
  Converted = 0,
  Failed = 1,     // nothing written; an earlier output is as it was
  Usage = 2,      // the command line asks for something the program cannot do
  Incomplete = 3  // written, but something of the model was lost on the way
};

// Ends the command with its status; the text is the one line the user reads on stderr.
class HostFailure : public std::runtime_error {
 public:
  HostFailure(ExitStatus status, const std::string& line) : std::runtime_error(line), status_(status) {}
  ExitStatus status() const { return status_; }

 private:
  ExitStatus status_;
};

[[noreturn]] inline void usageError(const std::string& line) { throw HostFailure(ExitStatus::Usage, line); }
[[noreturn]] inline void failure(const std::string& line) { throw HostFailure(ExitStatus::Failed, line); }
