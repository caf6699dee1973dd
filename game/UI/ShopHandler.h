#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The skin shop: a character tab and a blade tab of cards, and a banner that offers one drawn
// character skin for a rewarded video. Each opening starts on the character tab and draws the
// banner's skin again.
class ShopHandler : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> skinsButtonObj;
  engine::Ref<engine::SceneObject> bladesButtonObj;
  engine::Ref<engine::SceneObject> skinsBaseObj;
  engine::Ref<engine::SceneObject> bladesBaseObj;
  engine::Ref<engine::SceneObject> unlockSkinBanner;
  // The character skin on offer, -1 when none is left to offer.
  int unlockSkinID = -1;
  // A free skin was claimed since the panel was opened.
  bool rvCompleted = false;

  void SkinsButtonClick();
  void BladesButtonClick();
  void UpdateGUI();
  // The banner's button.
  void UnlockSkinRV();
  void UnlockSkinRewardedVideoCompleteCallback(bool success);

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowTab(bool skins);
  void DrawUnlockSkin();
  void GrantUnlockSkin();

  bool videoPending_ = false;
};

}  // namespace game
