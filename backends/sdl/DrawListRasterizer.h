#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/ShapePainter.h"
#include "backends/sdl/TextPainter.h"
#include "engine/render/DrawList.h"

namespace backends {

// Paints a draw list with an SDL renderer whose output is the list's size in pixels.
class DrawListRasterizer {
 public:
  DrawListRasterizer(SDL_Renderer* renderer, FontFiles fonts)
      : renderer_(renderer), shapes_(renderer), text_(renderer, std::move(fonts)) {}

  // Clears to the list's colour and paints its commands in order; does not present.
  void Paint(const engine::DrawList& list);
  // Forgets cached text that was not painted lately; once a frame, after painting.
  void EndFrame() { text_.EndFrame(); }

  const ShapePainter& shapes() const { return shapes_; }
  ShapePainter& shapes() { return shapes_; }
  const TextPainter& text() const { return text_; }
  TextPainter& text() { return text_; }

 private:
  SDL_Renderer* renderer_;
  ShapePainter shapes_;
  TextPainter text_;
  // Texts waiting to be painted over the shapes collected so far.
  std::vector<std::pair<const engine::TextCommand*, engine::Rect>> pendingTexts_;
  void PaintPending(float screenHeight);
  bool CoversPendingText(const engine::ShapeCommand& shape, float screenHeight) const;
};

}  // namespace backends
