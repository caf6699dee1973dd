#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/WindowModule.h"
#include "engine/Engine.h"
#include "engine/input/InputInjector.h"

namespace backends {
class SdlFrontEnd;
}

namespace app {

// Plays the game in a window in real time: a frame longer than a third of a second counts as a
// third of a second, and frames are paced to the device's target rate. The window module's
// entry point makes it; the binary knows it only as a GameWindow.
class WindowRunner : public GameWindow {
 public:
  explicit WindowRunner(const AppOptions& options);
  ~WindowRunner() override;
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;

  // Opens the window; false, with the reason, when there is no display or no font.
  bool Open(std::string& error);
  int Run(engine::Engine& engine, const std::atomic<bool>& quitRequested,
          engine::InputInjector* script) override;

 private:
  static engine::InputInjector::KeyFilter WindowKeys(engine::Engine& engine);
  bool IsLastFrame(double playedSeconds) const;
  bool PresentLast(engine::Engine& engine);

  const AppOptions& options_;
  std::unique_ptr<backends::SdlFrontEnd> frontEnd_;
};

}  // namespace app
