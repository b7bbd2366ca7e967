// The part file's frame around its body: a header line, the body (deflated in the compressed
// formats) and a trailer with a CRC-32 of everything before it.
//
//   %ZQKP <schema> <format> <six version integers> <stored length> <body length>\n
//   <stored length bytes>
//   %END <crc32, 8 lowercase hex digits>\n
#pragma once

#include <string>
#include <string_view>

#include "jmil/session.h"

namespace kernel::partfile {

// No header line is longer.
inline constexpr std::size_t kLongestHeader = 256;

struct Header {
  int schema = 0;
  int format = 0;  // ZORQMILFileFormatEnm
  ZORQMILNativeSystemVersion version;
};

bool isBinary(int format);
bool isCompressed(int format);
bool isFormat(int format);

std::string wrap(const Header& header, const std::string& body);

enum class Opened {
  Ok,
  NotPartFile,  // no part file at all
  OtherFormat,  // a sound part file of another format
  Damaged,      // a part file cut short, altered or not well formed
};

struct Unwrapped {
  Opened status = Opened::NotPartFile;
  Header header;
  std::string body;  // inflated
};

// Checks the frame and the checksum of a whole file and gives back its body, when the file is
// of the format asked for.
Unwrapped unwrap(std::string_view file, int format);

}  // namespace kernel::partfile
