#pragma once

#include <atomic>
#include <memory>

#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "engine/input/InputInjector.h"

namespace backends {
class SdlFrontEnd;
}

namespace app {

// Plays the game in a window in real time: a frame longer than a third of a second counts as a
// third of a second, and frames are paced to the device's target rate.
class WindowRunner {
 public:
  explicit WindowRunner(const AppOptions& options);
  ~WindowRunner();
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;

  // Opens the window; without a display (or a font) it says why in one line that names
  // --headless, and returns false.
  bool Open();
  // Plays until the window is closed, a quit is requested, or --seconds of game time have
  // passed; with --capture the last frame is written to its file. A script, when there is one,
  // plays on top of the window's own input. Returns the exit code.
  int Run(engine::Engine& engine, const std::atomic<bool>& quitRequested,
          engine::InputInjector* script = nullptr);

 private:
  static engine::InputInjector::KeyFilter WindowKeys(engine::Engine& engine);
  bool IsLastFrame(double playedSeconds) const;
  bool PresentLast(engine::Engine& engine);

  const AppOptions& options_;
  std::unique_ptr<backends::SdlFrontEnd> frontEnd_;
};

}  // namespace app
