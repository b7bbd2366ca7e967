/*
 * Turns typed values into bytes and back, with one sink and one source for each of two encodings.
 * A sink appends to the string it inherits until take() moves it out; a source walks its view with
 * a single cursor, at_, which only moves forward, and throws Malformed at the first thing that
 * does not fit. The binary bytes carry no mark of a value's kind, so the reading calls must repeat
 * the writing calls in kind and order.
 */
#include "file/archive.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kernel::partfile {

namespace {

// ---- Hexadecimal floats, written and read here rather than by the C library, whose radix
// character follows the locale. Each finite double has one form, the one %a gives in the C
// locale: [-]0x1.<up to 13 hex digits>p<exponent>, subnormals 0x0.<digits>p-1022, zero 0x0p+0.

constexpr std::uint64_t kMantissaBits = (std::uint64_t{1} << 52) - 1;
constexpr char kHexDigits[] = "0123456789abcdef";

std::string hexFloat(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  // Zero marks zeros and subnormals; normal numbers have 1 to 2046, with 1023 standing for an
  // exponent of 0.
  const int biased = int(bits >> 52 & 0x7ff);
  std::uint64_t mantissa = bits & kMantissaBits;
  std::string out = bits >> 63 ? "-0x" : "0x";
  out += biased == 0 ? '0' : '1';
  // Trailing zero digits are dropped. 1.5 has the mantissa 0x8000000000000: twelve zeros go, one
  // digit 8 stays, and the result is 0x1.8p+0.
  int digits = 13;
  while (digits > 0 && (mantissa & 0xf) == 0) mantissa >>= 4, --digits;
  if (digits > 0) {
    out += '.';
    for (int i = digits - 1; i >= 0; --i) out += kHexDigits[mantissa >> (4 * i) & 0xf];
  }
  const int exponent = biased == 0 ? (bits & kMantissaBits ? -1022 : 0) : biased - 1023;
  out += 'p';
  out += exponent < 0 ? '-' : '+';
  out += std::to_string(exponent < 0 ? -exponent : exponent);
  return out;
}

// ---- Text: one token per value, each followed by a blank or a line end.

class TextSink final : public Sink {
 public:
  void integer(std::int64_t value) override { token(std::to_string(value)); }
  void wide(std::uint64_t value) override { token(std::to_string(value)); }
  void number(double value) override {
    if (std::isfinite(value)) {
      token(hexFloat(value));
    } else {  // infinities and NaNs by their bits, so that a NaN keeps its payload
      // The letter, sixteen digits and the NUL take 18 bytes. TextSource::number knows this form
      // by its 17 characters and leading n.
      char buffer[24];
      std::snprintf(buffer, sizeof buffer, "n%016" PRIx64, std::bit_cast<std::uint64_t>(value));
      token(buffer);
    }
  }
  // The byte count comes first because the bytes themselves may hold blanks, line ends or colons:
  // "a b" becomes 3:a b and a closing blank.
  void text(std::string_view bytes) override {
    out_ += std::to_string(bytes.size());
    out_ += ':';
    out_ += bytes;
    out_ += ' ';
  }
  // Units are written one by one without pairing surrogates, so a lone surrogate survives. The
  // leading u keeps the token of an empty string from being empty.
  void text16(std::u16string_view units) override {
    std::string hex;
    char buffer[8];
    for (char16_t u : units) {
      std::snprintf(buffer, sizeof buffer, "%04x", unsigned(u));
      hex += buffer;
    }
    token("u" + hex);
  }
  void label(const char* word) override { token(word); }
  // Turns the blank after the last token into the line end, so that one separator still follows
  // each value, as the reader demands. A second call in a row changes nothing.
  void endLine() override {
    if (!out_.empty() && out_.back() == ' ') out_.back() = '\n';
  }

