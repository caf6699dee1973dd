#pragma once

#include <cstdint>

#include "engine/text/DateTime.h"

namespace engine {

// The source of dates: the local wall-clock now. Handed in, so that a test or a headless run
// can move time (style: "Time is handed in, never fetched").
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // Now as UTC ticks, for a stamp stored as an instant. A clock that reads UTC gives it without
  // a round trip through local time (which the repeated hour of a change of offset makes
  // ambiguous, and which consults the time-zone rules twice).
  virtual std::int64_t UtcTicksNow() const { return Now().ToUtcTicks(); }
  // Called by the engine with every frame's length; only a clock that moves with the frames
  // uses it.
  virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine
