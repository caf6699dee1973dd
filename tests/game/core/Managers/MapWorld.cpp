/*
 * Builds a small game scene around the controller for tests of maps and progress. The constructor
 * fills the services, starts the engine, writes the save into the store and then loads the scene,
 * so the components find the save in place. Build runs on each load and points the public scene
 * pointers at the new objects; a pointer copied out before a reload is therefore stale after it.
 * The remaining methods pass time on, or read scene and stored state.
 */
#include "tests/game/core/Managers/MapWorld.h"

#include "engine/Engine.h"
#include "engine/text/NumberText.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/template/LevelManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGameScene = 1;

// Returns the same object, so a child can be created, hidden and stored in one expression.
engine::SceneObject& Hidden(engine::SceneObject& object) {
  object.SetActive(false);
  return object;
}

}  // namespace

MapWorld::MapWorld(MapSave save, std::function<void(engine::Store&)> seed,
                   std::function<void(game::GameController&)> configure)
    : configure_(std::move(configure)) {
  engine::Services services;
  // The raw pointer is taken before the move, as the engine owns the service afterwards. The
  // analytics recorder below is handled the same way.
  auto scripted = std::make_unique<ScriptedRandom>();
  random = scripted.get();
  services.random = std::move(scripted);
  auto recording = std::make_unique<RecordingAnalytics>();
  analytics = recording.get();
  services.analytics = std::move(recording);
  services.remoteConfig = testing_support::RemoteConfigWith(save.switches);
  // The engine is created here because its services must be complete first; the store used below
  // belongs to it.
  test.emplace(std::move(services));
  engine::Store& saved = test->store();
  // A first start leaves the key absent instead of writing a 1.
  if (!save.firstStart) saved.SetInt("IsFirstStart", 0);
  saved.SetInt("MapID", save.mapID);
  saved.SetInt("MaxMapID", save.maxMapID);
  saved.SetInt(game::StrWithMapID("CandyLevel", save.mapID), save.candyLevel);
  // The balance is stored as text with 17 digits, which brings a double back unchanged.
  saved.SetString("Currency", engine::FormatG17(save.balance));
  // Runs after the standard values, so a test can overwrite them as well as add its own.
  if (seed) seed(saved);
  test->engine().scenes().Register(kGameScene, "Game",
                                   [this](engine::Scene& scene) { Build(scene); });
  test->engine().scenes().LoadNow(kGameScene);
}

void MapWorld::Build(engine::Scene& scene) {
  // The controller's links are set by hand below, before the scene has had a frame.
  auto& controller = scene.CreateObject("GameController").AddComponent<game::GameController>();
  engine::SceneObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<game::GameManager>();
  managers.AddComponent<game::CurrencyManager>();
  // No default amounts: a price the test does not store costs AmountManager::kMissingAmount.
  managers.AddComponent<game::AmountManager>();
  managers.AddComponent<game::UpgradeManager>(
      std::vector<game::UpgradeDetail>{{game::UpgradeType::AddSpinner, 0, "Add", 0.5, 0.0}});
  managers.AddComponent<game::LevelManager>();
  managers.AddComponent<game::ColorPicker>();
  controller.fabric = &scene.CreateObject("Fabric").AddComponent<game::Fabric>();

  engine::SceneObject& panel = scene.CreateObject("ProgressPanel");
  progressPanel = &panel;
  controller.candyProgressBar = &panel;
  nextCandyText = &panel.AddChild("NextCandyText").AddComponent<engine::Text>();
  candyNeedText = &panel.AddChild("CandyNeedText").AddComponent<engine::Text>();
  candyNeedSlider = &panel.AddChild("CandyNeedSlider").AddComponent<engine::Slider>();
  controller.nextCandyText = nextCandyText;
  controller.candyNeedText = candyNeedText;
  controller.candyNeedSlider = candyNeedSlider;
  // These children start inactive, so a test that finds one active knows the controller showed it.
  // The two buttons made directly in the scene are not hidden.
  auto hidden = [&](const char* name) { return &Hidden(panel.AddChild(name)); };
  changeCandyButton = hidden("ChangeCandyButton");
  changeMapButton = hidden("ChangeMapButton");
  candyArrow = hidden("CandyArrow");
  factoryArrow = hidden("FactoryArrow");
  upgradeArrow = hidden("UpgradeArrow");
  blackCandies = hidden("BlackCandies");
  candiesButton = &scene.CreateObject("CandiesButton");
  upgradesButton = &scene.CreateObject("UpgradesButton");
  controller.changeCandyButton = changeCandyButton;
  controller.changeMapButton = changeMapButton;
  controller.candyArrow = candyArrow;
  controller.factoryArrow = factoryArrow;
  controller.upgradeArrow = upgradeArrow;
  controller.blackCandies = blackCandies;
  controller.candiesButton = candiesButton;
  controller.upgradesButton = upgradesButton;
  incomeText = &scene.CreateObject("IncomeText").AddComponent<engine::Text>();
  incomeText->object().transform().SetLocalPosition({0.0f, -260.0f, 0.0f});
  controller.incomeTextUI = incomeText;
  // Comes last so that a test can replace a link made above; it runs again on a reload.
  if (configure_) configure_(controller);
}

void MapWorld::Step(int frames) {
  test->Step(frames, kFrame);
}

void MapWorld::StepSeconds(double seconds) {
  test->StepSeconds(seconds, kFrame);
}

bool MapWorld::ReloadPending() {
  // True between the request for a map change and the step that carries it out.
  return test->engine().scenes().HasPendingLoad();
}

int MapWorld::loadCount() {
  return test->engine().scenes().loadCount();
}

double MapWorld::Stored(std::string_view key, double defaultValue) {
  return game::ReadStoredDouble(key, defaultValue);
}
