#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/UI/Achivement.h"
#include "game/UI/DailyReward.h"
#include "game/UI/DailyRewardItem.h"
#include "game/UI/OfflineIncome.h"
#include "game/UI/OfflineIncomeItem.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "tests/support/world/GameWorld.h"

namespace reward_test {

using Fields = testing_support::Fields;

constexpr float kFrame = 1.0f / 60.0f;

struct RewardOptions : testing_support::WorldOptions {
  RewardOptions() {
    line = testing_support::LineParts::None;
    scriptedRandom = false;
  }
  bool videoAvailable = false;
};

// The rewards of a returning player as the scene gives them, on the shared world's controller
// and managers: the offline-income component with its popup template, the hidden daily-reward
// panel with its eight tiles, a canvas tagged "MainCanvas" and the palette. English texts with
// a few of the game's entries. Nothing runs until the first Step.
class RewardWorld : public testing_support::GameWorld {
 public:
  explicit RewardWorld(RewardOptions options = {});

  game::OfflineIncome& offline() { return *offline_; }
  game::DailyReward* daily() const;
  engine::SceneObject& dailyPanel() { return *dailyPanel_; }
  game::DailyRewardItem& tile(int day);
  // The open offline-income popups.
  std::vector<game::OfflineIncomeItem*> OfflinePopups() const;
  // The clock's time on the first frame, the moment the offline check measures from.
  engine::DateTime FirstFrameNow();
  // Stores under `key` the date so many seconds before (negative: after) the first frame.
  void StoreDateBefore(const std::string& key, double seconds);
  // A challenge popup made from the game's popup parts, opened under the canvas.
  game::Achivement& OpenChallenge(int id, double award, int boxCount, bool fullAward);

 private:
  RewardWorld(bool videoAvailable, RewardOptions&& options);
  void BuildRewards(engine::Scene& scene);
  void BuildDailyPanel(engine::SceneObject& parent);

  game::OfflineIncome* offline_ = nullptr;
  engine::SceneObject* dailyPanel_ = nullptr;
};

}  // namespace reward_test
