/*
 * Checks that a date is stored as an instant and comes back as local time, along with the calendar
 * arithmetic, time spans and clocks underneath. Encoding turns local time into UTC ticks, sets a
 * mark in the top bit and writes a signed decimal; decoding clears the two top bits and converts
 * to the zone in force at that moment. The time zone is process-wide state held in TZ, so a test
 * chooses its zone before it converts, and a change between writing and reading plays the part of
 * a traveller's device.
 */
#include "engine/text/StoredDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/SystemClock.h"
#include "engine/services/VirtualClock.h"
#include "engine/text/DateTime.h"

// The date codec, and the DateTime, TimeSpan and clocks it is built on. Every test that sets
// a time zone runs in the fixture, which puts the process's TZ back afterwards.

namespace engine {
namespace {

constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;

// Tests that share this fixture may change TZ freely, since the value from before each test is
// restored after it. The aliases further down reuse it under other suite names.
class TimeZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable is kept as nullopt, apart from an empty one, because unset means the system's
    // default zone.
    const char* saved = std::getenv("TZ");
    savedTimeZone_ = saved == nullptr ? std::nullopt : std::optional<std::string>(saved);
  }

  void TearDown() override {
    if (savedTimeZone_) {
      setenv("TZ", savedTimeZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // Has to follow the change of the variable: it makes the C library read TZ again, and without
    // it some conversions could go on using the last test's zone.
    tzset();
  }

  // The names come from the time zone database, which the machine must have installed; glibc
  // treats a name it cannot find as UTC.
  static void UseTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> savedTimeZone_;
};

// Counts the parts straight into ticks without applying any offset, so the tests use it for UTC
// instants as well as local times. A tick is 100 ns, so the last argument ranges from 0 to
// 9,999,999 within one second.
DateTime At(int year, int month, int day, int hour, int minute, int second,
            std::int64_t subSecondTicks = 0) {
  return DateTime::FromLocalParts(year, month, day, hour, minute, second) +
         TimeSpan::FromTicks(subSecondTicks);
}

// Whole-hour offsets alone would hide mistakes in the minutes. Kolkata is 5:30 ahead, St John's
// 3:30 behind and Chatham 12:45 ahead in winter, and Lord Howe moves its clocks by only half an
// hour.
const std::vector<const char*> kTimeZones = {
    "UTC",          "Europe/Berlin",       "Asia/Tokyo",      "America/New_York",
    "Asia/Kolkata", "Australia/Lord_Howe", "Pacific/Chatham", "America/St_Johns",
};

// Each entry is tried in each zone above, so a new one must exist in all of them. A local time
// skipped by a spring change could not read back as itself.
const std::vector<DateTime> kLocalTimes = {
    At(2024, 1, 15, 12, 0, 0, 1234567),
    At(2024, 7, 1, 0, 0, 0),
    At(2024, 10, 27, 2, 30, 0),  // occurs twice in Berlin
    At(2024, 11, 3, 1, 30, 0),   // occurs twice in New York
    At(1970, 1, 1, 0, 0, 0),
    At(2000, 2, 29, 23, 59, 59, kTicksPerSecond - 1),
    At(2099, 12, 31, 23, 59, 59),
    At(1900, 6, 1, 8, 15, 0),
    At(2038, 1, 19, 3, 14, 8),  // past the 32-bit time_t
};

using StoredDate = TimeZoneTest;

// Setting bit 63 of a value below 2^63 subtracts 2^63 when it is read as signed:
// 638409132000000000 - 9223372036854775808 = -8584962904854775808.
TEST_F(StoredDate, WritesTheUtcTicksWithTheLocalMarkAsSignedDecimal) {
  UseTimeZone("UTC");
  // 2024-01-15 11:00:00 UTC is 638409132000000000 ticks; with bit 63 set, read as signed.
  EXPECT_EQ(EncodeStoredDate(At(2024, 1, 15, 11, 0, 0)), "-8584962904854775808");
  UseTimeZone("Europe/Berlin");
  // In January Berlin is one hour ahead of UTC and Tokyo nine, so 12:00 here and 20:00 below are
  // the same instant as 11:00 UTC and must give the same text.
  EXPECT_EQ(EncodeStoredDate(At(2024, 1, 15, 12, 0, 0)), "-8584962904854775808");
  UseTimeZone("Asia/Tokyo");
  EXPECT_EQ(EncodeStoredDate(At(2024, 1, 15, 20, 0, 0)), "-8584962904854775808");
}

TEST_F(StoredDate, AnInstantIsWrittenAsItselfEvenInTheRepeatedLocalHour) {
  UseTimeZone("Europe/Berlin");
  // 00:30 and 01:30 UTC on 2024-10-27 are both 02:30 in Berlin: through local time the two
  // instants would be written alike.
  const std::int64_t instants[] = {At(2024, 10, 27, 0, 30, 0).Ticks(),
                                   At(2024, 10, 27, 1, 30, 0).Ticks()};
  std::string texts[2];
  for (int i = 0; i < 2; ++i) {
    char buffer[kStoredDateChars];
    // Copied into a string because the buffer ends with this pass of the loop.
    texts[i] = std::string(EncodeStoredUtcTicks(instants[i], buffer));
    const std::int64_t marked = std::stoll(texts[i]);
    // Clearing bits 62 and 63 leaves the bare tick count. Nothing is lost, because the last tick
    // of the year 9999 is about 3.16e18 and 2^62 is about 4.61e18.
    EXPECT_EQ(marked & ~(std::int64_t{3} << 62), instants[i]) << texts[i];
  }
  EXPECT_NE(texts[0], texts[1]);
}

TEST_F(StoredDate, ReadBackInTheSameTimeZoneGivesTheSameLocalTimeToTheTick) {
  for (const char* zone : kTimeZones) {
    UseTimeZone(zone);
    for (const DateTime& local : kLocalTimes) {
      // A repeated local time stands for two instants and the text can hold only one. Either would
      // pass here, since both read back as the same local time.
      const std::string text = EncodeStoredDate(local);
      const std::optional<DateTime> back = DecodeStoredDate(text);
      ASSERT_TRUE(back.has_value()) << zone << ' ' << text;
      EXPECT_EQ(back->Ticks(), local.Ticks()) << zone << ' ' << local.ToIsoString();
    }
  }
}

// A local time in the zone where it is written, and the local time expected for the same instant
// in the zone where it is read.
struct ZoneChangeCase {
  const char* writtenIn;
  DateTime written;
  const char* readIn;
  DateTime read;
};

TEST_F(StoredDate, ReadAfterAChangeOfTimeZoneGivesTheSameInstantInTheNewLocalTime) {
  // The two New York rows to UTC are one second apart across the spring change: 01:59:59 is five
  // hours behind UTC and 03:00:00 four, giving 06:59:59 and 07:00:00. In the Berlin row of 31
  // March the clocks went forward at 01:00 UTC, so 01:30 UTC reads as 03:30.
  const std::vector<ZoneChangeCase> cases = {
      {"Europe/Berlin", At(2024, 1, 15, 12, 0, 0, 1234567), "UTC",
       At(2024, 1, 15, 11, 0, 0, 1234567)},
      {"Europe/Berlin", At(2024, 1, 15, 12, 0, 0, 1234567), "Asia/Tokyo",
       At(2024, 1, 15, 20, 0, 0, 1234567)},
      {"Europe/Berlin", At(2024, 1, 15, 12, 0, 0, 1234567), "America/New_York",
       At(2024, 1, 15, 6, 0, 0, 1234567)},
      {"Europe/Berlin", At(2024, 7, 1, 12, 0, 0), "UTC", At(2024, 7, 1, 10, 0, 0)},  // summer time
      {"Europe/Berlin", At(2024, 7, 1, 12, 0, 0), "Asia/Tokyo", At(2024, 7, 1, 19, 0, 0)},
      {"Europe/Berlin", At(2024, 7, 1, 12, 0, 0), "America/New_York", At(2024, 7, 1, 6, 0, 0)},
      {"Asia/Tokyo", At(2024, 1, 1, 5, 0, 0), "Europe/Berlin", At(2023, 12, 31, 21, 0, 0)},
      {"Asia/Tokyo", At(2024, 1, 1, 5, 0, 0), "America/New_York", At(2023, 12, 31, 15, 0, 0)},
      {"America/New_York", At(2024, 3, 10, 1, 59, 59), "UTC", At(2024, 3, 10, 6, 59, 59)},
      {"America/New_York", At(2024, 3, 10, 3, 0, 0), "UTC", At(2024, 3, 10, 7, 0, 0)},
      {"UTC", At(2024, 3, 31, 1, 30, 0), "Europe/Berlin", At(2024, 3, 31, 3, 30, 0)},
      {"Asia/Kolkata", At(2024, 5, 5, 10, 0, 0), "UTC", At(2024, 5, 5, 4, 30, 0)},
  };
  for (const ZoneChangeCase& c : cases) {
    UseTimeZone(c.writtenIn);
    const std::string text = EncodeStoredDate(c.written);
    // The switch must come between encoding and decoding, since each uses the zone in force when
    // it is called.
    UseTimeZone(c.readIn);
    const std::optional<DateTime> back = DecodeStoredDate(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->Ticks(), c.read.Ticks())
        << c.writtenIn << ' ' << c.written.ToIsoString() << " read in " << c.readIn << " as "
        << back->ToIsoString();
  }
}

// The sign comes from the mark in the top bit, so it must appear whatever the date and zone.
TEST_F(StoredDate, EveryTextBeginsWithAMinusSign) {
  for (const char* zone : kTimeZones) {
    UseTimeZone(zone);
    std::vector<DateTime> times = kLocalTimes;
    // The ends of the range are the hard cases: converted to UTC they can fall before year one or
    // after 9999, depending on the side of UTC the zone lies on.
    times.push_back(DateTime::MinValue());
    times.push_back(DateTime::MaxValue());
    for (const DateTime& local : times) {
      const std::string text = EncodeStoredDate(local);
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text[0], '-') << zone << ' ' << local.ToIsoString() << ' ' << text;
    }
  }
}

TEST_F(StoredDate, EmptyOrGarbageTextHasNoDate) {
  UseTimeZone("UTC");
  // The long text starting with -858 has a letter O near its end, so a parser that stops at the
  // first bad character would wrongly accept its prefix. The whole text has to be a number, and
  // the ticks left after clearing the top bits have to be a valid date.
  const std::vector<const char*> texts = {
      "",
      " ",
      "-",
      "+",
      "abc",
      "12abc",
      "-85849629048547758O8",
      "1.5",
      "--5",
      "+-5",
      "1e5",
      "-9223372036854775809",  // below the 64-bit range
      "9223372036854775808",   // above it
      "4611686018427387903",   // bits 62 and 63 clear, ticks past 9999-12-31
  };
  for (const char* text : texts) {
    EXPECT_FALSE(DecodeStoredDate(text).has_value()) << '"' << text << '"';
  }
}

TEST_F(StoredDate, ReadsAnyWholeSigned64BitDecimal) {
  UseTimeZone("UTC");
  // In UTC local ticks equal stored ticks, so one expected value fits the texts with the mark and
  // those without it.
  const DateTime expected = At(2024, 1, 15, 11, 0, 0);
  for (const char* text : {"-8584962904854775808", " -8584962904854775808\n", "638409132000000000",
                           "+638409132000000000"}) {
    const std::optional<DateTime> back = DecodeStoredDate(text);
    ASSERT_TRUE(back.has_value()) << '"' << text << '"';
    EXPECT_EQ(*back, expected) << '"' << text << '"';
  }
  // Bit 62 is cleared along with the mark.
  EXPECT_EQ(DecodeStoredDate(std::to_string(638409132000000000LL | (1LL << 62))), expected);
}

using LocalTimeConversion = TimeZoneTest;

TEST_F(LocalTimeConversion, UsesTheCurrentRulesAndKeepsSubSecondTicks) {
  UseTimeZone("Europe/Berlin");
  const DateTime local = At(2024, 7, 1, 12, 0, 0, 42);
  const std::int64_t utc = local.ToUtcTicks();
  // Berlin is two hours ahead in summer, and the 42 ticks below the second must pass through
  // unchanged.
  EXPECT_EQ(utc, At(2024, 7, 1, 10, 0, 0, 42).Ticks());
  EXPECT_EQ(DateTime::FromUtcTicks(utc), local);
  UseTimeZone("UTC");
  EXPECT_EQ(DateTime::FromUtcTicks(DateTime::kUnixEpochTicks).ToIsoString(), "1970-01-01T00:00:00");
  // One tick before the epoch has to round down to the second before it. Division that truncates
  // toward zero would give second 0 and show 1970 instead.
  EXPECT_EQ(DateTime::FromUtcTicks(DateTime::kUnixEpochTicks - 1).ToIsoString(),
            "1969-12-31T23:59:59");
  // The text has no fraction, so the tick count is checked separately.
  EXPECT_EQ(DateTime::FromUtcTicks(DateTime::kUnixEpochTicks - 1).Ticks(),
            DateTime::kUnixEpochTicks - 1);
}

// A clock read every 20 seconds through the spring and autumn changes, as a stamp every frame
// would: the offset that is kept between reads never outlives the change.
TEST_F(LocalTimeConversion, ReadsStepByStepThroughAChangeOfOffsetFollowTheRules) {
  UseTimeZone("Europe/Berlin");
  struct Change {
    DateTime utcBefore;  // 40 minutes before the change, in UTC
    std::string localBefore;
    std::string localAfter;
    // A repeated local hour reads back as its first instant.
    bool readsBack;
  };
  const std::vector<Change> changes = {
      {At(2026, 3, 29, 0, 20, 0), "2026-03-29T01:59:40", "2026-03-29T03:00:00", true},
      {At(2026, 10, 25, 0, 20, 0), "2026-10-25T02:59:40", "2026-10-25T02:00:00", false},
  };
  // The changes happen at 01:00 UTC, 40 minutes after the start. That is 2400 s / 20 s = 120
  // steps, so reading 119 is the last under the old offset and reading 120 the first under the new
  // one. The 240 steps run on for another 40 minutes.
  constexpr std::int64_t kStep = 20 * kTicksPerSecond;
  for (const Change& change : changes) {
    std::vector<std::string> seen;
    for (int i = 0; i <= 240; ++i) {
      const std::int64_t utc = change.utcBefore.Ticks() + i * kStep;
      const DateTime local = DateTime::FromUtcTicks(utc);
      // In autumn the second pass through 02:00 to 03:00 would give back an instant an hour too
      // early, so only the spring change is checked this way.
      if (change.readsBack) {
        ASSERT_EQ(local.ToUtcTicks(), utc) << local.ToIsoString();
      }
      seen.push_back(local.ToIsoString());
    }
    EXPECT_EQ(seen[119], change.localBefore);
    EXPECT_EQ(seen[120], change.localAfter);
  }
  UseTimeZone("Asia/Tokyo");
  // With Berlin's offset still in use this would read 01:20 instead of 09:20.
  EXPECT_EQ(DateTime::FromUtcTicks(changes[0].utcBefore.Ticks()).ToIsoString(),
            "2026-03-29T09:20:00")
      << "a new TZ value counts at once";
}

// New York is behind UTC, so tick 0 would fall before year one there. Tokyo is ahead, so the last
// tick would fall in the year 10000. Both stop at the end of the range.
TEST_F(LocalTimeConversion, ClampsInstantsOutsideYearsOneTo9999) {
  UseTimeZone("America/New_York");
  EXPECT_EQ(DateTime::FromUtcTicks(0), DateTime::MinValue());
  UseTimeZone("Asia/Tokyo");
  EXPECT_EQ(DateTime::FromUtcTicks(DateTime::kMaxTicks), DateTime::MaxValue());
}

struct PartsCase {
  int year, month, day, hour, minute, second;
  std::int64_t ticks;
  const char* iso;
};

TEST(DateTime, CountsTicksFromYearOneInTheGregorianCalendar) {
  // The largest tick count is the last tick of its second, so the whole second 23:59:59 lies
  // 9,999,999 ticks below it.
  const std::vector<PartsCase> cases = {
      {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00"},
      {1970, 1, 1, 0, 0, 0, 621355968000000000, "1970-01-01T00:00:00"},
      {2024, 1, 15, 11, 0, 0, 638409132000000000, "2024-01-15T11:00:00"},
      {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - (kTicksPerSecond - 1),
       "9999-12-31T23:59:59"},
      {2000, 2, 29, 6, 7, 8, 630874012280000000, "2000-02-29T06:07:08"},
  };
  for (const PartsCase& c : cases) {
    const DateTime time =
        DateTime::FromLocalParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(time.Ticks(), c.ticks) << c.iso;
    EXPECT_EQ(time.ToIsoString(), c.iso);
    EXPECT_EQ(time.Year(), c.year);
    EXPECT_EQ(time.Month(), c.month);
    EXPECT_EQ(time.Day(), c.day);
    EXPECT_EQ(time.Hour(), c.hour);
    EXPECT_EQ(time.Minute(), c.minute);
    EXPECT_EQ(time.Second(), c.second);
  }
}

TEST(DateTime, AddsAndSubtractsSpans) {
  // 2000 is a leap year because it divides by 400, while 1900 divides only by 100 and has no 29
  // February.
  EXPECT_EQ((At(2000, 2, 28, 12, 0, 0) + TimeSpan::FromDays(1)).ToIsoString(),
            "2000-02-29T12:00:00");
  EXPECT_EQ((At(1900, 2, 28, 12, 0, 0) + TimeSpan::FromDays(1)).ToIsoString(),
            "1900-03-01T12:00:00");
  EXPECT_EQ((At(2024, 1, 1, 0, 0, 0) - TimeSpan::FromSeconds(1)).ToIsoString(),
            "2023-12-31T23:59:59");
  EXPECT_EQ((At(2024, 1, 1, 0, 0, 0) - At(2023, 12, 31, 23, 0, 0)).TotalMinutes(), 60.0);
  EXPECT_EQ((At(2023, 12, 31, 23, 0, 0) - At(2024, 1, 1, 0, 0, 0)).TotalHours(), -1.0);
  EXPECT_LT(At(2023, 12, 31, 23, 0, 0), At(2024, 1, 1, 0, 0, 0));
  DateTime time = At(2024, 1, 1, 0, 0, 0);
  time += TimeSpan::FromHours(1.5);
  EXPECT_EQ(time.ToIsoString(), "2024-01-01T01:30:00");
  // The ends of the range hold.
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue());
  // The smallest span has no positive counterpart in 64 bits, so subtracting it by plain negation
  // would overflow. The result has to stop at the upper end.
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::Min(), DateTime::MaxValue());
}

