#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace backends {

struct MeshVertex {
  engine::Vec2 position;
  engine::Color color;
};

// Coloured triangles in window pixels (origin top left, y down), ready for the renderer.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// A convex polygon, counter-clockwise with y up.
using Polygon = std::vector<engine::Vec2>;

// Turns shape commands into triangles: the outline, the part that its fill shows, the pattern
// over it, and a soft one-pixel edge so curves do not look jagged.
class ShapeGeometry {
 public:
  // Patterns finer than this many pixels per repeat would only shimmer; they are left out.
  static constexpr float kFinestPattern = 4.0f;
  // At most this many pattern cells are painted on one shape.
  static constexpr int kMaxPatternCells = 4096;

  // `screenHeight` turns the draw list's y-up pixels into the window's y-down ones.
  static void Append(const engine::ShapeCommand& shape, float screenHeight, Mesh& mesh);
  // With the window's size, pattern cells outside it are left out; `shaded` false draws the
  // flat shape whatever its shading (the draw benchmark compares the two).
  static void Append(const engine::ShapeCommand& shape, engine::Vec2 screen, bool shaded,
                     Mesh& mesh);

  // The outline about the shape's centre, before its turn.
  static Polygon Outline(engine::ShapeKind kind, engine::Vec2 size, float cornerRadius);
  // The convex pieces of the outline that a fill shows; empty when it shows nothing.
  static std::vector<Polygon> FillPieces(const Polygon& outline, engine::Vec2 size,
                                         const engine::ShapeFill& fill);
  // Keeps the part where dot(normal, p) <= offset.
  static Polygon ClipByHalfPlane(const Polygon& polygon, engine::Vec2 normal, float offset);
  static float Area(const Polygon& polygon);
};

}  // namespace backends
