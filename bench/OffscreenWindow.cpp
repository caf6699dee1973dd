/*
 * Gives the benchmarks a window that needs no screen, a loop that drives and draws the game in
 * fixed steps, and a reader for CPU clocks.
 */
#include "bench/OffscreenWindow.h"

#include <cstdlib>

#include "bench/GameWorld.h"

namespace bench {

std::unique_ptr<backends::SdlFrontEnd> OpenOffscreenWindow(std::string& error) {
  // Set before Open, because SDL picks its video driver when video starts; the 1 replaces a value
  // already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  backends::WindowOptions options;
  options.softwareRenderer = true;
  options.fitToDisplay = false;
  return backends::SdlFrontEnd::Open(options, error);
}

void PlayDrawn(backends::SdlFrontEnd& frontEnd, engine::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) {
    frontEnd.PumpEvents(engine);
    engine.Step(kFrameSeconds);
    frontEnd.Present(engine);
  }
}

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
