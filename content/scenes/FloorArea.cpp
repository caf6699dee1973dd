#include "content/scenes/FloorArea.h"

#include <array>

#include "content/scenes/LineArea.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

namespace content {
namespace {

// The camera starts on the line, between the windrose on its left and the truck on its right;
// size 8 shows 16 world units from top to bottom of the portrait screen.
constexpr engine::Vec3 kCameraStart{-3.85f, 0.0f, -10.0f};
constexpr float kCameraSize = 8.0f;

// One floor colour per map, in map order: each factory gets its own tiled floor.
constexpr std::array<engine::Color, game::GameController::kMapCount> kFloorColors{{
    {0.93f, 0.87f, 0.80f, 1.0f},  // 1: warm biscuit
    {0.80f, 0.88f, 0.96f, 1.0f},  // 2: icy blue
    {0.86f, 0.93f, 0.82f, 1.0f},  // 3: mint
    {0.96f, 0.84f, 0.88f, 1.0f},  // 4: strawberry milk
    {0.78f, 0.76f, 0.90f, 1.0f},  // 5: lavender
    {0.96f, 0.92f, 0.76f, 1.0f},  // 6: lemon
    {0.84f, 0.90f, 0.90f, 1.0f},  // 7: sea salt
    {0.92f, 0.82f, 0.74f, 1.0f},  // 8: caramel
    {0.88f, 0.80f, 0.92f, 1.0f},  // 9: grape
    {0.82f, 0.92f, 0.96f, 1.0f},  // 10: sky
    {0.94f, 0.88f, 0.86f, 1.0f},  // 11: marzipan
    {0.80f, 0.84f, 0.78f, 1.0f},  // 12: pistachio
}};
constexpr engine::Color kFloorTiles{1.0f, 1.0f, 1.0f, 0.35f};
// The floor spans the windrose view on the left to the truck on the right.
constexpr engine::Vec2 kFloorSize{26.0f, 20.0f};
constexpr engine::Vec3 kFloorCentre{-2.5f, 0.0f, 5.0f};

}  // namespace

void BuildFloorArea(engine::Scene& scene, game::GameController& controller) {
  engine::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(engine::Camera::kMainCameraTag);
  camera.transform().SetPosition(kCameraStart);
  camera.AddComponent<engine::Camera>().SetOrthographicSize(kCameraSize);

  for (std::size_t map = 0; map < kFloorColors.size(); ++map) {
    auto material =
        std::make_shared<engine::Material>(kFloorColors[map], engine::PatternKind::Checker);
    material->SetPatternColor(kFloorTiles);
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
