/*
 * Paints text commands through two caches, one of layouts and one of white pictures of single
 * segments. Paint takes the placed segments from LayoutFor and each picture from TextureFor, then
 * tints it with the run's colour. The painter is also the measurer that TextLayout::Lay calls
 * back, so measuring and painting cut a text by the same PiecesOf. Both caches stamp their entries
 * with frame_, which EndFrame alone advances. Fonts stay open until the destructor, which must run
 * while the renderer and SDL_ttf are still up.
 */
#include "backends/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

// Clamped before scaling, since a Uint8 would wrap: 1.2 would become 306 and end as 50. Halves
// round up, so 0.5 gives 127.5 and then 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Reads one UTF-8 character at `at` and moves past it; a broken byte reads as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra > 0 && at + static_cast<std::size_t>(extra) >= text.size()) {
    ++at;
    return lead;
  }
  // The mask keeps the lead byte's payload, fewer bits the longer the character. For the bytes C3
  // A9, extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 0xE9.
  char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
  at += static_cast<std::size_t>(extra) + 1;
  return code;
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string StyleKey(const FontStyle& style) {
  return std::to_string(style.size) + (style.bold ? "b" : "") + (style.italic ? "i" : "");
}

// Appends the value's bytes: a key, not a text, so no number is printed.
template <class Value>
void AppendBytes(std::string& key, const Value& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything the layout depends on, and nothing it does not (the colours, the box's place).
// Each run's text follows its length, so no text can be read as another run.
std::string LayoutKey(const engine::TextCommand& text) {
  std::string key;
  AppendBytes(key, text.box.width());
  AppendBytes(key, text.box.height());
  AppendBytes(key, text.minSize);
  key += static_cast<char>(text.horizontal);
  key += static_cast<char>(text.vertical);
  key += text.wrap ? 'w' : '-';
  key += text.autoSize ? 'a' : '-';
  for (const engine::TextRun& run : text.runs) {
    AppendBytes(key, run.size);
    key += run.bold ? 'b' : '-';
    key += run.italic ? 'i' : '-';
    AppendBytes(key, run.text.size());
    key += run.text;
  }
  return key;
}

// Release comes before erase because a texture entry holds raw pointers that its destructor does
// not free. An entry last used in frame 10 goes when the frame number reaches 41, the first
// difference above 30.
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

TextPainter::TextPainter(SDL_Renderer* renderer, FontFiles fonts, TileCanvas* canvas)
    : renderer_(renderer), fonts_(std::move(fonts)), canvas_(canvas) {}

TextPainter::~TextPainter() {
  for (auto& [key, texture] : textures_) Release(texture);
  for (auto& [key, font] : openFonts_) TTF_CloseFont(font);
}

// The box has y up and the segments y down, so the box's top edge is flipped here: a screen 600
// high and a max.y of 580 give a top of 20.
void TextPainter::Paint(const engine::TextCommand& text, float screenHeight) {
  float left = text.box.min.x;
  float top = screenHeight - text.box.max.y;
  for (const PlacedSegment& segment : LayoutFor(text).segments) {
    if (IsBlank(segment.text)) continue;
    Texture* texture = TextureFor(segment);
    if (texture == nullptr) continue;
    const engine::Color color = text.runs[segment.run].color;
    // Tested after TextureFor has stamped the picture as used, so a text faded to nothing still
    // keeps its picture.
    if (color.a <= 0.0f) continue;
    if (texture->image != nullptr) {
      SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
      // The canvas records the surface's address and paints later, so the surface has to outlive
      // this call; the frames an entry is kept after its last use provide for that.
      canvas_->BlendMask(*texture->image, static_cast<int>(std::round(left + segment.topLeft.x)),
                         static_cast<int>(std::round(top + segment.topLeft.y)), tint);
      continue;
    }
    // The tint stays on the texture, which segments of other colours may share, so it is set
    // before each copy.
    SDL_SetTextureColorMod(texture->texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture->texture, Channel(color.a));
    SDL_FRect target{std::round(left + segment.topLeft.x), std::round(top + segment.topLeft.y),
                     static_cast<float>(texture->width), static_cast<float>(texture->height)};
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &target);
  }
}

// Uses the unrounded positions, so an edge can lie up to half a pixel from where Paint puts it.
engine::Rect TextPainter::Bounds(const engine::TextCommand& text, float screenHeight) {
  const engine::Rect& extent = LayoutFor(text).extent;
  engine::Vec2 corner{text.box.min.x, screenHeight - text.box.max.y};
  return {corner + extent.min, corner + extent.max};
}

void TextPainter::EndFrame() {
  ++frame_;
  DropUnused(textures_, frame_, [](Texture& texture) { Release(texture); });
  DropUnused(layouts_, frame_, [](Layout&) {});
}

// Leaves the pointers as they were, so the entry must be discarded straight afterwards, as
// DropUnused and the destructor do.
void TextPainter::Release(Texture& texture) {
  if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
  if (texture.image != nullptr) SDL_FreeSurface(texture.image);
}

// Adds up the same stretches that RenderPieces sets side by side. The sum is 0 when the main font
// did not open.
float TextPainter::Width(std::string_view text, const FontStyle& style) {
  float total = 0.0f;
  for (const FacePiece& piece : PiecesOf(text, style)) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(piece.font, piece.text.c_str(), &width, &height);
    total += static_cast<float>(width);
  }
  return total;
}

