#include "backends/sdl/PixelCanvas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/ShapeGeometry.h"
#include "tests/backends/sdl/ReferenceFiller.h"

namespace {

using backends::PixelCanvas;

constexpr int kSide = 64;
constexpr SDL_Color kWhite{255, 255, 255, 255};

SDL_Vertex At(float x, float y, SDL_Color color) {
  return {{x, y}, color, {0.0f, 0.0f}};
}

SDL_Color ColourOf(Uint32 pixel) {
  return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
          static_cast<Uint8>(pixel), static_cast<Uint8>(pixel >> 24)};
}

// The mesh's corners as the renderer gets them; `wholePixels` moves each to a whole pixel.
std::vector<SDL_Vertex> VerticesOf(const backends::Mesh& mesh, bool wholePixels) {
  std::vector<SDL_Vertex> vertices;
  for (const backends::MeshVertex& from : mesh.vertices) {
    auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255.0f)); };
    SDL_FPoint at{from.position.x, from.position.y};
    if (wholePixels) at = {std::floor(at.x), std::floor(at.y)};
    vertices.push_back({at,
                        {channel(from.color.r), channel(from.color.g), channel(from.color.b),
                         channel(from.color.a)},
                        {0.0f, 0.0f}});
  }
  return vertices;
}

// A white canvas of kSide pixels a side over its own pixels.
class PixelCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pixels.assign(kSide * kSide, 0);
    canvas.Attach(pixels.data(), kSide, kSide, kSide);
    canvas.Clear(kWhite);
  }

  // Pixels that are no longer white.
  int Painted() const {
    int painted = 0;
    for (Uint32 pixel : pixels) painted += pixel != 0xFFFFFFFFu;
    return painted;
  }

  std::vector<Uint32> pixels;
  PixelCanvas canvas;
};

struct CoverageCase {
  std::string name;
  SDL_FPoint a;
  SDL_FPoint b;
  SDL_FPoint c;
  // The pixels whose centres the triangle holds, within the window.
  int expected;
};

