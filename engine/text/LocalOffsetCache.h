#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The local time zone's offset from UTC, kept so that a clock read or a date stamp every frame
// does not consult the time-zone rules (and the files behind them) each time. An offset is kept
// for 15 minutes of UTC time from where it was worked out, only where the rules give that one
// offset from two hours before to two hours after, so no change of offset and no repeated
// local hour falls inside; a change of the TZ variable drops it at once.
class LocalOffsetCache {
 public:
  // Local minus UTC seconds at a UTC instant (seconds since 1970); none outside the C
  // library's range.
  static std::optional<std::int64_t> AtUtc(std::int64_t utcSeconds);
  // The kept offset that turns these local seconds (since 1970, as on a UTC calendar) into
  // UTC, when their instant lies where it is kept; none otherwise, and the caller works it out.
  static std::optional<std::int64_t> KeptForLocal(std::int64_t localSeconds);
};

}  // namespace engine
