// The truck side of the floor, right of the line: the warehouse stack on its concrete pad, the
// truck bay with its road, and their buttons and hint.

#include "content/scenes/LogisticsArea.h"
#include "content/scenes/LogisticsLooks.h"
#include "content/scenes/Widgets.h"
#include "engine/ui/Button.h"
#include "game/logistics/CallTruck.h"
#include "game/logistics/FillTruckButton.h"
#include "game/logistics/Truck.h"
#include "game/logistics/WarehouseBoxes.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;
using namespace logistics_looks;

// The stack is seen from above and a little in front: its rows run up the screen and its layers
// stand a little higher and nearer. Its places are 1.55 x 1.25 apart, scaled to fit the floor
// between the line and the truck.
constexpr Vec3 kWarehousePlace{2.8f, 1.6f, 0.0f};
constexpr Vec3 kWarehouseTilt{-70.0f, 0.0f, 0.0f};
constexpr float kWarehouseScale = 0.55f;
constexpr Vec2 kStackBoxSize{1.4f, 1.1f};
constexpr Vec2 kFloorMarkSize{1.45f, 1.15f};
constexpr Vec3 kPadCentre{3.15f, -0.05f, 2.0f};
constexpr Vec2 kPadSize{4.5f, 4.8f};

// The truck's road: its local z runs along the screen's x, so it leaves to the right, out of
// the widest view (x up to 9.5 at the camera's right limit). Its load places are seen from above
// like the stack's. The truck parks with its world z equal to its local z, the road's start.
constexpr Vec3 kRoadStart{7.4f, 2.9f, 0.0f};
constexpr float kTruckScale = 0.75f;
const Quaternion kRoadTurn =
    Quaternion::FromEuler({-70.0f, 0.0f, 0.0f}) * Quaternion::FromEuler({0.0f, 90.0f, 0.0f});
// Undoes the road's turn, so that the truck's model and boxes are drawn upright.
const Quaternion kUpright =
    Quaternion::FromEuler({0.0f, -90.0f, 0.0f}) * Quaternion::FromEuler({70.0f, 0.0f, 0.0f});
// In world units: a load box keeps its own size on the scaled truck.
constexpr Vec2 kLoadBoxSize{0.58f, 0.66f};
constexpr Vec3 kRoadCentre{13.0f, -0.2f, 3.0f};
constexpr Vec2 kRoadSize{16.5f, 3.4f};

// The cool-down display and the payout stand where the truck parks.
constexpr Vec3 kCooldownPlace{6.3f, -0.2f, -2.0f};
constexpr Vec3 kBonusPlace{6.3f, 1.6f, -3.0f};

// Under the truck bay, clear of the sell button and the upgrade row; the call offer above the
// fill button, which shows at the same view but cannot load while the truck is away.
constexpr engine::Vec3 kFillPlace{-150.0f, 800.0f, 0.0f};
constexpr Place kCallPlace{kBottom, {-150.0f, 935.0f}, {320.0f, 120.0f}};
constexpr Place kTruckSlidePlace{kRight, {-260.0f, -120.0f}, {420.0f, 140.0f}};

SceneObject& Box(SceneObject& root, Vec2 size) {
  Shape(root, "Body", {}, ShapeKind::RoundedBox, size, kKraft, 0.08f);
  Shape(root, "Top", {0.0f, size.y * 0.22f, -0.01f}, ShapeKind::RoundedBox,
        {size.x * 0.92f, size.y * 0.42f}, kKraftTop, 0.06f);
  Shape(root, "Tape", {0.0f, 0.0f, -0.02f}, ShapeKind::Box, {size.x * 0.18f, size.y}, kTape);
  return root;
}

game::WarehouseBoxes& BuildWarehouse(engine::Scene& scene) {
  SceneObject& pad = scene.CreateObject("WarehousePad");
  pad.transform().SetPosition(kPadCentre);
  Shape(pad, "Concrete", {}, ShapeKind::RoundedBox, kPadSize, kConcrete, 0.3f);

  SceneObject& stack = scene.CreateObject("WarehouseBoxes");
  stack.transform().SetPosition(kWarehousePlace);
  stack.transform().SetEulerAngles(kWarehouseTilt);
  stack.transform().SetLocalScale(Vec3::One() * kWarehouseScale);
  auto& warehouse = stack.AddComponent<game::WarehouseBoxes>();
  warehouse.boxPrefab =
      engine::Template("StackBox", [](SceneObject& root) { Box(root, kStackBoxSize); });
  warehouse.boxPlacePrefab = engine::Template("FloorMark", [](SceneObject& root) {
    Shape(root, "Mark", {0.0f, 0.0f, 0.3f}, ShapeKind::RoundedBox, kFloorMarkSize, kFloorMark,
          0.1f);
  });
  return warehouse;
}

