#include "zorqdate.h"

#include <cstdio>
#include <ctime>

ZORQDate ZORQDate::FromEpochSeconds(long long seconds) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

ZORQString ZORQDate::FormatDate() const {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year_, month_, day_, hour_, minute_, second_);
  return ZORQString(text);
}

ZORIResult ZORQDate::FormatDate(ZORQString& text) const {
  text = FormatDate();
  return ZORIResult::Success;
}

bool ZORQDate::operator==(const ZORQDate& other) const {
  return year_ == other.year_ && month_ == other.month_ && day_ == other.day_ && hour_ == other.hour_ &&
         minute_ == other.minute_ && second_ == other.second_;
}