class TriangleCoverage : public PixelCanvasTest,
                         public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(TriangleCoverage, PaintsThePixelsWhoseCentresItHolds) {
  const CoverageCase& c = GetParam();
  const SDL_Color red{255, 0, 0, 255};
  canvas.FillTriangle(At(c.a.x, c.a.y, red), At(c.b.x, c.b.y, red), At(c.c.x, c.c.y, red));
  EXPECT_EQ(Painted(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PixelCanvas, TriangleCoverage,
    ::testing::Values(
        // Half of a 10 x 10 square on pixel corners: the centres on the diagonal, its right edge,
        // are left to the other half.
        CoverageCase{"HalfSquare", {10, 10}, {20, 10}, {10, 20}, 45},
        // The same corners in the other turn paint the same pixels.
        CoverageCase{"HalfSquareClockwise", {10, 10}, {10, 20}, {20, 10}, 45},
        CoverageCase{"ThinnerThanAPixelBetweenCentres", {10.6f, 5}, {11.4f, 5}, {11, 30}, 0},
        CoverageCase{"NoArea", {5, 5}, {20, 20}, {35, 35}, 0},
        // Past the left and top edges: only the part inside is painted.
        CoverageCase{"PastTheTopLeftCorner", {-20, -20}, {30, -20}, {-20, 30}, 45},
        // Past the right and bottom edges, far past them.
        CoverageCase{"CoversTheWindow", {-1000, -1000}, {5000, -1000}, {-1000, 5000}, kSide* kSide},
        CoverageCase{"OutsideTheWindow", {70, 10}, {90, 10}, {80, 30}, 0},
        CoverageCase{"AlongTheBottomRow", {0, 63}, {64, 63}, {0, 64}, 32}),
    [](const auto& info) { return info.param.name; });

// Triangles that share an edge blend each pixel along it once: a half-transparent square made
// of two triangles is one even colour, with neither seam nor gap.
TEST_F(PixelCanvasTest, TrianglesSharingAnEdgePaintItsPixelsOnce) {
  const SDL_Color glass{0, 0, 0, 128};
  std::vector<SDL_Vertex> corners = {At(3.3f, 4.1f, glass), At(50.7f, 6.2f, glass),
                                     At(48.1f, 55.9f, glass), At(5.2f, 52.6f, glass)};
  std::vector<int> indices = {0, 1, 2, 0, 2, 3};
  canvas.FillTriangles(corners.data(), indices.data(), static_cast<int>(indices.size()));
  int grey = 0;
  for (Uint32 pixel : pixels) {
    if (pixel == 0xFFFFFFFFu) continue;
    EXPECT_EQ(pixel, pixels[30 * kSide + 30]);
    ++grey;
  }
  EXPECT_NEAR(grey, 2218, 60);
  EXPECT_EQ(ColourOf(pixels[30 * kSide + 30]).r, 127);
}

TEST_F(PixelCanvasTest, BlendsTheCornersColoursAcrossTheTriangle) {
  const SDL_Color red{255, 0, 0, 255};
  const SDL_Color green{0, 255, 0, 255};
  const SDL_Color clear{0, 0, 255, 0};
  canvas.FillTriangle(At(0, 0, red), At(60, 0, green), At(0, 60, red));
  SDL_Color nearRed = ColourOf(canvas.At(1, 1));
  SDL_Color middle = ColourOf(canvas.At(30, 10));
  EXPECT_GT(nearRed.r, 245);
  EXPECT_LT(nearRed.g, 10);
  EXPECT_NEAR(middle.r, 127, 4);
  EXPECT_NEAR(middle.g, 127, 4);
  // Fading out: the alpha blends too, down to nothing painted at the clear corner.
  canvas.Clear(kWhite);
  canvas.FillTriangle(At(0, 0, {0, 0, 255, 255}), At(60, 0, clear), At(0, 60, {0, 0, 255, 255}));
  EXPECT_LT(ColourOf(canvas.At(1, 1)).r, 10);
  EXPECT_NEAR(ColourOf(canvas.At(29, 15)).r, 125, 4);
  EXPECT_EQ(canvas.At(63, 63), 0xFFFFFFFFu);
}

// Clipped, the canvas paints inside the clip exactly what it paints there unclipped, and
// nothing outside: gradients, soft edges and images alike.
TEST_F(PixelCanvasTest, PaintsInsideTheClipWhatItPaintsThereUnclipped) {
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(mask, nullptr);
  auto* ink = static_cast<Uint32*>(mask->pixels);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) ink[y * mask->pitch / 4 + x] = static_cast<Uint32>(x * 8) << 24;
  }
  auto paint = [&](PixelCanvas& target) {
    target.FillTriangle(At(-3.3f, 2.7f, {250, 10, 10, 255}), At(61.2f, 9.1f, {10, 250, 10, 255}),
                        At(20.4f, 66.0f, {10, 10, 250, 255}));
    target.FillTriangle(At(5.5f, 50.2f, {0, 0, 0, 200}), At(58.7f, 31.3f, {0, 0, 0, 0}),
                        At(40.1f, 60.9f, {0, 0, 0, 90}));
    target.FillTriangle(At(30.0f, 5.0f, {90, 20, 200, 128}), At(50.0f, 5.0f, {90, 20, 200, 128}),
                        At(40.0f, 30.0f, {90, 20, 200, 128}));
    target.BlendMask(*mask, 17, 23, {0, 120, 40, 255});
  };
  paint(canvas);
  const std::vector<Uint32> whole = pixels;
  for (SDL_Rect clip : {SDL_Rect{0, 0, 32, 32}, SDL_Rect{32, 0, 32, 32}, SDL_Rect{7, 19, 13, 30},
                        SDL_Rect{40, 40, 100, 100}}) {
    pixels.assign(kSide * kSide, 0);
    canvas.Clear(kWhite);
    canvas.SetClip(clip.x, clip.y, clip.x + clip.w, clip.y + clip.h);
    paint(canvas);
    canvas.SetClip(0, 0, kSide, kSide);
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        wrong += canvas.At(x, y) != (inside ? whole[y * kSide + x] : 0xFFFFFFFFu);
      }
    }
    EXPECT_EQ(wrong, 0) << "clip at " << clip.x << ", " << clip.y;
  }
  SDL_FreeSurface(mask);
}

