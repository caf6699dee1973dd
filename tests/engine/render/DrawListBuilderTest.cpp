/*
 * Checks that a scene is turned into the right list of draw commands: placed in screen pixels, in
 * the right order, with hidden and off-screen things left out. Each test fills a scene through
 * Load, which puts a main camera in first, then calls Build and picks the shapes or texts out of
 * the list. World objects go through the camera at 100 pixels a unit, canvas elements through
 * their canvas at two pixels a unit. Build reads the scene as it stands, so a test may change a
 * component and build again.
 */
#include "engine/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::SceneObject;
using engine::ShapeCommand;
using engine::ShapeRenderer;
using engine::TextCommand;
using engine::Vec2;
using engine::Vec3;

// Has the same proportions as the 250 by 500 reference of the canvases, so their scale is exactly
// 2 by width and by height alike.
constexpr Vec2 kScreen{500.0f, 1000.0f};

// A main camera at z = -10 with size 5 (100 pixels per unit on the test screen), and helpers for
// shapes told apart by their red channel.
class DrawListBuilderTest : public ::testing::Test {
 protected:
  void Load(const std::function<void(engine::Scene&)>& build) {
    test.LoadScene([&](engine::Scene& scene) {
      SceneObject& camera = scene.CreateObject("Main Camera");
      camera.SetTag(engine::Camera::kMainCameraTag);
      camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
      // The size is left at the camera's default, and the pixel figures in the tests depend on it
      // being 5.
      camera.AddComponent<engine::Camera>().SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
      build(scene);
    });
  }

  static ShapeRenderer& AddShape(engine::Scene& scene, float tag, Vec3 position,
                                 int sortingOrder = 0, SceneObject* parent = nullptr) {
    SceneObject& object = scene.CreateObject("Shape", parent);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<ShapeRenderer>();
    // Set on the renderer's own material, so one shape's tag does not reach another.
    renderer.material().SetColor({tag, 0.0f, 0.0f, 1.0f});
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
  }

  static SceneObject& AddCanvas(engine::Scene& scene, int sortOrder) {
    SceneObject& object = scene.CreateObject("Canvas");
    auto& canvas = object.AddComponent<engine::Canvas>();
    // Half the screen's size: canvas pixels are two screen pixels.
    canvas.SetReferenceResolution({250.0f, 500.0f});
    canvas.SetSortOrder(sortOrder);
    return object;
  }

  // With anchor and pivot at the bottom left, min is the offset from the parent's lower left
  // corner. Min (10, 20) with size (30, 40) covers 10 to 40 and 20 to 60 in canvas pixels.
  static SceneObject& AddElement(SceneObject& parent, Vec2 min, Vec2 size) {
    SceneObject& object = parent.scene().CreateObject("Element", &parent);
    auto& layout = object.AddComponent<engine::RectTransform>();
    layout.SetAnchor({0.0f, 0.0f});
    layout.SetPivot({0.0f, 0.0f});
    layout.SetAnchoredPosition(min);
    layout.SetSizeDelta(size);
    return object;
  }

  DrawList Build() {
    return engine::DrawListBuilder::Build(*test.engine().scenes().active(), kScreen);
  }

  // Returns copies, since callers pass the temporary result of Build, which is gone at the end of
  // their statement.
  static std::vector<ShapeCommand> Shapes(const DrawList& list) {
    std::vector<ShapeCommand> shapes;
    for (const auto& command : list.commands) {
      if (const auto* shape = std::get_if<ShapeCommand>(&command)) shapes.push_back(*shape);
    }
    return shapes;
  }

  // The tags are compared exactly, which works as long as the builder passes the red channel on
  // unchanged.
  static std::vector<float> Tags(const DrawList& list) {
    std::vector<float> tags;
    for (const ShapeCommand& shape : Shapes(list)) tags.push_back(shape.color.r);
    return tags;
  }

  testing_support::TestEngine test;
};

