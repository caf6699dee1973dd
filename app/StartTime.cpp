/*
 * Parses a fixed-width local date-time in two passes: first the length and separators, then the
 * numbers between them.
 */
#include "app/StartTime.h"

namespace app {
namespace {

// The digits at text[at, at + count), or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<engine::DateTime> ParseStartTime(std::string_view text) {
  constexpr std::string_view kForm = "YYYY-MM-DDTHH:MM:SS";
  // The exact length keeps every index used below, including those in Digits, inside the text.
  if (text.size() != kForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    bool separator = kForm[i] == '-' || kForm[i] == 'T' || kForm[i] == ':';
    if (separator && text[i] != kForm[i]) return std::nullopt;
  }
  int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // The -1 of Digits falls below each lower bound, so a stray letter is refused here. The day has
  // no upper bound yet: 2023-02-30 passes and is caught by comparing the built date with the
  // parts.
  if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  engine::DateTime start = engine::DateTime::FromLocalParts(year, month, day, hour, minute, second);
  // A day past the month's end would roll into the next month.
  if (start.Day() != day || start.Month() != month) return std::nullopt;
  return start;
}

}  // namespace app
