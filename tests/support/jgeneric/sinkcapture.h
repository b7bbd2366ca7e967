// Collects what the component writes to the kernel session's message sink for the length of a scope.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "session/ps_system.h"

namespace jgeneric::testing {

class SinkCapture {
 public:
  SinkCapture() : previous_(Ps_System::getSink().stream()) { Ps_System::getSink().setStream(&text_); }
  SinkCapture(const SinkCapture&) = delete;
  SinkCapture& operator=(const SinkCapture&) = delete;
  ~SinkCapture() { Ps_System::getSink().setStream(previous_); }
  std::string text() const { return text_.str(); }

 private:
  std::ostream* previous_;
  std::ostringstream text_;
};

}  // namespace jgeneric::testing
