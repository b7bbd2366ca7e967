// The encodings' values: every double comes back bit for bit in both, the text form is the C
// library's %a in the C locale, and the text reader takes that one form only.
#include "file/archive.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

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

}  // namespace
}  // namespace kernel::partfile
