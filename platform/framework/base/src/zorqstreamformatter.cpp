#include "zorqstreamformatter.h"

#include <ostream>

#include "zorqstring.h"

namespace {

template <typename Value>
ZORQStreamFormatter& write(ZORQStreamFormatter& formatter, const Value& value) {
  if (std::ostream* out = formatter.stream()) *out << value;
  return formatter;
}

}  // namespace

ZORQStreamFormatter& ZORQStreamFormatter::operator<<(const char* text) { return write(*this, text ? text : ""); }

ZORQStreamFormatter& ZORQStreamFormatter::operator<<(const ZORQString& text) {
  if (!out_) return *this;
  ZORQStringAsciiCharUtil bytes(text);
  return write(*this, bytes.get());
}

ZORQStreamFormatter& ZORQStreamFormatter::operator<<(char c) { return write(*this, c); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(bool value) { return write(*this, value ? "true" : "false"); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(int value) { return write(*this, value); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(unsigned value) { return write(*this, value); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(long value) { return write(*this, value); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(unsigned long value) { return write(*this, value); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(long long value) { return write(*this, value); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(double value) { return write(*this, value); }
ZORQStreamFormatter& ZORQStreamFormatter::operator<<(const void* pointer) { return write(*this, pointer); }

ZORQStreamFormatter& ZORQStreamFormatter::operator<<(EndOfLine) {
  if (out_) *out_ << '\n' << std::flush;
  return *this;
}
