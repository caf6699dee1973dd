#include "backends/sdl/DrawListRasterizer.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void DrawListRasterizer::Paint(const engine::DrawList& list) {
  const engine::Color clear = list.clearColor;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  shapes_.ResetStatistics();
  float height = static_cast<float>(list.height);
  for (const engine::DrawCommand& command : list.commands) {
    if (const auto* shape = std::get_if<engine::ShapeCommand>(&command)) {
      shapes_.Add(*shape, height);
    } else if (const auto* text = std::get_if<engine::TextCommand>(&command)) {
      // Shapes added so far lie under the text.
      shapes_.Flush();
      text_.Paint(*text, height);
    }
  }
  shapes_.Flush();
}

}  // namespace backends
