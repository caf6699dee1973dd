/*
 * Checks that a scroll view turns normalized positions between 0 and 1 into places of its content,
 * and leaves the content alone otherwise. The fixture builds a canvas, a viewport and a larger
 * content, then hands the content to the scroll view. The tests set a position and read back
 * either the kept number or the content's rectangle on the canvas, where y grows upwards and the
 * viewport spans 100 to 500 across and 100 to 400 up.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::RectTransform;

// A 400 x 300 viewport at (100, 100) onto a 1000 x 1200 content anchored at its top left.
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    test.LoadScene([&](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.CreateObject("canvas");
      canvas.AddComponent<engine::Canvas>();
      engine::SceneObject& view = scene.CreateObject("view", &canvas);
      auto& viewport = view.AddComponent<RectTransform>();
      viewport.SetAnchor({0.0f, 0.0f});
      viewport.SetPivot({0.0f, 0.0f});
      viewport.SetAnchoredPosition({100.0f, 100.0f});
      viewport.SetSizeDelta({400.0f, 300.0f});
      content = &scene.CreateObject("content", &view).AddComponent<RectTransform>();
      // With anchor and pivot both at the top left, an anchored position of (0, 0) puts the
      // content's top left corner on the viewport's. The test that moves the content by hand
      // relies on this.
      content->SetAnchor({0.0f, 1.0f});
      content->SetPivot({0.0f, 1.0f});
      content->SetSizeDelta({1000.0f, 1200.0f});
      scroll = &view.AddComponent<engine::ScrollView>();
      scroll->SetContent(content);
    });
  }

  // Reads the rectangle afresh on each call, so the tests see a setter's effect without stepping
  // the engine.
  engine::Rect Shown() { return *content->CanvasRect(); }

  testing_support::TestEngine test;
  engine::ScrollView* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, PositionsAreKeptWithinZeroAndOne) {
  struct Case {
    float set;
    float kept;
  };
  const std::vector<Case> cases = {{0.5f, 0.5f}, {-2.0f, 0.0f}, {1.25f, 1.0f}};
  for (const Case& c : cases) {
    scroll->SetHorizontalNormalizedPosition(c.set);
    scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), c.kept);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), c.kept);
  }
  scroll->SetVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
  // The loop above ends with 1 kept, so the position must still read 1 after NaN is set.
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, ThePositionsMoveTheContentBetweenItsEnds) {
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(Shown().max.y, 400.0f) << "top end: the tops line up";
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(Shown().min.y, 100.0f) << "bottom end: the bottoms line up";
  scroll->SetVerticalNormalizedPosition(0.5f);
  // The content is 1200 - 300 = 900 taller than the viewport, and half of that, 450, lies below
  // the viewport's bottom edge.
  EXPECT_FLOAT_EQ(Shown().min.y, 100.0f - 450.0f);

  scroll->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(Shown().max.x, 500.0f);
  EXPECT_FLOAT_EQ(Shown().min.y, 100.0f - 450.0f) << "the other axis stays";
}

TEST_F(ScrollViewTest, MovingTheContentByHandIsLeftAlone) {
  scroll->SetVerticalNormalizedPosition(0.0f);
  // Puts the content back at the top while the last vertical position set was 0, the bottom.
  // Neither the horizontal setter nor the three steps may pull it down again.
  content->SetAnchoredPosition({0.0f, 0.0f});
  scroll->SetEnabled(false);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  test.Step(3);
  EXPECT_FLOAT_EQ(Shown().max.y, 400.0f);
  // The setter works on a disabled view too: half of the 1000 - 400 = 600 hidden width shifts the
  // left edge 300 to the left.
  EXPECT_FLOAT_EQ(Shown().min.x, 100.0f - 300.0f);
}

}  // namespace
