#pragma once

#include <vector>

#include <SDL.h>

#include "backends/sdl/ShapeGeometry.h"
#include "backends/sdl/TileCanvas.h"

namespace backends {

// Collects the triangles of consecutive shapes and paints them in one go: with the renderer's
// geometry call, or into a tile canvas when one is given. The canvas also learns where a shape
// paints opaquely all over, so that it can leave out what lies hidden under it.
class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer, TileCanvas* canvas = nullptr)
      : renderer_(renderer), canvas_(canvas) {}

  void Add(const engine::ShapeCommand& shape, engine::Vec2 screen);
  // Off draws every shape flat, as before shading: the draw benchmark's baseline.
  void SetShaded(bool shaded) { shaded_ = shaded; }
  // Paints what was added; call before anything else is painted over it.
  void Flush();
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
  // A rectangle of window pixels that the triangles from `firstIndex` on paint opaquely.
  struct Cover {
    std::size_t firstIndex;
    SDL_FRect rect;
  };
  Mesh mesh_;
  std::vector<Cover> covers_;
  // Where each shape's indices end in the mesh: the canvas sums each shape as one piece.
  std::vector<std::size_t> shapeEnds_;
  std::vector<SDL_Vertex> vertices_;
  int trianglesPainted_ = 0;
  int batchesPainted_ = 0;
  bool shaded_ = true;
};

}  // namespace backends
