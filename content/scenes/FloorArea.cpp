#include "content/scenes/FloorArea.h"

#include <array>

#include "content/Theme.h"
#include "content/scenes/LineArea.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

namespace content {
namespace {

// The camera starts on the line, between the windrose on its left and the truck on its right;
// size 8 shows 16 world units from top to bottom of the portrait screen.
constexpr engine::Vec3 kCameraStart{-3.85f, 0.0f, -10.0f};
constexpr float kCameraSize = 8.0f;

// The floor spans the windrose view on the left to the truck on the right.
constexpr engine::Vec2 kFloorSize{26.0f, 20.0f};
constexpr engine::Vec3 kFloorCentre{-2.5f, 0.0f, 5.0f};
// Big tiles, about a slot across: they read as a floor, and cost few triangles.
constexpr float kFloorTileRepeat = 4.2f;

}  // namespace

void BuildFloorArea(engine::Scene& scene, game::GameController& controller) {
  engine::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(engine::Camera::kMainCameraTag);
  camera.transform().SetPosition(kCameraStart);
  camera.AddComponent<engine::Camera>().SetOrthographicSize(kCameraSize);

  for (std::size_t map = 0; map < theme::kFloorColors.size(); ++map) {
    auto material =
        std::make_shared<engine::Material>(theme::kFloorColors[map], engine::PatternKind::Checker);
    material->SetPatternScale(kFloorTileRepeat);
    material->SetPatternColor(theme::kFloorTiles);
    material->SetName("Floor " + std::to_string(map + 1));
    controller.planeMats.push_back(std::move(material));
  }
  engine::SceneObject& floor = scene.CreateObject("Floor");
  floor.transform().SetPosition(kFloorCentre);
  auto& floorShape = floor.AddComponent<engine::ShapeRenderer>();
  floorShape.SetSize(kFloorSize);
  floorShape.SetSharedMaterial(controller.planeMats.front());
  controller.planeMR = &floorShape;

  BuildLineArea(scene, controller);
}

}  // namespace content