// An image's ink is painted in the tint, clipped at every edge of the window.
TEST_F(PixelCanvasTest, BlendsATintedImageClippedToTheWindow) {
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(mask, nullptr);
  auto* ink = static_cast<Uint32*>(mask->pixels);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) ink[y * mask->pitch / 4 + x] = x < 10 ? 0xFFFFFFFFu : 0x80FFFFFFu;
  }
  const SDL_Color blue{0, 0, 255, 255};
  for (SDL_Point at :
       {SDL_Point{-5, -3}, SDL_Point{50, 58}, SDL_Point{-30, 20}, SDL_Point{70, 0}}) {
    canvas.BlendMask(*mask, at.x, at.y, blue);
  }
  EXPECT_EQ(canvas.At(0, 0), 0xFF0000FFu);
  EXPECT_NEAR(ColourOf(canvas.At(10, 2)).r, 127, 1);
  EXPECT_EQ(canvas.At(55, 60), 0xFF0000FFu);
  // 5 x 7 full ink and 10 x 7 half ink at the top left, 10 x 6 and 4 x 6 at the bottom right.
  EXPECT_EQ(Painted(), 35 + 70 + 60 + 24);
  SDL_FreeSurface(mask);
}

// The canvas paints what SDL's software renderer paints from the same triangles: the game's
// shaded shapes over a patterned backdrop. The renderer moves every corner to a whole pixel, so
// the triangles are given on whole pixels; then only rounding tells the two apart.
TEST(PixelCanvasLook, MatchesSdlsRendererOnShadedShapes) {
  constexpr int kWidth = 160;
  constexpr int kHeight = 120;
  backends::Mesh mesh;
  engine::ShapeCommand backdrop;
  backdrop.center = {80, 60};
  backdrop.size = {160, 120};
  backdrop.color = {0.9f, 0.85f, 0.8f, 1.0f};
  backdrop.pattern = engine::PatternKind::Checker;
  backdrop.patternColor = {0.8f, 0.7f, 0.7f, 0.5f};
  backdrop.patternScale = 40.0f;
  backends::ShapeGeometry::Append(backdrop, static_cast<float>(kHeight), mesh);
  engine::Shading shading;
  shading.gradient = 0.5f;
  shading.outlineWidth = 3.0f;
  shading.shadowOffset = {0.0f, -4.0f};
  shading.shadowSoftness = 6.0f;
  shading.shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
  const engine::ShapeKind kinds[] = {engine::ShapeKind::RoundedBox, engine::ShapeKind::Circle,
                                     engine::ShapeKind::Capsule, engine::ShapeKind::Triangle};
  for (int i = 0; i < 4; ++i) {
    engine::ShapeCommand shape;
    shape.shape = kinds[i];
    shape.center = {25.0f + 37.0f * static_cast<float>(i),
                    60.0f + 9.0f * static_cast<float>(i % 2)};
    shape.size = {30.0f, 40.0f};
    shape.rotationDegrees = 17.0f * static_cast<float>(i);
    shape.cornerRadius = 8.0f;
    shape.color = {0.9f, 0.3f + 0.2f * static_cast<float>(i), 0.4f, i == 3 ? 0.6f : 1.0f};
    shape.shading = shading;
    backends::ShapeGeometry::Append(shape, static_cast<float>(kHeight), mesh);
  }
  const std::vector<SDL_Vertex> vertices = VerticesOf(mesh, true);
  const int indexCount = static_cast<int>(mesh.indices.size());

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     mesh.indices.data(), indexCount);
  SDL_RenderFlush(renderer);

  std::vector<Uint32> pixels(kWidth * kHeight);
  PixelCanvas canvas;
  canvas.Attach(pixels.data(), kWidth, kHeight, kWidth);
  canvas.Clear({0, 0, 0, 255});
  canvas.FillTriangles(vertices.data(), mesh.indices.data(), indexCount);

  int close = 0;
  long long difference = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      SDL_Color ours = ColourOf(canvas.At(x, y));
      SDL_Color theirs;
      SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x],
                  surface->format, &theirs.r, &theirs.g, &theirs.b, &theirs.a);
      int worst = std::max(
          {std::abs(ours.r - theirs.r), std::abs(ours.g - theirs.g), std::abs(ours.b - theirs.b)});
      close += worst <= 12;
      difference += worst;
    }
  }
  EXPECT_EQ(close, kWidth * kHeight);
  EXPECT_LT(static_cast<double>(difference) / (kWidth * kHeight), 1.5);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The filler paints exactly the pixels of the plain one it replaced, each span kind and clip
