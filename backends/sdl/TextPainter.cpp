#include "backends/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string StyleKey(const FontStyle& style) {
  return std::to_string(style.size) + (style.bold ? "b" : "") + (style.italic ? "i" : "");
}

// Everything the layout depends on, and nothing it does not (the colours, the box's place).
std::string LayoutKey(const engine::TextCommand& text) {
  std::string key = std::to_string(text.box.width()) + 'x' + std::to_string(text.box.height()) +
                    ':' + std::to_string(static_cast<int>(text.horizontal)) +
                    std::to_string(static_cast<int>(text.vertical)) + (text.wrap ? 'w' : '-') +
                    (text.autoSize ? 'a' : '-') + std::to_string(text.minSize);
  for (const engine::TextRun& run : text.runs) {
    key += '\x1f';
    key += std::to_string(run.size) + (run.bold ? "b" : "") + (run.italic ? "i" : "");
    key += '\x1e';
    key += run.text;
  }
  return key;
}

template <class Map, class Release>
void DropUnused(Map& map, long long frame, Release release) {
  for (auto it = map.begin(); it != map.end();) {
    if (frame - it->second.lastUsed > TextPainter::kUnusedFramesKept) {
      release(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

TextPainter::~TextPainter() {
  for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture.texture);
  for (auto& [key, font] : openFonts_) TTF_CloseFont(font);
}

void TextPainter::Paint(const engine::TextCommand& text, float screenHeight) {
  float left = text.box.min.x;
  float top = screenHeight - text.box.max.y;
  for (const PlacedSegment& segment : LayoutFor(text)) {
    if (IsBlank(segment.text)) continue;
    Texture* texture = TextureFor(segment);
    if (texture == nullptr) continue;
    const engine::Color color = text.runs[segment.run].color;
    if (color.a <= 0.0f) continue;
    SDL_SetTextureColorMod(texture->texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture->texture, Channel(color.a));
    SDL_FRect target{std::round(left + segment.topLeft.x), std::round(top + segment.topLeft.y),
                     static_cast<float>(texture->width), static_cast<float>(texture->height)};
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &target);
  }
}

void TextPainter::EndFrame() {
  ++frame_;
  DropUnused(textures_, frame_, [](Texture& texture) { SDL_DestroyTexture(texture.texture); });
  DropUnused(layouts_, frame_, [](Layout&) {});
}

float TextPainter::Width(std::string_view text, const FontStyle& style) {
  TTF_Font* font = FontFor(style);
  if (font == nullptr || text.empty()) return 0.0f;
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height);
  return static_cast<float>(width);
}

float TextPainter::LineHeight(const FontStyle& style) {
  TTF_Font* font = FontFor(style);
  return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

float TextPainter::Ascent(const FontStyle& style) {
  TTF_Font* font = FontFor(style);
  return font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
}

TTF_Font* TextPainter::FontFor(const FontStyle& style) {
  auto key = std::make_tuple(style.size, style.bold, style.italic);
  if (auto found = openFonts_.find(key); found != openFonts_.end()) return found->second;
  const std::filesystem::path* face = &fonts_.regular;
  if (style.bold && style.italic && !fonts_.boldItalic.empty()) {
    face = &fonts_.boldItalic;
  } else if (style.bold && !style.italic && !fonts_.bold.empty()) {
    face = &fonts_.bold;
  } else if (style.italic && !style.bold && !fonts_.italic.empty()) {
    face = &fonts_.italic;
  }
  TTF_Font* font = TTF_OpenFont(face->c_str(), style.size);
  if (font != nullptr && face == &fonts_.regular) {
    int synthetic = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    TTF_SetFontStyle(font, synthetic);
  }
  openFonts_[key] = font;
  return font;
}

TextPainter::Texture* TextPainter::TextureFor(const PlacedSegment& segment) {
  std::string key = StyleKey(segment.style) + '\x1f' + segment.text;
  if (auto found = textures_.find(key); found != textures_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  TTF_Font* font = FontFor(segment.style);
  if (font == nullptr) return nullptr;
  // Painted white once; each use tints it with its run's colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, segment.text.c_str(), {255, 255, 255, 255});
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Texture made{texture, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return &(textures_[key] = made);
}

const std::vector<PlacedSegment>& TextPainter::LayoutFor(const engine::TextCommand& text) {
  std::string key = LayoutKey(text);
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    found = layouts_.emplace(key, Layout{TextLayout::Lay(text, *this), frame_}).first;
  }
  found->second.lastUsed = frame_;
  return found->second.segments;
}

}  // namespace backends
