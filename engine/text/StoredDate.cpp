/*
 * Turns date-times into signed decimal text and back. Encoding goes from local time to UTC ticks,
 * clamps them and sets the mark bit; decoding parses the number, clears the two top bits and lets
 * DateTime apply the zone rules in force at reading.
 */
#include "engine/text/StoredDate.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

// Bit 63 marks a local date-time; bit 62 belongs to the mark's range and is never part of the
// ticks.
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kKindMask = std::uint64_t{3} << 62;

bool IsNumberWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes a minus but no plus, so a plus is removed first. Characters left over after the
// number make the whole text fail.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  text = TrimWhite(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-1"
  }
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string_view EncodeStoredDate(const DateTime& local, char (&buffer)[kStoredDateChars]) {
  return EncodeStoredUtcTicks(local.ToUtcTicks(), buffer);
}

std::string_view EncodeStoredUtcTicks(std::int64_t utcTicks, char (&buffer)[kStoredDateChars]) {
  // The clamp also keeps bits 62 and 63 clear, as kMaxTicks is below 2^62, so the mark cannot
  // collide with the ticks. Tick 0 becomes "-9223372036854775808", which fills all 20 characters;
  // no terminator is written.
  utcTicks = std::clamp(utcTicks, DateTime::kMinTicks, DateTime::kMaxTicks);
  const std::uint64_t bits = static_cast<std::uint64_t>(utcTicks) | kLocalMark;
  // The mark makes the number negative: at most 19 digits and the sign.
  const auto written = std::to_chars(buffer, buffer + kStoredDateChars, std::bit_cast<std::int64_t>(bits));
  return {buffer, static_cast<std::size_t>(written.ptr - buffer)};
}

std::string EncodeStoredDate(const DateTime& local) {
  char buffer[kStoredDateChars];
  // The view points into the local buffer, so the text is copied before returning.
  return std::string(EncodeStoredDate(local, buffer));
}

std::optional<DateTime> DecodeStoredDate(std::string_view text) {
  const std::optional<std::int64_t> value = ParseInt64(text);
  if (!value) {
    return std::nullopt;
  }
  const auto utcTicks =
      static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(*value) & ~kKindMask);
  // With both top bits cleared the value cannot be negative, so only the upper end needs a check.
  if (utcTicks > DateTime::kMaxTicks) {
    return std::nullopt;
  }
  return DateTime::FromUtcTicks(utcTicks);
}

}  // namespace engine
