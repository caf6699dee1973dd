#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/RemoteConfigItem.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeDetail.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/floor/Fabric.h"
#include "game/floor/SpinnerPlace.h"
#include "tests/support/RecordingHaptics.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace spinner_test {

using Fields = std::vector<engine::RemoteConfigItem::Field>;

struct WorldOptions {
  int slots = 9;
  // A later start unless asked otherwise: the line runs and no gift is granted.
  bool firstStart = false;
  // Fields of the remote configuration records.
  Fields switches;
  Fields adSettings;
  std::vector<game::UpgradeDetail> upgrades = {
      {game::UpgradeType::AddSpinner, 0, "Add", 1.0, 0.0},
      {game::UpgradeType::MergeSpinner, 0, "Merge", 2.0, 0.0},
      {game::UpgradeType::AddCapacity, 0, "Capacity", 3.0, 0.0},
      {game::UpgradeType::Income, 0, "Income", 4.0, 0.0},
  };
  std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>();
  // The test engine's seeded source when empty.
  std::unique_ptr<engine::RandomSource> random;
  // No locales when empty.
  std::unique_ptr<engine::Localization> localization;
};

// The controller with the managers its spinner economy calls, the line with one candy slot, a
// row of slots with a
// small spinner template (rotor models per level for the plain maps and for the special map,
// three character skins), and the hint and offer objects. Nothing runs until the first Step.
class SpinnerWorld {
 public:
  explicit SpinnerWorld(WorldOptions options = {});

  void Step(int frames = 1);
  void Wait(double seconds);
  // Loads the scene again and runs its first frame; the store carries over.
  void Reload();

  game::GameController& controller() { return *controller_; }
  game::Fabric& fabric() { return *fabric_; }
  game::CurrencyManager& currency() { return *currency_; }
  game::UpgradeManager& upgrades() { return *upgrades_; }
  game::SpinnerPlace& place(int index) { return *places_.at(static_cast<std::size_t>(index)); }
  engine::Store& store() { return test_->store(); }
  testing_support::TestEngine& test() { return *test_; }

  // The level in each slot, 0 for an empty one.
  std::vector<int> Levels() const;
  // Fills slot i with a mergeable spinner of levels[i]; 0 leaves it alone.
  void Fill(const std::vector<int>& levels);

  ScriptedAds* ads = nullptr;
  RecordingHaptics* haptics = nullptr;
  engine::SceneObject* keepItObj = nullptr;
  engine::SceneObject* fullMergeObj = nullptr;
  engine::SceneObject* spinnerArrow = nullptr;
  engine::SceneObject* mergeArrow = nullptr;

 private:
  void Build(engine::Scene& scene);

  WorldOptions options_;
  std::optional<testing_support::TestEngine> test_;
  game::GameController* controller_ = nullptr;
  game::Fabric* fabric_ = nullptr;
  game::CurrencyManager* currency_ = nullptr;
  game::UpgradeManager* upgrades_ = nullptr;
  std::vector<game::SpinnerPlace*> places_;
};

// The spinner template of the world: a Spinner with a sound source ("Land"), a model with
// "Basic <level>" and "Space <level>" rotors (map 5's record holds the space ones), a
// character with three skins, a level label, ten character materials and a speed icon named
// "SpeedIcon".
engine::Template SpinnerTemplate();

}  // namespace spinner_test
