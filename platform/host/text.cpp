/*
 * Turns framework strings into UTF-8 and result codes into a hexadecimal number with a short
 * meaning; wide strings go through ZORQString, so both overloads share one conversion.
 */
#include "text.h"

#include <cstdio>
#include <vector>

std::string utf8(const ZORQString& text) {
  const int size = text.getConvertToUTF8Size();
  // A size of 1 holds the terminating null alone, so it gives an empty string; zero or less must
  // not reach the vector's constructor.
  if (size <= 1) return {};
  std::vector<char> buffer(size);
  if (!text.convertToUTF8(buffer.data(), size)) return {};
  return std::string(buffer.data());
}

std::string utf8(const std::wstring& text) { return utf8(ZORQString(text.c_str())); }

namespace {

struct ResultName {
  int code;
  const char* meaning;
};

constexpr ResultName resultNames[] = {
    {ZORIResult::PartialSuccess, "done in part"},
    {ZORIResult::NothingDone, "nothing done"},
    {ZORIResult::Failure, "failed"},
    {ZORIResult::MissingInput, "missing or unreadable input"},
    {ZORIResult::UnsupportedRepresentation, "unsupported representation"},
    {ZORIResult::NotSupported, "not supported"},
    {ZORIResult::InvalidObject, "invalid object"},
    {ZORIResult::WrongNativeType, "wrong or empty data"},
    {ZORIResult::CannotOpenFile, "cannot open the file"},
    {ZORIResult::ModelTooLarge, "model too large"},
    {ZORIResult::ModelTooSmall, "model too small"},
    {ZORIResult::SewingFailure, "sewing failed"},
};

}  // namespace

std::string describeResult(ZORIResult result) {
  // Sixteen characters suffice for a 32-bit code: "0x", eight digits and the null take 11. A code
  // of -1 prints as 0xffffffff.
  char number[16];
  std::snprintf(number, sizeof number, "0x%x", static_cast<unsigned>(static_cast<int>(result)));
  for (const ResultName& name : resultNames)
    if (name.code == result) return std::string(number) + " (" + name.meaning + ")";
  return number;
}