 private:
  void token(const std::string& t) {
    out_ += t;
    out_ += ' ';
  }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of a token in the form hexFloat writes; whether it is that exact form is checked by
// writing the value again.
double parseHexFloat(std::string_view t) {
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) t.remove_prefix(1);
  // The shortest form, 0x0p+0, has six characters, which makes the fixed indexes up to t[3] valid.
  if (t.size() < 6 || t.substr(0, 2) != "0x" || (t[2] != '0' && t[2] != '1')) throw Malformed{};
  const bool normal = t[2] == '1';
  std::size_t at = 3;
  std::uint64_t mantissa = 0;
  int digits = 0;
  if (t[at] == '.') {
    for (++at; at < t.size() && t[at] != 'p'; ++at, ++digits) {
      const int h = hexValue(t[at]);
      if (h < 0 || digits == 13) throw Malformed{};
      mantissa = mantissa << 4 | std::uint64_t(h);
    }
  }
  // Aligns the digits read to the top of the 52 bits: .8 gives 8 after one digit, shifted by 48 to
  // 0x8000000000000. The limit of 13 digits above keeps the shift from going negative.
  mantissa <<= 4 * (13 - digits);
  // At least one digit must follow the sign, and at most five may, so the exponent below cannot
  // overflow an int.
  if (at + 2 >= t.size() || t[at] != 'p' || (t[at + 1] != '+' && t[at + 1] != '-') || t.size() - at > 7)
    throw Malformed{};
  int exponent = 0;
  for (std::size_t i = at + 2; i < t.size(); ++i) {
    if (!isDigit(t[i])) throw Malformed{};
    exponent = exponent * 10 + (t[i] - '0');
  }
  if (t[at + 1] == '-') exponent = -exponent;
  std::uint64_t biased = 0;
  // With a leading 0 the exponent is not looked at here: 0x0.8p+5 parses, but number() refuses it
  // because hexFloat writes that value as 0x0.8p-1022.
  if (normal) {
    if (exponent < -1022 || exponent > 1023) throw Malformed{};
    biased = std::uint64_t(exponent + 1023);
  }
  return std::bit_cast<double>(std::uint64_t(negative) << 63 | biased << 52 | mantissa);
}

class TextSource final : public Source {
 public:
  explicit TextSource(std::string_view data) : data_(data) {}

  std::int64_t integer(std::int64_t low, std::int64_t high) override {
    std::string_view t = token();
    std::size_t i = 0;
    bool negative = !t.empty() && t[0] == '-';
    if (negative) ++i;
    // Eighteen digits stay below 10^18, so the sum cannot overflow 64 bits. A lone minus sign is
    // refused here too.
    if (i == t.size() || t.size() - i > 18) throw Malformed{};
    std::int64_t value = 0;
    for (; i < t.size(); ++i) {
      if (!isDigit(t[i])) throw Malformed{};
      value = value * 10 + (t[i] - '0');
    }
    if (negative) value = -value;
    if (value < low || value > high) throw Malformed{};
    return value;
  }

  std::uint64_t wide() override {
    std::string_view t = token();
    if (t.empty() || t.size() > 20) throw Malformed{};
    std::uint64_t value = 0;
    for (char c : t) {
      if (!isDigit(c)) throw Malformed{};
      std::uint64_t digit = std::uint64_t(c - '0');
      // Tested before multiplying, since unsigned overflow would wrap unnoticed. After
      // 1844674407370955161 a last digit of 5 gives the largest value and passes, while 6 is
      // refused.
      if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) throw Malformed{};
      value = value * 10 + digit;
    }
    return value;
  }

  double number() override {
    std::string_view t = token();
    if (t.size() == 17 && t[0] == 'n') {
      const double value = std::bit_cast<double>(hexBits(t.substr(1)));
      if (std::isfinite(value)) throw Malformed{};  // finite numbers have their own form
      return value;
    }
    const double value = parseHexFloat(t);
    // Comparing the text, not the value, refuses 0x1.80p+0, which parses as 1.5 but is written
    // 0x1.8p+0.
    if (hexFloat(value) != t) throw Malformed{};  // one form per number
    return value;
  }

  std::string text() override {
    std::size_t length = 0, digits = 0;
    // The length is read here rather than with token(), because the content may hold separators. A
    // thirteenth digit is left under the cursor and fails the test for the colon.
    while (at_ < data_.size() && isDigit(data_[at_]) && digits < 12) {
      length = length * 10 + std::size_t(data_[at_++] - '0');
      ++digits;
    }
    if (digits == 0 || at_ >= data_.size() || data_[at_] != ':') throw Malformed{};
    ++at_;
    // Compared by subtraction, which cannot wrap because at_ is within the data; the copy below is
    // then exactly `length` bytes.
    if (length > data_.size() - at_) throw Malformed{};
    std::string out(data_.substr(at_, length));
    at_ += length;
    separator();
    return out;
  }

  std::u16string text16() override {
    std::string_view t = token();
    if (t.empty() || t[0] != 'u' || (t.size() - 1) % 4 != 0) throw Malformed{};
    std::u16string out;
    for (std::size_t i = 1; i < t.size(); i += 4) out += char16_t(hexBits(t.substr(i, 4)));
    return out;
  }

