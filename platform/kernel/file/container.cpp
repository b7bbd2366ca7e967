/*
 * Puts a body into its checked frame and takes it out again. wrap() deflates if asked, writes the
 * header and ends with a checksum over all before it. unwrap() tests the cheap things first, and
 * each early return carries the status reached so far: not a part file until the magic matches,
 * then damaged, and Ok only at the very end. The order of the header's fields must stay the same
 * in both.
 */
#include "file/container.h"

#include <zlib.h>

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <vector>

#include "jmil/types.h"

namespace kernel::partfile {

namespace {

constexpr std::string_view kMagic = "%ZQKP ";
constexpr std::string_view kTrailerWord = "%END ";
// The trailer word, eight hex digits and the line end: 14 bytes.
constexpr std::size_t kTrailerSize = 5 + 8 + 1;
// Deflate shrinks nothing by more than about 1032 to 1; a larger claim is damage, not data.
constexpr std::uint64_t kMostInflation = 1100;

std::uint32_t crcOf(std::string_view bytes) {
  // With a null buffer zlib gives the checksum's starting value.
  uLong crc = crc32(0L, Z_NULL, 0);
  // crc32 takes lengths of 32 bits: feed large files in slices.
  while (!bytes.empty()) {
    uInt n = uInt(std::min<std::size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), n);
    bytes.remove_prefix(n);
  }
  return std::uint32_t(crc);
}

std::string deflate(const std::string& body) {
  // The bound covers the worst case; compress2 then sets `size` to the bytes really used, and the
  // string is cut to that.
  uLongf size = compressBound(uLong(body.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                uLong(body.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::bad_alloc();
  out.resize(size);
  return out;
}

bool inflate(std::string_view stored, std::uint64_t length, std::string& out) {
  // Checked before the buffer is allocated, so that a small file cannot ask for a huge one. The 64
  // leaves room for very short streams: 36 stored bytes may claim up to 110000.
  if (length > kMostInflation * (stored.size() + 64)) return false;
  out.assign(std::size_t(length), '\0');
  uLongf size = uLongf(length);
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(stored.data()),
                 uLong(stored.size())) != Z_OK)
    return false;
  // A stream that ends early would leave zeros at the end of `out`, so the length produced must
  // match exactly.
  return size == length;
}

// The header's fields: decimal integers separated by single blanks, the line ended by '\n'.
class HeaderFields {
 public:
  explicit HeaderFields(std::string_view line) : line_(line) {}
  // Reads one field and the blank after it. At most 15 digits are taken, which fit easily in 64
  // bits; a sixteenth is no blank and fails. Signs are refused.
  bool next(std::uint64_t& value) {
    if (at_ >= line_.size()) return false;
    std::size_t start = at_;
    value = 0;
    while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9' && at_ - start < 15)
      value = value * 10 + std::uint64_t(line_[at_++] - '0');
    if (at_ == start) return false;
    if (at_ < line_.size()) {
      if (line_[at_] != ' ') return false;
      ++at_;
      if (at_ == line_.size()) return false;  // a blank before the line end
    }
    return true;
  }
  bool done() const { return at_ == line_.size(); }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

}  // namespace

bool isFormat(int format) { return format >= ZORQMIL_FORMAT_TEXT && format <= ZORQMIL_FORMAT_BINARY_COMPRESSED; }
bool isBinary(int format) { return format == ZORQMIL_FORMAT_BINARY || format == ZORQMIL_FORMAT_BINARY_COMPRESSED; }
bool isCompressed(int format) {
  return format == ZORQMIL_FORMAT_TEXT_COMPRESSED || format == ZORQMIL_FORMAT_BINARY_COMPRESSED;
}

// The header's integers must not be negative, for unwrap() refuses a minus sign.
std::string wrap(const Header& header, const std::string& body) {
  const std::string stored = isCompressed(header.format) ? deflate(body) : body;
  const ZORQMILNativeSystemVersion& v = header.version;
  // Eight ints of up to 11 characters and two sizes of up to 20, with magic and separators, stay
  // well below the buffer's 256 bytes.
  char line[kLongestHeader];
  std::snprintf(line, sizeof line, "%s%d %d %d %d %d %d %d %d %zu %zu\n", kMagic.data(), header.schema, header.format,
                v.major, v.minor, v.patch, v.year, v.month, v.day, stored.size(), body.size());
  std::string file = line;
  file += stored;
  char trailer[kTrailerSize + 1];
  // The checksum is taken before the trailer is appended, so it covers the header line and the
  // stored bytes.
  std::snprintf(trailer, sizeof trailer, "%s%08" PRIx32 "\n", kTrailerWord.data(), crcOf(file));
  file += trailer;
  return file;
}

Unwrapped unwrap(std::string_view file, int format) {
  Unwrapped out;
  if (file.substr(0, kMagic.size()) != kMagic) return out;
  out.status = Opened::Damaged;
  std::size_t end = file.find('\n');
  if (end == std::string_view::npos || end > kLongestHeader) return out;

  HeaderFields fields(file.substr(kMagic.size(), end - kMagic.size()));
  std::uint64_t value[10];
  for (std::uint64_t& v : value)
    if (!fields.next(v)) return out;
  if (!fields.done()) return out;
  // The first eight values are cast to int below; the two lengths keep their 64 bits.
  for (int i = 0; i < 8; ++i)
    if (value[i] > std::uint64_t(std::numeric_limits<int>::max())) return out;
  const std::uint64_t stored = value[8], length = value[9];

  out.header.schema = int(value[0]);
  out.header.format = int(value[1]);
  out.header.version = {int(value[2]), int(value[3]), int(value[4]), int(value[5]), int(value[6]), int(value[7])};
  if (!isFormat(out.header.format)) return out;
  // Readers try the formats in turn: another format is told from the header alone, before the
  // checksum is worked out.
  if (out.header.format != format) {
    out.status = Opened::OtherFormat;
    return out;
  }
  const std::size_t bodyStart = end + 1;
  // The size is tested first so that the subtraction cannot wrap. Equality also refuses extra
  // bytes after the trailer.
  if (file.size() < bodyStart + kTrailerSize || file.size() - bodyStart - kTrailerSize != stored) return out;
  const std::string_view trailer = file.substr(file.size() - kTrailerSize);
  if (trailer.substr(0, kTrailerWord.size()) != kTrailerWord || trailer.back() != '\n') return out;
  char expected[9];
  // Compared as text, so uppercase digits do not match.
  std::snprintf(expected, sizeof expected, "%08" PRIx32, crcOf(file.substr(0, file.size() - kTrailerSize)));
  if (trailer.substr(kTrailerWord.size(), 8) != std::string_view(expected, 8)) return out;
  const std::string_view body = file.substr(bodyStart, std::size_t(stored));
  if (isCompressed(format)) {
    // A failed inflate can leave bytes in out.body, so the body counts only when the status is Ok.
    if (!inflate(body, length, out.body)) return out;
  } else {
    if (length != stored) return out;
    out.body = body;
  }
  out.status = Opened::Ok;
  return out;
}

}  // namespace kernel::partfile
