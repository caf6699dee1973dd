/*
 * Shapes become triangles and reach the screen in batches, along one of two paths. Without a
 * canvas, Add appends each shape to one shared mesh, which Flush converts and hands to SDL's
 * geometry call. With a canvas, Add looks the shape up in the cache, prepares the entry only when
 * it is new, and queues it for Flush to replay in the order of adding. On that second path the
 * mesh and the vertex buffer are mere scratch space for Prepare.
 */
#include "backends/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

// Clamping first keeps the result within a byte; the added half rounds to nearest, so 0.5 gives
// 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Up to two rectangles of window pixels (y down) that an upright, opaque, whole box, rounded
// box or capsule paints at full colour, whatever its shading: the box without its corners'
// rounding, as a wide and a tall rectangle, kept clear of the soft edge.
int OpaqueRects(const engine::ShapeCommand& shape, float screenHeight, SDL_FRect (&rects)[2]) {
  using engine::ShapeKind;
  bool boxLike = shape.shape == ShapeKind::Box || shape.shape == ShapeKind::RoundedBox ||
                 shape.shape == ShapeKind::Capsule;
  // A half turn maps these shapes onto themselves, so 179.995 degrees counts as 0.005 from upright
  // and passes. A quarter turn does not, as the rectangles below use the unturned width and
  // height.
  float turn = std::fmod(std::abs(shape.rotationDegrees), 180.0f);
  if (!boxLike || shape.color.a < 1.0f || std::min(turn, 180.0f - turn) > 0.01f ||
      shape.fill.method != engine::ShapeFill::Method::Whole) {
    return 0;
  }
  // The soft edge reaches half a pixel inside the outline; a pixel more is kept for rounding.
  constexpr float kClearOfEdge = 1.5f;
  float halfX = std::abs(shape.size.x) * 0.5f;
  float halfY = std::abs(shape.size.y) * 0.5f;
  float radius = 0.0f;
  if (shape.shape == ShapeKind::RoundedBox) radius = shape.cornerRadius;
  if (shape.shape == ShapeKind::Capsule) radius = std::min(halfX, halfY);
  radius = std::clamp(radius, 0.0f, std::min(halfX, halfY));
  float x = shape.center.x;
  float y = screenHeight - shape.center.y;
  auto rect = [&](float reachX, float reachY) {
    reachX -= kClearOfEdge;
    reachY -= kClearOfEdge;
    return SDL_FRect{x - reachX, y - reachY, 2.0f * reachX, 2.0f * reachY};
  };
  int count = 0;
  // A 100 by 60 box with radius 10 gives 77 by 57 and 97 by 37. A capsule of 80 by 20 keeps only
  // the first, 57 by 17, since the second has a negative height. With no radius both would be
  // equal, so one is enough.
  for (SDL_FRect candidate : {rect(halfX - radius, halfY), rect(halfX, halfY - radius)}) {
    if (candidate.w > 0.0f && candidate.h > 0.0f) rects[count++] = candidate;
    if (radius <= 0.0f) break;
  }
  return count;
}

}  // namespace

void ShapePainter::Add(const engine::ShapeCommand& shape, engine::Vec2 screen) {
  if (canvas_ == nullptr) {
    ShapeGeometry::Append(shape, screen, shaded_, mesh_);
    return;
  }
  bool isNew = false;
  // The entry is queued by address, so it has to stay in place until Flush has read it.
  ShapeCache::Entry& entry = cache_.Find(shape, screen, shaded_, isNew);
  if (isNew) Prepare(shape, screen, entry);
  pending_.push_back(&entry);
}

void ShapePainter::Prepare(const engine::ShapeCommand& shape, engine::Vec2 screen,
                           ShapeCache::Entry& entry) {
  entry.coverCount = OpaqueRects(shape, screen.y, entry.covers);
  // Starts from an empty mesh so that the indices count from this shape's own first vertex.
  mesh_.Clear();
  ShapeGeometry::Append(shape, screen, shaded_, mesh_);
  ToVertices();
  entry.triangles = static_cast<int>(mesh_.indices.size() / 3);
  canvas_->Prepare(vertices_.data(), mesh_.indices.data(), static_cast<int>(mesh_.indices.size()),
                   entry.identity, entry.shape);
  mesh_.Clear();
}

void ShapePainter::ToVertices() {
  vertices_.resize(mesh_.vertices.size());
  for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
    const MeshVertex& from = mesh_.vertices[i];
    vertices_[i].position = {from.position.x, from.position.y};
    vertices_[i].color = {Channel(from.color.r), Channel(from.color.g), Channel(from.color.b),
                          Channel(from.color.a)};
    vertices_[i].tex_coord = {0.0f, 0.0f};
  }
}

void ShapePainter::Flush() {
  if (canvas_ == nullptr) {
    if (mesh_.indices.empty()) {
      mesh_.Clear();
      return;
    }
    ToVertices();
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
    trianglesPainted_ += static_cast<int>(mesh_.indices.size() / 3);
    ++batchesPainted_;
    mesh_.Clear();
    return;
  }
  int triangles = 0;
  for (const ShapeCache::Entry* entry : pending_) triangles += entry->triangles;
  // When no queued entry has triangles, neither covers nor shapes are sent and no batch is
  // counted.
  if (triangles > 0) {
    // A shape's covers come before its own triangles.
    for (const ShapeCache::Entry* entry : pending_) {
      for (int i = 0; i < entry->coverCount; ++i) {
        const SDL_FRect& rect = entry->covers[i];
        // Cover is given two opposite corners, not a corner and a size.
        canvas_->Cover(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
      }
      canvas_->FillShape(entry->shape);
    }
    trianglesPainted_ += triangles;
    ++batchesPainted_;
  }
  pending_.clear();
}

}  // namespace backends
