#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

// A span of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  // Whole ticks toward zero. A value outside the tick range saturates
  // and not-a-number gives zero, so that no stored or remote number can throw or overflow.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  // The parts of the span: days, hours, minutes and seconds (negative for a negative
  // span; hours 0..23, minutes and seconds 0..59 in magnitude).
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  // Arithmetic saturates at the ends of the tick range instead of overflowing.
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) return b.ticks_ > 0 ? Max() : Min();
    return TimeSpan(sum);
  }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference))
      return b.ticks_ < 0 ? Max() : Min();
    return TimeSpan(difference);
  }
  friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan() - a; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  std::int64_t ticks_ = 0;
};

// A local wall-clock date-time: ticks of 100 ns since 0001-01-01 00:00:00 in the proleptic
// Gregorian calendar, years 1 to 9999. Arithmetic saturates at the ends of that range.
class DateTime {
 public:
  static constexpr std::int64_t kMinTicks = 0;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Ticks outside the range are clamped to it.
  static constexpr DateTime FromTicks(std::int64_t ticks) {
    return DateTime(ticks < kMinTicks ? kMinTicks : (ticks > kMaxTicks ? kMaxTicks : ticks));
  }
  static constexpr DateTime MinValue() { return DateTime(kMinTicks); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  // The parts must name a real date and time (month 1..12, day within the month, hour 0..23,
  // minute and second 0..59); the result is clamped to the range.
  static DateTime FromLocalParts(int year, int month, int day, int hour, int minute, int second);

  // The local date-time of a UTC instant (UTC ticks since 0001-01-01), with the current
  // time-zone rules of the C library (TZ).
  static DateTime FromUtcTicks(std::int64_t utcTicks);
  // The UTC ticks of this local date-time with the current time-zone rules. A local time that
  // occurs twice or not at all (daylight-saving changes) gets the C library's choice.
  std::int64_t ToUtcTicks() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }

  // "YYYY-MM-DDTHH:MM:SS"
  std::string ToIsoString() const;

  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span);
  // Both are in 0..kMaxTicks, so the difference cannot overflow.
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan(a.ticks_ - b.ticks_);
  }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};

}  // namespace engine
