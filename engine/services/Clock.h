#pragma once

#include "engine/text/DateTime.h"

namespace engine {

// The source of dates: the local wall-clock now. Handed in, so that a test or a headless run
// can move time (style: "Time is handed in, never fetched").
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // Called by the engine with every frame's length; only a clock that moves with the frames
  // uses it.
  virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine
