#include "app/window/WindowRunner.h"

#include <iostream>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/SdlFrontEnd.h"
#include "backends/sdl/SdlInputReader.h"

namespace app {

WindowRunner::WindowRunner(const AppOptions& options) : options_(options) {}

WindowRunner::~WindowRunner() = default;

bool WindowRunner::Open(std::string& error) {
  backends::WindowOptions window;
  window.width = options_.windowWidth;
  window.height = options_.windowHeight;
  // A picture shows the game at its own size; only a window to play in fits the display.
  window.fitToDisplay = !options_.capture.has_value();
  frontEnd_ = backends::SdlFrontEnd::Open(window, error);
  return frontEnd_ != nullptr;
}

int WindowRunner::Run(engine::Engine& engine, const std::atomic<bool>& quitRequested,
                      engine::InputInjector* script) {
  if (script) script->SetKeyFilter(WindowKeys(engine));
  backends::FramePacer pacer;
  double played = 0.0;
  while (!quitRequested) {
    if (!frontEnd_->PumpEvents(engine)) break;
    float frameSeconds = pacer.NextFrameSeconds();
    if (script) script->Feed(engine, engine.time().time + frameSeconds, false);
    engine.Step(frameSeconds);
    played += frameSeconds;
    if (IsLastFrame(played)) return PresentLast(engine) ? 0 : 1;
    frontEnd_->Present(engine);
    pacer.Wait(engine.services().device->targetFrameRate());
  }
  return 0;
}

// The debug screen's key works the window's tools, as a player's key press does.
engine::InputInjector::KeyFilter WindowRunner::WindowKeys(engine::Engine& engine) {
  return [&engine](engine::Key key) {
    if (key != backends::SdlInputReader::KeyOf(backends::SdlFrontEnd::kDebugScreenKey)) {
      return false;
    }
    engine.services().debugScreen->Toggle();
    return true;
  };
}

bool WindowRunner::IsLastFrame(double playedSeconds) const {
  // A capture without a length is of the first frame.
  if (options_.seconds) return playedSeconds >= *options_.seconds;
  return options_.capture.has_value();
}

bool WindowRunner::PresentLast(engine::Engine& engine) {
  if (!options_.capture) {
    frontEnd_->Present(engine);
    return true;
  }
  std::string error;
  if (frontEnd_->PresentAndCapture(engine, *options_.capture, error)) return true;
  std::cerr << "candy-factory: " << error << '\n';
  return false;
}

}  // namespace app
