#include "backends/sdl/DrawListRasterizer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::DrawList;
using engine::ShapeCommand;
using engine::TextCommand;
using engine::Vec2;

constexpr int kSide = 200;

// Paints draw lists on the CPU into a surface the test reads back.
class DrawListRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string error;
    auto fonts = backends::FontLocator::Find(error);
    ASSERT_TRUE(fonts.has_value()) << error;
    fallbackFound = !fonts->fallback.empty();
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    rasterizer = std::make_unique<backends::DrawListRasterizer>(renderer, *fonts);
  }

  void TearDown() override {
    rasterizer.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    TTF_Quit();
  }

  // The painted colour at a point of the list (y up), as 0..255 channels.
  SDL_Color At(Vec2 point) {
    SDL_RenderFlush(renderer);
    int x = static_cast<int>(point.x);
    int y = kSide - 1 - static_cast<int>(point.y);
    Uint32 pixel = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color color;
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
  }

  static ShapeCommand Box(Vec2 center, Vec2 size, Color color) {
    ShapeCommand shape;
    shape.center = center;
    shape.size = size;
    shape.color = color;
    return shape;
  }

  static TextCommand Text(Vec2 at, const std::string& text) {
    TextCommand command;
    command.box = {at, at};
    command.runs = engine::RichText::Parse(text, Color::Black(), 30.0f, true);
    return command;
  }

  // The fixture's window, row after row.
  std::vector<Uint32> Shown() {
    SDL_RenderFlush(renderer);
    return Pixels(surface);
  }

  static std::vector<Uint32> Pixels(SDL_Surface* from) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < from->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                        y * from->pitch);
      pixels.insert(pixels.end(), row, row + from->w);
    }
    return pixels;
  }

  // The list painted by a new rasterizer into a new window: nothing kept from earlier frames.
  static std::vector<Uint32> PaintedAnew(const DrawList& list, bool shaded) {
    std::string error;
    auto fonts = backends::FontLocator::Find(error);
    SDL_Surface* window =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* painter = SDL_CreateSoftwareRenderer(window);
    std::vector<Uint32> pixels;
    {
      backends::DrawListRasterizer fresh(painter, *fonts);
      fresh.shapes().SetShaded(shaded);
      fresh.Paint(list);
      SDL_RenderFlush(painter);
      pixels = Pixels(window);
    }
    SDL_DestroyRenderer(painter);
    SDL_FreeSurface(window);
    return pixels;
  }

  DrawList List() {
    DrawList list;
    list.width = kSide;
    list.height = kSide;
    list.clearColor = Color::White();
    return list;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<backends::DrawListRasterizer> rasterizer;
  bool fallbackFound = false;
};

TEST_F(DrawListRasterizerTest, KeepsOneBatchAcrossTextsUntilAShapeCoversOne) {
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  DrawList list = List();
  list.commands.push_back(Box({40, 40}, {60, 60}, red));
  list.commands.push_back(Text({150, 150}, "AB"));
  list.commands.push_back(Box({40, 150}, {60, 60}, red));
  list.commands.push_back(Text({150, 50}, "CD"));
  rasterizer->Paint(list);
  EXPECT_EQ(rasterizer->shapes().batchesPainted(), 1);

  // A shape over the first text comes after it: the batch breaks, and the shape covers it.
  list.commands.push_back(Box({150, 150}, {80, 80}, red));
  rasterizer->Paint(list);
  EXPECT_EQ(rasterizer->shapes().batchesPainted(), 2);
  SDL_Color covered = At({150, 150});
  EXPECT_EQ(covered.r, 255);
  EXPECT_EQ(covered.g, 0);
}

TEST_F(DrawListRasterizerTest, AFloorUnderTheWholeWindowIsTheClearColour) {
  DrawList list = List();
  list.commands.push_back(Box({100, 100}, {400, 400}, {0.0f, 0.0f, 1.0f, 1.0f}));
  rasterizer->Paint(list);
  EXPECT_EQ(rasterizer->shapes().trianglesPainted(), 0);
  SDL_Color floor = At({10, 10});
  EXPECT_EQ(floor.b, 255);
  EXPECT_EQ(floor.r, 0);
}

// The floor's pattern is painted once and kept while the floor stays the same.
TEST_F(DrawListRasterizerTest, KeepsTheFloorPatternWhileTheFloorStaysTheSame) {
  ASSERT_TRUE(rasterizer->paintsIntoCanvas());
  ShapeCommand floor = Box({100, 100}, {400, 400}, {0.0f, 0.0f, 1.0f, 1.0f});
  floor.pattern = engine::PatternKind::Checker;
  floor.patternColor = Color::White();
  floor.patternScale = 40.0f;
  DrawList list = List();
  list.commands.push_back(floor);
  rasterizer->Paint(list);
  EXPECT_GT(rasterizer->shapes().trianglesPainted(), 0);
  // Two neighbouring cells of the checker, one white and one the floor's blue.
  SDL_Color cell = At({10, 10});
  SDL_Color next = At({30, 10});
  EXPECT_NE(cell.r, next.r);

  rasterizer->Paint(list);
  EXPECT_EQ(rasterizer->shapes().trianglesPainted(), 0);
  EXPECT_EQ(At({10, 10}).r, cell.r);
  EXPECT_EQ(At({30, 10}).r, next.r);

  // Moved by half a repeat, the pattern is painted anew and the cells swap.
  std::get<ShapeCommand>(list.commands[0]).textureOffset = {0.5f, 0.0f};
  rasterizer->Paint(list);
  EXPECT_GT(rasterizer->shapes().trianglesPainted(), 0);
  EXPECT_EQ(At({10, 10}).r, next.r);
  EXPECT_EQ(At({30, 10}).r, cell.r);
}

