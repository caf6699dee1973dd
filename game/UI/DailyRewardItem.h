#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace game {

// One day tile of the daily-reward panel: today's green with the amount, earlier days yellow
// and done, later days dark; the last day's picture is always lit.
class DailyRewardItem : public engine::Component {
 public:
  static constexpr int kLastDay = 8;

  int id = 1;
  engine::Ref<engine::Image> rewardImg;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Shadow> bgShadow;
  engine::Color bgGreen;
  engine::Color bgGreenShadow;
  engine::Color bgBlack;
  engine::Color bgBlackShadow;
  engine::Color bgYellow;
  engine::Color bgYellowShadow;
  engine::Ref<engine::Button> btn;

  void Set(bool active, double reward, bool completed);

 protected:
  void OnFirstFrame() override;

 private:
  void SetBackground(engine::Color fill, engine::Color shadow);
  void SetInteractable(bool interactable);
};

}  // namespace game
