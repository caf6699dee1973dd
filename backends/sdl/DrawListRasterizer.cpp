#include "backends/sdl/DrawListRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace backends {
namespace {

// The canvas tells the text images it paints apart by their address: an image painted in one
// frame must outlive the next.
static_assert(TextPainter::kUnusedFramesKept >= 1);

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

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The canvas's layout, in the window's own format when that is the same layout, so showing it
// is a plain copy.
Uint32 CanvasFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : 0;
  return format == SDL_PIXELFORMAT_RGB888 ? format
                                          : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

DrawListRasterizer::DrawListRasterizer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer),
      usesCanvas_(IsSoftware(renderer)),
      shapes_(renderer, usesCanvas_ ? &canvas_ : nullptr),
      text_(renderer, std::move(fonts), usesCanvas_ ? &canvas_ : nullptr) {}

DrawListRasterizer::~DrawListRasterizer() {
  if (canvasTexture_ != nullptr) SDL_DestroyTexture(canvasTexture_);
}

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
  shapes_.ResetStatistics();
  if (!Begin(list, clear)) return;
  pendingTexts_.clear();
  if (floorPattern) PaintFloorPattern(*floorPattern, screen);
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
  End();
}

bool DrawListRasterizer::Begin(const engine::DrawList& list, engine::Color color) {
  SDL_Color clear{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  if (!usesCanvas_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
  }
  if (list.width <= 0 || list.height <= 0) return false;
  if (canvasTexture_ == nullptr || canvasWidth_ != list.width || canvasHeight_ != list.height) {
    if (canvasTexture_ != nullptr) SDL_DestroyTexture(canvasTexture_);
    canvasTexture_ = SDL_CreateTexture(renderer_, CanvasFormat(renderer_),
                                       SDL_TEXTUREACCESS_STREAMING, list.width, list.height);
    if (canvasTexture_ == nullptr) return false;
    SDL_SetTextureBlendMode(canvasTexture_, SDL_BLENDMODE_NONE);
    canvasWidth_ = list.width;
    canvasHeight_ = list.height;
    paintedFloor_.reset();
    // A new texture holds none of the canvas's pixels.
    canvas_.RepaintAll();
    windowKept_ = false;
  }
  canvas_.Begin(list.width, list.height, clear);
  return true;
}

// The floor's pattern is the same window of blended cells frame after frame; the canvas
// keeps it as the background it repaints tiles from.
void DrawListRasterizer::PaintFloorPattern(const engine::ShapeCommand& pattern,
                                           engine::Vec2 screen) {
  if (!usesCanvas_) {
    shapes_.Add(pattern, screen);
    return;
  }
  if (paintedFloor_ == pattern) {
    canvas_.KeepBackground();
    return;
  }
  shapes_.Add(pattern, screen);
  shapes_.Flush();
  canvas_.BakeBackground();
  paintedFloor_ = pattern;
}

void DrawListRasterizer::End() {
  if (!usesCanvas_) return;
  canvas_.End();
  shapes_.EndFrame();
  const int pitch = canvas_.width() * static_cast<int>(sizeof(Uint32));
  for (const SDL_Rect& rect : canvas_.repainted()) {
    // Pixels that did not reach the texture are repainted whole next frame.
    if (SDL_UpdateTexture(canvasTexture_, &rect,
                          canvas_.pixels() + rect.y * canvas_.width() + rect.x, pitch) != 0) {
      canvas_.RepaintAll();
    }
  }
  if (!windowKept_) {
    windowKept_ = SDL_RenderCopy(renderer_, canvasTexture_, nullptr, nullptr) == 0;
    return;
  }
  for (const SDL_Rect& rect : canvas_.repainted()) {
    if (SDL_RenderCopy(renderer_, canvasTexture_, &rect, &rect) != 0) windowKept_ = false;
  }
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
