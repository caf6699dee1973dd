/*
 * Runs the skin shop's two tabs and its free-skin banner. Enabling the panel resets the tab, draws
 * a skin into unlockSkinID and clears rvCompleted; OnFrame then shows the banner while that offer
 * stands and a video is available. A click plays the video, and its callback grants the drawn skin
 * and sets rvCompleted, which ends the offer until the panel is enabled again.
 */
#include "game/UI/ShopHandler.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/UI/RewardPopup.h"
#include "game/UI/SkinState.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

// Without a controller the offer counts as switched off.
bool UnlockSkinWithRVEnabled() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr && controller->baseConfig.unlockSkinWithRVEnabled;
}

void SetInteractable(const engine::Ref<engine::SceneObject>& holder, bool interactable) {
  engine::SceneObject* object = holder.get();
  if (object == nullptr) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

}  // namespace

void ShopHandler::OnFirstFrame() {
  UpdateGUI();
}

void ShopHandler::OnEnable() {
  UpdateGUI();
  DrawUnlockSkin();
  rvCompleted = false;
}

void ShopHandler::SkinsButtonClick() {
  ShowTab(true);
}

void ShopHandler::BladesButtonClick() {
  ShowTab(false);
}

void ShopHandler::ShowTab(bool skins) {
  Show(skinsBaseObj, skins);
  Show(bladesBaseObj, !skins);
  // The open tab's own button is made unpressable, which also marks it as selected.
  SetInteractable(skinsButtonObj, !skins);
  SetInteractable(bladesButtonObj, skins);
}

void ShopHandler::UpdateGUI() {
  // Only hides the banner; showing it is left to OnFrame, which knows whether a video is
  // available.
  if (!UnlockSkinWithRVEnabled()) Show(unlockSkinBanner, false);
  SkinsButtonClick();
}

void ShopHandler::DrawUnlockSkin() {
  const engine::Store& store = engine::GetStore();
  std::vector<int> candidates;
  for (int id = 0; id < GameController::kCharSkinCount; ++id) {
    const int state = store.GetInt(GameController::CharSkinStateKey(id), 0);
    if (state == static_cast<int>(SkinState::Locked) ||
        state == static_cast<int>(SkinState::Buyable)) {
      candidates.push_back(id);
    }
  }
  // Reset before the early return, so that an empty draw does not leave the previous offer
  // standing.
  unlockSkinID = -1;
  if (candidates.empty()) return;
  // The upper bound has to be exclusive: with candidates 2, 5 and 7 the index runs from 0 to 2,
  // and index 1 offers skin 5.
  const int drawn = engine::GetRandom().Range(0, static_cast<int>(candidates.size()));
  unlockSkinID = candidates[static_cast<std::size_t>(drawn)];
}

void ShopHandler::OnFrame() {
  Show(unlockSkinBanner, UnlockSkinWithRVEnabled() && !rvCompleted && unlockSkinID != -1 &&
                             engine::GetAds().IsRewardedVideoAvailable());
}

void ShopHandler::UnlockSkinRV() {
  // videoPending_ keeps a second click from starting another video before the first has reported
  // back.
  if (videoPending_ || rvCompleted || unlockSkinID == -1) return;
  videoPending_ = true;
  PlayRewardedVideo(*this, &ShopHandler::UnlockSkinRewardedVideoCompleteCallback);
}

void ShopHandler::UnlockSkinRewardedVideoCompleteCallback(bool success) {
  // Cleared before the checks, so a failed video leaves the banner usable for another try.
  videoPending_ = false;
  if (!success || rvCompleted || unlockSkinID == -1) return;
  GrantUnlockSkin();
  rvCompleted = true;
}

void ShopHandler::GrantUnlockSkin() {
  SendRewardEvent("CharSkin_Claim", {{"SkinID", unlockSkinID}, {"IsFree", true}});
  SendRewardEvent("RV_Claimed_CharSkin", {{"Award", unlockSkinID}});
  engine::Store& store = engine::GetStore();
  const std::string key = GameController::CharSkinStateKey(unlockSkinID);
  // Read before the overwrite, because the branch below depends on what the skin was before it
  // became owned.
  const int earlier = store.GetInt(key, 0);
  store.SetInt(key, static_cast<int>(SkinState::Owned));
  GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  // Claiming the buyable skin moves the waiting next skin up to buyable. If the claimed skin was
  // still locked, or none is waiting (-1), a next skin to unlock is set instead.
  if (earlier == static_cast<int>(SkinState::Buyable) &&
      controller->spinCharSkinIDNextToUnlock != -1) {
    controller->SetNextSpinnerCharSkinToBuyable();
  } else {
    controller->SetNextSpinnerCharSkinToUnlock();
  }
}

}  // namespace game
