#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The platinum box popup: the box's plain value, or five times it for a rewarded video. Left
// alone for 10 s it sells at the plain value. Either way it sells the front box through the
// direct sale once, and closes.
class PlatinumBoxItem : public engine::Component {
 public:
  static constexpr float kCloseSeconds = 10.0f;
  static constexpr double kVideoMultiplier = 5.0;

  engine::Ref<engine::Text> awardText;
  engine::Ref<engine::Text> bonusButtonText;
  engine::Ref<engine::SceneObject> bonusButton;
  double _award = 0.0;
  bool inited = false;
  std::string noAd;
  std::string video;
  engine::Ref<engine::Image> adImg;
  bool clicked = false;
  float closeTimer = kCloseSeconds;
  engine::Ref<engine::Slider> slider;

  // A popup is open and has not sold yet: the sale entry opens no second one.
  static bool IsOpen();

  void Init(double award, bool isBonusActive);
  // The plain button, and the end of the time.
  void Click();
  // The video button.
  void ClickBonus();
  void PlatinumBoxRewardedVideoCompleteCallback(bool success);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SellAndClose(bool rewarded);
  void SendEvent(const char* name, bool withClaim, bool claim) const;

  // The newest popup, kept so that the sale entry, asked every frame while the box is full,
  // searches nothing.
  static engine::Ref<PlatinumBoxItem> open_;

  bool bonusActive_ = false;
  bool sold_ = false;
};

}  // namespace game
