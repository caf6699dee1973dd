#pragma once

#include "engine/services/Clock.h"

namespace engine {

// The device's real local time, with the current time-zone rules.
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  std::int64_t UtcTicksNow() const override;
};

}  // namespace engine
