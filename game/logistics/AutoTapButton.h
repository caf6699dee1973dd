#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

// The rewarded auto-tap offer: two minutes of auto-tap for a video. With the remote switch on it
// shows every `autoTapDelay` seconds while a video is available and stays `autoTapStay` seconds.
class AutoTapButton : public engine::Component {
 public:
  float showTimer = 150.0f;
  float showTimerLimit = 150.0f;
  // The offer: button and timer.
  engine::Ref<engine::SceneObject> buttonArea;
  bool showAutoTap = false;
  float videoTimer = 60.0f;
  float videoTimerLimit = 60.0f;
  engine::Ref<engine::Image> timerImg;
  bool isEnabled = false;

  void Click();
  void AutoTapRewardedVideoCompleteCallback(bool success);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CloseOffer();
  void SendVideoEvent(bool claim) const;

  // A video is playing for this offer; further presses wait for its result.
  bool videoPending_ = false;
};

}  // namespace game
