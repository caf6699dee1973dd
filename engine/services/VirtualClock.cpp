/*
 * Works out the time on each read from a base and the seconds advanced since.
 */
#include "engine/services/VirtualClock.h"

#include <cmath>

namespace engine {

VirtualClock::VirtualClock(DateTime start) : base_(start) {}

DateTime VirtualClock::Now() const {
  return base_ + TimeSpan::FromSeconds(advancedSeconds_);
}

void VirtualClock::Advance(double seconds) {
  if (std::isfinite(seconds)) {
    advancedSeconds_ += seconds;
  }
}

void VirtualClock::Set(DateTime now) {
  base_ = now;
  // Otherwise earlier advances would shift the new time.
  advancedSeconds_ = 0;
}

}  // namespace engine
