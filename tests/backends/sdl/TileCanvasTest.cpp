#include "backends/sdl/TileCanvas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <random>
#include <vector>

namespace {

using backends::PixelCanvas;
using backends::TileCanvas;

constexpr int kWidth = 150;
constexpr int kHeight = 110;
constexpr int kTile = TileCanvas::kTileSide;
constexpr SDL_Color kClear{240, 230, 220, 255};

// One frame's work: triangles with a colour per corner, an opaque box that covers part of
// them, and a tinted image over it all.
struct Frame {
  std::vector<SDL_Vertex> under;
  SDL_FRect box{0, 0, 0, 0};
  SDL_Color boxColor{20, 90, 160, 255};
  SDL_Point imageAt{0, 0};
};

SDL_Vertex Corner(float x, float y, SDL_Color color) {
  return {{x, y}, color, {0.0f, 0.0f}};
}

// The box as two triangles.
std::vector<SDL_Vertex> BoxTriangles(const SDL_FRect& box, SDL_Color color) {
  SDL_Vertex a = Corner(box.x, box.y, color);
  SDL_Vertex b = Corner(box.x + box.w, box.y, color);
  SDL_Vertex c = Corner(box.x + box.w, box.y + box.h, color);
  SDL_Vertex d = Corner(box.x, box.y + box.h, color);
  return {a, b, c, a, c, d};
}

std::vector<int> Sequence(std::size_t count) {
  std::vector<int> indices(count);
  for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<int>(i);
  return indices;
}

class TileCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    image = SDL_CreateRGBSurfaceWithFormat(0, 12, 9, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(image, nullptr);
    auto* ink = static_cast<Uint32*>(image->pixels);
    for (int y = 0; y < image->h; ++y) {
      for (int x = 0; x < image->w; ++x) ink[y * image->pitch / 4 + x] = (x * 21u) << 24;
    }
  }
  void TearDown() override { SDL_FreeSurface(image); }

  // Paints the frame into the tile canvas, covering under the box when `cover` is set.
  void Paint(TileCanvas& canvas, const Frame& frame, int width = kWidth, int height = kHeight,
             bool cover = true) {
    canvas.Begin(width, height, kClear);
    std::vector<int> indices = Sequence(frame.under.size());
    canvas.FillTriangles(frame.under.data(), indices.data(), static_cast<int>(indices.size()));
    std::vector<SDL_Vertex> box = BoxTriangles(frame.box, frame.boxColor);
    if (cover)
      canvas.Cover(frame.box.x, frame.box.y, frame.box.x + frame.box.w, frame.box.y + frame.box.h);
    canvas.FillTriangles(box.data(), Sequence(6).data(), 6);
    canvas.BlendMask(*image, frame.imageAt.x, frame.imageAt.y, {200, 30, 30, 255});
    canvas.End();
  }

  // The same frame painted whole with a plain pixel canvas.
  std::vector<Uint32> PaintedWhole(const Frame& frame, int width = kWidth, int height = kHeight) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
    PixelCanvas whole;
    whole.Attach(pixels.data(), width, height, width);
    whole.Clear(kClear);
    std::vector<int> indices = Sequence(frame.under.size());
    whole.FillTriangles(frame.under.data(), indices.data(), static_cast<int>(indices.size()));
    std::vector<SDL_Vertex> box = BoxTriangles(frame.box, frame.boxColor);
    whole.FillTriangles(box.data(), Sequence(6).data(), 6);
    whole.BlendMask(*image, frame.imageAt.x, frame.imageAt.y, {200, 30, 30, 255});
    return pixels;
  }

  static void ExpectSame(const TileCanvas& canvas, const std::vector<Uint32>& expected) {
    ASSERT_EQ(static_cast<std::size_t>(canvas.width() * canvas.height()), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
      differing += canvas.pixels()[i] != expected[i];
    EXPECT_EQ(differing, 0);
  }

  static Frame Scattered(std::mt19937& random) {
    std::uniform_real_distribution<float> x(-10.0f, kWidth + 10.0f);
    std::uniform_real_distribution<float> y(-10.0f, kHeight + 10.0f);
    std::uniform_int_distribution<int> channel(0, 255);
    Frame frame;
    for (int i = 0; i < 40; ++i) {
      float cx = x(random);
      float cy = y(random);
      for (int k = 0; k < 3; ++k) {
        SDL_Color color{static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                        static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random))};
        frame.under.push_back(Corner(cx + x(random) * 0.2f, cy + y(random) * 0.2f, color));
      }
    }
    frame.box = {x(random) * 0.5f, y(random) * 0.5f, 70.0f, 50.0f};
    frame.imageAt = {static_cast<int>(x(random)), static_cast<int>(y(random))};
    return frame;
  }

  SDL_Surface* image = nullptr;
};