void BuildTruckModel(SceneObject& model) {
  // Drawn upright, in the truck's units around its origin: the bed under the load places (rows
  // from x 0.4 to -3.0, columns from y -3.2 to -5.2), the cab on its right, facing the way it
  // drives.
  Shape(model, "BedRim", {-1.3f, -4.2f, 0.3f}, ShapeKind::RoundedBox, {4.6f, 3.2f}, kTruckRed, 0.3f);
  Shape(model, "Bed", {-1.3f, -4.2f, 0.2f}, ShapeKind::RoundedBox, {4.3f, 2.9f}, kTruckBed, 0.2f);
  Shape(model, "Cab", {1.85f, -4.2f, 0.1f}, ShapeKind::RoundedBox, {1.5f, 3.0f}, kTruckRed, 0.4f);
  Shape(model, "Windscreen", {2.25f, -4.2f, 0.05f}, ShapeKind::RoundedBox, {0.45f, 2.3f}, kGlass,
        0.15f);
  for (float x : {-2.9f, 0.3f, 1.85f}) {
    Shape(model, "WheelTop", {x, -2.55f, 0.4f}, ShapeKind::RoundedBox, {0.9f, 0.4f}, kTyre, 0.12f);
    Shape(model, "WheelBottom", {x, -5.85f, 0.4f}, ShapeKind::RoundedBox, {0.9f, 0.4f}, kTyre,
          0.12f);
  }
}

game::Truck& BuildTruck(engine::Scene& scene) {
  SceneObject& roadSurface = scene.CreateObject("Road");
  roadSurface.transform().SetPosition(kRoadCentre);
  auto& asphalt = roadSurface.AddComponent<engine::ShapeRenderer>();
  asphalt.SetShape(ShapeKind::Box);
  asphalt.SetSize(kRoadSize);
  auto paint = std::make_shared<engine::Material>(kAsphalt, engine::PatternKind::Stripes);
  paint->SetPatternColor(kRoadLine);
  paint->SetPatternScale(0.5f);
  asphalt.SetSharedMaterial(paint);

  SceneObject& road = scene.CreateObject("TruckRoad");
  road.transform().SetPosition(kRoadStart);
  road.transform().SetRotation(kRoadTurn);
  SceneObject& body = road.AddChild("Truck");
  body.transform().SetLocalScale(Vec3::One() * kTruckScale);
  auto& truck = body.AddComponent<game::Truck>();
  truck.boxPrefab = engine::Template("TruckBox", [](SceneObject& root) {
    root.transform().SetLocalRotation(kUpright);
    Box(root, kLoadBoxSize);
  });
  SceneObject& model = body.AddChild("Model");
  model.transform().SetLocalRotation(kUpright);
  BuildTruckModel(model);
  truck.truckObj = &model;
  truck.limitText = &WorldLabel(model, "Load", {-1.3f, -1.2f, -1.0f}, 0.55f, kInk);

  SceneObject& cooldown = Hidden(scene.CreateObject("TruckCooldown"));
  cooldown.transform().SetPosition(kCooldownPlace);
  Shape(cooldown, "Badge", {0.0f, 0.0f, 0.1f}, ShapeKind::RoundedBox, {2.6f, 1.1f}, kBadge, 0.5f);
  truck.truckTimer = &WorldLabel(cooldown, "Timer", {}, 0.7f, kInk);
  truck.truckCDObj = &cooldown;

  SceneObject& bonus = Hidden(scene.CreateObject("TruckBonus"));
  bonus.transform().SetPosition(kBonusPlace);
  truck.truckBonusText = &WorldLabel(bonus, "Amount", {}, 0.8f, kMoney);
  truck.truckBonus = &bonus;
  return truck;
}

void BuildTruckButtons(game::GameController& controller, game::Truck& truck, SceneObject& canvas) {
  if (SceneObject* fillObject = controller.fillTruckButton.get()) {
    fillObject->transform().SetLocalPosition(kFillPlace);
    auto& fill = fillObject->AddComponent<game::FillTruckButton>();
    auto* button = fillObject->GetComponent<engine::Button>();
    engine::Ref<game::FillTruckButton> owner(fill);
    button->onPointerDown.AddListener(
        [owner] {
          if (game::FillTruckButton* held = owner.get()) held->FillTruck(true);
        },
        owner);
    button->onPointerUp.AddListener(
        [owner] {
          if (game::FillTruckButton* held = owner.get()) held->FillTruck(false);
        },
        owner);
    truck.fillTruckButton = button;
  }
  engine::Button& call = MakeButton(canvas, "CallTruck", kCallPlace, theme::kLemon, "Truck.Call", 40.0f);
  auto& offer = call.object().AddComponent<game::CallTruck>();
  engine::Ref<game::CallTruck> owner(offer);
  call.onClick.AddListener(
      [owner] {
        if (game::CallTruck* target = owner.get()) target->Click();
      },
      owner);
  truck.callTruck = &Hidden(call.object());
}

SceneObject& BuildTruckSlide(SceneObject& canvas) {
  SceneObject& hint = Hidden(MakeElement(canvas, "TruckSlide", kTruckSlidePlace));
  MakePanel(hint, "Back", {kCentre, {}, kTruckSlidePlace.size});
  MakeText(hint, "Text", {kCentre, {-30.0f, 0.0f}, {330.0f, 120.0f}}, "Truck.Slide", 36.0f,
                 kInk);
  MakeLabel(hint, "Arrow", {kRight, {-40.0f, 0.0f}, {60.0f, 80.0f}}, "\u25B6", 50.0f, kInk);
  return hint;
}

}  // namespace

void BuildTruckSide(engine::Scene& scene, game::GameController& controller, SceneObject& canvas) {
  game::WarehouseBoxes& warehouse = BuildWarehouse(scene);
  game::Truck& truck = BuildTruck(scene);
  warehouse.truck = &truck;
  warehouse.truckSlide = &BuildTruckSlide(canvas);
  BuildTruckButtons(controller, truck, canvas);
}

}  // namespace content
