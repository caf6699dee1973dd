#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/ShapePainter.h"
#include "backends/sdl/TextPainter.h"
#include "engine/render/DrawList.h"

namespace backends {

// Paints a draw list with an SDL renderer whose output is the list's size in pixels. On SDL's
// software renderer the list is painted into a tile canvas that repaints only what changed and
// that the renderer shows as one texture, updated and copied to the window where it was
// repainted; a hardware renderer gets the triangles and text textures themselves.
class DrawListRasterizer {
 public:
  DrawListRasterizer(SDL_Renderer* renderer, FontFiles fonts);
  ~DrawListRasterizer();
  DrawListRasterizer(const DrawListRasterizer&) = delete;
  DrawListRasterizer& operator=(const DrawListRasterizer&) = delete;

  // Clears to the list's colour and paints its commands in order; does not present.
  void Paint(const engine::DrawList& list);
  // Forgets cached text that was not painted lately; once a frame, after painting.
  void EndFrame() { text_.EndFrame(); }
  // The window may no longer show the canvas as last painted (something else painted over it,
  // or it changed): the next frame copies the whole canvas to it.
  void ShowWholeCanvasNext() { windowKept_ = false; }

  const ShapePainter& shapes() const { return shapes_; }
  ShapePainter& shapes() { return shapes_; }
  const TextPainter& text() const { return text_; }
  TextPainter& text() { return text_; }
  // True when the list is painted on the CPU into the canvas.
  bool paintsIntoCanvas() const { return usesCanvas_; }
  const TileCanvas& canvas() const { return canvas_; }

 private:
  SDL_Renderer* renderer_;
  bool usesCanvas_;
  TileCanvas canvas_;
  // The canvas's pixels between frames, in the renderer.
  SDL_Texture* canvasTexture_ = nullptr;
  int canvasWidth_ = 0;
  int canvasHeight_ = 0;
  // Whether the window shows the canvas as last painted, so that only what is repainted needs
  // copying to it.
  bool windowKept_ = false;
  // The floor pattern last baked into the canvas's background.
  std::optional<engine::ShapeCommand> paintedFloor_;
  ShapePainter shapes_;
  TextPainter text_;
  // Texts waiting to be painted over the shapes collected so far.
  std::vector<std::pair<const engine::TextCommand*, engine::Rect>> pendingTexts_;
  // Clears the window, or the canvas that stands for it, to `color`; false when there is
  // nothing to paint into.
  bool Begin(const engine::DrawList& list, engine::Color color);
  void End();
  void PaintFloorPattern(const engine::ShapeCommand& pattern, engine::Vec2 screen);
  void PaintPending(float screenHeight);
  bool CoversPendingText(const engine::ShapeCommand& shape, float screenHeight) const;
};

}  // namespace backends
