#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/SinglePayout.h"

namespace game {

// The popup of a reached challenge: collect pays the award, a watched video three times the
// award. It pays once: a second click, a click while its video runs, or a video result after
// it has paid does nothing.
class Achivement : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> bonusButton;
  engine::Ref<engine::Text> bonusButtonText;
  engine::Ref<engine::Text> achievementText;
  engine::Ref<engine::Text> buttonText;
  double _award = 0.0;
  bool inited = false;
  std::string noAd;
  std::string video;
  engine::Ref<engine::Image> adImg;
  int _boxCount = 0;
  bool _fullAward = false;
  int _id = 0;

  void Init(int id, double award, bool isBonusActive, int boxCount, bool fullAward);
  // The collect button.
  void Click();
  // The video button.
  void ClickBonus();
  void AchivementRewardedVideoCompleteCallback(bool success);

 protected:
  void OnFrame() override;

 private:
  void SendCompleted(bool bonusClaimed);
  void Close();

  bool bonusActive_ = false;
  SinglePayout payout_;
};

}  // namespace game