float TextPainter::LineHeight(const FontStyle& style) {
  TTF_Font* font = FontFor(style);
  return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

float TextPainter::Ascent(const FontStyle& style) {
  TTF_Font* font = FontFor(style);
  return font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
}

// A failed open is stored as null too, so a missing file is tried once per style and not for each
// text.
TTF_Font* TextPainter::FontFor(const FontStyle& style, bool fallback) {
  auto key = std::make_tuple(style.size, style.bold, style.italic, fallback);
  if (auto found = openFonts_.find(key); found != openFonts_.end()) return found->second;
  const std::filesystem::path* face = &fonts_.regular;
  if (fallback) {
    // The fallback has one face; bold and slant are made from it, as for a family without them.
    if (fonts_.fallback.empty()) return openFonts_[key] = nullptr;
    TTF_Font* font = TTF_OpenFont(fonts_.fallback.c_str(), style.size);
    if (font != nullptr) {
      TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    }
    return openFonts_[key] = font;
  }
  // A separate file serves only its exact style. Bold italic without its own file goes to the
  // regular face, even where a bold file exists, and both traits are then synthesised below.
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

std::vector<TextPainter::FacePiece> TextPainter::PiecesOf(std::string_view text,
                                                         const FontStyle& style) {
  std::vector<FacePiece> pieces;
  TTF_Font* main = FontFor(style);
  if (main == nullptr || text.empty()) return pieces;
  TTF_Font* fallback = fonts_.fallback.empty() ? nullptr : FontFor(style, true);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = at;
    char32_t code = NextCodePoint(text, at);
    TTF_Font* font = main;
    // A character that neither face has stays with the main face.
    if (fallback != nullptr && TTF_GlyphIsProvided32(main, code) == 0 &&
        TTF_GlyphIsProvided32(fallback, code) != 0) {
      font = fallback;
    }
    // Spaces and marks both faces have stay with the stretch they are in.
    bool neutral = code == U' ' && !pieces.empty();
    // Main-face letters, a space and a fallback letter make two pieces, with the space in the
    // first; two fallback letters around a space make one.
    if (pieces.empty() || (!neutral && pieces.back().font != font)) pieces.push_back({"", font});
    pieces.back().text.append(text.substr(start, at - start));
  }
  return pieces;
}

SDL_Surface* TextPainter::RenderPieces(const std::vector<FacePiece>& pieces,
                                       const FontStyle& style) {
  // Painted white once; each use tints it with its run's colour.
  const SDL_Color white{255, 255, 255, 255};
  if (pieces.size() == 1) return TTF_RenderUTF8_Blended(pieces[0].font, pieces[0].text.c_str(), white);
  // The stretches side by side on the main face's baseline.
  TTF_Font* main = FontFor(style);
  int ascent = TTF_FontAscent(main);
  int height = TTF_FontHeight(main);
  std::vector<SDL_Surface*> parts;
  int width = 0;
  for (const FacePiece& piece : pieces) {
    parts.push_back(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), white));
    if (parts.back() == nullptr) continue;
    ascent = std::max(ascent, TTF_FontAscent(piece.font));
    width += parts.back()->w;
  }
  // The heights need the final ascent, hence a second pass. With ascents of 12 and 15, the first
  // stretch starts 3 rows down and the second at row 0, so both baselines fall at row 15.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (parts[i] != nullptr) {
      height = std::max(height, ascent - TTF_FontAscent(pieces[i].font) + parts[i]->h);
    }
  }
  SDL_Surface* joined =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (parts[i] == nullptr) continue;
    if (joined != nullptr) {
      // Copies the alpha as it is. Blending onto clear black would darken the edges: white at
      // alpha 128 would turn mid-grey and then be thinned again when painted.
      SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
      SDL_Rect to{x, ascent - TTF_FontAscent(pieces[i].font), parts[i]->w, parts[i]->h};
      SDL_BlitSurface(parts[i], nullptr, joined, &to);
    }
    x += parts[i]->w;
    SDL_FreeSurface(parts[i]);
  }
  return joined;
}

