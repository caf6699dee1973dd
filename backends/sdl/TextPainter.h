#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/TileCanvas.h"
#include "backends/sdl/TextLayout.h"

namespace backends {

// Paints text commands with SDL2_ttf. Fonts are opened per pixel size and style; each laid-out
// text and each painted stretch is kept while it is in use, so a still text costs one copy a
// frame, and dropped once it has not been painted for a while. Painting into a pixel canvas,
// a stretch is kept as the image it was drawn in and blended in there; otherwise it is kept as
// a texture of the renderer.
class TextPainter : public TextMeasurer {
 public:
  // Frames a cached text survives unpainted; a money label that counts up makes a new text
  // every frame, so old ones must go soon.
  static constexpr int kUnusedFramesKept = 30;

  TextPainter(SDL_Renderer* renderer, FontFiles fonts, TileCanvas* canvas = nullptr);
  ~TextPainter() override;
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void Paint(const engine::TextCommand& text, float screenHeight);
  // Where the text's glyphs fall, in window pixels (y down; `min` is the top-left corner).
  engine::Rect Bounds(const engine::TextCommand& text, float screenHeight);
  // Drops what was not painted lately.
  void EndFrame();

  float Width(std::string_view text, const FontStyle& style) override;
  float LineHeight(const FontStyle& style) override;
  float Ascent(const FontStyle& style) override;

  std::size_t cachedTextureCount() const { return textures_.size(); }

 private:
  // One of the two, as the painter paints.
  struct Texture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* image = nullptr;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
  };
  struct Layout {
    std::vector<PlacedSegment> segments;
    // The segments' extent from the box's top-left corner, y down.
    engine::Rect extent;
    long long lastUsed = 0;
  };
  // A stretch of a text that one face paints.
  struct FacePiece {
    std::string text;
    TTF_Font* font = nullptr;
  };

  static void Release(Texture& texture);
  TTF_Font* FontFor(const FontStyle& style, bool fallback = false);
  // The text cut where it moves between the main face and the fallback: each character goes to
  // the main face when it has the glyph, else to the fallback when that has it.
  std::vector<FacePiece> PiecesOf(std::string_view text, const FontStyle& style);
  Texture* TextureFor(const PlacedSegment& segment);
  SDL_Surface* RenderPieces(const std::vector<FacePiece>& pieces, const FontStyle& style);
  const Layout& LayoutFor(const engine::TextCommand& text);

  SDL_Renderer* renderer_;
  FontFiles fonts_;
  TileCanvas* canvas_;
  std::map<std::tuple<int, bool, bool, bool>, TTF_Font*> openFonts_;
  std::unordered_map<std::string, Texture> textures_;
  std::unordered_map<std::string, Layout> layouts_;
  long long frame_ = 0;
};

}  // namespace backends
