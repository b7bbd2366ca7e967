#include "zorqerror.h"

#include <cstdio>
#include <vector>

namespace {

struct Reporting {
  ZORQError::Handler handler = nullptr;
  void* context = nullptr;
  int errors = 0;
  int warnings = 0;
};

Reporting& reporting() {
  static Reporting instance;
  return instance;
}

}  // namespace

void ZORQError::report(Kind kind, const char* format, va_list arguments) {
  va_list sizing;
  va_copy(sizing, arguments);
  int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  std::vector<char> text(length > 0 ? std::size_t(length) + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size(), format, arguments);

  Reporting& r = reporting();
  ++(kind == Kind::Error ? r.errors : r.warnings);
  if (r.handler)
    r.handler(kind, text.data(), r.context);
  else
    std::fprintf(stderr, "%s: %s\n", kind == Kind::Error ? "Error" : "Warning", text.data());
}

void ZORQError::Printf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  report(Kind::Error, format, arguments);
  va_end(arguments);
}

void ZORQError::setHandler(Handler handler, void* context) {
  reporting().handler = handler;
  reporting().context = context;
}

int ZORQError::count() { return reporting().errors; }
void ZORQError::resetCount() { reporting().errors = 0; }

void ZORQWarning::Printf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ZORQError::report(ZORQError::Kind::Warning, format, arguments);
  va_end(arguments);
}

int ZORQWarning::count() { return reporting().warnings; }
void ZORQWarning::resetCount() { reporting().warnings = 0; }
