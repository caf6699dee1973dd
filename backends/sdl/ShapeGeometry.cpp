#include "backends/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace backends {
namespace {

using engine::Color;
using engine::PatternKind;
using engine::ShapeCommand;
using engine::ShapeFill;
using engine::ShapeKind;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180.0f;
// How far a curve may stray from its true arc, in pixels.
constexpr float kMaxCurveError = 0.5f;
// The width of the soft edge, in pixels.
constexpr float kEdgeWidth = 1.0f;
// Of a dot pattern's repeat.
constexpr float kDotRadiusShare = 0.22f;
// How far a full gradient goes towards white at the top and towards black at the bottom.
constexpr float kLightShare = 0.45f;
constexpr float kDarkShare = 0.35f;

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
Vec2 Direction(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

int ArcSegments(float radius, float sweepRadians) {
  if (radius <= kMaxCurveError) return 1;
  float step = 2.0f * std::acos(1.0f - kMaxCurveError / radius);
  int segments = static_cast<int>(std::ceil(sweepRadians / step));
  return std::clamp(segments, 2, 64);
}

void AddArc(Polygon& polygon, Vec2 center, Vec2 radii, float from, float to) {
  int segments = ArcSegments(std::max(radii.x, radii.y), to - from);
  for (int i = 0; i <= segments; ++i) {
    float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    Vec2 d = Direction(angle);
    polygon.push_back({center.x + d.x * radii.x, center.y + d.y * radii.y});
  }
}

Polygon RoundedRect(Vec2 half, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  if (radius <= 0.0f)
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  Polygon polygon;
  Vec2 inner{half.x - radius, half.y - radius};
  Vec2 radii{radius, radius};
  AddArc(polygon, {inner.x, -inner.y}, radii, -0.5f * kPi, 0.0f);
  AddArc(polygon, {inner.x, inner.y}, radii, 0.0f, 0.5f * kPi);
  AddArc(polygon, {-inner.x, inner.y}, radii, 0.5f * kPi, kPi);
  AddArc(polygon, {-inner.x, -inner.y}, radii, kPi, 1.5f * kPi);
  return polygon;
}

// Drops points that nearly repeat their neighbour, which would give edges no direction.
Polygon WithoutRepeats(const Polygon& polygon) {
  Polygon kept;
  for (Vec2 point : polygon) {
    if (!kept.empty()) {
      Vec2 d = point - kept.back();
      if (Dot(d, d) < 1e-6f) continue;
    }
    kept.push_back(point);
  }
  while (kept.size() > 1) {
    Vec2 d = kept.front() - kept.back();
    if (Dot(d, d) >= 1e-6f) break;
    kept.pop_back();
  }
  return kept;
}

// Local shape space (y up, about the centre) to window pixels (y down).
struct Placement {
  Vec2 center;
  Vec2 axisX;
  float screenHeight;

  Vec2 ToWindow(Vec2 local) const {
    float x = center.x + local.x * axisX.x - local.y * axisX.y;
    float y = center.y + local.x * axisX.y + local.y * axisX.x;
    return {x, screenHeight - y};
  }
};

// Triangles of a convex polygon whose `count` corners are the mesh's vertices base, base +
// stride, ... A fan from one corner would make long slivers; a software rasterizer walks each
// triangle's bounding box, so the polygon is cut top to bottom into slabs between its two
// sides instead, each triangle no taller than two corners apart.
void AddConvexTriangles(Mesh& mesh, int count, int base, int stride) {
  if (count < 3) return;
  auto vertex = [&](int i) { return base + stride * i; };
  auto y = [&](int i) { return mesh.vertices[static_cast<std::size_t>(vertex(i))].position.y; };
  int top = 0;
  int bottom = 0;
  for (int i = 1; i < count; ++i) {
    if (y(i) < y(top)) top = i;
    if (y(i) > y(bottom)) bottom = i;
  }
  int down = (top + 1) % count;
  int up = (top + count - 1) % count;
  mesh.indices.insert(mesh.indices.end(), {vertex(top), vertex(down), vertex(up)});
  for (int made = 1; made < count - 2; ++made) {
    int nextDown = (down + 1) % count;
    int nextUp = (up + count - 1) % count;
    bool takeDown = up == bottom || (down != bottom && y(nextDown) <= y(nextUp));
    if (takeDown) {
      mesh.indices.insert(mesh.indices.end(), {vertex(down), vertex(up), vertex(nextDown)});
      down = nextDown;
    } else {
      mesh.indices.insert(mesh.indices.end(), {vertex(down), vertex(up), vertex(nextUp)});
      up = nextUp;
    }
  }
}

// A colour, lightened towards the top and darkened towards the bottom of a band of window rows.
struct Paint {
  Color color;
  float gradient = 0.0f;
  float topY = 0.0f;
  float bottomY = 0.0f;

  Paint(Color c) : color(c) {}  // NOLINT: a plain colour is a flat paint
  Paint(Color c, float amount, float top, float bottom)
      : color(c), gradient(amount), topY(top), bottomY(bottom) {}

  Color At(Vec2 window) const {
    if (gradient <= 0.0f || bottomY <= topY) return color;
    // +1 at the top row, -1 at the bottom one.
    float t = 1.0f - 2.0f * (window.y - topY) / (bottomY - topY);
    if (t >= 0.0f) return Lerp(color, {1.0f, 1.0f, 1.0f, color.a}, kLightShare * gradient * t);
    float dark = 1.0f + kDarkShare * gradient * t;
    return {color.r * dark, color.g * dark, color.b * dark, color.a};
  }
};

void AddPlainPolygon(Mesh& mesh, const Polygon& polygon, const Placement& placement,
                     const Paint& paint) {
  if (polygon.size() < 3) return;
  int base = static_cast<int>(mesh.vertices.size());
  for (Vec2 point : polygon) {
    Vec2 window = placement.ToWindow(point);
    mesh.vertices.push_back({window, paint.At(window)});
  }
  AddConvexTriangles(mesh, static_cast<int>(polygon.size()), base, 1);
}

// The polygon with a soft edge: an inner ring at full colour and an outer ring that fades out,
// each half the edge width from the outline.
// An outline ring inside a polygon's edge.
struct Ring {
  Color color;
  float width = 0.0f;
};

// Joins layer `from` to layer `to` of a polygon whose corners have `stride` vertices each.
void AddBand(Mesh& mesh, int count, int base, int stride, int from, int to) {
  for (int i = 0; i < count; ++i) {
    int a = base + stride * i + from;
    int b = base + stride * i + to;
    int nextA = base + stride * ((i + 1) % count) + from;
    int nextB = base + stride * ((i + 1) % count) + to;
    mesh.indices.insert(mesh.indices.end(), {a, b, nextB, a, nextB, nextA});
  }
}

// The polygon with a soft edge: a layer at full colour and one that fades out, each half the
// edge width from the outline. With a ring, the ring's colour takes the outer `ring.width` and
// the face starts inside it, so nothing is painted twice.
void AddSoftPolygon(Mesh& mesh, const Polygon& polygon, const Placement& placement,
                    const Paint& paint, float edgeWidth = kEdgeWidth, const Ring* ring = nullptr) {
  int count = static_cast<int>(polygon.size());
  if (count < 3) return;
  int base = static_cast<int>(mesh.vertices.size());
  int stride = ring != nullptr ? 4 : 2;
  for (int i = 0; i < count; ++i) {
    Vec2 previous = polygon[(i + count - 1) % count];
    Vec2 point = polygon[i];
    Vec2 next = polygon[(i + 1) % count];
    auto outward = [](Vec2 from, Vec2 to) {
      Vec2 d = to - from;
      float length = std::sqrt(Dot(d, d));
      return length > 0.0f ? Vec2{d.y / length, -d.x / length} : Vec2{};
    };
    Vec2 normal = outward(previous, point) + outward(point, next);
    float squared = Dot(normal, normal);
    // Averaged normals, lengthened at corners so the ring keeps its width (capped for spikes).
    float scale = squared > 1e-6f ? std::min(4.0f / squared, 100.0f) * 0.5f : 0.0f;
    Vec2 unit = normal * scale;
    auto at = [&](float distance) { return placement.ToWindow(point + unit * distance); };
    Vec2 inner = at(-0.5f * edgeWidth);
    Color edge = ring != nullptr ? ring->color : paint.At(inner);
    mesh.vertices.push_back({at(0.5f * edgeWidth), {edge.r, edge.g, edge.b, 0.0f}});
    mesh.vertices.push_back({inner, edge});
    if (ring != nullptr) {
      Vec2 face = at(-ring->width);
      mesh.vertices.push_back({face, edge});
      mesh.vertices.push_back({face, paint.At(face)});
    }
  }
  AddConvexTriangles(mesh, count, base + stride - 1, stride);
  AddBand(mesh, count, base, stride, 0, 1);
  if (ring != nullptr) AddBand(mesh, count, base, stride, 1, 2);
}

Polygon ClipToConvex(Polygon polygon, const Polygon& clip) {
  int count = static_cast<int>(clip.size());
  for (int i = 0; i < count && polygon.size() >= 3; ++i) {
    Vec2 a = clip[i];
    Vec2 b = clip[(i + 1) % count];
    Vec2 normal{b.y - a.y, a.x - b.x};
    polygon = ShapeGeometry::ClipByHalfPlane(polygon, normal, Dot(normal, a));
  }
  return polygon;
}

struct Bounds {
  Vec2 min{1e30f, 1e30f};
  Vec2 max{-1e30f, -1e30f};
};

Bounds BoundsOf(const Polygon& polygon) {
  Bounds bounds;
  for (Vec2 p : polygon) {
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  return bounds;
}

// Pattern space: local pixels over the repeat, shifted by the offset as a texture would be.
struct PatternFrame {
  float period;
  Vec2 offset;

  float ToLocalX(float q) const { return (q - offset.x) * period; }
  float ToLocalY(float q) const { return (q - offset.y) * period; }
};

void AddStripes(Mesh& mesh, const Polygon& piece, const PatternFrame& frame,
                const Placement& placement, Color color) {
  // Diagonal bands where the fraction of (qx + qy) is below one half.
  float shift = (frame.offset.x + frame.offset.y) * frame.period;
  float low = 1e30f;
  float high = -1e30f;
  for (Vec2 p : piece) {
    low = std::min(low, p.x + p.y);
    high = std::max(high, p.x + p.y);
  }
  int first = static_cast<int>(std::floor((low + shift) / frame.period));
  int last = static_cast<int>(std::ceil((high + shift) / frame.period));
  if (last - first > ShapeGeometry::kMaxPatternCells) return;
  for (int k = first; k <= last; ++k) {
    float from = k * frame.period - shift;
    float to = from + 0.5f * frame.period;
    Polygon band = ShapeGeometry::ClipByHalfPlane(piece, {1.0f, 1.0f}, to);
    band = ShapeGeometry::ClipByHalfPlane(band, {-1.0f, -1.0f}, -from);
    AddPlainPolygon(mesh, band, placement, color);
  }
}

template <class MakeCell>
void AddCells(Mesh& mesh, const Polygon& piece, const PatternFrame& frame, float cellsPerRepeat,
              const Placement& placement, Color color, MakeCell makeCell) {
  Bounds bounds = BoundsOf(piece);
  auto cellIndex = [&](float local, float offset) {
    return static_cast<int>(std::floor((local / frame.period + offset) * cellsPerRepeat));
  };
  int x0 = cellIndex(bounds.min.x, frame.offset.x) - 1;
  int x1 = cellIndex(bounds.max.x, frame.offset.x) + 1;
  int y0 = cellIndex(bounds.min.y, frame.offset.y) - 1;
  int y1 = cellIndex(bounds.max.y, frame.offset.y) + 1;
  if (static_cast<long long>(x1 - x0) * (y1 - y0) > ShapeGeometry::kMaxPatternCells) return;
  for (int j = y0; j <= y1; ++j) {
    for (int i = x0; i <= x1; ++i) {
      Polygon cell = makeCell(i, j);
      if (cell.empty()) continue;
      AddPlainPolygon(mesh, ClipToConvex(std::move(cell), piece), placement, color);
    }
  }
}

void AddPattern(Mesh& mesh, const Polygon& piece, const ShapeCommand& shape,
                const Placement& placement) {
  PatternFrame frame{shape.patternScale, shape.textureOffset};
  Color color = shape.patternColor;
  switch (shape.pattern) {
    case PatternKind::Stripes:
      AddStripes(mesh, piece, frame, placement, color);
      break;
    case PatternKind::Checker:
      AddCells(mesh, piece, frame, 2.0f, placement, color, [&](int i, int j) -> Polygon {
        if ((i + j) % 2 != 0) return {};
        float x0 = frame.ToLocalX(i * 0.5f);
        float x1 = frame.ToLocalX((i + 1) * 0.5f);
        float y0 = frame.ToLocalY(j * 0.5f);
        float y1 = frame.ToLocalY((j + 1) * 0.5f);
        return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      });
      break;
    case PatternKind::Dots:
      AddCells(mesh, piece, frame, 1.0f, placement, color, [&](int i, int j) -> Polygon {
        Vec2 center{frame.ToLocalX(i + 0.5f), frame.ToLocalY(j + 0.5f)};
        float radius = kDotRadiusShare * frame.period;
        Polygon dot;
        AddArc(dot, center, {radius, radius}, 0.0f, 2.0f * kPi);
        dot.pop_back();
        return dot;
      });
      break;
    case PatternKind::None:
      break;
  }
}

Polygon ClipToSweep(const Polygon& outline, float from, float to) {
  // Left of the ray at `from` and right of the ray at `to`; the sweep is at most a quarter turn.
  Vec2 start = Direction(from);
  Vec2 end = Direction(to);
  Polygon piece = ShapeGeometry::ClipByHalfPlane(outline, {start.y, -start.x}, 0.0f);
  return ShapeGeometry::ClipByHalfPlane(piece, {-end.y, end.x}, 0.0f);
}

float RadialStartAngle(ShapeFill::Origin origin) {
  switch (origin) {
    case ShapeFill::Origin::Right:
      return 0.0f;
    case ShapeFill::Origin::Top:
      return 0.5f * kPi;
    case ShapeFill::Origin::Left:
      return kPi;
    case ShapeFill::Origin::Bottom:
      break;
  }
  return 1.5f * kPi;
}

}  // namespace

Polygon ShapeGeometry::Outline(ShapeKind kind, Vec2 size, float cornerRadius) {
  Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  switch (kind) {
    case ShapeKind::Box:
      return RoundedRect(half, 0.0f);
    case ShapeKind::RoundedBox:
      return WithoutRepeats(RoundedRect(half, cornerRadius));
    case ShapeKind::Capsule:
      return WithoutRepeats(RoundedRect(half, std::min(half.x, half.y)));
    case ShapeKind::Triangle:
      return {{-half.x, -half.y}, {half.x, -half.y}, {0.0f, half.y}};
    case ShapeKind::Circle: {
      Polygon circle;
      AddArc(circle, {0.0f, 0.0f}, half, 0.0f, 2.0f * kPi);
      circle.pop_back();
      return circle;
    }
  }
  return {};
}

std::vector<Polygon> ShapeGeometry::FillPieces(const Polygon& outline, Vec2 size,
                                               const ShapeFill& fill) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (fill.method == ShapeFill::Method::Whole || amount >= 1.0f) return {outline};
  if (amount <= 0.0f) return {};
  Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  Polygon piece;
  switch (fill.method) {
    case ShapeFill::Method::Horizontal:
      piece = fill.origin == ShapeFill::Origin::Right
                  ? ClipByHalfPlane(outline, {-1.0f, 0.0f}, -(half.x - 2.0f * half.x * amount))
                  : ClipByHalfPlane(outline, {1.0f, 0.0f}, -half.x + 2.0f * half.x * amount);
      return {piece};
    case ShapeFill::Method::Vertical:
      piece = fill.origin == ShapeFill::Origin::Top
                  ? ClipByHalfPlane(outline, {0.0f, -1.0f}, -(half.y - 2.0f * half.y * amount))
                  : ClipByHalfPlane(outline, {0.0f, 1.0f}, -half.y + 2.0f * half.y * amount);
      return {piece};
    case ShapeFill::Method::Radial360:
    case ShapeFill::Method::Whole:
      break;
  }
  float start = RadialStartAngle(fill.origin);
  float sweep = amount * 2.0f * kPi;
  // Counter-clockwise pieces of at most a quarter turn each.
  float from = fill.clockwise ? start - sweep : start;
  float to = from + sweep;
  std::vector<Polygon> pieces;
  while (from < to) {
    float end = std::min(to, from + 0.5f * kPi);
    Polygon wedge = ClipToSweep(outline, from, end);
    if (wedge.size() >= 3) pieces.push_back(std::move(wedge));
    from = end;
  }
  return pieces;
}

Polygon ShapeGeometry::ClipByHalfPlane(const Polygon& polygon, Vec2 normal, float offset) {
  Polygon kept;
  int count = static_cast<int>(polygon.size());
  for (int i = 0; i < count; ++i) {
    Vec2 a = polygon[i];
    Vec2 b = polygon[(i + 1) % count];
    float da = Dot(normal, a) - offset;
    float db = Dot(normal, b) - offset;
    if (da <= 0.0f) kept.push_back(a);
    if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
      float t = da / (da - db);
      kept.push_back(a + (b - a) * t);
    }
  }
  return WithoutRepeats(kept);
}

