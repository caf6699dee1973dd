#include "backends/sdl/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using backends::Mesh;
using backends::Polygon;
using backends::ShapeGeometry;
using engine::ShapeFill;
using engine::ShapeKind;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

float TotalArea(const std::vector<Polygon>& pieces) {
  float area = 0.0f;
  for (const Polygon& piece : pieces) area += ShapeGeometry::Area(piece);
  return area;
}

// The area the mesh covers at full opacity: its triangles weighted by their corners' alpha.
float CoveredArea(const Mesh& mesh) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    float twice = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                  (c.position.x - a.position.x) * (b.position.y - a.position.y);
    area += 0.5f * std::abs(twice) * (a.color.a + b.color.a + c.color.a) / 3.0f;
  }
  return area;
}

Vec2 Centroid(const Mesh& mesh) {
  Vec2 sum;
  for (const auto& vertex : mesh.vertices) sum = sum + vertex.position;
  return mesh.vertices.empty() ? sum : sum * (1.0f / static_cast<float>(mesh.vertices.size()));
}

struct OutlineCase {
  std::string name;
  ShapeKind kind;
  Vec2 size;
  float cornerRadius;
  float expectedArea;
};

class OutlineArea : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineArea, MatchesTheShape) {
  const OutlineCase& c = GetParam();
  Polygon outline = ShapeGeometry::Outline(c.kind, c.size, c.cornerRadius);
  // Counter-clockwise, and within a few percent of the true area (curves are polygons whose
  // edges stray a third of a pixel inwards).
  EXPECT_NEAR(ShapeGeometry::Area(outline), c.expectedArea, c.expectedArea * 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlineArea,
    ::testing::Values(
        OutlineCase{"Box", ShapeKind::Box, {40, 20}, 0, 800},
        OutlineCase{"Ellipse", ShapeKind::Circle, {40, 20}, 0, kPi * 20 * 10},
        OutlineCase{"Triangle", ShapeKind::Triangle, {40, 20}, 0, 400},
        OutlineCase{"RoundedBox", ShapeKind::RoundedBox, {40, 20}, 5, 800 - (4 - kPi) * 25},
        OutlineCase{
            "CornerRadiusIsCapped", ShapeKind::RoundedBox, {40, 20}, 50, 800 - (4 - kPi) * 100},
        OutlineCase{"Capsule", ShapeKind::Capsule, {40, 20}, 0, 20 * 20 + kPi * 100}),
    [](const auto& info) { return info.param.name; });

struct FillCase {
  std::string name;
  ShapeFill fill;
  float expectedShare;
  // A point of the box, about its centre, that the fill must show.
  Vec2 shown;
};

class FillShare : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillShare, ShowsItsAmountOfTheShapeFromItsOrigin) {
  const FillCase& c = GetParam();
  Vec2 size{40, 20};
  Polygon box = ShapeGeometry::Outline(ShapeKind::Box, size, 0);
  std::vector<Polygon> pieces = ShapeGeometry::FillPieces(box, size, c.fill);
  EXPECT_NEAR(TotalArea(pieces), 800.0f * c.expectedShare, 0.5f);
  bool inside = false;
  for (const Polygon& piece : pieces) {
    // A point is in a convex piece when it is left of every edge.
    bool here = piece.size() >= 3;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      Vec2 a = piece[i];
      Vec2 b = piece[(i + 1) % piece.size()];
      here = here && (b.x - a.x) * (c.shown.y - a.y) - (b.y - a.y) * (c.shown.x - a.x) >= 0.0f;
    }
    inside = inside || here;
  }
  EXPECT_TRUE(inside || c.expectedShare == 0.0f);
}

using M = ShapeFill::Method;
using O = ShapeFill::Origin;
INSTANTIATE_TEST_SUITE_P(
    Fills, FillShare,
    ::testing::Values(
        FillCase{"Whole", {M::Whole, O::Left, 0.3f, true}, 1.0f, {19, 9}},
        FillCase{"FromTheLeft", {M::Horizontal, O::Left, 0.25f, true}, 0.25f, {-19, 0}},
        FillCase{"FromTheRight", {M::Horizontal, O::Right, 0.25f, true}, 0.25f, {19, 0}},
        FillCase{"FromTheTop", {M::Vertical, O::Top, 0.5f, true}, 0.5f, {0, 9}},
        FillCase{"FromTheBottom", {M::Vertical, O::Bottom, 0.1f, true}, 0.1f, {0, -9.5f}},
        FillCase{"Empty", {M::Horizontal, O::Left, 0.0f, true}, 0.0f, {}},
        FillCase{
            "RadialQuarterClockwiseFromTop", {M::Radial360, O::Top, 0.25f, true}, 0.25f, {5, 5}},
        FillCase{"RadialQuarterAnticlockwiseFromTop",
                 {M::Radial360, O::Top, 0.25f, false},
                 0.25f,
                 {-5, 5}},
        FillCase{"RadialThreeQuartersFromBottom",
                 {M::Radial360, O::Bottom, 0.75f, true},
                 0.75f,
                 {-5, 5}},
        FillCase{"RadialFull", {M::Radial360, O::Left, 1.0f, true}, 1.0f, {0, -9}}),
    [](const auto& info) { return info.param.name; });

