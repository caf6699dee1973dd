/*
 * Checks how an orthographic camera maps between world points and screen pixels, which camera
 * counts as the main one, and where the screen size comes from. One table of projection cases
 * feeds two tests: the first maps a world point to the screen, the second maps it there and back.
 * The remaining tests build their own scenes and change tags, enabled flags or the device's
 * screen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

struct ProjectionCase {
  std::string name;
  Vec3 cameraPosition;
  float cameraTurnDegrees;
  float orthographicSize;
  Vec2 screen;
  Vec3 world;
  // In pixels from the bottom left, with z as the distance from the camera along its view: a point
  // at z = 4 seen from z = -10 gives 14.
  Vec3 expectedScreen;
};

class CameraTest : public ::testing::TestWithParam<ProjectionCase> {
 protected:
  Camera& MakeCamera(const ProjectionCase& c) {
    test.LoadScene([&](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateObject("Main Camera");
      // Camera::Main finds cameras by this tag. Without it the call below would return null, and
      // MakeCamera would dereference that.
      object.SetTag(Camera::kMainCameraTag);
      object.transform().SetPosition(c.cameraPosition);
      object.transform().SetEulerAngles({0.0f, 0.0f, c.cameraTurnDegrees});
      object.AddComponent<Camera>().SetOrthographicSize(c.orthographicSize);
    });
    return *Camera::Main();
  }

  testing_support::TestEngine test;
};

TEST_P(CameraTest, MapsWorldToScreenPixelsFromTheBottomLeft) {
  const ProjectionCase& c = GetParam();
  Camera& camera = MakeCamera(c);
  // A point 1 right and 2 down of the view's centre lands at 250 + 100 and 500 - 200, or (350,
  // 300). Size is half the visible height, so size 10 halves this to 50 pixels a unit. A camera
  // turned by 90 degrees has its right side along world +y, which puts (0, 1) at (350, 500).
  Vec3 screen = camera.WorldToScreenPoint(c.world, c.screen);
  EXPECT_NEAR(screen.x, c.expectedScreen.x, 1e-3f);
  EXPECT_NEAR(screen.y, c.expectedScreen.y, 1e-3f);
  EXPECT_NEAR(screen.z, c.expectedScreen.z, 1e-3f);
}

TEST_P(CameraTest, ScreenToWorldUndoesWorldToScreen) {
  const ProjectionCase& c = GetParam();
  Camera& camera = MakeCamera(c);
  // The z of the first result goes into the second call; it says how far in front of the camera
  // the point lies, which x and y alone cannot.
  Vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(c.world, c.screen), c.screen);
  EXPECT_NEAR(back.x, c.world.x, 1e-3f);
  EXPECT_NEAR(back.y, c.world.y, 1e-3f);
  EXPECT_NEAR(back.z, c.world.z, 1e-3f);
}

// Size 5 on a 1000 pixel high screen: 100 pixels per world unit.
INSTANTIATE_TEST_SUITE_P(
    Projections, CameraTest,
    ::testing::Values(
        ProjectionCase{"CentreOfViewIsCentreOfScreen",
                       {0, 0, -10},
                       0,
                       5,
                       {500, 1000},
                       {0, 0, 0},
                       {250, 500, 10}},
        ProjectionCase{"UnitsArePixelsPerHalfHeight",
                       {0, 0, -10},
                       0,
                       5,
                       {500, 1000},
                       {1, -2, 0},
                       {350, 300, 10}},
        ProjectionCase{"CameraPositionShiftsTheView",
                       {3, 1, -10},
                       0,
                       5,
                       {500, 1000},
                       {3, 2, 4},
                       {250, 600, 14}},
        ProjectionCase{
            "LargerSizeShowsMore", {0, 0, -10}, 0, 10, {500, 1000}, {2, 0, 0}, {350, 500, 10}},
        ProjectionCase{"WideScreenKeepsHeightScale",
                       {0, 0, -10},
                       0,
                       5,
                       {2000, 1000},
                       {-1, 1, 0},
                       {900, 600, 10}},
        ProjectionCase{"TurnedCameraTurnsTheView",
                       {0, 0, -10},
                       90,
                       5,
                       {500, 1000},
                       {0, 1, 0},
                       {350, 500, 10}}),
    [](const auto& info) { return info.param.name; });

TEST(CameraMain, IsTheEnabledCameraTaggedMain) {
  testing_support::TestEngine test;
  Camera* untagged = nullptr;
  Camera* tagged = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    untagged = &scene.CreateObject("Other").AddComponent<Camera>();
    engine::SceneObject& main = scene.CreateObject("Main");
    main.SetTag(Camera::kMainCameraTag);
    tagged = &main.AddComponent<Camera>();
  });
  EXPECT_EQ(Camera::Main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // Enabled again first, so that hiding the object is the one reason for the null that follows.
  tagged->SetEnabled(true);
  tagged->object().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // A tag given after the camera came to life counts at once.
  untagged->object().SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), untagged);
  // Both cameras now qualify, and the one created first keeps the place.
  tagged->object().SetActive(true);
  EXPECT_EQ(Camera::Main(), untagged) << "the first in scene order";
}

TEST(CameraAspect, FollowsTheDeviceScreen) {
  testing_support::TestEngine test;
  // Set before the camera exists; the origin then lies in the middle of the view, at half of 900
  // pixels across.
  test.engine().services().device->SetScreenSize(900, 1950);
  Camera* camera = nullptr;
  test.LoadScene(
      [&](engine::Scene& scene) { camera = &scene.CreateObject("Camera").AddComponent<Camera>(); });
  EXPECT_FLOAT_EQ(camera->aspect(), 900.0f / 1950.0f);
  // Without an explicit size the device's screen is used.
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 0}).x, 450.0f);
}

}  // namespace
