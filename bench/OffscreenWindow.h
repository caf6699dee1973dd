#pragma once

#include <time.h>

#include <memory>
#include <string>

#include "backends/sdl/SdlFrontEnd.h"

namespace bench {

// The game's window on SDL's screenless driver with the software renderer, at the game's own
// size: the drawing a machine without a GPU does. Empty, with `error` set, when SDL refuses.
std::unique_ptr<backends::SdlFrontEnd> OpenOffscreenWindow(std::string& error);

// CPU seconds of the given clock (CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID).
double CpuSeconds(clockid_t clock);

}  // namespace bench
