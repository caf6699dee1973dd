#include "backends/sdl/DrawListRasterizer.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Texts wait while the shapes after them pile up in one batch: painted after those shapes,
// a text looks the same unless one of them covers it, so only such a shape breaks the batch.
void DrawListRasterizer::Paint(const engine::DrawList& list) {
  const engine::Color clear = list.clearColor;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  shapes_.ResetStatistics();
  engine::Vec2 screen{static_cast<float>(list.width), static_cast<float>(list.height)};
  pendingTexts_.clear();
  for (const engine::DrawCommand& command : list.commands) {
    if (const auto* shape = std::get_if<engine::ShapeCommand>(&command)) {
      if (CoversPendingText(*shape, screen.y)) PaintPending(screen.y);
      shapes_.Add(*shape, screen);
    } else if (const auto* text = std::get_if<engine::TextCommand>(&command)) {
      pendingTexts_.emplace_back(text, text_.Bounds(*text, screen.y));
    }
  }
  PaintPending(screen.y);
}

void DrawListRasterizer::PaintPending(float screenHeight) {
  shapes_.Flush();
  for (const auto& [text, bounds] : pendingTexts_) text_.Paint(*text, screenHeight);
  pendingTexts_.clear();
}

bool DrawListRasterizer::CoversPendingText(const engine::ShapeCommand& shape,
                                           float screenHeight) const {
  if (pendingTexts_.empty()) return false;
  const engine::Shading& shading = shape.shading;
  float reach = 0.5f * std::hypot(shape.size.x, shape.size.y) + shading.shadowSoftness +
                std::max(std::abs(shading.shadowOffset.x), std::abs(shading.shadowOffset.y));
  engine::Vec2 centre{shape.center.x, screenHeight - shape.center.y};
  for (const auto& [text, bounds] : pendingTexts_) {
    if (centre.x + reach >= bounds.min.x && centre.x - reach <= bounds.max.x &&
        centre.y + reach >= bounds.min.y && centre.y - reach <= bounds.max.y) {
      return true;
    }
  }
  return false;
}

}  // namespace backends
