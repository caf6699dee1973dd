#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/SinglePayout.h"

namespace game {

// The offline-income popup: collect pays five times the base reward, a watched video fifteen
// times (each tripled with `easyFirstLevel`). It pays once: a second click, a click while its
// video runs, or a video result after it has paid does nothing.
class OfflineIncomeItem : public engine::Component {
 public:
  engine::Ref<engine::Text> offlineText;
  engine::Ref<engine::Text> awardText;
  engine::Ref<engine::Text> bonusButtonText;
  engine::Ref<engine::SceneObject> bonusButton;
  double _award = 0.0;
  bool inited = false;
  std::string noAd;
  std::string video;
  engine::Ref<engine::Image> adImg;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> spinnerImg;
  std::string spinnerWood;

  void Init(double award, bool isBonusActive);
  double GetAwardWithMultiplier(int multiplier) const;
  // The collect button.
  void Click();
  // The video button.
  void ClickBonus();
  void OfflineIncomeRewardedVideoCompleteCallback(bool success);

 protected:
  void OnFrame() override;

 private:
  void SendClaim(bool bonusClaimed);
  void Close();

  bool bonusActive_ = false;
  SinglePayout payout_;
};

}  // namespace game
