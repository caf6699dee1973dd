#pragma once

#include <vector>

#include <SDL.h>

#include "backends/sdl/ShapeGeometry.h"

namespace backends {

// Collects the triangles of consecutive shapes and hands them to the renderer in one call.
class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void Add(const engine::ShapeCommand& shape, engine::Vec2 screen) {
    ShapeGeometry::Append(shape, screen, shaded_, mesh_);
  }
  // Off draws every shape flat, as before shading: the draw benchmark's baseline.
  void SetShaded(bool shaded) { shaded_ = shaded; }
  // Paints what was added; call before anything else is painted over it.
  void Flush();
  // Triangles painted since the last reset, for the frame statistics.
  int trianglesPainted() const { return trianglesPainted_; }
  // Geometry calls since the last reset: each one breaks the renderer's batch.
  int batchesPainted() const { return batchesPainted_; }
  void ResetStatistics() {
    trianglesPainted_ = 0;
    batchesPainted_ = 0;
  }

 private:
  SDL_Renderer* renderer_;
  Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  int trianglesPainted_ = 0;
  int batchesPainted_ = 0;
  bool shaded_ = true;
};

}  // namespace backends
