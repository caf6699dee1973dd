/*
 * Builds the camera, warehouse, truck and windrose in one scene, with their buttons and displays,
 * and lets tests run frames, wait and drag the pointer. The constructor fills the services, loads
 * the scene through Build and then applies the caller's configuration, all before the first frame.
 * Build makes the controller, managers and canvas first, because the three builders after them
 * hang objects on that canvas and BuildTruck writes to the controller. The objects that tests need
 * are kept in public pointers, which own nothing.
 */
#include "tests/game/logistics/LogisticsWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/UI/StatManager.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "tests/support/RemoteConfigWith.h"

namespace logistics_test {
namespace {

// The builder adds nothing, so copies are bare objects without components.
engine::Template Marker(const std::string& name) {
  return engine::Template(name, [](engine::SceneObject&) {});
}

// Returns its argument so that an object can be created, hidden and linked in one expression.
engine::SceneObject& Hidden(engine::SceneObject& object) {
  object.SetActive(false);
  return object;
}

}  // namespace

LogisticsWorld::LogisticsWorld(LogisticsOptions options) : options_(std::move(options)) {
  engine::Services services;
  auto scriptedAds = std::make_unique<ScriptedAds>();
  ads = scriptedAds.get();
  services.ads = std::move(scriptedAds);
  auto recording = std::make_unique<RecordingAnalytics>();
  analytics = recording.get();
  services.analytics = std::move(recording);
  auto felt = std::make_unique<RecordingHaptics>();
  haptics = felt.get();
  services.haptics = std::move(felt);
  services.remoteConfig = testing_support::RemoteConfigWith(
      {{"truckEnabled", options_.truckEnabled}, {"windroseEnabled", options_.windroseEnabled}});
  // Marks this as a later start. It must come before the next line, which leaves the options
  // without a store.
  options_.store->SetInt("IsFirstStart", 0);
  services.store = std::move(options_.store);
  test_.emplace(std::move(services));
  test_->LoadScene([this](engine::Scene& scene) { Build(scene); });
  // Build has set the controller by now. The check is needed because calling an empty
  // std::function throws.
  if (options_.configure) options_.configure(*controller_);
}

void LogisticsWorld::Build(engine::Scene& scene) {
  controller_ = &scene.CreateObject("GameController").AddComponent<game::GameController>();
  engine::SceneObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<game::GameManager>();
  currency_ = &managers.AddComponent<game::CurrencyManager>();
  managers.AddComponent<game::UpgradeManager>();
  managers.AddComponent<game::StatManager>();
  managers.AddComponent<game::AmountManager>(
      std::vector<game::Amount>{{"WindroseAmount_1_1", kWindrosePrice}});

  engine::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.SetTag("MainCanvas");
  canvas.AddComponent<engine::Canvas>();
  BuildCamera(scene, canvas);
  BuildTruck(scene, canvas);
  BuildWindrose(scene, canvas);
}

void LogisticsWorld::BuildCamera(engine::Scene& scene, engine::SceneObject& canvas) {
  cameraObject = &scene.CreateObject("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  cameraObject->transform().SetPosition({kLineViewX, 0.0f, -10.0f});
  camera = &cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(8.0f);
  pan = &scene.CreateObject("CameraController").AddComponent<game::CameraController>();
  leftArrow = &canvas.AddChild("LeftArrow");
  rightArrow = &canvas.AddChild("RightArrow");
  upgrades = &canvas.AddChild("Upgrades");
  upgrades->transform().SetLocalPosition({0.0f, -800.0f, 0.0f});
  pan->leftArrow = leftArrow;
  pan->rightArrow = rightArrow;
  pan->upgrades = upgrades;
}

void LogisticsWorld::BuildTruck(engine::Scene& scene, engine::SceneObject& canvas) {
  engine::SceneObject& stack = scene.CreateObject("Warehouse");
  warehouse = &stack.AddComponent<game::WarehouseBoxes>();
  warehouse->boxPrefab = Marker("StackBox");
  warehouse->boxPlacePrefab = Marker("FloorMark");
  truckSlide = &Hidden(canvas.AddChild("TruckSlide"));
  warehouse->truckSlide = truckSlide;

  engine::SceneObject& road = scene.CreateObject("Road");
  engine::SceneObject& body = road.AddChild("Truck");
  truck = &body.AddComponent<game::Truck>();
  truck->boxPrefab = Marker("TruckBox");
  truckModel = &body.AddChild("Model");
  truck->truckObj = truckModel;
  cooldown = &Hidden(canvas.AddChild("Cooldown"));
  truck->truckCDObj = cooldown;
  truckTimer = &cooldown->AddComponent<engine::TextLabel>();
  truck->truckTimer = truckTimer;
  limitText = &body.AddChild("Load").AddComponent<engine::TextLabel>();
  truck->limitText = limitText;
  engine::SceneObject& bonus = Hidden(canvas.AddChild("Bonus"));
  bonusText = &bonus.AddComponent<engine::TextLabel>();
  truck->truckBonus = &bonus;
  truck->truckBonusText = bonusText;
  // This link waits until here because the warehouse is made before the truck.
  warehouse->truck = truck;

  engine::SceneObject& fillObject = canvas.AddChild("FillTruckButton");
  // One object carries both components: the truck is given the Button, the controller the whole
  // object.
  fillButton = &fillObject.AddComponent<engine::Button>();
  fill = &fillObject.AddComponent<game::FillTruckButton>();
  truck->fillTruckButton = fillButton;
  controller_->fillTruckButton = &fillObject;
  engine::SceneObject& callObject = Hidden(canvas.AddChild("CallTruck"));
  call = &callObject.AddComponent<game::CallTruck>();
  truck->callTruck = &callObject;
}

// Objects placed directly on the canvas start hidden, while the machine's own parts start active.
// Before the first frame the cable, both models and the wind are therefore all on, and no display
// is.
void LogisticsWorld::BuildWindrose(engine::Scene& scene, engine::SceneObject& canvas) {
  engine::SceneObject& machine = scene.CreateObject("Windrose");
  windrose = &machine.AddComponent<game::WindrosePlacer>();
  engine::SceneObject& gauge = Hidden(canvas.AddChild("ChargingGauge"));
  windrose->chargingSlider = &gauge;
  chargingBar = &gauge.AddComponent<engine::Slider>();
  windrose->chargingSliderSlide = chargingBar;
  chargingText = &gauge.AddChild("Percent").AddComponent<engine::Text>();
  windrose->chargingText = chargingText;
  // Hidden on its own as well as through the gauge, so showing the gauge brings up the percent
  // text but not this button.
  windrose->instantChargeButton = &Hidden(gauge.AddChild("InstantCharge"));
  windrose->activateButton = &Hidden(canvas.AddChild("Activate"));
  engine::SceneObject& active = Hidden(canvas.AddChild("Active"));
  windrose->wrActive = &active;
  activeBar = &active.AddComponent<engine::Slider>();
  windrose->WrActiveSlider = activeBar;
  engine::SceneObject& ready = Hidden(canvas.AddChild("Ready"));
  windrose->wrReady = &ready;
  incomeText = &ready.AddComponent<engine::TextLabel>();
  windrose->incomeText = incomeText;
  engine::SceneObject& buy = Hidden(canvas.AddChild("Buy"));
  windrose->buyButton = &buy;
  windrose->incomeTextUpgrade = &buy.AddComponent<engine::Text>();
  engine::SceneObject& unlock = Hidden(canvas.AddChild("Unlock"));
  windrose->unlockButton = &unlock;
  unlockButton = &unlock.AddComponent<engine::Button>();
  unlockPrice = &unlock.AddComponent<game::UnlockWindroseButton>();
  unlockPriceText = &unlock.AddChild("Price").AddComponent<engine::Text>();
  unlockPrice->count = unlockPriceText;
  unlockPrice->button = unlockButton;
  windrose->cable = &machine.AddChild("Cable");
  windrose->wrModel = &machine.AddChild("Model");
  // Sits under the model, so hiding the model hides it too; the model link above must be set
  // first.
  propeller = &windrose->wrModel->AddChild("Propeller").AddComponent<game::Propeller>();
  windrose->propeller = propeller;
  windrose->wrPassiveModel = &machine.AddChild("Passive");
  windrose->windObj = &machine.AddChild("Wind");
  windrose->wildLineObj = &machine.AddChild("WindLines");
  windrose->windroseSlide = &Hidden(canvas.AddChild("WindroseSlide"));
}

void LogisticsWorld::Step(int frames) {
  test_->Step(frames, kFrame);
}

// Time passes in frames of 1/60 s, so a wait of 0.5 s is about 30 frames.
void LogisticsWorld::Wait(double seconds) {
  test_->StepSeconds(seconds, kFrame);
}

// Runs one step more than `frames`. Drag(100, 300, 3) presses at 100 in the first step, holds at
// 300 for two, and releases there in a fourth. With 1 frame the pointer never reaches `to`; with 0
// nothing is pressed, though the release still runs.
void LogisticsWorld::Drag(float from, float to, int frames) {
  engine::Input& input = engine::GetInput();
  for (int frame = 0; frame < frames; ++frame) {
    input.BeginFrame();
    input.SetPointerPosition({frame == 0 ? from : to, 500.0f});
    if (frame == 0) input.PressMouseButton(0);
    Step();
  }
  input.BeginFrame();
  input.ReleaseMouseButton(0);
  Step();
  // Closes the release frame, so that a later Step does not see the release again.
  input.BeginFrame();
}

// Moves the camera at once and keeps its height and depth; no frame runs until the next Step.
void LogisticsWorld::SetCameraX(float x) {
  engine::Vec3 at = cameraObject->transform().position();
  cameraObject->transform().SetPosition({x, at.y, at.z});
}

}  // namespace logistics_test
