#pragma once

#include <vector>

#include <SDL.h>

#include "backends/sdl/ShapeCache.h"
#include "backends/sdl/ShapeGeometry.h"
#include "backends/sdl/TileCanvas.h"

namespace backends {

// Collects the triangles of consecutive shapes and paints them in one go: with the renderer's
// geometry call, or into a tile canvas when one is given. The canvas also learns where a shape
// paints opaquely all over, so that it can leave out what lies hidden under it; what it is given
// of a shape is kept while the shape is drawn the same, frame after frame.
class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer, TileCanvas* canvas = nullptr)
      : renderer_(renderer), canvas_(canvas) {}

  void Add(const engine::ShapeCommand& shape, engine::Vec2 screen);
  // Off draws every shape flat, as before shading: the draw benchmark's baseline.
  void SetShaded(bool shaded) { shaded_ = shaded; }
  // Paints what was added; call before anything else is painted over it.
  void Flush();
  // After the canvas has painted the frame: forgets the shapes it did not draw.
  void EndFrame() { cache_.EndFrame(); }
  // Triangles painted since the last reset, for the frame statistics.
  int trianglesPainted() const { return trianglesPainted_; }
  // Batches painted since the last reset: each geometry call breaks the renderer's batch.
  int batchesPainted() const { return batchesPainted_; }
  void ResetStatistics() {
    trianglesPainted_ = 0;
    batchesPainted_ = 0;
  }

 private:
  SDL_Renderer* renderer_;
  TileCanvas* canvas_;
  // Makes the shape's triangles into `entry`.
  void Prepare(const engine::ShapeCommand& shape, engine::Vec2 screen, ShapeCache::Entry& entry);
  void ToVertices();

  Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  ShapeCache cache_;
  // The canvas's shapes since the last flush, in order; each is one piece of work to it.
  std::vector<const ShapeCache::Entry*> pending_;
  int trianglesPainted_ = 0;
  int batchesPainted_ = 0;
  bool shaded_ = true;
};

}  // namespace backends
