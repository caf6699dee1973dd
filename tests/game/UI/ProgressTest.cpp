/*
 * Moves a world object seen by a camera, runs one frame, and compares the centre of a progress bar
 * under a canvas with a point worked out from world to screen to canvas coordinates.
 */
#include "game/UI/Progress.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(ProgressFollower, StandsWhereTheCameraShowsTheTargetALittleAboveIt) {
  testing_support::TestEngine test;
  engine::SceneObject* target = nullptr;
  engine::SceneObject* follower = nullptr;
  engine::Camera* camera = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    engine::SceneObject& eye = scene.CreateObject("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    camera = &eye.AddComponent<engine::Camera>();
    target = &scene.CreateObject("Truck");
    target->transform().SetPosition({1.5f, -2.0f, 0.0f});
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1080.0f, 2340.0f});
    follower = &canvas.AddChild("Bar");
    follower->AddComponent<engine::RectTransform>().SetSizeDelta({100.0f, 20.0f});
    follower->AddComponent<game::Progress>().target = target;
  });
  // The first position repeats the one set in the scene; the second moves the target, so a bar
  // placed once and not updated would fail there.
  for (engine::Vec3 at : {engine::Vec3{1.5f, -2.0f, 0.0f}, engine::Vec3{-3.0f, 4.0f, 0.0f}}) {
    target->transform().SetPosition(at);
    test.Step();
    // The bar aims 0.3 world units above the target: for a target at y = -2.0 the projected point
    // lies at y = -1.7.
    engine::Vec3 screen = camera->WorldToScreenPoint(at + engine::Vec3{0.0f, 0.3f, 0.0f});
    engine::Vec2 expected = engine::Canvas::RootOf(*follower)->ScreenToCanvas({screen.x, screen.y});
    engine::Vec2 centre = engine::RectTransform::CanvasRectOf(*follower)->center();
    EXPECT_NEAR(centre.x, expected.x, 0.01f);
    EXPECT_NEAR(centre.y, expected.y, 0.01f);
  }
}

}  // namespace
