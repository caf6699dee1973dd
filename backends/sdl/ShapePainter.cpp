#include "backends/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void ShapePainter::Flush() {
  if (mesh_.indices.empty()) {
    mesh_.Clear();
    return;
  }
  vertices_.resize(mesh_.vertices.size());
  for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
    const MeshVertex& from = mesh_.vertices[i];
    vertices_[i].position = {from.position.x, from.position.y};
    vertices_[i].color = {Channel(from.color.r), Channel(from.color.g), Channel(from.color.b),
                          Channel(from.color.a)};
    vertices_[i].tex_coord = {0.0f, 0.0f};
  }
  if (canvas_ != nullptr) {
    canvas_->FillTriangles(vertices_.data(), mesh_.indices.data(),
                           static_cast<int>(mesh_.indices.size()));
  } else {
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  }
  trianglesPainted_ += static_cast<int>(mesh_.indices.size() / 3);
  ++batchesPainted_;
  mesh_.Clear();
}

}  // namespace backends
