/*
 * Builds one popup frame in a scene of its own and checks the parts that panels rely on: the
 * dimmed background, the localized title, the close button and the body. The frame is filled in
 * while the scene loads and points to the scene's objects, so it is read only after LoadNow and a
 * frame have run. Positions are compared as rectangles on the canvas.
 */
#include "content/scenes/Widgets.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/Locales.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace {

using content::PanelFrame;
using engine::Rect;

// Edges may touch, and a thousandth of a unit is allowed for float rounding.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - 1e-3f && inner.min.y >= outer.min.y - 1e-3f &&
         inner.max.x <= outer.max.x + 1e-3f && inner.max.y <= outer.max.y + 1e-3f;
}

// The frames the panels of the game are built in: a title in the player's language, a close
// button that takes the pointer, and a body for the rows inside the panel and under the title.
TEST(Widgets, APopupFrameDimsTheScreenUnderATitledPanel) {
  engine::Services services;
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  testing_support::TestEngine test(std::move(services));
  PanelFrame frame;
  test.engine().scenes().Register(0, "Panel", [&](engine::Scene& scene) {
    engine::SceneObject& canvas = content::MakeCanvas(scene, "Canvas", 0);
    frame = content::MakePopupFrame(canvas, "Popup", {900.0f, 1200.0f}, "Menu.Candies",
                                    content::theme::kPink);
  });
  test.engine().scenes().LoadNow(0);
  test.Step();
  ASSERT_NE(frame.root, nullptr);
  auto screen = engine::RectTransform::CanvasRectOf(*frame.root);
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(screen->size(), content::kCanvasSize) << "the dim covers the canvas";
  EXPECT_TRUE(frame.root->GetComponent<engine::Image>()->raycastTarget());

  ASSERT_NE(frame.title, nullptr);
  EXPECT_EQ(frame.title->object().GetComponent<engine::LocalizedText>()->key(), "Menu.Candies");
  // The bare key would read "Menu.Candies", so this shows that it was looked up.
  EXPECT_EQ(frame.title->text(), "Candies");

  ASSERT_NE(frame.close, nullptr);
  EXPECT_TRUE(frame.close->object().GetComponent<engine::Image>()->raycastTarget());

  // The panel is reached as the body's parent, so the body has to stay its direct child.
  const engine::SceneObject* panel = frame.body->parent();
  auto panelRect = engine::RectTransform::CanvasRectOf(*panel);
  auto bodyRect = engine::RectTransform::CanvasRectOf(*frame.body);
  auto titleRect = engine::RectTransform::CanvasRectOf(frame.title->object());
  ASSERT_TRUE(panelRect && bodyRect && titleRect);
  EXPECT_TRUE(Inside(*bodyRect, *panelRect));
  EXPECT_TRUE(Inside(*titleRect, *panelRect));
  // Y grows upwards: the top of the body may touch the bottom of the title but not pass it.
  EXPECT_LE(bodyRect->max.y, titleRect->min.y) << "the rows start under the title";
}

}  // namespace
