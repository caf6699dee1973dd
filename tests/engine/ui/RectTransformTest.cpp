/*
 * Checks how a rectangle on the canvas is worked out from the anchors, pivot, position, size and
 * scale of an object and those above it. The fixture builds a canvas and a panel, and tests hang
 * children from the panel with Child and Place and compare the result through ExpectRect. Changes
 * made after a first read are covered too, since a rectangle is kept between reads.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

void ExpectRect(const std::optional<Rect>& actual, Rect expected) {
  // This stops the helper before it reads an empty optional. It leaves only the helper, so the
  // calling test carries on with its next check.
  ASSERT_TRUE(actual.has_value());
  EXPECT_FLOAT_EQ(actual->min.x, expected.min.x);
  EXPECT_FLOAT_EQ(actual->min.y, expected.min.y);
  EXPECT_FLOAT_EQ(actual->max.x, expected.max.x);
  EXPECT_FLOAT_EQ(actual->max.y, expected.max.y);
}

// Filled by position in the tables below, so the order of the fields must not change. `size` is
// added to the span between the anchors: it is the whole size when they coincide, and a difference
// when they are apart.
struct Layout {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 position;
  Vec2 size;
};

RectTransform& Place(SceneObject& object, const Layout& layout) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchorMin(layout.anchorMin);
  rect.SetAnchorMax(layout.anchorMax);
  rect.SetPivot(layout.pivot);
  rect.SetAnchoredPosition(layout.position);
  rect.SetSizeDelta(layout.size);
  return rect;
}

// A 1000 x 2000 canvas holding a 400 x 200 panel centred at (600, 1050): (400, 950)-(800, 1150).
class RectLayout : public ::testing::Test {
 protected:
  RectLayout() {
    test.LoadScene([&](engine::Scene& scene) {
      canvas = &scene.CreateObject("canvas");
      canvas->AddComponent<engine::Canvas>().SetReferenceResolution({1000.0f, 2000.0f});
      panel = &scene.CreateObject("panel", canvas);
      Place(*panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {400.0f, 200.0f}});
    });
  }

  // Without a parent given, the child hangs from the panel, whose corners the expected numbers are
  // based on.
  SceneObject& Child(const std::string& name, SceneObject* parent = nullptr) {
    return test.engine().scenes().active()->CreateObject(name, parent ? parent : panel);
  }

  testing_support::TestEngine test;
  SceneObject* canvas = nullptr;
  SceneObject* panel = nullptr;
};

// The pivot is placed first, at its share of the span between the anchors plus the position, and
// the size then extends around it. In the stretched case the width is 400 - 20 = 380 around x =
// 600, which gives 410 to 790. In the left half the anchors span 200, and the pivot at 400 + 30
// gives 430 to 630.
TEST_F(RectLayout, AChildIsAnchoredInsideItsParentsRectangle) {
  struct Case {
    std::string name;
    Layout layout;
    Rect expected;
  };
  const std::vector<Case> cases = {
      {"bottom-left corner",
       {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}},
       {{410, 970}, {460, 1020}}},
      {"top-right corner, pivot at its own top right",
       {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 40}},
       {{700, 1110}, {800, 1150}}},
      {"stretched, inset by 10 all round",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
       {{410, 960}, {790, 1140}}},
      {"a top bar across the width",
       {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}},
       {{400, 1100}, {800, 1150}}},
      {"the left half, moved right",
       {{0, 0}, {0.5f, 1}, {0, 0.5f}, {30, 0}, {0, 0}},
       {{430, 950}, {630, 1150}}},
  };
  ExpectRect(RectTransform::CanvasRectOf(*panel), {{400, 950}, {800, 1150}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& child = Child(c.name);
    ExpectRect(Place(child, c.layout).CanvasRect(), c.expected);
  }
}

// A plain object between two rectangles must not break the chain. The leaf is anchored at the
// panel's bottom right, (800, 950), exactly as if "group" were not there.
TEST_F(RectLayout, AnObjectWithoutARectangleTakesItsParentsAndPassesItOn) {
  SceneObject& group = Child("group");
  ExpectRect(RectTransform::CanvasRectOf(group), {{400, 950}, {800, 1150}});
  SceneObject& leaf = Child("leaf", &group);
  ExpectRect(Place(leaf, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 40}}).CanvasRect(),
             {{760, 950}, {800, 990}});
  ExpectRect(RectTransform::CanvasRectOf(*canvas), {{0, 0}, {1000, 2000}});
}

// The panel's pivot stays at (600, 1050) while its size halves to 200 x 100. The child's offset
// and size are halved as well: 500 + 10 * 0.5 = 505, and 50 becomes 25.
TEST_F(RectLayout, LocalScalesShrinkAboutThePivotAndCarryToChildren) {
  panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  ExpectRect(RectTransform::CanvasRectOf(*panel), {{500, 1000}, {700, 1100}});
  SceneObject& child = Child("child");
  ExpectRect(Place(child, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}}).CanvasRect(),
             {{505, 1010}, {530, 1035}});
  EXPECT_EQ(RectTransform::CanvasScaleOf(child), (Vec2{0.5f, 0.5f}));

  // At scale 0 everything collapses onto the panel's pivot, the child included. The rectangle is
  // empty but still exists.
  panel->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  ExpectRect(RectTransform::CanvasRectOf(child), {{600, 1050}, {600, 1050}});
}

// Both names reach the same x and y, so neither can go stale. The z value belongs to the transform
// alone and must survive a new anchored position.
TEST_F(RectLayout, TheAnchoredPositionIsTheTransformsLocalPosition) {
  auto* rect = panel->GetComponent<RectTransform>();
  panel->transform().SetLocalPosition({0.0f, 100.0f, 5.0f});
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0.0f, 100.0f}));
  ExpectRect(rect->CanvasRect(), {{300, 1000}, {700, 1200}});
  rect->SetAnchoredPosition({1.0f, 2.0f});
  EXPECT_EQ(panel->transform().localPosition().z, 5.0f);
}

// A rectangle read once is kept; every change above it must still reach it.
TEST_F(RectLayout, AKeptRectangleFollowsEveryChangeAboveIt) {
  SceneObject& group = Child("group");
  SceneObject& leaf = Child("leaf", &group);
  RectTransform& rect = Place(leaf, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 40}});
  ExpectRect(rect.CanvasRect(), {{760, 1110}, {800, 1150}});
  struct Case {
    std::string name;
    std::function<void()> change;
    Rect expected;
  };
  // The changes add up, so the cases can't be reordered or run alone. When the panel shrinks, it
  // is already 600 wide around x = 500. It then spans 350 to 650, and the 40-pixel leaf at its
  // right edge becomes 20, from 630 to 650. Under the canvas the leaf loses that scale and is 40
  // again.
  const std::vector<Case> cases = {
      {"the panel moves", [&] { panel->transform().SetLocalPosition({0, 0, 0}); },
       {{660, 1060}, {700, 1100}}},
      {"the panel grows", [&] { panel->GetComponent<RectTransform>()->SetSizeDelta({600, 200}); },
       {{760, 1060}, {800, 1100}}},
      {"the panel shrinks", [&] { panel->transform().SetLocalScale({0.5f, 0.5f, 1}); },
       {{630, 1030}, {650, 1050}}},
      {"the group in between moves to the canvas", [&] { group.SetParent(canvas, false); },
       {{960, 1960}, {1000, 2000}}},
      {"the canvas's size changes",
       [&] { canvas->GetComponent<engine::Canvas>()->SetReferenceResolution({500, 500}); },
       {{460, 460}, {500, 500}}},
      {"the leaf itself moves", [&] { rect.SetAnchoredPosition({-100, -100}); },
       {{360, 360}, {400, 400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    ExpectRect(rect.CanvasRect(), c.expected);
  }
}

// Without a canvas there is nothing to measure against, so the rectangle is absent rather than
// empty, and the scale falls back to 1.
TEST_F(RectLayout, AnObjectOutsideEveryCanvasHasNoRectangle) {
  SceneObject& loose = test.engine().scenes().active()->CreateObject("loose");
  EXPECT_FALSE(Place(loose, {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}}).CanvasRect().has_value());
  EXPECT_EQ(RectTransform::CanvasScaleOf(loose), (Vec2{1.0f, 1.0f}));
}

TEST_F(RectLayout, AScreenPositionPutsThePivotUnderThatScreenPoint) {
  // Half the canvas's width and height: scale 0.5, no bars.
  test.engine().services().device->SetScreenSize(500, 1000);
  panel->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  SceneObject& marker = Child("marker");
  auto& rect = Place(marker, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
  // Screen (100, 200) is canvas (200, 400) at scale 0.5. The marker's anchor is the scaled panel's
  // top-right corner, (1000, 1250), and the panel's scale of 2 has to be divided out: (200 - 1000)
  // / 2 = -400 and (400 - 1250) / 2 = -425 as the anchored position. The pivot is in the middle,
  // so the centre shows where it went.
  rect.SetScreenPosition({100.0f, 200.0f});
  std::optional<Rect> placed = rect.CanvasRect();
  ASSERT_TRUE(placed.has_value());
  EXPECT_FLOAT_EQ(placed->center().x, 200.0f);
  EXPECT_FLOAT_EQ(placed->center().y, 400.0f);
}

}  // namespace
