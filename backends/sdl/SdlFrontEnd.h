#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "backends/sdl/DebugOverlay.h"
#include "backends/sdl/DrawListRasterizer.h"
#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlInputReader.h"
#include "backends/sdl/SdlSound.h"
#include "backends/sdl/SdlWindow.h"
#include "engine/Engine.h"

namespace backends {

// The desktop front end of an engine: the window, its input, the painting of each frame (the
// scene, the simulated ads over it, the debug screen over all), the sounds and screen captures.
//
// A frame: PumpEvents, then the engine's Step, then Present (or PresentAndCapture).
class SdlFrontEnd {
 public:
  // F1 opens and closes the developer debug screen.
  static constexpr SDL_Keycode kDebugScreenKey = SDLK_F1;

  // Empty, with the reason, when there is no display or no font.
  static std::unique_ptr<SdlFrontEnd> Open(const WindowOptions& options, std::string& error);
  ~SdlFrontEnd();

  // Starts the engine's input frame and reads what happened since the last call into it; tells
  // the engine's device the window's pixel size. False once the player closed the window.
  bool PumpEvents(engine::Engine& engine);
  // Paints the engine's frame and shows it.
  void Present(engine::Engine& engine);
  // The same, writing the painted frame to a PNG file before it is shown.
  bool PresentAndCapture(engine::Engine& engine, const std::filesystem::path& file,
                         std::string& error);

  SdlWindow& window() { return *window_; }
  const DrawListRasterizer& rasterizer() const { return *rasterizer_; }
  DrawListRasterizer& rasterizer() { return *rasterizer_; }
  const DebugOverlay& debugOverlay() const { return *debugOverlay_; }
  // The commands of the last painted frame.
  std::size_t lastCommandCount() const { return lastCommandCount_; }

 private:
  SdlFrontEnd() = default;

  void UpdateMetrics(engine::Engine& engine);
  // True when the event was for the front end itself and the game should not see it.
  bool TakeForFrontEnd(const SDL_Event& event, engine::Engine& engine);
  bool TakeForAds(const SDL_Event& event, engine::Engine& engine);
  void Paint(engine::Engine& engine);
  void Finish();
  // Writes the screen captures the game asked for this frame and logs how each went.
  void WriteRequestedCaptures(engine::Engine& engine);

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<DrawListRasterizer> rasterizer_;
  std::unique_ptr<DebugOverlay> debugOverlay_;
  std::unique_ptr<SdlSound> sound_;
  SdlInputReader input_;
  std::size_t lastCommandCount_ = 0;
};

}  // namespace backends
