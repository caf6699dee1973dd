#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/text/DateTime.h"

namespace game {

// Pays the player for the time away. On the first frame of every scene load it measures the
// time since the last stamped frame ("LastVisit") and, past the delay, computes a reward from
// the best map income and the minutes away, capped; the popup opens once a video is available
// or after 15 s. The same first-frame step then checks the daily reward.
class OfflineIncome : public engine::Component {
 public:
  // The popup, instanced under the object tagged "MainCanvas".
  engine::Template offlineIncomeItem;
  // The daily-reward panel; it starts hidden.
  engine::Ref<engine::SceneObject> dailyReward;
  bool showOfflineIncome = false;
  double offlineIncomeReward = 0.0;
  float timer = 0.0f;

  // The largest income per second stored for any opened map (1 to "MaxMapID"); a map without
  // a stored income counts 0.01. The base of offline income, the daily reward and task rewards.
  static double GetBestMapIncome();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CheckOfflineIncome(engine::TimeSpan away, double best);
  void CheckDailyReward(engine::DateTime now, double best);
  void SpawnPopup();
};

}  // namespace game
