#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RemoteConfigItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeDetail.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/floor/Box.h"
#include "game/floor/Fabric.h"
#include "game/floor/Knife.h"
#include "game/floor/SpinnerPlace.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingHaptics.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

using Fields = std::vector<engine::RemoteConfigItem::Field>;

// What the line of a hand-built world holds.
enum class LineParts {
  // The controller's bare line, without candy.
  None,
  // One candy slot, so that the line has an income; nothing cuts.
  OneSlot,
  // Everything the scene gives the line: a candy slot with models for every map and level,
  // part templates (tagged "CandyPart"), three boxes, the blades, the lid and closed box, the
  // labels and popups, the sell button on a canvas tagged "MainCanvas", and the warehouse.
  Full,
};

struct WorldOptions {
  // The real game scene 1 of content/ instead of a hand-built one.
  bool gameScene = false;
  // A later start unless asked otherwise: the line runs from its first frame, no gift.
  bool firstStart = false;
  // Fields of the remote configuration records.
  Fields switches;
  Fields adSettings;
  std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>();
  // When empty: a ScriptedRandom (reachable as `random`) for a hand-built scene, or the test
  // engine's seeded source for the game scene or with `scriptedRandom` off.
  std::unique_ptr<engine::RandomSource> random;
  bool scriptedRandom = true;
  // The game's locale tables when empty and `gameScene`; none otherwise.
  std::unique_ptr<engine::Localization> localization;
  // ScriptedAds (reachable as `ads`) unless switched off: then the simulated overlays.
  bool scriptedAds = true;
  engine::Platform platform = engine::Platform::Desktop;
  engine::Vec2 screen{1080.0f, 2340.0f};

  // The hand-built scene: the controller and its managers come always; the rest as asked.
  LineParts line = LineParts::Full;
  // The blade shown at the start (stored as "BladeSkinID" unless the store holds one).
  game::KnifeType blade = game::KnifeType::Swing;
  // A row of spinner slots with a small spinner template, and the hint and offer objects.
  int slots = 0;
  // The upgrade entries; the manager's own when empty.
  std::vector<game::UpgradeDetail> upgrades;
  // The power bar, the tap meter and a button over the lower half of the screen.
  bool tapInterface = false;
  // The limitless auto-tap that every start switches on. Off unless asked for, so that the
  // boosts follow the taps: the hand-built scene then switches it off again in the first
  // frame, before any every-frame step.
  bool autoTap = false;
};

// One game world for the tests of the game and of content: an engine with fakes and either a
// hand-built scene or the real game scene 1. Nothing runs until the first Step.
class GameWorld {
 public:
  explicit GameWorld(WorldOptions options = {});
  virtual ~GameWorld() = default;
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  static constexpr float kFrame = 1.0f / 60.0f;

  // Frames of kFrame, each after a fresh input frame.
  void Step(int frames = 1);
  void Wait(double seconds);
  // Plays until `done` holds; false when `seconds` pass first.
  bool PlayUntil(const std::function<bool()>& done, double seconds);
  // Runs frames until the part count changes (a cut), at most `seconds`; false when none came.
  bool StepToNextCut(double seconds = 5.0);
  // One frame in which the primary button goes down at `at` (screen pixels), and one in which
  // it comes up there.
  void PressAt(engine::Vec2 at);
  void ReleaseAt(engine::Vec2 at);
  // A press and a release at the centre of the button's rectangle on its canvas.
  void Click(const engine::Button& button);
  // Loads the scene again and runs its first frame; the store carries over.
  void Reload();

  game::GameController& controller() { return *controller_; }
  game::Fabric& fabric() { return *fabric_; }
  game::CurrencyManager& currency() { return *currency_; }
  game::UpgradeManager& upgrades() { return *upgrades_; }
  game::SpinnerPlace& place(int index);
  engine::Store& store() { return test_->store(); }
  engine::Scene& scene() { return engine::GetScene(); }
  TestEngine& test() { return *test_; }

  game::Box& box(int index);
  game::Knife& knife();
  std::string BoxLabel(int index);
  // Objects under the line made from the popup template of that name.
  std::vector<engine::SceneObject*> Popups(const std::string& name);
  std::string LastPopupText(const std::string& name);
  // The level in each slot, 0 for an empty one.
  std::vector<int> Levels();
  // Fills slot i with a mergeable spinner of levels[i]; 0 leaves it alone.
  void Fill(const std::vector<int>& levels);

  ScriptedAds* ads = nullptr;
  ScriptedRandom* random = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingHaptics* haptics = nullptr;
  // Parts of the hand-built scene; null where the options left them out.
  engine::Button* sellButton = nullptr;
  engine::SceneObject* warehouse = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* keepItObj = nullptr;
  engine::SceneObject* fullMergeObj = nullptr;
  engine::SceneObject* spinnerArrow = nullptr;
  engine::SceneObject* mergeArrow = nullptr;
  engine::Image* powerBar = nullptr;
  engine::Image* powerBarBlack = nullptr;
  engine::Button* button = nullptr;

 private:
  engine::Services MakeServices();
  void Build(engine::Scene& scene);
  void BuildManagers(engine::Scene& scene);
  void BuildCanvas(engine::Scene& scene);
  void BuildLine(engine::Scene& scene, game::GameController& controller);
  void BuildSlots(engine::Scene& scene, game::GameController& controller);
  void BuildTapInterface(game::GameController& controller);

  void FindSceneParts();

  WorldOptions options_;
  std::optional<TestEngine> test_;
  game::GameController* controller_ = nullptr;
  game::Fabric* fabric_ = nullptr;
  game::CurrencyManager* currency_ = nullptr;
  game::UpgradeManager* upgrades_ = nullptr;
  std::vector<game::SpinnerPlace*> places_;
};

// The spinner template of the hand-built world: a Spinner with a sound source ("Land"), a model
// with "Basic <level>" and "Space <level>" rotors (map 5's record holds the space ones), a
// character with three skins, a level label, ten character materials and a speed icon named
// "SpeedIcon".
engine::Template SpinnerTemplate();

// A part of the current map made as the line makes it, outside any cut.
engine::SceneObject& SpawnLoosePart(GameWorld& world);

}  // namespace testing_support
