// The encodings' values: every double comes back bit for bit in both, the text form is the C
// library's %a in the C locale, the text reader takes that one form only, and no length reads
// past the end.
#include "file/archive.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "file/schema.h"

namespace kernel::partfile {
namespace {

using Limits = std::numeric_limits<double>;

const double kNumbers[] = {0.0,
                           -0.0,
                           1.0,
                           -1.5,
                           0.1,
                           1e-310,
                           Limits::denorm_min(),
                           -Limits::min(),
                           Limits::max(),
                           Limits::infinity(),
                           -Limits::infinity(),
                           std::bit_cast<double>(std::uint64_t{0x7ff8dead0000beefULL}),
                           std::bit_cast<double>(std::uint64_t{0xfff0000000000001ULL})};

TEST(PartFileArchive, EveryDoubleComesBackBitForBitInBothEncodings) {
  for (bool binary : {false, true}) {
    auto sink = makeSink(binary);
    for (double d : kNumbers) sink->number(d);
    const std::string data = sink->take();
    auto source = makeSource(binary, data);
    for (double d : kNumbers)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(source->number()), std::bit_cast<std::uint64_t>(d)) << d;
    EXPECT_TRUE(source->atEnd());
  }
}

TEST(PartFileArchive, TextNumbersAreTheCLocalesHexadecimalFloats) {
  for (double d : kNumbers) {
    if (!std::isfinite(d)) continue;
    char expected[48];
    std::snprintf(expected, sizeof expected, "%a ", d);
    auto sink = makeSink(false);
    sink->number(d);
    EXPECT_EQ(sink->take(), expected);
  }
}

TEST(PartFileArchive, TextReaderTakesOneFormPerNumberAndNothingElse) {
  for (const char* token : {"0x1.0p+0 ", "0x2p+0 ", "1.5 ", "0x1.8P+1 ", "0x1.8p+01 ", "0x1.8p1 ", "0x0.8p+0 ",
                            "0x1p+1024 ", "n7ff0000000000000x ", "n3ff0000000000000 ", "0x1.8p+1", ""}) {
    auto source = makeSource(false, token);
    EXPECT_THROW(source->number(), Malformed) << token;
  }
}

// A length is checked against the bytes left after it: one that counted its own bytes ran the
// reader past the end of the body.
TEST(PartFileArchive, BinaryLengthsCannotReachPastTheEnd) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(Source&)> read;
  };
  const Case cases[] = {
      {"text", "\x04\0\0\0"s, [](Source& s) { s.text(); }},
      {"count", "\x04\0\0\0"s, [](Source& s) { s.count(); }},
  };
  for (const Case& c : cases) {
    auto source = makeSource(true, c.bytes);
    EXPECT_THROW(c.read(*source), Malformed) << c.what;
  }
  // The body that showed it: one definition whose name claims the four bytes of its own length.
  EXPECT_THROW(decode("\x01\0\0\0\x04\0\0\0"s, true, kSchemaVersion), Malformed);
}

}  // namespace
}  // namespace kernel::partfile
