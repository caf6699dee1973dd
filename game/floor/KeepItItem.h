#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

class SpinnerPlace;

// The keep-it offer over a merged spinner's copy: a countdown and a button that plays a
// rewarded video. Kept, the copy becomes a real spinner; given up or timed out, it goes.
class KeepItItem : public engine::Component {
 public:
  // The slot that holds the copy.
  engine::Ref<SpinnerPlace> _spinnerPlace;
  float timer = 30.0f;
  float keepItStay = 30.0f;
  // The countdown bar, from 1 down to 0.
  engine::Ref<engine::Slider> slider;

  // Opens the offer over the copy in `spinnerPlace`.
  void Init(engine::Ref<SpinnerPlace> spinnerPlace);
  void Click();
  void KeepItRewardedVideoCompleteCallback(bool obj);

  // A video is playing for the offer: clicks and the time-out wait for its result.
  bool IsVideoPending() const { return videoPending_; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void PlaceOverCopy();
  // Takes the copy out of its slot; its level, 0 when the slot holds no copy any more.
  int GiveUpCopy(SpinnerPlace& place);
  void SendOutcome(int level, bool claim) const;
  void Close();

  bool videoPending_ = false;
  // The slot the pending video was started for; its result acts there only.
  engine::Ref<SpinnerPlace> videoPlace_;
};

}  // namespace game