float ShapeGeometry::Area(const Polygon& polygon) {
  float twice = 0.0f;
  int count = static_cast<int>(polygon.size());
  for (int i = 0; i < count; ++i) twice += Cross(polygon[i], polygon[(i + 1) % count]);
  return 0.5f * twice;
}

namespace {

// The half-planes of the window, in the shape's own frame: what lies outside is never seen.
Polygon ClipToWindow(const Polygon& piece, const Placement& placement, Vec2 screen) {
  Vec2 u{placement.axisX.x, -placement.axisX.y};
  Vec2 v{placement.axisX.y, placement.axisX.x};
  Vec2 centre = placement.center;
  Polygon kept = ShapeGeometry::ClipByHalfPlane(piece, u * -1.0f, centre.x);
  kept = ShapeGeometry::ClipByHalfPlane(kept, u, screen.x - centre.x);
  kept = ShapeGeometry::ClipByHalfPlane(kept, v * -1.0f, centre.y);
  return ShapeGeometry::ClipByHalfPlane(kept, v, screen.y - centre.y);
}

void AddPieces(Mesh& mesh, const std::vector<Polygon>& pieces, const Placement& placement,
               const Paint& paint, float edgeWidth = kEdgeWidth) {
  // A single piece gets a soft edge all round; several pieces of a radial fill meet along cut
  // lines, where soft edges would show as seams.
  for (const Polygon& piece : pieces) {
    if (pieces.size() == 1) {
      AddSoftPolygon(mesh, piece, placement, paint, edgeWidth);
    } else {
      AddPlainPolygon(mesh, piece, placement, paint);
    }
  }
}

// How high, in the dropped shadow's own frame, its part that the shape does not cover reaches;
// `half.y` or more when all of it may show.
float VisibleShadowTop(const ShapeCommand& shape, Vec2 half, float softness) {
  Vec2 offset = shape.shading.shadowOffset;
  float turn = std::fmod(std::abs(shape.rotationDegrees), 360.0f);
  if (shape.color.a < 1.0f || turn > 0.01f || std::abs(offset.x) > 0.5f || offset.y >= 0.0f ||
      shape.fill.method != ShapeFill::Method::Whole) {
    return half.y;
  }
  float drop = -offset.y;
  switch (shape.shape) {
    case ShapeKind::Box:
      return -half.y + drop + softness;
    case ShapeKind::RoundedBox:
      return -half.y + drop + std::min(shape.cornerRadius, half.y) + softness;
    case ShapeKind::Capsule:
      return -half.y + drop + std::min(half.x, half.y) + softness;
    case ShapeKind::Circle:
      return 0.5f * drop + softness;
    case ShapeKind::Triangle:
      break;
  }
  return half.y;
}

// The shadow, then the outline ring, then the lit face inside it; returns the face's pieces.
std::vector<Polygon> AddShaded(Mesh& mesh, const ShapeCommand& shape,
                               const std::vector<Polygon>& pieces, const Placement& placement) {
  const engine::Shading& shading = shape.shading;
  Vec2 half{std::abs(shape.size.x) * 0.5f, std::abs(shape.size.y) * 0.5f};
  if (shading.shadowColor.a > 0.0f && shape.color.a > 0.0f) {
    Placement dropped = placement;
    dropped.center = placement.center + shading.shadowOffset;
    Color shadow = shading.shadowColor;
    shadow.a *= shape.color.a;
    float softness = std::max(kEdgeWidth, shading.shadowSoftness);
    std::vector<Polygon> shade = pieces;
    // Under an opaque, upright shape only the strip below it can show.
    float clipY = VisibleShadowTop(shape, half, softness);
    if (clipY < half.y) {
      for (Polygon& piece : shade) piece = ShapeGeometry::ClipByHalfPlane(piece, {0.0f, 1.0f}, clipY);
    }
    AddPieces(mesh, shade, dropped, shadow, softness);
  }
  float width = std::min(shading.outlineWidth, 0.45f * std::min(half.x, half.y));
  // The light falls across the whole shape, whatever its turn: a band of window rows.
  float reachY = std::abs(placement.axisX.y) * half.x + std::abs(placement.axisX.x) * half.y;
  float middle = placement.screenHeight - placement.center.y;
  Paint lit{shape.color, shading.gradient, middle - reachY, middle + reachY};
  if (shape.color.a <= 0.0f) return pieces;
  if (width > kEdgeWidth && pieces.size() == 1) {
    Color edge = Lerp(shape.color, shading.outlineColor, shading.outlineColor.a);
    edge.a = shape.color.a;
    Ring ring{edge, width};
    AddSoftPolygon(mesh, pieces.front(), placement, lit, kEdgeWidth, &ring);
  } else {
    AddPieces(mesh, pieces, placement, lit);
    return pieces;
  }
  if (shape.pattern == engine::PatternKind::None) return pieces;
  // A pattern stays inside the outline ring.
  Vec2 faceSize{std::abs(shape.size.x) - 2.0f * width, std::abs(shape.size.y) - 2.0f * width};
  Polygon inner =
      ShapeGeometry::Outline(shape.shape, faceSize, std::max(0.0f, shape.cornerRadius - width));
  return ShapeGeometry::FillPieces(inner, faceSize, shape.fill);
}

}  // namespace

