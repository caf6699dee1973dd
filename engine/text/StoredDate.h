#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace engine {

// The stored date text (the binary form of a local date-time, as decimal text): the
// UTC ticks of the local time with bit 63 set, read as a signed 64-bit number. It always
// begins with "-". A UTC instant before year 1 or after 9999 is clamped to the range.
std::string EncodeStoredDate(const DateTime& local);
// The same text written into `buffer`, without a heap allocation (for a stamp taken every
// frame); the view points into the buffer.
constexpr std::size_t kStoredDateChars = 20;
std::string_view EncodeStoredDate(const DateTime& local, char (&buffer)[kStoredDateChars]);
// The text of the instant of these UTC ticks (what the local date-time of that instant gives),
// without a look at the time-zone rules.
std::string_view EncodeStoredUtcTicks(std::int64_t utcTicks, char (&buffer)[kStoredDateChars]);

// The local date-time of a stored date text, with the current time-zone rules: a signed
// 64-bit decimal (surrounding white space and a leading sign allowed),
// bits 62 and 63 cleared. nullopt for the empty text, text that does not parse, and ticks past
// year 9999 (stored data is outside input: the reader takes its "no date" branch).
std::optional<DateTime> DecodeStoredDate(std::string_view text);

}  // namespace engine
