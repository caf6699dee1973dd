#include "engine/services/SystemClock.h"

#include <time.h>

namespace engine {

DateTime SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  constexpr long kNanosecondsPerTick = 100;
  const std::int64_t utcTicks = static_cast<std::int64_t>(now.tv_sec) * TimeSpan::kTicksPerSecond +
                                now.tv_nsec / kNanosecondsPerTick + DateTime::kUnixEpochTicks;
  return DateTime::FromUtcTicks(utcTicks);
}

}  // namespace engine
