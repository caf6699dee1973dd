/*
 * Drives a dropdown with simulated mouse clicks and checks where its list opens, which option a
 * click selects and what happens to clicks meant for other elements. The fixture's Load builds the
 * scene and must run first, since the dropdown pointer is null until then. After that, ClickAt
 * feeds the engine's input and steps it, and the results are read from the dropdown, `heard` and
 * `otherClicks`.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

// A 300 x 100 dropdown whose bottom-left corner is at `corner` on a canvas of the screen's size,
// with three languages, and a button far from it.
class DropdownTest : public ::testing::Test {
 protected:
  void Load(Vec2 corner) {
    test.LoadScene([&](engine::Scene& scene) {
      SceneObject& canvas = scene.CreateObject("canvas");
      canvas.AddComponent<engine::Canvas>();
      SceneObject& object = Element(canvas, "dropdown", corner, {300, 100});
      object.AddComponent<engine::Button>();
      dropdown = &object.AddComponent<engine::Dropdown>();
      SceneObject& label = scene.CreateObject("caption", &object);
      dropdown->SetCaptionText(&label.AddComponent<engine::Text>());
      SceneObject& other = Element(canvas, "other", {700, 2000}, {200, 200});
      other.AddComponent<engine::Button>().onClick.AddListener([this] { ++otherClicks; });
    });
    dropdown->AddOptions({"English", "Francais", "Deutsch"});
    // Added after the options, so `heard` records only changes made once the list is filled.
    dropdown->onValueChanged.AddListener([this](int index) { heard.push_back(index); });
  }

  // Anchor and pivot both sit at the parent's bottom left, so `corner` and `size` give the
  // rectangle directly. The image gives the element a graphic for the pointer to hit.
  SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 corner, Vec2 size) {
    SceneObject& object = parent.scene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(corner);
    rect.SetSizeDelta(size);
    object.AddComponent<engine::Image>();
    return object;
  }

  // Press and release need a frame each, with a step after both, so that the engine sees them as
  // separate events. The second frame sets no position and relies on the pointer staying at `at`.
  void ClickAt(Vec2 at) {
    engine::Input& input = *test.engine().services().input;
    input.BeginFrame();
    input.SetPointerPosition(at);
    input.PressMouseButton(0);
    test.Step();
    input.BeginFrame();
    input.ReleaseMouseButton(0);
    test.Step();
  }

  std::string Caption() { return dropdown->captionText()->text(); }

  testing_support::TestEngine test;
  engine::Dropdown* dropdown = nullptr;
  std::vector<int> heard;
  int otherClicks = 0;
};

TEST_F(DropdownTest, AClickOpensTheListAndAClickOnAnOptionSelectsIt) {
  Load({100, 1000});
  EXPECT_EQ(Caption(), "English");
  ClickAt({250, 1050});
  ASSERT_TRUE(dropdown->expanded());
  // Each row is as high as the dropdown, 100. Row 0 spans y 900 to 1000 and row 1 spans 800 to
  // 900, so the click at y = 850 below picks index 1.
  std::optional<Rect> second = dropdown->OptionRect(1);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, (Rect{{100, 800}, {400, 900}})) << "rows hang below the dropdown";

  ClickAt({250, 850});
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(Caption(), "Francais");
}

TEST_F(DropdownTest, TheOpenListTakesEveryPointerAndAPressElsewhereClosesIt) {
  Load({100, 1000});
  ClickAt({250, 1050});
  ClickAt({800, 2100});
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(otherClicks, 0) << "the press that closed the list went no further";
  EXPECT_TRUE(heard.empty());
  ClickAt({800, 2100});
  EXPECT_EQ(otherClicks, 1);

  ClickAt({250, 1050});
  engine::Input& input = *test.engine().services().input;
  input.BeginFrame();
  // No element lies at this point, neither the dropdown nor its rows, so only the open list can
  // make the pointer count as over the interface.
  input.SetPointerPosition({50, 50});
  test.Step();
  EXPECT_TRUE(test.engine().eventSystem().IsPointerOverUI());
  dropdown->object().SetActive(false);
  EXPECT_FALSE(dropdown->expanded()) << "hiding the dropdown closes its list";
}

TEST_F(DropdownTest, WithoutRoomBelowTheListOpensAbove) {
  // Three rows need 300 pixels and only 50 lie below. The list therefore starts at the dropdown's
  // top, y = 150, and reaches 450. Row 0 is still the highest, so y = 200 hits row 2.
  Load({100, 50});
  ClickAt({250, 100});
  ASSERT_TRUE(dropdown->expanded());
  EXPECT_EQ(*dropdown->OptionRect(0), (Rect{{100, 350}, {400, 450}}));
  EXPECT_EQ(*dropdown->OptionRect(2), (Rect{{100, 150}, {400, 250}}));
  EXPECT_EQ(*dropdown->ListRect(), (Rect{{100, 150}, {400, 450}}));
  ClickAt({250, 200});
  EXPECT_EQ(heard, std::vector<int>{2});
}

}  // namespace