TEST(ShapeMesh, IsPlacedInWindowPixelsWithYDown) {
  engine::ShapeCommand shape;
  shape.shape = ShapeKind::Box;
  shape.center = {100, 30};  // 30 pixels above the bottom of a 200 pixel screen
  shape.size = {40, 20};
  shape.color = engine::Color::White();
  Mesh mesh;
  ShapeGeometry::Append(shape, 200.0f, mesh);
  float top = 1e9f;
  float bottom = -1e9f;
  for (const auto& vertex : mesh.vertices) {
    top = std::min(top, vertex.position.y);
    bottom = std::max(bottom, vertex.position.y);
  }
  // The soft edge reaches half a pixel beyond the outline.
  EXPECT_NEAR(top, 160.0f - 0.5f, 1e-3f);
  EXPECT_NEAR(bottom, 180.0f + 0.5f, 1e-3f);
  EXPECT_NEAR(CoveredArea(mesh), 800.0f, 20.0f);
}

TEST(ShapeMesh, TurnsCounterClockwiseOnTheScreen) {
  engine::ShapeCommand shape;
  shape.shape = ShapeKind::Triangle;
  shape.center = {0, 0};
  shape.size = {10, 10};
  shape.rotationDegrees = 90.0f;
  shape.color = engine::Color::White();
  Mesh mesh;
  ShapeGeometry::Append(shape, 0.0f, mesh);
  // The apex pointed up (y +5); a quarter turn anticlockwise points it left (x -5).
  float leftmost = 0.0f;
  for (const auto& vertex : mesh.vertices) leftmost = std::min(leftmost, vertex.position.x);
  EXPECT_NEAR(leftmost, -5.0f, 1.5f);
}

TEST(ShapeMesh, APatternPaintsPartOfTheShapeAndFollowsTheTextureOffset) {
  engine::ShapeCommand shape;
  shape.shape = ShapeKind::Box;
  shape.center = {50, 50};
  shape.size = {100, 100};
  shape.color = engine::Color::Clear();
  shape.patternColor = engine::Color::White();
  shape.patternScale = 20.0f;
  for (auto pattern :
       {engine::PatternKind::Stripes, engine::PatternKind::Checker, engine::PatternKind::Dots}) {
    shape.pattern = pattern;
    shape.textureOffset = {0.0f, 0.0f};
    Mesh still;
    ShapeGeometry::Append(shape, 100.0f, still);
    float area = CoveredArea(still);
    EXPECT_GT(area, 1000.0f);
    EXPECT_LT(area, 6000.0f);
    shape.textureOffset = {0.25f, 0.0f};
    Mesh moved;
    ShapeGeometry::Append(shape, 100.0f, moved);
    EXPECT_NE(Centroid(still), Centroid(moved));
  }
  // Too fine to see: left out.
  shape.patternScale = ShapeGeometry::kFinestPattern / 2.0f;
  Mesh fine;
  ShapeGeometry::Append(shape, 100.0f, fine);
  EXPECT_TRUE(fine.indices.empty());
}

}  // namespace

namespace {

float BoundingBoxArea(const Mesh& mesh, std::size_t firstIndex, std::size_t lastIndex) {
  float area = 0.0f;
  for (std::size_t i = firstIndex; i + 2 < lastIndex; i += 3) {
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};
    for (std::size_t k = i; k < i + 3; ++k) {
      Vec2 p = mesh.vertices[mesh.indices[k]].position;
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    area += (high.x - low.x) * (high.y - low.y);
  }
  return area;
}

engine::ShapeCommand Shaded(ShapeKind kind) {
  engine::ShapeCommand shape;
  shape.shape = kind;
  shape.center = {200, 200};
  shape.size = {160, 100};
  shape.cornerRadius = 30;
  shape.color = {0.8f, 0.2f, 0.4f, 1.0f};
  shape.shading.gradient = 0.6f;
  shape.shading.outlineWidth = 6.0f;
  shape.shading.outlineColor = {0.0f, 0.0f, 0.0f, 0.5f};
  shape.shading.shadowOffset = {0.0f, -10.0f};
  shape.shading.shadowSoftness = 6.0f;
  shape.shading.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
  return shape;
}

}  // namespace

