#pragma once

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeManager.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RemoteConfigWith.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEngine.h"

// The store as a later start on a given map finds it, and the remote switches.
struct MapSave {
  int mapID = 1;
  int maxMapID = 1;
  double balance = 0.0;
  int candyLevel = 1;
  bool firstStart = false;
  testing_support::RemoteFields switches{};
};

// The game scene's controller with the managers its map and progress operations call, a bare
// line, the progress panel, the hint objects and the floating income label. The scene is
// registered as game scene 1, so a map change really reloads it. `seed` fills the store before
// the first load; `configure` runs on the controller as each load builds it.
class MapWorld {
 public:
  explicit MapWorld(MapSave save = {}, std::function<void(engine::Store&)> seed = {},
                    std::function<void(game::GameController&)> configure = {});

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  bool ReloadPending();
  int loadCount();

  game::GameController& controller() { return *game::GameController::instance; }
  game::CurrencyManager& currency() { return *game::CurrencyManager::instance; }
  game::UpgradeManager& upgrades() { return *game::UpgradeManager::instance; }
  engine::Store& store() { return test->store(); }
  double balance() { return currency().count; }
  double Stored(std::string_view key, double defaultValue = -1.0);

  std::optional<testing_support::TestEngine> test;
  ScriptedRandom* random = nullptr;
  RecordingAnalytics* analytics = nullptr;

  // The scene's objects, set again by every load.
  engine::Text* nextCandyText = nullptr;
  engine::Text* candyNeedText = nullptr;
  engine::Slider* candyNeedSlider = nullptr;
  engine::Text* incomeText = nullptr;
  engine::SceneObject* progressPanel = nullptr;
  engine::SceneObject* changeCandyButton = nullptr;
  engine::SceneObject* changeMapButton = nullptr;
  engine::SceneObject* candyArrow = nullptr;
  engine::SceneObject* factoryArrow = nullptr;
  engine::SceneObject* upgradeArrow = nullptr;
  engine::SceneObject* candiesButton = nullptr;
  engine::SceneObject* upgradesButton = nullptr;
  engine::SceneObject* blackCandies = nullptr;

 private:
  void Build(engine::Scene& scene);

  std::function<void(game::GameController&)> configure_;
};
