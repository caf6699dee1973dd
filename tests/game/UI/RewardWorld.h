#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/RemoteConfigItem.h"
#include "game/UI/Achivement.h"
#include "game/UI/DailyReward.h"
#include "game/UI/DailyRewardItem.h"
#include "game/UI/OfflineIncome.h"
#include "game/UI/OfflineIncomeItem.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace reward_test {

using Fields = std::vector<engine::RemoteConfigItem::Field>;

constexpr float kFrame = 1.0f / 60.0f;

struct RewardOptions {
  Fields switches;
  Fields adSettings;
  bool videoAvailable = false;
  // A later start unless the test leaves "IsFirstStart" out itself.
  std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>();
};

// The rewards of a returning player as the scene gives them: the offline-income component with
// its popup template, the hidden daily-reward panel with its eight tiles, a canvas tagged
// "MainCanvas", the managers the grants call, and the controller with its settings. The
// offline-income object comes before the controller in scene order, so that its first frame
// reads the stamp of the previous visit rather than this frame's. English texts with a few of
// the game's entries; palette colours are named per use. Nothing runs until the first Step.
class RewardWorld {
 public:
  explicit RewardWorld(RewardOptions options = {});

  void Step(int frames = 1);
  void Wait(double seconds);

  game::GameController& controller() { return *controller_; }
  game::CurrencyManager& currency() { return *currency_; }
  game::OfflineIncome& offline() { return *offline_; }
  game::DailyReward* daily() const;
  engine::SceneObject& dailyPanel() { return *dailyPanel_; }
  game::DailyRewardItem& tile(int day);
  engine::Store& store() { return test_->store(); }
  testing_support::TestEngine& test() { return *test_; }
  // The open offline-income popups.
  std::vector<game::OfflineIncomeItem*> OfflinePopups() const;
  // The clock's time on the first frame, the moment the offline check measures from.
  engine::DateTime FirstFrameNow();
  // Stores under `key` the date so many seconds before (negative: after) the first frame.
  void StoreDateBefore(const std::string& key, double seconds);
  // A challenge popup made from the game's popup parts, opened under the canvas.
  game::Achivement& OpenChallenge(int id, double award, int boxCount, bool fullAward);

  ScriptedAds* ads = nullptr;
  RecordingAnalytics* analytics = nullptr;
  engine::SceneObject* canvas = nullptr;

 private:
  void Build(engine::Scene& scene);
  void BuildDailyPanel(engine::SceneObject& parent);

  RewardOptions options_;
  std::optional<testing_support::TestEngine> test_;
  game::GameController* controller_ = nullptr;
  game::CurrencyManager* currency_ = nullptr;
  game::OfflineIncome* offline_ = nullptr;
  engine::SceneObject* dailyPanel_ = nullptr;
};


}  // namespace reward_test
