#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/SinglePayout.h"

namespace game {

// The daily-reward panel: eight day tiles, today's with the amount. Its collect button pays
// five times the award once and closes the panel.
class DailyReward : public engine::Component {
 public:
  // The eight tiles, each carrying a DailyRewardItem.
  std::vector<engine::Ref<engine::SceneObject>> dailyRewardItems;
  double award = 0.0;
  engine::Ref<engine::Text> dailyRewardText;
  engine::Ref<engine::Image> bg;

  void Init(int d, double award_);
  // The collect button.
  void Click();

 protected:
  void OnFirstFrame() override;

 private:
  SinglePayout payout_;
};

}  // namespace game
