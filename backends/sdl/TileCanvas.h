#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <SDL.h>

#include "backends/sdl/PixelCanvas.h"

namespace backends {

// A window of pixels that repaints only where the picture changed. A frame's triangles and
// tinted images are recorded first; each square tile of the window sums up, in order, what
// was recorded over it, and at the end only the tiles whose sum differs from the last frame's
// are painted anew, clipped to them. The other tiles keep last frame's pixels, which are the
// same: painting is clipped without changing a pixel's value.
//
// A cover, work that paints a rectangle opaquely, hides what was recorded before it in the
// tiles it holds whole: there that work is neither summed nor painted.
//
// A recorded image is told apart by its address and size: the images a frame paints must
// live until the next frame has been painted, so that no new image can take an address the
// last frame painted from.
class TileCanvas {
 public:
  // Smaller tiles repaint less round what moves; below this, the sums and clips per tile cost
  // more than the pixels they save.
  static constexpr int kTileSide = 24;

  // Starts a frame of `width` x `height` pixels cleared to `clear`; a new size repaints all.
  void Begin(int width, int height, SDL_Color clear);
  // The tiles a piece of work reaches, first to last in both directions.
  struct TileBox {
    std::int16_t left;
    std::int16_t top;
    std::int16_t right;
    std::int16_t bottom;
  };
  // The triangles of one shape as the canvas records them: the corners it paints, three a
  // triangle, the tiles each reaches, their sum and the rectangle they span. A shape that stays
  // the same from frame to frame can be prepared once and recorded again each frame.
  struct PreparedShape {
    std::vector<SDL_Vertex> corners;
    std::vector<TileBox> tiles;
    std::uint64_t sum = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
  };

  // Each triangle is a piece of work of its own.
  void FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount);
  // The triangles of one shape as one piece of work: summed together over the tiles of their
  // bounds, so a shape costs one sum per tile it reaches. Keep to one shape a call: anything
  // that changes in it repaints all its tiles.
  void FillShape(const SDL_Vertex* vertices, const int* indices, int indexCount);
  // Prepares a shape for a canvas of this frame's size.
  void Prepare(const SDL_Vertex* vertices, const int* indices, int indexCount,
               PreparedShape& shape) const;
  // The same with `identity` standing for the triangles in the sums: a number that the caller
  // gives to these triangles alone (a hash of everything they are made from), so that they
  // need not be summed.
  void Prepare(const SDL_Vertex* vertices, const int* indices, int indexCount,
               std::uint64_t identity, PreparedShape& shape) const;
  // Records a prepared shape as FillShape does; it must stay unchanged until End.
  void FillShape(const PreparedShape& shape);
  void BlendMask(const SDL_Surface& mask, int x, int y, SDL_Color color);
  // What is recorded next paints every pixel whose centre lies in the rectangle from (left,
  // top) to (right, bottom) at full colour, so what was recorded before is hidden there.
  void Cover(float left, float top, float right, float bottom);
  // Paints what was recorded so far this frame over the clear colour into the background,
  // which stands for the clear colour from now on, this frame included.
  void BakeBackground();
  // This frame is painted over the background baked before, if there is one of its size;
  // before anything is recorded.
  void KeepBackground();
  // Paints the tiles that changed since the last frame.
  void End();
  // The next frame repaints every tile: the pixels shown were lost.
  void RepaintAll() { repaintAll_ = true; }

  const Uint32* pixels() const { return pixels_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // What the last End painted, as rectangles in pixels (a run of tiles along a tile row each).
  const std::vector<SDL_Rect>& repainted() const { return repainted_; }
  int tileCount() const { return columns_ * rows_; }
  int repaintedTileCount() const { return repaintedTiles_; }

 private:
  struct Mask {
    const SDL_Surface* image;
    int x;
    int y;
    SDL_Color color;
  };
  // A shape's triangles (`count` of them from `corners`, with the tiles of each), or one mask
  // (`mask` its number), in painting order; `order` counts the triangles and masks recorded
  // before its first one.
  struct Work {
    const SDL_Vertex* corners;
    const TileBox* triangleTiles;
    int count;
    int mask;
    int order;
    TileBox tiles;
  };

  // The tiles of pixels from (left, top) to (right, bottom), inclusive; false when outside.
  bool TilesOf(float left, float top, float right, float bottom, TileBox& box) const;
  // Keeps the triangles the canvas paints and the tiles and rectangle they reach; returns their
  // sum when `summed`.
  std::uint64_t Gather(const SDL_Vertex* vertices, const int* indices, int indexCount, bool summed,
                       PreparedShape& shape) const;
  void Note(const TileBox& box, std::uint64_t work);
  std::uint64_t Seed() const;
  void ResetSums();
  void FindRepainted();
  void PaintWorks(PixelCanvas& canvas, bool clipped);
  void PaintShape(PixelCanvas& canvas, const Work& work);
  // Whether the work numbered `order` is painted in none, some or all of the tiles of `box`.
  enum class Reach { None, Some, All };
  Reach ReachOf(const TileBox& box, int order) const;
  // Whether the tile is repainted and the work numbered `order` is not hidden there.
  bool Paints(int row, int column, int order) const {
    int tile = row * columns_ + column;
    return repaint_[tile] != 0 && order >= shownFrom_[tile];
  }
  static void ClipToTiles(PixelCanvas& canvas, const TileBox& box);
  // Calls `paint` with the canvas clipped to each run of repainted tiles that `box` reaches
  // where the work numbered `order` is not hidden.
  template <typename Paint>
  void InRepaintedTiles(PixelCanvas& canvas, const TileBox& box, int order, const Paint& paint);

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  SDL_Color clear_{0, 0, 0, 255};
  std::vector<Uint32> pixels_;
  std::vector<Uint32> background_;
  // Changes whenever the background is baked anew; 0 while the clear colour is the background.
  std::uint64_t backgroundKey_ = 0;
  std::uint64_t bakes_ = 0;
  bool onBackground_ = false;
  bool repaintAll_ = true;
  // This frame's sums and the last painted frame's, per tile, row after row.
  std::vector<std::uint64_t> sums_;
  std::vector<std::uint64_t> lastSums_;
  std::vector<char> repaint_;
  // Per tile, the number of the first recorded work that is not hidden.
  std::vector<int> shownFrom_;
  int recorded_ = 0;
  std::vector<SDL_Rect> repainted_;
  int repaintedTiles_ = 0;
  // The shapes FillShape prepared this frame, and how many of them are in use; kept from frame
  // to frame for their storage.
  std::deque<PreparedShape> ownShapes_;
  std::size_t ownShapesUsed_ = 0;
  std::vector<Mask> masks_;
  std::vector<Work> works_;
};

}  // namespace backends
