#include "backends/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace backends {

float FramePacer::NextFrameSeconds() {
  Clock::time_point now = Clock::now();
  float seconds = started_ ? std::chrono::duration<float>(now - frameStart_).count()
                           : 1.0f / kDefaultFrameRate;
  started_ = true;
  frameStart_ = now;
  return std::min(seconds, kLongestFrameSeconds);
}

void FramePacer::Wait(int targetFrameRate) const {
  int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
  auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  // One sleep to the frame's end: the system wakes the thread within a fraction of a
  // millisecond, so the pace stays even without spinning the processor.
  std::this_thread::sleep_until(frameStart_ + frameLength);
}

}  // namespace backends