void ShapeGeometry::Append(const ShapeCommand& shape, float screenHeight, Mesh& mesh) {
  Append(shape, {0.0f, screenHeight}, true, mesh);
}

void ShapeGeometry::Append(const ShapeCommand& shape, Vec2 screen, bool shaded, Mesh& mesh) {
  if (shape.color.a <= 0.0f && shape.pattern == PatternKind::None) return;
  Polygon outline = Outline(shape.shape, shape.size, shape.cornerRadius);
  Placement placement{shape.center, Direction(shape.rotationDegrees * kDegToRad), screen.y};
  std::vector<Polygon> pieces = FillPieces(outline, shape.size, shape.fill);
  std::vector<Polygon> face = pieces;
  if (shaded && !shape.shading.IsFlat()) {
    face = AddShaded(mesh, shape, pieces, placement);
  } else if (shape.color.a > 0.0f) {
    // A see-through shape may still carry a pattern.
    AddPieces(mesh, pieces, placement, shape.color);
  }
  if (shape.pattern == PatternKind::None || shape.patternScale < kFinestPattern) return;
  for (const Polygon& piece : face) {
    // Pattern cells off the screen would only cost triangles.
    AddPattern(mesh, screen.x > 0.0f ? ClipToWindow(piece, placement, screen) : piece, shape,
               placement);
  }
}

}  // namespace backends
