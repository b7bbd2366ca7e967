// What a read or a write answers: success, or one line that says what went wrong.
#pragma once

#include <string>

namespace step {

struct Outcome {
  bool ok = true;
  std::string message;
  static Outcome failure(std::string message) { return {false, std::move(message)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace step
