/*
 * Converts between tick counts and calendar dates, and between local time and UTC. A DateTime
 * holds local ticks; its date parts come from dividing them into days and running CivilFromDays,
 * and FromLocalParts goes back through DaysFromCivil. Both zone conversions turn to
 * LocalOffsetCache first. When no kept offset fits, ToUtcTicks asks mktime and then has the cache
 * keep the offset there, so calls for nearby times can skip mktime.
 */
#include "engine/text/DateTime.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>

#include "engine/text/LocalOffsetCache.h"

namespace engine {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

struct CivilDate {
  int year;
  int month;
  int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, which puts the leap day at the very end of a year: January and
  // February belong to the year before.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // gives -400 / 400 = era -1.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // March has index 0. For 1 January the index is 10, and (153 * 10 + 2) / 5 = 306 days precede
  // it.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil (civil_from_days).
CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399, where a plain division would give 400.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

CivilDate DateOf(std::int64_t ticks) {
  // Plain division is enough because DateTime ticks are never negative.
  return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays);
}

// Rounds toward negative infinity for either sign: one tick before 1970 lies in second -1, while
// plain division would give 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
  const double ticks = value * static_cast<double>(ticksPerUnit);
  // Must come before the limit checks: not-a-number fails both comparisons and would reach the
  // cast, which is undefined for it.
  if (std::isnan(ticks)) {
    return TimeSpan();
  }
  // 2^63 is exactly representable; every double below it converts without overflow.
  constexpr double kLimit = 9223372036854775808.0;
  if (ticks >= kLimit) return TimeSpan::Max();
  if (ticks < -kLimit) return TimeSpan::Min();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return FromUnits(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return FromUnits(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
  return FromUnits(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
  return FromUnits(days, kTicksPerDay);
}

DateTime DateTime::FromLocalParts(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
  const std::int64_t seconds =
      static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
  return FromTicks(days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUtcTicks(std::int64_t utcTicks) {
  const std::int64_t sinceEpoch = utcTicks - kUnixEpochTicks;
  const std::int64_t seconds = FloorDiv(sinceEpoch, TimeSpan::kTicksPerSecond);

  const std::optional<std::int64_t> offset = LocalOffsetCache::AtUtc(seconds);
  if (!offset) return FromTicks(utcTicks);  // out of the C library's range: no offset to apply
  // An offset can push an instant near either end out of the range; FromTicks clamps it.
  return FromTicks(utcTicks + *offset * TimeSpan::kTicksPerSecond);
}

std::int64_t DateTime::ToUtcTicks() const {
  // The C library works in whole seconds, so the fraction is set aside here and added back to the
  // result. Taking it off first also makes the division below exact for times before 1970.
  const std::int64_t subSecond = ticks_ % TimeSpan::kTicksPerSecond;
  const std::int64_t localSeconds =
      (ticks_ - subSecond - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  if (const std::optional<std::int64_t> offset = LocalOffsetCache::KeptForLocal(localSeconds)) {
    return (localSeconds - *offset) * TimeSpan::kTicksPerSecond + kUnixEpochTicks + subSecond;
  }
  const CivilDate date = DateOf(ticks_);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = Hour();
  local.tm_min = Minute();
  local.tm_sec = Second();
  local.tm_isdst = -1;  // let the rules decide whether daylight-saving time applies

  tzset();
  // mktime also returns -1 for the valid instant one second before 1970, so only an errno set
  // after this reset marks a failure.
  errno = 0;
  const std::time_t instant = std::mktime(&local);
  if (instant == static_cast<std::time_t>(-1) && errno != 0) {
    return ticks_;  // out of the C library's range: no offset to apply
  }
  // Keeps the offset around this instant for the calls that follow.
  LocalOffsetCache::AtUtc(static_cast<std::int64_t>(instant));
  return static_cast<std::int64_t>(instant) * TimeSpan::kTicksPerSecond + kUnixEpochTicks +
         subSecond;
}

int DateTime::Year() const {
  return DateOf(ticks_).year;
}
int DateTime::Month() const {
  return DateOf(ticks_).month;
}
int DateTime::Day() const {
  return DateOf(ticks_).day;
}

std::string DateTime::ToIsoString() const {
  const CivilDate date = DateOf(ticks_);
  char text[80];  // room for any int in each part, so the compiler can prove no truncation
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                Hour(), Minute(), Second());
  return text;
}

DateTime operator+(DateTime time, TimeSpan span) {
  // The sum goes through TimeSpan because its addition saturates: adding TimeSpan::Max() stays at
  // the top of the tick range, and FromTicks then clamps it to kMaxTicks.
  return DateTime::FromTicks((TimeSpan(time.ticks_) + span).Ticks());
}

DateTime operator-(DateTime time, TimeSpan span) {
  return DateTime::FromTicks((TimeSpan(time.ticks_) - span).Ticks());
}

}  // namespace engine