// alike, over a backdrop whose every pixel differs so that any blending slip shows.
struct SameAsBeforeCase {
  std::string name;
  std::vector<SDL_Vertex> corners;
};

class SameAsBefore : public ::testing::TestWithParam<SameAsBeforeCase> {};

TEST_P(SameAsBefore, PaintsThePixelsTheReferenceFillerPaints) {
  const std::vector<SDL_Vertex>& corners = GetParam().corners;
  std::vector<Uint32> backdrop(kSide * kSide);
  for (std::size_t i = 0; i < backdrop.size(); ++i) {
    backdrop[i] = 0xFF000000u | static_cast<Uint32>((i * 2654435761u) >> 8 & 0xFFFFFFu);
  }
  for (SDL_Rect clip : {SDL_Rect{0, 0, kSide, kSide}, SDL_Rect{0, 0, 32, 32},
                        SDL_Rect{32, 32, 32, 32}, SDL_Rect{5, 13, 23, 9}, SDL_Rect{31, 0, 2, 64}}) {
    std::vector<Uint32> ours = backdrop;
    std::vector<Uint32> theirs = backdrop;
    PixelCanvas canvas;
    canvas.Attach(ours.data(), kSide, kSide, kSide);
    canvas.SetClip(clip.x, clip.y, clip.x + clip.w, clip.y + clip.h);
    testing_support::ReferenceFiller reference;
    reference.Attach(theirs.data(), kSide, kSide, kSide);
    reference.SetClip(clip.x, clip.y, clip.x + clip.w, clip.y + clip.h);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      canvas.FillTriangle(corners[i], corners[i + 1], corners[i + 2]);
      reference.FillTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
    int differ = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differ += ours[i] != theirs[i];
    EXPECT_EQ(differ, 0) << "clip at " << clip.x << ", " << clip.y;
  }
}

constexpr SDL_Color kRed{250, 10, 10, 255};
constexpr SDL_Color kGreen{10, 250, 10, 255};
constexpr SDL_Color kBlue{10, 10, 250, 255};
constexpr SDL_Color kGlass{90, 20, 200, 128};
constexpr SDL_Color kFaded{90, 20, 200, 0};

INSTANTIATE_TEST_SUITE_P(
    PixelCanvas, SameAsBefore,
    ::testing::Values(
        SameAsBeforeCase{"Flat",
                         {At(3.3f, 2.7f, kRed), At(60.2f, 9.1f, kRed), At(20.4f, 58, kRed)}},
        SameAsBeforeCase{"Translucent",
                         {At(-3.3f, 2.7f, kGlass), At(61.2f, 9.1f, kGlass), At(20.4f, 66, kGlass)}},
        SameAsBeforeCase{"Gradient",
                         {At(-3.3f, 2.7f, kRed), At(61.2f, 9.1f, kGreen), At(20.4f, 66, kBlue)}},
        // Only the alpha changes: a soft edge.
        SameAsBeforeCase{
            "Fading",
            {At(5.5f, 50.2f, kGlass), At(58.7f, 31.3f, kFaded), At(40.1f, 60.9f, kGlass)}},
        SameAsBeforeCase{"TranslucentGradient",
                         {At(5.5f, 50.2f, {0, 0, 0, 200}), At(58.7f, 31.3f, {200, 50, 0, 0}),
                          At(40.1f, 60.9f, {10, 250, 90, 90})}},
        // A one-pixel ring of soft edge round a box, as the shapes' edges are made.
        SameAsBeforeCase{
            "ThinBand",
            {At(10.2f, 10.2f, kGlass), At(50.8f, 10.7f, kGlass), At(51.3f, 9.6f, kFaded),
             At(10.2f, 10.2f, kGlass), At(51.3f, 9.6f, kFaded), At(9.7f, 9.2f, kFaded),
             At(10.2f, 10.2f, kGlass), At(9.7f, 9.2f, kFaded), At(9.1f, 50.4f, kFaded),
             At(10.2f, 10.2f, kGlass), At(9.1f, 50.4f, kFaded), At(10.1f, 50.6f, kGlass)}},
        SameAsBeforeCase{
            "NearlyNoArea",
            {At(2.0f, 3.0f, kRed), At(60.0f, 61.0f, kGreen), At(31.0f, 32.00001f, kBlue)}},
        SameAsBeforeCase{
            "Sliver",
            {At(30.1f, -4.0f, kGlass), At(30.6f, -4.0f, kGlass), At(33.9f, 70.0f, kFaded)}},
        SameAsBeforeCase{
            "FarPastTheCanvas",
            {At(-900.0f, -700.0f, kRed), At(4000.0f, 30.5f, kGlass), At(20.0f, 5000.0f, kBlue)}},
        SameAsBeforeCase{
            "BesideTheClip",
            {At(-8.0f, 3.0f, kGlass), At(-0.6f, 40.0f, kGlass), At(-5.0f, 60.0f, kFaded),
             At(64.4f, 3.0f, kRed), At(70.0f, 40.0f, kGreen), At(65.0f, 60.0f, kBlue)}},
        // Corners on pixel centres and edges, where the left-or-top rule decides.
        SameAsBeforeCase{
            "OnPixelCentres",
            {At(4.5f, 4.5f, kGlass), At(40.5f, 4.5f, kGlass), At(4.5f, 40.5f, kGlass),
             At(40.5f, 4.5f, kRed), At(40.5f, 40.5f, kGreen), At(4.5f, 40.5f, kBlue)}}),
    [](const auto& info) { return info.param.name; });