// Frame after frame, a few triangles move or change colour and the box and the image move now
// and then; whatever was repainted or kept, the canvas shows the frame as painted whole.
TEST_F(TileCanvasTest, ShowsEachFrameAsItWouldBePaintedWhole) {
  std::mt19937 random(11);
  TileCanvas canvas;
  Frame frame = Scattered(random);
  std::uniform_int_distribution<std::size_t> corner(0, frame.under.size() - 1);
  for (int step = 0; step < 40; ++step) {
    for (int change = 0; change < 3; ++change) {
      SDL_Vertex& moved = frame.under[corner(random)];
      moved.position.x += 3.5f;
      moved.color.g = static_cast<Uint8>(moved.color.g + 40);
    }
    if (step % 7 == 3) frame.box.x += 9.0f;
    if (step % 5 == 1) frame.imageAt.y += 4;
    Paint(canvas, frame);
    SCOPED_TRACE(step);
    ExpectSame(canvas, PaintedWhole(frame));
    if (step > 0) {
      EXPECT_LT(canvas.repaintedTileCount(), canvas.tileCount()) << "only what changed";
    }
  }
}

// A tile is repainted when what is painted over it changed, and left as it is when not.
TEST_F(TileCanvasTest, RepaintsTheTilesThatChangedAndLeavesTheRest) {
  Frame frame;
  const SDL_Color green{0, 200, 0, 255};
  // A small triangle well inside the second tile of the second row.
  frame.under = {Corner(kTile + 8, kTile + 8, green), Corner(kTile + 20, kTile + 8, green),
                 Corner(kTile + 8, kTile + 20, green)};
  frame.box = {4 * kTile + 2, 2, 10, 10};
  TileCanvas canvas;
  Paint(canvas, frame);
  EXPECT_EQ(canvas.repaintedTileCount(), canvas.tileCount()) << "the first frame paints all";

  Paint(canvas, frame);
  EXPECT_EQ(canvas.repaintedTileCount(), 0);
  EXPECT_TRUE(canvas.repainted().empty());

  frame.under[1].color = {0, 0, 200, 255};
  Paint(canvas, frame);
  EXPECT_EQ(canvas.repaintedTileCount(), 1);
  ASSERT_EQ(canvas.repainted().size(), 1u);
  const SDL_Rect& tile = canvas.repainted().front();
  EXPECT_EQ(tile.x, kTile);
  EXPECT_EQ(tile.y, kTile);
  EXPECT_EQ(tile.w, kTile);
  EXPECT_EQ(tile.h, kTile);
  ExpectSame(canvas, PaintedWhole(frame));

  // The clear colour is under every tile.
  canvas.Begin(kWidth, kHeight, {0, 0, 0, 255});
  canvas.End();
  EXPECT_EQ(canvas.repaintedTileCount(), canvas.tileCount());
}

// A new size, or pixels lost on the way to the screen, repaint every tile, the tiles at the
// edges cut to the canvas.
TEST_F(TileCanvasTest, ANewSizeOrLostPixelsRepaintEverything) {
  Frame frame;
  frame.box = {10, 10, 40, 30};
  TileCanvas canvas;
  Paint(canvas, frame);
  Paint(canvas, frame);
  ASSERT_EQ(canvas.repaintedTileCount(), 0);

  canvas.RepaintAll();
  Paint(canvas, frame);
  EXPECT_EQ(canvas.repaintedTileCount(), canvas.tileCount());
  ExpectSame(canvas, PaintedWhole(frame));

  Paint(canvas, frame, kWidth + 20, kHeight - 30);
  EXPECT_EQ(canvas.repaintedTileCount(), canvas.tileCount());
  int area = 0;
  for (const SDL_Rect& rect : canvas.repainted()) {
    EXPECT_LE(rect.x + rect.w, kWidth + 20);
    EXPECT_LE(rect.y + rect.h, kHeight - 30);
    area += rect.w * rect.h;
  }
  EXPECT_EQ(area, (kWidth + 20) * (kHeight - 30));
  ExpectSame(canvas, PaintedWhole(frame, kWidth + 20, kHeight - 30));
}

