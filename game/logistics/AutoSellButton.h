#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The first session's auto-sell offer: auto-sale for the map's coin price, and with the free
// offer switched on, now and then for a rewarded video. The controller's routine shows it.
class AutoSellButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> amountText;
  double amount = 0.0;
  // The video option is not showing.
  bool isNormal = true;
  engine::Ref<engine::SceneObject> videoObj;
  float videoTimer = 30.0f;
  float videoTimerLimit = 30.0f;
  engine::Ref<engine::Image> timerImg;
  bool showFree = false;
  float showTimer = 90.0f;
  float showTimerLimit = 90.0f;
  bool isFree = false;
  bool isFreeAutoSellEnabled = false;

  void ShowFree() { showFree = true; }
  // The coin button's handler, and the end of a watched video. A coin purchase needs a balance
  // above the price, checked here too, so a stale press can never pay what cannot be afforded.
  void AutoSellBuy();
  void ClickFreeAutoSell();
  void AutoSellRewardedVideoCompleteCallback(bool success);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool CanAfford() const;
  void ResetVideoOption();
  void StepVideoOption(float deltaTime);
  void SendVideoEvent(bool claim) const;

  // A video is playing for this offer; further presses wait for its result.
  bool videoPending_ = false;
};

}  // namespace game
