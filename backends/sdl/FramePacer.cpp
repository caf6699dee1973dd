#include "backends/sdl/FramePacer.h"

#include <algorithm>

namespace backends {

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()) {}

double FramePacer::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency_);
}

float FramePacer::NextFrameSeconds() {
  Uint64 now = SDL_GetPerformanceCounter();
  float seconds = frameStart_ == 0 ? 1.0f / kDefaultFrameRate
                                   : static_cast<float>(static_cast<double>(now - frameStart_) /
                                                        static_cast<double>(frequency_));
  frameStart_ = now;
  return std::min(seconds, kLongestFrameSeconds);
}

void FramePacer::Wait(int targetFrameRate) const {
  int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
  double frameEnd = static_cast<double>(frameStart_) / static_cast<double>(frequency_) + 1.0 / rate;
  double left = frameEnd - Seconds();
  // Sleep in whole milliseconds, then spin off the rest for an even pace.
  if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
  while (Seconds() < frameEnd) {
  }
}

}  // namespace backends
