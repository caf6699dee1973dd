#pragma once

#include <chrono>

namespace backends {

// Real frame time for the desktop, and the wait that holds the frame rate.
class FramePacer {
 public:
  // A longer frame (a stall, a dragged window) counts as this long, so the game never leaps.
  static constexpr float kLongestFrameSeconds = 1.0f / 3.0f;
  // What a target of -1 (the platform's default) means here.
  static constexpr int kDefaultFrameRate = 60;

  // The seconds since the last call (the first call: one default frame), at most the longest.
  float NextFrameSeconds();
  // Sleeps until a frame of the target rate has passed since the last NextFrameSeconds.
  void Wait(int targetFrameRate) const;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point frameStart_;
  bool started_ = false;
};

}  // namespace backends
