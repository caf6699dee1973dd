/*
 * Converts the system's real-time clock to ticks, from which Now builds its DateTime.
 */
#include "engine/services/SystemClock.h"

#include <time.h>

namespace engine {

DateTime SystemClock::Now() const {
  return DateTime::FromUtcTicks(UtcTicksNow());
}

std::int64_t SystemClock::UtcTicksNow() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  constexpr long kNanosecondsPerTick = 100;
  // Division drops the part below one tick: 250 ns gives 2 ticks.
  return static_cast<std::int64_t>(now.tv_sec) * TimeSpan::kTicksPerSecond +
         now.tv_nsec / kNanosecondsPerTick + DateTime::kUnixEpochTicks;
}

}  // namespace engine
