#pragma once

#include "engine/services/Clock.h"

namespace engine {

// A clock that only moves when told: headless runs advance it with the frames, tests step it.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime start);

  DateTime Now() const override;

  // Moves now forward by `seconds` (back for a negative value); a non-finite step is ignored.
  void Advance(double seconds) override;
  // Makes `now` the current time; later advances count from it.
  void Set(DateTime now);

 private:
  DateTime base_;
  // Kept as one sum rather than added to base_ step by step, so that many small frame steps
  // (1/60 s is not a whole number of ticks) do not lose a fraction of a tick each.
  double advancedSeconds_ = 0;
};

}  // namespace engine
