#pragma once

#include <time.h>

#include <memory>
#include <string>

#include "backends/sdl/SdlFrontEnd.h"
#include "engine/Engine.h"

namespace bench {

// The game's window on SDL's screenless driver with the software renderer, at the game's own
// size: the drawing a machine without a GPU does. Empty, with `error` set, when SDL refuses.
std::unique_ptr<backends::SdlFrontEnd> OpenOffscreenWindow(std::string& error);

// The late game is played this long drawn, 15 s, before it is measured, so its boxes, parts
// and popups are under way and the texts it shows are drawn once.
constexpr int kLateDrawnWarmUpFrames = 900;

// Plays and draws `frames` frames of 1/60 s as fast as they go.
void PlayDrawn(backends::SdlFrontEnd& frontEnd, engine::Engine& engine, int frames);

// CPU seconds of the given clock (CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID).
double CpuSeconds(clockid_t clock);

}  // namespace bench
