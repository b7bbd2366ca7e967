#pragma once

#include <cstdarg>

// Printf-style reports of errors and warnings. By default they go to the standard error stream; a host or a
// converter may take them instead.
class ZORQError {
 public:
  enum class Kind { Error, Warning };
  using Handler = void (*)(Kind kind, const char* text, void* context);

  static void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // Null restores the standard error stream.
  static void setHandler(Handler handler, void* context);
  static int count();  // errors reported since the last reset
  static void resetCount();

  // Shared by ZORQWarning.
  static void report(Kind kind, const char* format, va_list arguments);
};

class ZORQWarning {
 public:
  static void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static int count();
  static void resetCount();
};
