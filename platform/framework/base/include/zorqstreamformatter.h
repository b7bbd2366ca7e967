#pragma once

#include <iosfwd>

class ZORQString;

// Formats diagnostic text onto an output stream. Over a null stream every write does nothing, so a formatter
// may be built during static initialisation and used before anyone gives it a stream.
class ZORQStreamFormatter {
 public:
  struct EndOfLine {};
  static constexpr EndOfLine endl{};

  explicit ZORQStreamFormatter(std::ostream* out = nullptr) : out_(out) {}

  void setStream(std::ostream* out) { out_ = out; }
  std::ostream* stream() const { return out_; }

  ZORQStreamFormatter& operator<<(const char* text);
  ZORQStreamFormatter& operator<<(const ZORQString& text);
  ZORQStreamFormatter& operator<<(char c);
  ZORQStreamFormatter& operator<<(bool value);
  ZORQStreamFormatter& operator<<(int value);
  ZORQStreamFormatter& operator<<(unsigned value);
  ZORQStreamFormatter& operator<<(long value);
  ZORQStreamFormatter& operator<<(unsigned long value);
  ZORQStreamFormatter& operator<<(long long value);
  ZORQStreamFormatter& operator<<(double value);
  ZORQStreamFormatter& operator<<(const void* pointer);
  ZORQStreamFormatter& operator<<(EndOfLine);

 private:
  std::ostream* out_;
};
