/*
 * Records a frame as a list of works and replays it only into tiles whose sum changed. A frame
 * runs from Begin through an optional KeepBackground or BakeBackground and the recording calls to
 * End. Each recorded work is mixed into the sums of the tiles it reaches and appended to works_,
 * while Cover restarts a tile's sum and raises its shownFrom_. End compares the sums with those of
 * the last frame, clears the changed tiles and replays the works clipped to them. The works hold
 * plain pointers to corners, tiles and surfaces, which must stay in place until that replay.
 */
#include "backends/sdl/TileCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace backends {
namespace {

// The sums are 64-bit FNV-1a over the words of the work, in order.
constexpr std::uint64_t kBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

// The multiplication makes the order count: the same two words mixed in the other order give
// another sum. Overflow wraps, as unsigned arithmetic defines.
std::uint64_t Mix(std::uint64_t sum, std::uint64_t word) {
  return (sum ^ word) * kPrime;
}

// Spreads one piece of work's sum over all its bits before it goes into the tiles' sums.
std::uint64_t Spread(std::uint64_t sum) {
  // A multiplication carries a change only towards higher bits. The shifts bring the high bits
  // back down, so a difference at the top of the sum also reaches the bottom.
  sum ^= sum >> 33;
  sum *= 0xff51afd7ed558ccdull;
  sum ^= sum >> 33;
  sum *= 0xc4ceb9fe1a85ec53ull;
  return sum ^ (sum >> 33);
}

std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint32_t Bits(SDL_Color color) {
  return (static_cast<std::uint32_t>(color.a) << 24) | (static_cast<std::uint32_t>(color.r) << 16) |
         (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}

// A corner is two words: its place, and its colour.
std::uint64_t Mix(std::uint64_t sum, const SDL_Vertex& vertex) {
  sum = Mix(sum, (static_cast<std::uint64_t>(Bits(vertex.position.x)) << 32) |
                     Bits(vertex.position.y));
  return Mix(sum, Bits(vertex.color));
}

// The rectangle that a triangle's corners span, in window pixels.
struct Extent {
  float left;
  float top;
  float right;
  float bottom;
};

Extent ExtentOf(const SDL_Vertex* corners) {
  const SDL_FPoint& a = corners[0].position;
  const SDL_FPoint& b = corners[1].position;
  const SDL_FPoint& c = corners[2].position;
  return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
          std::max({a.y, b.y, c.y})};
}

}  // namespace

void TileCanvas::Begin(int width, int height, SDL_Color clear) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    // Rounded up, so a remainder gets a tile of its own: a width of 50 makes 3 columns, the last
    // showing 2 pixels.
    columns_ = (width + kTileSide - 1) / kTileSide;
    rows_ = (height + kTileSide - 1) / kTileSide;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    background_.clear();
    backgroundKey_ = 0;
    sums_.assign(static_cast<std::size_t>(tileCount()), 0);
    lastSums_.assign(sums_.size(), 0);
    repaint_.assign(sums_.size(), 0);
    shownFrom_.assign(sums_.size(), 0);
    repaintAll_ = true;
  }
  clear_ = clear;
  // Seed reads both clear_ and onBackground_, so they are settled before ResetSums. With alpha
  // fixed, clear colours that differ in alpha alone give the same seed.
  clear_.a = 255;
  onBackground_ = false;
  ResetSums();
}

void TileCanvas::FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  for (int i = 0; i + 2 < indexCount; i += 3) FillShape(vertices, indices + i, 3);
}

// Takes the next slot, reusing its storage from earlier frames. A deque leaves its elements in
// place as it grows, so the pointers that earlier works hold into their shapes stay good.
void TileCanvas::FillShape(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  if (ownShapesUsed_ == ownShapes_.size()) ownShapes_.emplace_back();
  PreparedShape& shape = ownShapes_[ownShapesUsed_++];
  Prepare(vertices, indices, indexCount, shape);
  FillShape(shape);
}

// The result fits only the canvas size it was made for: Gather drops the triangles outside and
// stores tile numbers cut to the edges. After a change of size the shape must be prepared again.
void TileCanvas::Prepare(const SDL_Vertex* vertices, const int* indices, int indexCount,
                         PreparedShape& shape) const {
  std::uint64_t sum = Gather(vertices, indices, indexCount, true, shape);
  const auto count = static_cast<std::uint64_t>(shape.corners.size() / 3);
  shape.sum = Spread(Mix(sum, count));
}

void TileCanvas::Prepare(const SDL_Vertex* vertices, const int* indices, int indexCount,
                         std::uint64_t identity, PreparedShape& shape) const {
  Gather(vertices, indices, indexCount, false, shape);
  const auto count = static_cast<std::uint64_t>(shape.corners.size() / 3);
  shape.sum = Spread(Mix(Mix(kBasis, identity), count));
}