  void label(const char* word) override {
    if (token() != word) throw Malformed{};
  }

  bool atEnd() const override { return at_ == data_.size(); }

 protected:
  std::size_t remaining() const override { return data_.size() - at_; }

 private:
  // Yields an empty token when the cursor already stands on a separator; the value readers refuse
  // it. The last token of the data needs its separator as well.
  std::string_view token() {
    std::size_t start = at_;
    while (at_ < data_.size() && data_[at_] != ' ' && data_[at_] != '\n') ++at_;
    std::string_view t = data_.substr(start, at_ - start);
    separator();
    return t;
  }
  void separator() {
    if (at_ >= data_.size() || (data_[at_] != ' ' && data_[at_] != '\n')) throw Malformed{};
    ++at_;
  }
  // Callers pass 4 or 16 digits, so no bit is shifted out.
  static std::uint64_t hexBits(std::string_view digits) {
    std::uint64_t bits = 0;
    for (char c : digits) {
      int h = hexValue(c);
      if (h < 0) throw Malformed{};
      bits = bits << 4 | std::uint64_t(h);
    }
    return bits;
  }

  std::string_view data_;
  std::size_t at_ = 0;
};

// ---- Binary: little-endian, integers in 32 bits, wide values and doubles in 64.

class BinarySink final : public Sink {
 public:
  // The interface takes 64 bits but the encoding holds 32: a larger value is refused rather than
  // cut. The lengths of strings pass through here and have the same limit.
  void integer(std::int64_t value) override {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      throw Malformed{};
    put(std::uint32_t(std::int32_t(value)), 4);
  }
  void wide(std::uint64_t value) override { put(value, 8); }
  void number(double value) override { put(std::bit_cast<std::uint64_t>(value), 8); }
  void text(std::string_view bytes) override {
    integer(std::int64_t(bytes.size()));
    out_ += bytes;
  }
  void text16(std::u16string_view units) override {
    integer(std::int64_t(units.size()));
    for (char16_t u : units) put(u, 2);
  }
  void label(const char*) override {}
  void endLine() override {}

 private:
  // Shifting makes the byte order independent of the machine: 0x0102 in four bytes is 02 01 00 00.
  void put(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out_ += char(value >> (8 * i) & 0xff);
  }
};

class BinarySource final : public Source {
 public:
  explicit BinarySource(std::string_view data) : data_(data) {}

  std::int64_t integer(std::int64_t low, std::int64_t high) override {
    // The step through 32 signed bits restores the sign: ff ff ff ff reads as -1, not 4294967295.
    std::int64_t value = std::int32_t(std::uint32_t(get(4)));
    if (value < low || value > high) throw Malformed{};
    return value;
  }
  std::uint64_t wide() override { return get(8); }
  double number() override { return std::bit_cast<double>(get(8)); }
  std::string text() override {
    // count() has compared the length with what is left, so the substring is complete and at_
    // cannot pass the end.
    std::size_t n = std::size_t(count());
    std::string out(data_.substr(at_, n));
    at_ += n;
    return out;
  }
  std::u16string text16() override {
    // Each unit takes two bytes, so a count above half of what is left fails before the loop
    // starts.
    std::size_t n = std::size_t(count(2));
    std::u16string out;
    for (std::size_t i = 0; i < n; ++i) out += char16_t(get(2));
    return out;
  }
  void label(const char*) override {}
  bool atEnd() const override { return at_ == data_.size(); }

 protected:
  std::size_t remaining() const override { return data_.size() - at_; }

 private:
  std::uint64_t get(int bytes) {
    if (remaining() < std::size_t(bytes)) throw Malformed{};
    std::uint64_t value = 0;
    // Without the cast to uint8_t, a byte of 0x80 or more would be sign-extended where char is
    // signed and set all the bits above it.
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t(std::uint8_t(data_[at_++])) << (8 * i);
    return value;
  }

  std::string_view data_;
  std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<Sink> makeSink(bool binary) {
  if (binary) return std::make_unique<BinarySink>();
  return std::make_unique<TextSink>();
}

// The source keeps a view, not a copy: the bytes behind `data` must outlive it.
std::unique_ptr<Source> makeSource(bool binary, std::string_view data) {
  if (binary) return std::make_unique<BinarySource>(data);
  return std::make_unique<TextSource>(data);
}

}  // namespace kernel::partfile
