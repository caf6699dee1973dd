#pragma once

#include <vector>

#include <SDL.h>

namespace backends {

// Paints into 32-bit pixels held elsewhere (0xAARRGGBB words, rows `pitch` words apart):
// triangles with a colour per corner and tinted glyph images, each blended over what is there.
// SDL's software renderer fills every blended triangle through a scratch surface of its
// bounding box; this walks the triangle's rows instead, so thousands of small triangles a
// frame stay cheap. What it paints is opaque.
//
// A pixel belongs to a triangle when its centre lies inside, or on a left or top edge, so
// triangles that share an edge paint each pixel along it once.
//
// Painting stays inside the clip rectangle, and a pixel painted inside it gets the value it
// would get without the clip, so a picture can be repainted piece by piece.
class PixelCanvas {
 public:
  // Paints into `pixels` from now on, clipped to the whole canvas; nothing until this is called.
  void Attach(Uint32* pixels, int width, int height, int pitch);
  // Paints only the pixels from (left, top) up to but not including (right, bottom), within
  // the canvas.
  void SetClip(int left, int top, int right, int bottom);

  int width() const { return width_; }
  int height() const { return height_; }
  Uint32 At(int x, int y) const { return pixels_[y * pitch_ + x]; }

  // Fills the clip rectangle.
  void Clear(SDL_Color color);
  // From `pixels`, the whole canvas row after row, within the clip.
  void CopyFrom(const std::vector<Uint32>& pixels);
  // Triangles of `indices` (three to a triangle) over `vertices`, in window pixels.
  void FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount);
  void FillTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
  // A white image whose alpha is the ink, painted in `color` with its top-left corner at
  // (x, y); whatever falls outside the canvas is left out.
  void BlendMask(const SDL_Surface& mask, int x, int y, SDL_Color color);

 private:
  struct Corner {
    float x;
    float y;
    SDL_Color color;
  };
  void FillSorted(const Corner& top, const Corner& middle, const Corner& bottom);

  Uint32* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  int clipLeft_ = 0;
  int clipTop_ = 0;
  int clipRight_ = 0;
  int clipBottom_ = 0;
};

}  // namespace backends
