#pragma once

#include "zoriresult.h"
#include "zorqstring.h"

// A calendar date and time of day, in universal time.
class ZORQDate {
 public:
  ZORQDate() = default;
  ZORQDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
      : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}
  // From seconds since 1970-01-01 00:00.
  static ZORQDate FromEpochSeconds(long long seconds);

  int year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  int second() const { return second_; }

  // "YYYY-MM-DD HH:MM:SS".
  ZORQString FormatDate() const;
  ZORIResult FormatDate(ZORQString& text) const;
  bool operator==(const ZORQDate& other) const;

 private:
  int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};
