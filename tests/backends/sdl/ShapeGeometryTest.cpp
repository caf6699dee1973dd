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
