/*
 * Checks how a canvas of fixed size is fitted onto screens of other shapes, and in which order a
 * scene's graphics are drawn. The mapping tests work on the plain value FitInside returns and need
 * no engine. The draw order test loads a scene into a TestEngine and compares object names.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Canvas;
using engine::Vec2;

// The scale is the smaller of the two screen-to-canvas ratios, and the space left over is split
// evenly. For 540 x 2340 the ratios are 0.5 and 1, so the canvas is 1170 high and (2340 - 1170) /
// 2 = 585 goes to the vertical offset.
TEST(CanvasMapping, TheCanvasFitsInsideTheScreenCentred) {
  struct Case {
    std::string name;
    Vec2 screen;
    float scale;
    Vec2 offset;
  };
  const Vec2 reference{1080.0f, 2340.0f};
  const std::vector<Case> cases = {
      {"same size", {1080, 2340}, 1.0f, {0, 0}},
      {"half size", {540, 1170}, 0.5f, {0, 0}},
      {"wider: bars left and right", {2160, 2340}, 1.0f, {540, 0}},
      {"taller: bars above and below", {540, 2340}, 0.5f, {0, 585}},
      {"no screen", {0, 0}, 0.0f, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas::ScreenMapping mapping = Canvas::FitInside(reference, c.screen);
    EXPECT_FLOAT_EQ(mapping.scale, c.scale);
    EXPECT_FLOAT_EQ(mapping.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(mapping.offset.y, c.offset.y);
  }
}

TEST(CanvasMapping, ScreenAndCanvasPointsRoundTrip) {
  Canvas::ScreenMapping mapping = Canvas::FitInside({1080.0f, 2340.0f}, {800.0f, 600.0f});
  for (Vec2 canvasPoint : {Vec2{0, 0}, Vec2{1080, 2340}, Vec2{333.5f, 1200.25f}}) {
    Vec2 back = mapping.ToCanvas(mapping.ToScreen(canvasPoint));
    EXPECT_NEAR(back.x, canvasPoint.x, 1e-3f);
    EXPECT_NEAR(back.y, canvasPoint.y, 1e-3f);
  }
  // Height is the limit here: 600 / 2340 is about 0.256, so the canvas is about 277 wide and its
  // right edge lands near x = 538.
  Vec2 corner = mapping.ToScreen({1080.0f, 2340.0f});
  EXPECT_NEAR(corner.y, 600.0f, 1e-3f) << "the canvas's top reaches the screen's top";
  EXPECT_LE(corner.x, 800.0f);
}

TEST(CanvasDrawOrder, CanvasesBySortOrderThenGraphicsInSceneOrderLeavingOutHiddenOnes) {
  testing_support::TestEngine test;
  engine::Scene& scene = test.LoadScene([](engine::Scene& scene) {
    auto canvas = [&](const char* name, int order) -> engine::SceneObject& {
      engine::SceneObject& object = scene.CreateObject(name);
      object.AddComponent<Canvas>().SetSortOrder(order);
      return object;
    };
    auto image = [&](engine::SceneObject& parent, const char* name) -> engine::SceneObject& {
      engine::SceneObject& object = scene.CreateObject(name, &parent);
      object.AddComponent<engine::Image>();
      return object;
    };
    engine::SceneObject& front = canvas("front", 2);
    image(front, "f1");
    // Shares sort order 0 with "back2", so creation order decides between them. Its first child
    // carries two graphics, which must come out in the order they were added.
    engine::SceneObject& back = canvas("back", 0);
    image(back, "b1").AddComponent<engine::Text>();
    image(back, "hidden").SetActive(false);
    image(back, "switchedOff").GetComponent<engine::Image>()->SetEnabled(false);
    engine::SceneObject& off = canvas("off", 1);
    off.GetComponent<Canvas>()->SetEnabled(false);
    image(off, "o1");
    image(scene.CreateObject("noCanvas"), "loose");
    engine::SceneObject& back2 = canvas("back2", 0);
    image(back2, "b2");
  });
  std::vector<std::string> names;
  for (engine::Graphic* graphic : Canvas::GraphicsInDrawOrder(scene)) {
    names.push_back(graphic->object().name() +
                    (dynamic_cast<engine::Text*>(graphic) ? ".text" : ""));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"b1", "b1.text", "b2", "f1"}));
}

}  // namespace