TEST_F(DrawListBuilderTest, PlacesAShapeThroughTheMainCamera) {
  Load([](engine::Scene& scene) {
    ShapeRenderer& shape = AddShape(scene, 0.5f, {1.0f, 2.0f, 0.0f});
    shape.SetShape(engine::ShapeKind::Circle);
    shape.SetSize({2.0f, 1.0f});
    shape.transform().SetLocalScale({1.5f, 2.0f, 1.0f});
    shape.transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
  });
  DrawList list = Build();
  EXPECT_EQ(list.width, 500);
  EXPECT_EQ(list.height, 1000);
  EXPECT_EQ(list.clearColor, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
  std::vector<ShapeCommand> shapes = Shapes(list);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].shape, engine::ShapeKind::Circle);
  // The point (1, 2) lands at 250 + 100 and 500 + 200. The size is multiplied by the scale and
  // then by 100 pixels: 2 * 1.5 gives 300 and 1 * 2 gives 200.
  EXPECT_NEAR(shapes[0].center.x, 350.0f, 1e-3f);
  EXPECT_NEAR(shapes[0].center.y, 700.0f, 1e-3f);
  EXPECT_NEAR(shapes[0].size.x, 300.0f, 1e-3f);
  EXPECT_NEAR(shapes[0].size.y, 200.0f, 1e-3f);
  EXPECT_NEAR(shapes[0].rotationDegrees, 30.0f, 1e-3f);
}

TEST_F(DrawListBuilderTest, DrawsFurtherObjectsFirstThenBySortingOrder) {
  Load([](engine::Scene& scene) {
    AddShape(scene, 0.1f, {0, 0, 0});
    AddShape(scene, 0.2f, {0, 0, 5});      // furthest
    AddShape(scene, 0.3f, {0, 0, -1});     // nearest
    AddShape(scene, 0.4f, {0, 0, 0}, -1);  // same depth, lower order
    AddShape(scene, 0.5f, {0, 0, 0}, 2);   // same depth, higher order
    AddShape(scene, 0.6f, {0, 0, 0});      // same depth and order: after in scene order
  });
  // Depth decides first: 0.2 is 15 from the camera and 0.3 is 9, so they are first and last
  // whatever their order. The four at distance 10 follow their sorting orders -1, 0, 0 and 2, and
  // the two equal ones keep their scene order.
  EXPECT_EQ(Tags(Build()), (std::vector<float>{0.2f, 0.4f, 0.1f, 0.6f, 0.5f, 0.3f}));
}

TEST_F(DrawListBuilderTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
  ShapeRenderer* disabled = nullptr;
  SceneObject* hidden = nullptr;
  SceneObject* hiddenParent = nullptr;
  Load([&](engine::Scene& scene) {
    disabled = &AddShape(scene, 0.1f, {0, 0, 0});
    hidden = &AddShape(scene, 0.2f, {0, 0, 0}).object();
    hiddenParent = &scene.CreateObject("Parent");
    AddShape(scene, 0.3f, {0, 0, 0}, 0, hiddenParent);
    AddShape(scene, 0.4f, {0, 0, 0});
  });
  disabled->SetEnabled(false);
  hidden->SetActive(false);
  hiddenParent->SetActive(false);
  EXPECT_EQ(Tags(Build()), (std::vector<float>{0.4f}));
  // Showing the parent brings its child back without touching the child, and in its old place
  // before 0.4.
  hiddenParent->SetActive(true);
  EXPECT_EQ(Tags(Build()), (std::vector<float>{0.3f, 0.4f}));
}

TEST_F(DrawListBuilderTest, LeavesOutShapesWhollyOffTheScreen) {
  Load([](engine::Scene& scene) {
    AddShape(scene, 0.1f, {3.3f, 0, 0});   // a unit square: turned, it reaches 0.71 of a unit
    AddShape(scene, 0.2f, {2.9f, 0, 0});   // overlaps the right edge
    AddShape(scene, 0.3f, {0, -5.8f, 0});  // below the bottom edge
  });
  // The right edge is at 2.5 units and the bottom one at -5. Even turned, the first square reaches
  // in only to 3.3 - 0.71 = 2.59 and the third up to -5.8 + 0.71 = -5.09. The second begins at 2.9
  // - 0.5 = 2.4 and is partly visible.
  EXPECT_EQ(Tags(Build()), (std::vector<float>{0.2f}));
}

