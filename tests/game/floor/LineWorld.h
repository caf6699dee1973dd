#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RemoteConfigItem.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/Box.h"
#include "game/floor/Fabric.h"
#include "game/floor/Knife.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEngine.h"

namespace line_test {

using Fields = std::vector<engine::RemoteConfigItem::Field>;

constexpr float kFrame = 1.0f / 60.0f;

struct LineOptions {
  // A later start: the line runs from its first frame.
  bool firstStart = false;
  Fields switches;
  Fields adSettings;
  game::KnifeType blade = game::KnifeType::Swing;
  std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>();
};

// The controller and the managers a sale calls, and the line with everything the scene gives
// it: a candy slot with models for every map and level, part templates (tagged "CandyPart"),
// three boxes, a blade of the asked kind, the lid and closed box, the labels and popups, the
// sell button, a canvas tagged "MainCanvas" and the warehouse. Random numbers come from a
// script. Nothing runs until the first Step.
class LineWorld {
 public:
  explicit LineWorld(LineOptions options = {});

  void Step(int frames = 1);
  void Wait(double seconds);
  // Runs frames until the part count changes (a cut), at most `seconds`; false when none came.
  bool StepToNextCut(double seconds = 5.0);

  game::GameController& controller() { return *controller_; }
  game::Fabric& fabric() { return *fabric_; }
  game::CurrencyManager& currency() { return *currency_; }
  engine::Store& store() { return test_->store(); }
  engine::Scene& scene() { return engine::GetScene(); }
  testing_support::TestEngine& test() { return *test_; }
  game::Box& box(int index);
  game::Knife& knife();
  std::string BoxLabel(int index);
  // Objects under the line made from the popup template of that name.
  std::vector<engine::SceneObject*> Popups(const std::string& name);
  std::string LastPopupText(const std::string& name);

  ScriptedAds* ads = nullptr;
  ScriptedRandom* random = nullptr;
  RecordingAnalytics* analytics = nullptr;
  engine::Button* sellButton = nullptr;
  engine::SceneObject* warehouse = nullptr;
  engine::SceneObject* canvas = nullptr;

 private:
  void Build(engine::Scene& scene);
  void BuildSlot(engine::Scene& scene);
  void BuildParts();
  void BuildBoxes(engine::Scene& scene);
  void BuildBlade(engine::Scene& scene);
  void BuildLabels();

  LineOptions options_;
  std::optional<testing_support::TestEngine> test_;
  game::GameController* controller_ = nullptr;
  game::Fabric* fabric_ = nullptr;
  game::CurrencyManager* currency_ = nullptr;
};

// A part of the current map made as the line makes it, outside any cut.
engine::SceneObject& SpawnLoosePart(LineWorld& world);

}  // namespace line_test
