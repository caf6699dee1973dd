#pragma once

#include <vector>

#include <SDL.h>

#include "backends/sdl/PixelCanvas.h"
#include "backends/sdl/ShapeGeometry.h"

namespace backends {

// Collects the triangles of consecutive shapes and paints them in one go: with the renderer's
// geometry call, or straight into a pixel canvas when one is given.
class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer, PixelCanvas* canvas = nullptr)
      : renderer_(renderer), canvas_(canvas) {}

  void Add(const engine::ShapeCommand& shape, engine::Vec2 screen) {
    ShapeGeometry::Append(shape, screen, shaded_, mesh_);
  }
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
  PixelCanvas* canvas_;
  Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  int trianglesPainted_ = 0;
  int batchesPainted_ = 0;
  bool shaded_ = true;
};

}  // namespace backends
