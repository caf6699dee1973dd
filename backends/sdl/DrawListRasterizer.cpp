#include "backends/sdl/DrawListRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace backends {
namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// An opaque, unturned, unshaded whole box that reaches past every edge of the window.
bool CoversWindow(const engine::ShapeCommand& shape, engine::Vec2 screen) {
  bool square = shape.shape == engine::ShapeKind::Box ||
                (shape.shape == engine::ShapeKind::RoundedBox && shape.cornerRadius <= 0.0f);
  float turn = std::fmod(std::abs(shape.rotationDegrees), 360.0f);
  if (!square || turn > 0.01f || shape.color.a < 1.0f || !shape.shading.IsFlat() ||
      shape.fill.method != engine::ShapeFill::Method::Whole) {
    return false;
  }
  engine::Vec2 half{std::abs(shape.size.x) * 0.5f, std::abs(shape.size.y) * 0.5f};
  return shape.center.x - half.x <= 0.0f && shape.center.x + half.x >= screen.x &&
         shape.center.y - half.y <= 0.0f && shape.center.y + half.y >= screen.y;
}

}  // namespace

// Texts wait while the shapes after them pile up in one batch: painted after those shapes,
// a text looks the same unless one of them covers it, so only such a shape breaks the batch.
void DrawListRasterizer::Paint(const engine::DrawList& list) {
  engine::Vec2 screen{static_cast<float>(list.width), static_cast<float>(list.height)};
  auto first = list.commands.begin();
  engine::Color clear = list.clearColor;
  // A floor under everything that fills the window is the clear: painting it would only cost
  // a window of blended pixels. Its pattern, if any, is still painted.
  const auto* floor = first != list.commands.end() ? std::get_if<engine::ShapeCommand>(&*first)
                                                   : nullptr;
  std::optional<engine::ShapeCommand> floorPattern;
  if (floor != nullptr && CoversWindow(*floor, screen)) {
    clear = floor->color;
    ++first;
    if (floor->pattern != engine::PatternKind::None) {
      floorPattern = *floor;
      floorPattern->color.a = 0.0f;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  shapes_.ResetStatistics();
  pendingTexts_.clear();
  if (floorPattern) shapes_.Add(*floorPattern, screen);
  for (auto it = first; it != list.commands.end(); ++it) {
    const engine::DrawCommand& command = *it;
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