// What changes under an opaque cover does not repaint the tiles the cover holds whole.
TEST_F(TileCanvasTest, ChangesHiddenUnderACoverRepaintNothingThere) {
  Frame frame;
  frame.box = {0, 0, 3 * kTile, 3 * kTile};
  const SDL_Color red{200, 0, 0, 255};
  auto triangleAt = [&](float x) {
    return std::vector<SDL_Vertex>{Corner(x, kTile + 4, red), Corner(x + 20, kTile + 4, red),
                                   Corner(x, kTile + 24, red)};
  };
  frame.under = triangleAt(kTile + 4);
  TileCanvas canvas;
  Paint(canvas, frame);
  frame.under = triangleAt(kTile + 8);
  Paint(canvas, frame);
  EXPECT_EQ(canvas.repaintedTileCount(), 0);
  ExpectSame(canvas, PaintedWhole(frame));

  // Without the cover the same change is painted.
  Paint(canvas, frame, kWidth, kHeight, false);
  frame.under = triangleAt(kTile + 4);
  Paint(canvas, frame, kWidth, kHeight, false);
  EXPECT_GT(canvas.repaintedTileCount(), 0);
  ExpectSame(canvas, PaintedWhole(frame));
}

// A shape's triangles are one piece of work: a change anywhere in it repaints every tile of its
// bounds, and shapes that reach repainted and kept tiles alike are painted only where needed.
TEST_F(TileCanvasTest, PaintsAShapeAsOnePieceWhereverItChanged) {
  const SDL_Color blue{30, 60, 200, 160};
  const SDL_Color green{20, 180, 40, 255};
  // Two small triangles in the first and fourth tile of the first tile row.
  auto shape = [&](float shift) {
    return std::vector<SDL_Vertex>{
        Corner(4 + shift, 4, blue),      Corner(14 + shift, 4, green),
        Corner(4 + shift, 14, blue),     Corner(3 * kTile + 4, 4, green),
        Corner(3 * kTile + 14, 4, blue), Corner(3 * kTile + 4, 14, green)};
  };
  // A big triangle under both, across many tiles, that never changes.
  std::vector<SDL_Vertex> under = {Corner(0, 0, {200, 20, 20, 255}),
                                   Corner(kWidth, 10, {20, 20, 200, 255}),
                                   Corner(10, kHeight, {20, 200, 20, 255})};
  TileCanvas canvas;
  auto paint = [&](float shift) {
    canvas.Begin(kWidth, kHeight, kClear);
    canvas.FillShape(under.data(), Sequence(3).data(), 3);
    std::vector<SDL_Vertex> mine = shape(shift);
    canvas.FillShape(mine.data(), Sequence(6).data(), 6);
    canvas.End();

    std::vector<Uint32> whole(static_cast<std::size_t>(kWidth * kHeight));
    PixelCanvas plain;
    plain.Attach(whole.data(), kWidth, kHeight, kWidth);
    plain.Clear(kClear);
    plain.FillTriangles(under.data(), Sequence(3).data(), 3);
    plain.FillTriangles(mine.data(), Sequence(6).data(), 6);
    ExpectSame(canvas, whole);
  };
  paint(0.0f);
  paint(0.0f);
  EXPECT_EQ(canvas.repaintedTileCount(), 0);

  paint(3.0f);
  EXPECT_EQ(canvas.repaintedTileCount(), 4) << "the tiles the shape's bounds reach, no more";
  ASSERT_EQ(canvas.repainted().size(), 1u);
  EXPECT_EQ(canvas.repainted().front().x, 0);
  EXPECT_EQ(canvas.repainted().front().w, 4 * kTile);
}

// A baked background stands for the clear colour until a frame paints without it.
TEST_F(TileCanvasTest, KeepsTheBakedBackgroundUnderLaterFrames) {
  std::vector<SDL_Vertex> stripe = BoxTriangles({0, 40, kWidth, 12}, {10, 10, 10, 255});
  TileCanvas canvas;
  auto frame = [&](bool keep) {
    canvas.Begin(kWidth, kHeight, kClear);
    if (keep) {
      canvas.KeepBackground();
    } else {
      canvas.FillTriangles(stripe.data(), Sequence(6).data(), 6);
      canvas.BakeBackground();
    }
    canvas.End();
  };
  frame(false);
  EXPECT_EQ(canvas.pixels()[45 * kWidth + 5], 0xFF0A0A0Au);
  frame(true);
  EXPECT_EQ(canvas.repaintedTileCount(), 0);
  EXPECT_EQ(canvas.pixels()[45 * kWidth + 5], 0xFF0A0A0Au);

  canvas.Begin(kWidth, kHeight, kClear);
  canvas.End();
  EXPECT_GT(canvas.repaintedTileCount(), 0);
  EXPECT_EQ(canvas.pixels()[45 * kWidth + 5], 0xFFF0E6DCu);
}

}  // namespace
