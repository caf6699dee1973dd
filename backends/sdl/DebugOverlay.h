#pragma once

#include <filesystem>

#include <SDL.h>

#include "engine/services/DebugScreen.h"

namespace backends {

// The developer debug screen drawn with Dear ImGui over the game: its pages in their order, each
// with its input rows (type, then Send or Enter) and value labels (warnings in a warm colour).
// While it is open it takes the mouse and keys it is using from the game.
class DebugOverlay {
 public:
  // `font` is the face the overlay writes with; `pixelRatio` the window's pixels per point.
  DebugOverlay(SDL_Window* window, SDL_Renderer* renderer, const std::filesystem::path& font,
               float pixelRatio);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  // Gives the event to the overlay while the screen is open; true when the game should not see
  // it.
  bool Take(const SDL_Event& event, const engine::DebugScreen& screen);
  // Draws the open screen over what has been painted.
  void Paint(engine::DebugScreen& screen);
  // What the last Paint drew, for checks.
  int lastVertexCount() const { return lastVertexCount_; }

 private:
  void DrawPage(const engine::DebugScreen::Page& page, std::size_t index);
  void DrawRows(engine::DebugPageScreen& rows);

  bool wasOpen_ = false;
  bool focusFirstInput_ = false;
  int lastVertexCount_ = 0;
};

}  // namespace backends