// The same over the game's shaded shapes, at fractions of a pixel and turned, clipped to tiles.
TEST(PixelCanvasSameAsBefore, PaintsTheShadedShapesAsBefore) {
  constexpr int kWidth = 160;
  constexpr int kHeight = 128;
  backends::Mesh mesh;
  engine::Shading shading;
  shading.gradient = 0.6f;
  shading.outlineWidth = 2.5f;
  shading.shadowOffset = {1.5f, -3.5f};
  shading.shadowSoftness = 5.0f;
  shading.shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
  const engine::ShapeKind kinds[] = {engine::ShapeKind::RoundedBox, engine::ShapeKind::Circle,
                                     engine::ShapeKind::Capsule, engine::ShapeKind::Triangle};
  for (int i = 0; i < 12; ++i) {
    engine::ShapeCommand shape;
    shape.shape = kinds[i % 4];
    shape.center = {13.3f * static_cast<float>(i) + 7.7f, 20.0f + 8.9f * static_cast<float>(i)};
    shape.size = {24.0f + static_cast<float>(i), 38.0f - static_cast<float>(i)};
    shape.rotationDegrees = 23.0f * static_cast<float>(i);
    shape.cornerRadius = 7.0f;
    shape.color = {0.9f, 0.2f + 0.05f * static_cast<float>(i), 0.4f, i % 3 == 0 ? 0.55f : 1.0f};
    shape.shading = shading;
    backends::ShapeGeometry::Append(shape, static_cast<float>(kHeight), mesh);
  }
  const std::vector<SDL_Vertex> vertices = VerticesOf(mesh, false);
  std::vector<Uint32> ours(kWidth * kHeight, 0xFF203040u);
  std::vector<Uint32> theirs = ours;
  PixelCanvas canvas;
  canvas.Attach(ours.data(), kWidth, kHeight, kWidth);
  testing_support::ReferenceFiller reference;
  reference.Attach(theirs.data(), kWidth, kHeight, kWidth);
  for (int tile = 0; tile < (kWidth / 32) * (kHeight / 32); ++tile) {
    int left = tile % (kWidth / 32) * 32;
    int top = tile / (kWidth / 32) * 32;
    canvas.SetClip(left, top, left + 32, top + 32);
    reference.SetClip(left, top, left + 32, top + 32);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const SDL_Vertex* corner[3] = {&vertices[mesh.indices[i]], &vertices[mesh.indices[i + 1]],
                                     &vertices[mesh.indices[i + 2]]};
      canvas.FillTriangle(*corner[0], *corner[1], *corner[2]);
      reference.FillTriangle(*corner[0], *corner[1], *corner[2]);
    }
  }
  int differ = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) differ += ours[i] != theirs[i];
  EXPECT_EQ(differ, 0);
  // The shapes did paint.
  EXPECT_GT(
      std::count_if(ours.begin(), ours.end(), [](Uint32 pixel) { return pixel != 0xFF203040u; }),
      kWidth * kHeight / 4);
}

}  // namespace