// A software rasterizer walks each triangle's bounding box: a fan from one corner of a large
// round shape would walk its area many times over.
TEST(ShapeMesh, CutsLargeShapesIntoCompactTriangles) {
  for (ShapeKind kind : {ShapeKind::Circle, ShapeKind::RoundedBox, ShapeKind::Capsule}) {
    engine::ShapeCommand shape;
    shape.shape = kind;
    shape.center = {300, 300};
    shape.size = {400, 300};
    shape.cornerRadius = 80;
    shape.color = engine::Color::White();
    Mesh mesh;
    ShapeGeometry::Append(shape, 600.0f, mesh);
    float area = ShapeGeometry::Area(ShapeGeometry::Outline(kind, shape.size, 80));
    EXPECT_LT(BoundingBoxArea(mesh, 0, mesh.indices.size()), 2.5f * area)
        << static_cast<int>(kind);
  }
}

TEST(ShapeMesh, ShadingLightsTheTopRingsTheEdgeAndDropsAShadowBelow) {
  engine::ShapeCommand shape = Shaded(ShapeKind::RoundedBox);
  Mesh mesh;
  ShapeGeometry::Append(shape, {400, 400}, true, mesh);
  float topLight = 0.0f;
  float bottomLight = 1.0f;
  bool ringed = false;
  float lowest = 0.0f;
  for (const auto& vertex : mesh.vertices) {
    const engine::Color& c = vertex.color;
    lowest = std::max(lowest, vertex.position.y);
    if (c.a < 1.0f) continue;
    // The face keeps the colour's hue; the ring is darker than the face on every channel.
    if (c.r < 0.5f && c.g < 0.15f) ringed = true;
    if (c.g > 0.15f && vertex.position.y < 170) topLight = std::max(topLight, c.r);
    if (c.g > 0.05f && vertex.position.y > 230) bottomLight = std::min(bottomLight, c.r);
  }
  EXPECT_GT(topLight, 0.83f) << "lightened towards white at the top";
  EXPECT_LT(bottomLight, 0.75f) << "darkened at the bottom";
  EXPECT_TRUE(ringed);
  // The shadow reaches below the shape's bottom edge (window y 250) by its drop and softness.
  EXPECT_GT(lowest, 250.0f + 10.0f);
  EXPECT_LT(lowest, 250.0f + 10.0f + 6.0f);

  // Drawn flat, the same command is the plain shape: no more than its soft edge.
  Mesh flat;
  ShapeGeometry::Append(shape, {400, 400}, false, flat);
  engine::ShapeCommand plain = shape;
  plain.shading = {};
  Mesh unshaded;
  ShapeGeometry::Append(plain, {400, 400}, true, unshaded);
  EXPECT_EQ(flat.indices.size(), unshaded.indices.size());
  EXPECT_NEAR(CoveredArea(flat), CoveredArea(unshaded), 1e-2f);
}

// Under an opaque upright shape only a strip of the shadow shows, and nothing is painted twice
// but that strip and the soft edges: the shaded mesh covers about the shape plus the strip.
TEST(ShapeMesh, ShadedShapesPaintLittleTheyHide) {
  for (ShapeKind kind : {ShapeKind::Box, ShapeKind::RoundedBox, ShapeKind::Capsule,
                         ShapeKind::Circle}) {
    engine::ShapeCommand shape = Shaded(kind);
    shape.shading.shadowColor = {0.0f, 0.0f, 0.0f, 1.0f};
    Mesh mesh;
    ShapeGeometry::Append(shape, {400, 400}, true, mesh);
    float area = ShapeGeometry::Area(ShapeGeometry::Outline(kind, shape.size, 30));
    float strip = shape.size.x * (10.0f + 2.0f * 30.0f + 2.0f * 6.0f);
    EXPECT_LT(CoveredArea(mesh), area + strip) << static_cast<int>(kind);
    EXPECT_GT(CoveredArea(mesh), area) << static_cast<int>(kind);
  }
}

TEST(ShapeMesh, LeavesOutPatternCellsOffTheWindow) {
  engine::ShapeCommand floor;
  floor.shape = ShapeKind::Box;
  floor.center = {100, 100};
  floor.size = {2000, 2000};
  floor.color = engine::Color::Clear();
  floor.pattern = engine::PatternKind::Checker;
  floor.patternColor = engine::Color::White();
  floor.patternScale = 40.0f;
  Mesh mesh;
  ShapeGeometry::Append(floor, {200, 200}, true, mesh);
  ASSERT_FALSE(mesh.indices.empty());
  for (const auto& vertex : mesh.vertices) {
    EXPECT_GE(vertex.position.x, -1e-3f);
    EXPECT_LE(vertex.position.x, 200.0f + 1e-3f);
  }
  // Half of the window's 200 x 200 pixels are the pattern's.
  EXPECT_NEAR(CoveredArea(mesh), 20000.0f, 200.0f);
}