// The returned pointer survives later insertions, since an unordered_map does not move its
// elements, but EndFrame may drop the entry. Failures are not cached, so the next use tries again.
TextPainter::Texture* TextPainter::TextureFor(const PlacedSegment& segment) {
  // Without the separator, size 1 with the text "6x" and size 16 with the text "x" would share a
  // key.
  std::string key = StyleKey(segment.style) + '\x1f' + segment.text;
  if (auto found = textures_.find(key); found != textures_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  std::vector<FacePiece> pieces = PiecesOf(segment.text, segment.style);
  if (pieces.empty()) return nullptr;
  SDL_Surface* surface = RenderPieces(pieces, segment.style);
  if (surface == nullptr) return nullptr;
  if (canvas_ != nullptr) {
    // The canvas reads the ink from the top byte of each pixel.
    SDL_Surface* image = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                             ? surface
                             : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // This also covers a failed conversion: image is then null and differs from surface, so the
    // original is freed before the return.
    if (image != surface) SDL_FreeSurface(surface);
    if (image == nullptr) return nullptr;
    return &(textures_[key] = Texture{nullptr, image, image->w, image->h, frame_});
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Texture made{texture, nullptr, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return &(textures_[key] = made);
}

const TextPainter::Layout& TextPainter::LayoutFor(const engine::TextCommand& text) {
  std::string key = LayoutKey(text);
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    Layout layout{TextLayout::Lay(text, *this), {}, frame_};
    bool first = true;
    for (const PlacedSegment& segment : layout.segments) {
      engine::Vec2 size{Width(segment.text, segment.style), LineHeight(segment.style)};
      engine::Rect piece{segment.topLeft, segment.topLeft + size};
      // The first piece sets the extent outright, so its starting value takes no part in the
      // union. Blank segments count here, although Paint skips them.
      if (first) layout.extent = piece;
      layout.extent.min = {std::min(layout.extent.min.x, piece.min.x),
                           std::min(layout.extent.min.y, piece.min.y)};
      layout.extent.max = {std::max(layout.extent.max.x, piece.max.x),
                           std::max(layout.extent.max.y, piece.max.y)};
      first = false;
    }
    found = layouts_.emplace(key, std::move(layout)).first;
  }
  found->second.lastUsed = frame_;
  return found->second;
}

}  // namespace backends