TEST(TimeSpan, ConvertsUnitsInWholeTicks) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  // A sixtieth of a second is 166,666.67 ticks. The fraction is cut off, so the negative span
  // below has the same size.
  EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60).Ticks(), 166'666);  // toward zero
  EXPECT_EQ(TimeSpan::FromSeconds(-1.0 / 60).Ticks(), -166'666);
  EXPECT_EQ(TimeSpan::FromMinutes(2).TotalSeconds(), 120.0);
  EXPECT_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
  EXPECT_EQ(TimeSpan::FromDays(2).TotalHours(), 48.0);
  // NaN becomes an empty span, and values beyond the 64-bit range stop at its ends, because
  // converting either straight to an integer is undefined in C++.
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::Max());
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::Min());
  EXPECT_EQ(TimeSpan::Max() + TimeSpan::FromSeconds(1), TimeSpan::Max());
  EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
}

TEST(TimeSpan, SplitsIntoDaysHoursMinutesSeconds) {
  const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                        TimeSpan::FromSeconds(4.9);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  // Each part of a negative span carries the sign and is cut toward zero, so -4.9 s gives -4, not
  // -5.
  EXPECT_EQ((-span).Hours(), -2);
  EXPECT_EQ((-span).Seconds(), -4);
}

TEST(VirtualClock, MovesOnlyWhenAdvancedOrSet) {
  const DateTime start = At(2024, 1, 15, 12, 0, 0);
  VirtualClock clock(start);
  EXPECT_EQ(clock.Now(), start);
  clock.Advance(1.5);
  EXPECT_EQ(clock.Now(), start + TimeSpan::FromSeconds(1.5));
  for (int frame = 0; frame < 60; ++frame) clock.Advance(1.0 / 60);
  // Cutting each of the sixty steps to 166,666 ticks would lose 40 ticks in all. A tolerance of
  // one tick requires the clock to carry the fractions from one step to the next.
  EXPECT_NEAR(static_cast<double>((clock.Now() - start).Ticks()), 2.5 * kTicksPerSecond, 1);
  // A NaN step must leave the time where it was.
  clock.Advance(std::nan(""));
  EXPECT_NEAR(static_cast<double>((clock.Now() - start).Ticks()), 2.5 * kTicksPerSecond, 1);
  const DateTime later = At(2024, 2, 1, 0, 0, 0);
  clock.Set(later);
  EXPECT_EQ(clock.Now(), later);
  // Negative steps are allowed and move the clock back.
  clock.Advance(-60);
  EXPECT_EQ(clock.Now().ToIsoString(), "2024-01-31T23:59:00");
}

TEST(SystemClock, GivesTheRealLocalTime) {
  // Cut to the whole second, so this is a lower bound for the reading that follows.
  const std::int64_t before =
      static_cast<std::int64_t>(std::time(nullptr)) * kTicksPerSecond + DateTime::kUnixEpochTicks;
  const DateTime now = SystemClock().Now();
  // time() reads a coarse clock that can trail the precise one past a second's start, so the
  // bound after is two seconds on, not one.
  const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr) + 2) * kTicksPerSecond +
                             DateTime::kUnixEpochTicks;
  // Now() is local time, so the UTC bounds are converted to local time before comparing.
  EXPECT_GE(now, DateTime::FromUtcTicks(before));
  EXPECT_LE(now, DateTime::FromUtcTicks(after));
  // Its UTC reading is the same instant.
  const std::int64_t utc = SystemClock().UtcTicksNow();
  EXPECT_GE(utc, before);
  EXPECT_LE(utc, after);
  // The two readings are taken one after the other and cannot be equal to the tick; a second
  // leaves room for the gap.
  EXPECT_LE(std::abs(DateTime::FromUtcTicks(utc).Ticks() - SystemClock().Now().Ticks()),
            kTicksPerSecond);
}

}  // namespace
}  // namespace engine