std::uint64_t TileCanvas::Gather(const SDL_Vertex* vertices, const int* indices, int indexCount,
                                 bool summed, PreparedShape& shape) const {
  // Written in place and cut to what was kept: the most a shape can keep is all it has.
  shape.corners.resize(static_cast<std::size_t>(std::max(0, indexCount)));
  shape.tiles.resize(shape.corners.size() / 3);
  SDL_Vertex* kept = shape.corners.data();
  TileBox* keptTiles = shape.tiles.data();
  Extent bounds{};
  // One sum per corner of the triangles, so the three run side by side.
  std::uint64_t sums[3] = {kBasis, kBasis, kBasis};
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const SDL_Vertex corners[3] = {vertices[indices[i]], vertices[indices[i + 1]],
                                   vertices[indices[i + 2]]};
    // The canvas paints nothing of a triangle that is clear at every corner, nor of one
    // outside it or with a corner that is not a number.
    if (corners[0].color.a == 0 && corners[1].color.a == 0 && corners[2].color.a == 0) continue;
    Extent extent = ExtentOf(corners);
    if (!TilesOf(extent.left, extent.top, extent.right, extent.bottom, *keptTiles)) continue;
    // The first kept triangle sets the bounds; joined to the initial zeros, they would stretch to
    // the window's corner. A rejected triangle's tile slot is simply written over by the next.
    if (kept == shape.corners.data()) {
      bounds = extent;
    } else {
      bounds = {std::min(bounds.left, extent.left), std::min(bounds.top, extent.top),
                std::max(bounds.right, extent.right), std::max(bounds.bottom, extent.bottom)};
    }
    ++keptTiles;
    for (int k = 0; k < 3; ++k) {
      if (summed) sums[k] = Mix(sums[k], corners[k]);
      *kept++ = corners[k];
    }
  }
  shape.corners.resize(static_cast<std::size_t>(kept - shape.corners.data()));
  shape.tiles.resize(static_cast<std::size_t>(keptTiles - shape.tiles.data()));
  shape.left = bounds.left;
  shape.top = bounds.top;
  shape.right = bounds.right;
  shape.bottom = bounds.bottom;
  return Mix(Mix(Mix(kBasis, sums[0]), sums[1]), sums[2]);
}

// A shape with no triangles left has bounds of zero, which would reach the first tile, so the
// count is tested too. Each triangle takes a number: five recorded when recorded_ is 7 take 7 to
// 11, and the next work gets 12.
void TileCanvas::FillShape(const PreparedShape& shape) {
  const int count = static_cast<int>(shape.corners.size() / 3);
  TileBox box;
  if (count == 0 || !TilesOf(shape.left, shape.top, shape.right, shape.bottom, box)) return;
  Note(box, shape.sum);
  works_.push_back({shape.corners.data(), shape.tiles.data(), count, -1, recorded_, box});
  recorded_ += count;
}

void TileCanvas::BlendMask(const SDL_Surface& mask, int x, int y, SDL_Color color) {
  if (color.a == 0) return;
  TileBox box;
  if (!TilesOf(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + mask.w - 1),
               static_cast<float>(y + mask.h - 1), box)) {
    return;
  }
  // The image's pixels are not read, so drawing anew into the same surface does not count as a
  // change.
  std::uint64_t work = Mix(kBasis, reinterpret_cast<std::uintptr_t>(&mask));
  work = Mix(work, (static_cast<std::uint64_t>(mask.w) << 32) | static_cast<std::uint32_t>(mask.h));
  // Going through 32 unsigned bits keeps a negative y from filling the upper half with ones and
  // wiping out x.
  work = Mix(work, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
                       static_cast<std::uint32_t>(y));
  Note(box, Spread(Mix(work, Bits(color))));
  int index = static_cast<int>(masks_.size());
  masks_.push_back({&mask, x, y, color});
  works_.push_back({nullptr, nullptr, 1, index, recorded_++, box});
}

void TileCanvas::Cover(float left, float top, float right, float bottom) {
  // The tiles whose every pixel centre lies inside.
  if (!(left <= right && top <= bottom) || columns_ == 0 || rows_ == 0) return;
  auto firstInside = [](float from, int tiles) {
    // A tile's first pixel centre is at tile * 24 + 0.5 and must not lie before the edge. An edge
    // at 24.5 still gives tile 1, one at 25 gives tile 2.
    float tile = std::ceil((std::max(from, 0.0f) - 0.5f) / kTileSide);
    return static_cast<int>(std::min(tile, static_cast<float>(tiles)));
  };
  auto lastInside = [](float to, int tiles) {
    // A tile's last pixel centre is half a pixel before its end. An edge at 47.5 includes tile 1,
    // one at 47 stops at tile 0, and -1 means no tile, so the loops below do not run.
    float tile =
        std::floor((std::min(to, static_cast<float>(tiles * kTileSide)) + 0.5f) / kTileSide) - 1.0f;
    return static_cast<int>(std::max(tile, -1.0f));
  };
  int firstColumn = firstInside(left, columns_);
  int lastColumn = std::min(lastInside(right, columns_), columns_ - 1);
  int firstRow = firstInside(top, rows_);
  int lastRow = std::min(lastInside(bottom, rows_), rows_ - 1);
  // What the tile shows no longer depends on anything before.
  const std::uint64_t covered = Mix(kBasis, 0x636f766572ull);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      int tile = row * columns_ + column;
      shownFrom_[tile] = recorded_;
      sums_[tile] = covered;
    }
  }
}

