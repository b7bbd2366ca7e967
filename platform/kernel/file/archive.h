// The two encodings of the part file's body, as streams of typed values: text (decimal integers,
// hexadecimal floats, length-prefixed strings, separated by blanks and line ends) and binary
// (little-endian fixed-width values). The schema writes and reads the same sequence of values
// through either, so the encodings cannot drift apart.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace kernel::partfile {

// Thrown by a Source on anything it cannot take: a bad token, a value out of range, the end.
struct Malformed {};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void integer(std::int64_t value) = 0;
  virtual void wide(std::uint64_t value) = 0;
  virtual void number(double value) = 0;  // every bit kept, NaN payloads too
  virtual void text(std::string_view bytes) = 0;
  virtual void text16(std::u16string_view units) = 0;
  // A word that names what follows, in the text encoding only; helps a reader of the text.
  virtual void label(const char* word) = 0;
  virtual void endLine() = 0;
  std::string take() { return std::move(out_); }

 protected:
  std::string out_;
};

class Source {
 public:
  virtual ~Source() = default;
  // An integer within [low, high].
  virtual std::int64_t integer(std::int64_t low, std::int64_t high) = 0;
  virtual std::uint64_t wide() = 0;
  virtual double number() = 0;
  virtual std::string text() = 0;
  virtual std::u16string text16() = 0;
  virtual void label(const char* word) = 0;
  virtual bool atEnd() const = 0;

  // A count of items still to come, each `width` bytes or more: no count exceeds what is left once
  // the count itself has been read.
  int count(std::size_t width = 1) {
    const std::int64_t n = integer(0, std::numeric_limits<int>::max());
    if (static_cast<std::uint64_t>(n) > remaining() / width) throw Malformed{};
    return static_cast<int>(n);
  }

 protected:
  virtual std::size_t remaining() const = 0;
};

std::unique_ptr<Sink> makeSink(bool binary);
std::unique_ptr<Source> makeSource(bool binary, std::string_view data);

}  // namespace kernel::partfile
