#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/math/Vector.h"

namespace backends {

struct WindowOptions {
  std::string title = "Candy Factory";
  // Logical points, portrait like a phone (about 9 by 19.5); shrunk to fit a smaller display.
  int width = 450;
  int height = 975;
  bool vsync = true;
  // Paints on the CPU: the same result on every machine, and no GPU needed.
  bool softwareRenderer = false;
  bool fitToDisplay = true;
};

// SDL's video, fonts and image writing, one window and its renderer; all closed again when this
// goes. The renderer paints at the window's real pixel size, so a high-density display stays
// sharp.
class SdlWindow {
 public:
  // Empty, with SDL's reason, when there is no display to open a window on.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // SDL's video runs without a screen (SDL_VIDEODRIVER=offscreen or dummy): nobody sees or
  // hears the game.
  static bool IsScreenless();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The window in points (what mouse events use) and in pixels (what is painted).
  engine::Vec2 pointSize() const;
  engine::Vec2 pixelSize() const;

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace backends