TEST_F(DrawListBuilderTest, CarriesTheMaterialsPatternAndTextureOffset) {
  auto shared = std::make_shared<engine::Material>(Color{0.0f, 1.0f, 0.0f, 1.0f},
                                                   engine::PatternKind::Stripes);
  ShapeRenderer* belt = nullptr;
  Load([&](engine::Scene& scene) {
    belt = &AddShape(scene, 0.1f, {0, 0, 0});
    belt->SetSharedMaterial(shared);
    // One unit further from the camera than the belt, so this shape is drawn first: index 0 below
    // is this one and index 1 is the belt.
    AddShape(scene, 0.2f, {0, 0, 1}).SetSharedMaterial(shared);
  });
  // The belt's own copy scrolls; the other renderer keeps the shared material.
  belt->material().SetTextureOffset({0.25f, 0.0f});
  std::vector<ShapeCommand> shapes = Shapes(Build());
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[1].pattern, engine::PatternKind::Stripes);
  EXPECT_EQ(shapes[1].textureOffset, (Vec2{0.25f, 0.0f}));
  EXPECT_FLOAT_EQ(shapes[1].patternScale, 50.0f);
  EXPECT_EQ(shapes[0].textureOffset, (Vec2{0.0f, 0.0f}));
}

TEST_F(DrawListBuilderTest, CanvasesDrawOverTheWorldByTheirSortOrder) {
  Load([](engine::Scene& scene) {
    SceneObject& upper = AddCanvas(scene, 5);
    AddElement(upper, {0, 0}, {10, 10}).AddComponent<engine::Image>().SetColor({0.7f, 0, 0, 1});
    SceneObject& lower = AddCanvas(scene, 1);
    AddElement(lower, {0, 0}, {10, 10}).AddComponent<engine::Image>().SetColor({0.8f, 0, 0, 1});
    AddElement(lower, {0, 0}, {10, 10}).AddComponent<engine::Image>().SetColor({0.9f, 0, 0, 1});
    AddShape(scene, 0.1f, {0, 0, 0});
  });
  // The world shape was created last and still comes first. The canvases follow by sort order, 1
  // before 5, although the upper one was created earlier, and images within one canvas keep their
  // creation order.
  EXPECT_EQ(Tags(Build()), (std::vector<float>{0.1f, 0.8f, 0.9f, 0.7f}));
}

TEST_F(DrawListBuilderTest, PlacesAnImageByItsCanvasRectAndCarriesItsFill) {
  engine::Image* image = nullptr;
  Load([&](engine::Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, 0);
    image = &AddElement(canvas, {10, 20}, {30, 40}).AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
    image->SetFillOrigin(engine::Image::FillOrigin::Top);
    image->SetFillClockwise(false);
    image->SetFillAmount(0.3f);
  });
  std::vector<ShapeCommand> shapes = Shapes(Build());
  ASSERT_EQ(shapes.size(), 1u);
  // The centre in canvas pixels is (10 + 15, 20 + 20) = (25, 40), doubled to (50, 80); the size of
  // 30 by 40 doubles to 60 by 80.
  EXPECT_EQ(shapes[0].center, (Vec2{50.0f, 80.0f}));
  EXPECT_EQ(shapes[0].size, (Vec2{60.0f, 80.0f}));
  EXPECT_EQ(shapes[0].fill.method, engine::ShapeFill::Method::Radial360);
  EXPECT_EQ(shapes[0].fill.origin, engine::ShapeFill::Origin::Top);
  EXPECT_FALSE(shapes[0].fill.clockwise);
  EXPECT_FLOAT_EQ(shapes[0].fill.amount, 0.3f);
  // A simple image paints whole, whatever its fill amount says.
  image->SetType(engine::Image::Type::Simple);
  // Built again from the same image, with the radial method and the amount of 0.3 still set on it.
  EXPECT_EQ(Shapes(Build())[0].fill.method, engine::ShapeFill::Method::Whole);
}