// On the canvas only the tiles that changed are repainted; the window shows the new frame.
TEST_F(DrawListRasterizerTest, ShowsWhatMovedAndRepaintsNothingForAStillFrame) {
  ASSERT_TRUE(rasterizer->paintsIntoCanvas());
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  DrawList list = List();
  list.commands.push_back(Box({40, 40}, {30, 30}, red));
  list.commands.push_back(Text({150, 150}, "AB"));
  rasterizer->Paint(list);
  const backends::TileCanvas& canvas = rasterizer->canvas();
  EXPECT_EQ(canvas.repaintedTileCount(), canvas.tileCount());

  std::get<ShapeCommand>(list.commands[0]).center = {150, 40};
  rasterizer->Paint(list);
  EXPECT_GT(canvas.repaintedTileCount(), 0);
  EXPECT_LT(canvas.repaintedTileCount(), canvas.tileCount());
  EXPECT_EQ(At({40, 40}).g, 255) << "the old place is cleared";
  EXPECT_EQ(At({150, 40}).g, 0);
  SDL_Color text = At({150, 150});

  rasterizer->Paint(list);
  EXPECT_EQ(canvas.repaintedTileCount(), 0);
  EXPECT_EQ(At({150, 40}).r, 255);
  EXPECT_EQ(At({40, 40}).g, 255);
  EXPECT_EQ(At({150, 150}).r, text.r);
}

// What the canvas keeps of a shape drawn the same as last frame, and what reaches the window of
// a frame, show each frame as a rasterizer painting it anew would.
TEST_F(DrawListRasterizerTest, EachFrameLooksAsIfPaintedAnew) {
  ASSERT_TRUE(rasterizer->paintsIntoCanvas());
  ShapeCommand panel = Box({70, 120}, {110, 70}, {0.3f, 0.6f, 0.9f, 1.0f});
  panel.shape = engine::ShapeKind::RoundedBox;
  panel.cornerRadius = 12.0f;
  panel.pattern = engine::PatternKind::Stripes;
  panel.patternColor = {1.0f, 1.0f, 1.0f, 0.5f};
  panel.patternScale = 14.0f;
  panel.shading.gradient = 0.6f;
  panel.shading.outlineWidth = 3.0f;
  panel.shading.shadowOffset = {0.0f, -4.0f};
  panel.shading.shadowSoftness = 3.0f;
  panel.shading.shadowColor = {0.0f, 0.0f, 0.0f, 0.4f};
  ShapeCommand wheel = panel;
  wheel.shape = engine::ShapeKind::Circle;
  wheel.center = {140, 60};
  wheel.size = {50, 50};
  wheel.pattern = engine::PatternKind::Dots;
  ShapeCommand cover = Box({150, 150}, {70, 60}, {0.9f, 0.8f, 0.1f, 1.0f});
  ShapeCommand slat = Box({70, 120}, {100, 6}, {0.1f, 0.1f, 0.1f, 0.7f});
  slat.rotationDegrees = 8.0f;

  DrawList list = List();
  list.commands = {panel, wheel, slat, cover, Text({150, 150}, "AB")};
  auto shape = [&](std::size_t i) -> ShapeCommand& {
    return std::get<ShapeCommand>(list.commands[i]);
  };
  const std::vector<std::pair<std::string, std::function<void()>>> frames = {
      {"the first frame", [] {}},
      {"a still frame", [] {}},
      {"a slat that moves over the panel", [&] { shape(2).center.y += 9.5f; }},
      {"the wheel turned", [&] { shape(1).rotationDegrees = 30.0f; }},
      {"the panel's stripes rolled", [&] { shape(0).textureOffset = {0.25f, 0.0f}; }},
      {"a shape gone", [&] { list.commands.erase(list.commands.begin() + 1); }},
      {"the same shape twice", [&] { list.commands.insert(list.commands.begin(), shape(0)); }},
      {"the cover moved", [&] { shape(3).center.x -= 30.0f; }},
      {"the wheel back", [&] { list.commands.insert(list.commands.begin() + 2, wheel); }},
      {"a still frame again", [] {}},
  };
  for (const auto& [what, change] : frames) {
    change();
    rasterizer->Paint(list);
    ASSERT_EQ(Shown(), PaintedAnew(list, true)) << what;
  }
  for (bool shaded : {false, true}) {
    rasterizer->shapes().SetShaded(shaded);
    rasterizer->Paint(list);
    EXPECT_EQ(Shown(), PaintedAnew(list, shaded)) << (shaded ? "shaded again" : "flat");
  }
}

// The main face has no CJK glyphs; each run of them is painted with the fallback face.
TEST_F(DrawListRasterizerTest, PaintsGlyphsTheMainFaceLacksWithTheFallback) {
  if (!fallbackFound) GTEST_SKIP() << "no CJK fallback face installed";
  backends::FontStyle style{30, false, false};
  backends::TextPainter& text = rasterizer->text();
  // CJK glyphs are a full em wide; the main face's missing-glyph boxes are about half that.
  EXPECT_GT(text.Width("\u5de5\u5834", style), 2.0f * 30.0f * 0.85f);
  EXPECT_LT(text.Width("\u5de5\u5834 12", style), 2.0f * 30.0f + 2.0f * 30.0f);
  DrawList list = List();
  list.commands.push_back(Text({100, 100}, "\u5de5\u5834"));
  rasterizer->Paint(list);
  int inked = 0;
  for (int x = 60; x < 140; ++x) {
    for (int y = 85; y < 115; ++y)
      inked += At({static_cast<float>(x), static_cast<float>(y)}).r < 128;
  }
  EXPECT_GT(inked, 60) << "the glyphs are painted, not left blank";
}

}  // namespace