// Replays the works unclipped and in order, so the flags of the last End play no part and covered
// work is simply painted over. ResetSums then drops the works, which now live in the background's
// pixels.
void TileCanvas::BakeBackground() {
  background_.assign(pixels_.size(), 0);
  PixelCanvas canvas;
  canvas.Attach(background_.data(), width_, height_, width_);
  canvas.Clear(clear_);
  PaintWorks(canvas, false);
  // Counts from 1, since 0 stands for no background. A new key changes the seed, and with it the
  // sum of each tile not covered afterwards.
  backgroundKey_ = ++bakes_;
  onBackground_ = true;
  ResetSums();
}

// ResetSums starts the tiles from the background's seed but also empties works_, so anything
// recorded earlier in the frame would be lost.
void TileCanvas::KeepBackground() {
  if (backgroundKey_ == 0 || background_.size() != pixels_.size()) return;
  onBackground_ = true;
  ResetSums();
}

void TileCanvas::End() {
  FindRepainted();
  // Swapped even when nothing is repainted, so that the next frame compares with this one. The old
  // values left in sums_ are overwritten by the next Begin.
  sums_.swap(lastSums_);
  repaintAll_ = false;
  if (repainted_.empty()) return;
  PixelCanvas canvas;
  canvas.Attach(pixels_.data(), width_, height_, width_);
  // Each changed rectangle goes back to its backdrop before the works are replayed; otherwise
  // see-through work would blend with last frame's pixels.
  for (const SDL_Rect& rect : repainted_) {
    canvas.SetClip(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    if (onBackground_) {
      canvas.CopyFrom(background_);
    } else {
      canvas.Clear(clear_);
    }
  }
  PaintWorks(canvas, true);
}

bool TileCanvas::TilesOf(float left, float top, float right, float bottom, TileBox& box) const {
  // Also false for a corner that is not a number.
  if (!(left <= right && top <= bottom)) return false;
  if (right < 0.0f || bottom < 0.0f || left > static_cast<float>(width_) ||
      top > static_cast<float>(height_)) {
    return false;
  }
  // A pixel belongs to a shape by its centre; one pixel more each way keeps rounding inside.
  // Cutting towards zero differs from rounding down only left of or above the canvas, where
  // both end at its first pixel.
  auto tile = [](float at, int pixels) {
    int pixel = static_cast<int>(std::min(at, static_cast<float>(pixels)));
    return static_cast<std::int16_t>(std::clamp(pixel, 0, pixels - 1) / kTileSide);
  };
  // With the extra pixel, a left edge at 24.5 becomes 23.5 and counts tile 0 as well as tile 1,
  // and a right edge at 47 becomes 48 and counts tile 2. A tile too many costs a sum, a tile too
  // few would leave old pixels showing.
  box = {tile(left - 1.0f, width_), tile(top - 1.0f, height_), tile(right + 1.0f, width_),
         tile(bottom + 1.0f, height_)};
  return true;
}

// The whole box is marked, including tiles that a slanted shape's bounds hold but its triangles
// miss. Those may be repainted needlessly, but come out the same.
void TileCanvas::Note(const TileBox& box, std::uint64_t work) {
  for (int row = box.top; row <= box.bottom; ++row) {
    std::uint64_t* sums = sums_.data() + row * columns_;
    for (int column = box.left; column <= box.right; ++column) {
      sums[column] = Mix(sums[column], work);
    }
  }
}

std::uint64_t TileCanvas::Seed() const {
  std::uint64_t seed = Mix(kBasis, Bits(clear_));
  return Mix(seed, onBackground_ ? backgroundKey_ : 0);
}

// Slots of ownShapes_ may be handed out again only because works_, which points into them, is
// emptied in the same step.
void TileCanvas::ResetSums() {
  std::fill(sums_.begin(), sums_.end(), Seed());
  std::fill(shownFrom_.begin(), shownFrom_.end(), 0);
  recorded_ = 0;
  ownShapesUsed_ = 0;
  masks_.clear();
  works_.clear();
}

// Sets each tile's flag and joins neighbouring changed tiles of a row into one rectangle. In a
// window 110 wide with flags 0 1 1 0 1, the runs start at 24 with a width of 48 and at 96 with a
// width of 14, cut at the window's edge.
void TileCanvas::FindRepainted() {
  repainted_.clear();
  repaintedTiles_ = 0;
  for (int row = 0; row < rows_; ++row) {
    int column = 0;
    while (column < columns_) {
      int tile = row * columns_ + column;
      repaint_[tile] = repaintAll_ || sums_[tile] != lastSums_[tile];
      if (!repaint_[tile]) {
        ++column;
        continue;
      }
      int first = column;
      for (++column; column < columns_; ++column) {
        tile = row * columns_ + column;
        repaint_[tile] = repaintAll_ || sums_[tile] != lastSums_[tile];
        if (!repaint_[tile]) break;
      }
      int left = first * kTileSide;
      int top = row * kTileSide;
      repainted_.push_back({left, top, std::min(column * kTileSide, width_) - left,
                            std::min(top + kTileSide, height_) - top});
      repaintedTiles_ += column - first;
      // The tile that ended the run has its flag already and is unchanged, so the scan steps past
      // it.
      if (column < columns_) ++column;
    }
  }
}

void TileCanvas::PaintWorks(PixelCanvas& canvas, bool clipped) {
  for (const Work& work : works_) {
    if (work.corners == nullptr) {
      const Mask& mask = masks_[static_cast<std::size_t>(work.mask)];
      auto paint = [&] { canvas.BlendMask(*mask.image, mask.x, mask.y, mask.color); };
      if (clipped) {
        InRepaintedTiles(canvas, work.tiles, work.order, paint);
      } else {
        paint();
      }
    } else if (clipped) {
      PaintShape(canvas, work);
    } else {
      for (const SDL_Vertex* corners = work.corners; corners != work.corners + 3 * work.count;
           corners += 3) {
        canvas.FillTriangle(corners[0], corners[1], corners[2]);
      }
    }
  }
}

// A cover only ever falls between two pieces of work, so every triangle of a shape is hidden
// in the same tiles: where the shape is painted in every tile it reaches, its triangles are
// painted in one go, and otherwise each in the repainted tiles it reaches itself.
void TileCanvas::PaintShape(PixelCanvas& canvas, const Work& work) {
  Reach reach = ReachOf(work.tiles, work.order);
  if (reach == Reach::None) return;
  if (reach == Reach::All) {
    ClipToTiles(canvas, work.tiles);
  }
  for (int i = 0; i < work.count; ++i) {
    const SDL_Vertex* corners = work.corners + 3 * i;
    auto paint = [&] { canvas.FillTriangle(corners[0], corners[1], corners[2]); };
    if (reach == Reach::All) {
      paint();
    } else {
      // The triangle's own box is tested here, so one that reaches no repainted tile is skipped
      // although its shape is painted elsewhere.
      InRepaintedTiles(canvas, work.triangleTiles[i], work.order, paint);
    }
  }
}

TileCanvas::Reach TileCanvas::ReachOf(const TileBox& box, int order) const {
  bool all = true;
  bool any = false;
  for (int row = box.top; row <= box.bottom; ++row) {
    for (int column = box.left; column <= box.right; ++column) {
      bool painted = Paints(row, column, order);
      all = all && painted;
      any = any || painted;
    }
  }
  // None is tested first, because all keeps its starting value of true if no tile is visited.
  return !any ? Reach::None : all ? Reach::All : Reach::Some;
}

void TileCanvas::ClipToTiles(PixelCanvas& canvas, const TileBox& box) {
  canvas.SetClip(box.left * kTileSide, box.top * kTileSide, (box.right + 1) * kTileSide,
                 (box.bottom + 1) * kTileSide);
}

// Where every tile the work reaches is repainted, the work is painted once; otherwise once per
// run of repainted tiles along each tile row.
template <typename Paint>
void TileCanvas::InRepaintedTiles(PixelCanvas& canvas, const TileBox& box, int order,
                                  const Paint& paint) {
  Reach reach = ReachOf(box, order);
  if (reach == Reach::None) return;
  if (reach == Reach::All) {
    ClipToTiles(canvas, box);
    paint();
    return;
  }
  for (int row = box.top; row <= box.bottom; ++row) {
    int column = box.left;
    while (column <= box.right) {
      if (!Paints(row, column, order)) {
        ++column;
        continue;
      }
      int first = column;
      while (column <= box.right && Paints(row, column, order)) ++column;
      // The runs do not overlap, so calling paint once per run touches a pixel at most once, which
      // keeps see-through work from being blended twice.
      canvas.SetClip(first * kTileSide, row * kTileSide, column * kTileSide, (row + 1) * kTileSide);
      paint();
    }
  }
}

}  // namespace backends