TEST_F(DrawListBuilderTest, AShadowIsAnOffsetCopyJustUnderItsGraphic) {
  Load([](engine::Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, 0);
    SceneObject& element = AddElement(canvas, {0, 0}, {10, 10});
    element.AddComponent<engine::Image>().SetColor({0.9f, 0.9f, 0.9f, 0.5f});
    auto& shadow = element.AddComponent<engine::Shadow>();
    shadow.SetEffectColor({0.0f, 0.0f, 0.0f, 0.8f});
    shadow.SetEffectDistance({3.0f, -2.0f});
  });
  std::vector<ShapeCommand> shapes = Shapes(Build());
  ASSERT_EQ(shapes.size(), 2u);
  // The distance (3, -2) is in canvas pixels and doubles to (6, -4), which moves the graphic's
  // centre from (10, 10) to (16, 6). The shadow's alpha becomes 0.8 * 0.5 = 0.4.
  EXPECT_EQ(shapes[0].center, (Vec2{16.0f, 6.0f}));
  EXPECT_NEAR(shapes[0].color.a, 0.4f, 1e-6f);  // the graphic's alpha applies
  EXPECT_EQ(shapes[1].center, (Vec2{10.0f, 10.0f}));
}

TEST_F(DrawListBuilderTest, AButtonsGraphicCarriesItsStateAndIsGreyedWhenDisabled) {
  engine::Button* button = nullptr;
  Load([&](engine::Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, 0);
    SceneObject& element = AddElement(canvas, {0, 0}, {10, 10});
    element.AddComponent<engine::Image>().SetColor({1.0f, 0.2f, 0.2f, 1.0f});
    button = &element.AddComponent<engine::Button>();
  });
  // The three states are compared with each other and not with fixed colours, so the exact tints
  // may change without breaking the test.
  Color normal = Shapes(Build())[0].color;
  button->SetPressed(true);
  Color pressed = Shapes(Build())[0].color;
  EXPECT_LT(pressed.r, normal.r);
  // Released before it is disabled, so that the last colour shows the disabled state alone.
  button->SetPressed(false);
  button->SetInteractable(false);
  Color disabled = Shapes(Build())[0].color;
  EXPECT_LT(disabled.a, normal.a);
  // Nearer grey: the channels move towards each other.
  EXPECT_LT(disabled.r - disabled.g, normal.r - normal.g);
}

TEST_F(DrawListBuilderTest, TextCarriesItsRunsInScreenPixels) {
  Load([](engine::Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, 0);
    auto& text = AddElement(canvas, {0, 0}, {100, 20}).AddComponent<engine::Text>();
    text.SetText("Buy <color=#FF0000>now</color>");
    text.SetFontSize(10.0f);
    text.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    // Created after the canvas, yet expected first in the list, since text in the world is also
    // drawn beneath the canvases.
    SceneObject& label = scene.CreateObject("Label");
    label.transform().SetPosition({1.0f, 0.0f, 0.0f});
    label.AddComponent<engine::TextLabel>("x2").SetSize(0.4f);
  });
  DrawList list = Build();
  std::vector<TextCommand> texts;
  for (const auto& command : list.commands) {
    if (const auto* text = std::get_if<TextCommand>(&command)) texts.push_back(*text);
  }
  ASSERT_EQ(texts.size(), 2u);
  // The world label first, centred on its object: 0.4 units at 100 pixels a unit.
  EXPECT_EQ(texts[0].box.min, (Vec2{350.0f, 500.0f}));
  ASSERT_EQ(texts[0].runs.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].runs[0].size, 40.0f);
  // The box of 100 by 20 starts at the canvas corner and doubles to (200, 40); the font size of 10
  // doubles to 20 in the same way.
  EXPECT_EQ(texts[1].box.max, (Vec2{200.0f, 40.0f}));
  // The markup splits the text in two: the part before the tag, and "now", whose red from the tag
  // replaces the blue set on the component. The tags themselves are not in the run's text.
  ASSERT_EQ(texts[1].runs.size(), 2u);
  EXPECT_EQ(texts[1].runs[1].text, "now");
  EXPECT_EQ(texts[1].runs[1].color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(texts[1].runs[0].size, 20.0f);
}

}  // namespace
