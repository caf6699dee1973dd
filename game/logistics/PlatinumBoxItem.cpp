#include "game/logistics/PlatinumBoxItem.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/UI/StatManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/floor/Fabric.h"

namespace game {

engine::Ref<PlatinumBoxItem> PlatinumBoxItem::open_;

bool PlatinumBoxItem::IsOpen() {
  const PlatinumBoxItem* popup = open_.get();
  return popup != nullptr && !popup->sold_ && !popup->object().IsDestroyRequested();
}

void PlatinumBoxItem::OnCreate() {
  open_ = engine::Ref<PlatinumBoxItem>(*this);
}

void PlatinumBoxItem::Init(double award, bool isBonusActive) {
  _award = award;
  bonusActive_ = isBonusActive;
  if (engine::Text* text = awardText.get()) text->SetText(CurrencyManager::CountToStr(award));
  if (engine::SceneObject* holder = bonusButton.get()) {
    if (auto* button = holder->GetComponent<engine::Button>()) button->SetInteractable(isBonusActive);
  }
  if (engine::Text* text = bonusButtonText.get()) {
    text->SetText(CurrencyManager::CountToStr(award * kVideoMultiplier));
  }
  if (engine::Image* icon = adImg.get()) icon->SetSprite(isBonusActive ? video : noAd);
  inited = true;
}

void PlatinumBoxItem::OnFrame() {
  if (!inited) return;
  // Once a video is offered the offer stays, even if the video stops being available.
  if (!bonusActive_ && engine::GetAds().IsRewardedVideoAvailable()) Init(_award, true);
  closeTimer -= engine::GetTime().deltaTime;
  if (engine::Slider* left = slider.get()) left->SetValue(closeTimer / kCloseSeconds);
  if (closeTimer <= 0.0f && !clicked) Click();
}

void PlatinumBoxItem::Click() {
  if (clicked) return;
  clicked = true;
  SellAndClose(false);
}

void PlatinumBoxItem::ClickBonus() {
  if (clicked) return;
  clicked = true;
  engine::Ref<PlatinumBoxItem> self(*this);
  engine::GetAds().ShowRewardedVideo(
      "",
      [self](bool success) {
        if (PlatinumBoxItem* popup = self.get()) {
          popup->PlatinumBoxRewardedVideoCompleteCallback(success);
        }
      },
      self);
}

void PlatinumBoxItem::PlatinumBoxRewardedVideoCompleteCallback(bool success) {
  if (sold_) return;
  if (success) {
    if (StatManager* stats = StatManager::instance.get()) stats->UpdateStat(StatType::PLATBOX, 1);
  }
  SellAndClose(success);
}

void PlatinumBoxItem::SellAndClose(bool rewarded) {
  if (sold_) return;
  sold_ = true;
  GameController* controller = GameController::instance.get();
  Fabric* line = controller != nullptr ? controller->fabric.get() : nullptr;
  if (line != nullptr) {
    line->getRewardForPlat = rewarded;
    controller->SellBoxDirectly(line->sellButton);
  }
  UpgradeManager::RefreshEveryting();
  SendEvent("PlatinumBox_RV", true, rewarded);
  if (rewarded) SendEvent("RV_Claimed_PlatinumBox", false, false);
  object().scene().Destroy(object());
}

void PlatinumBoxItem::SendEvent(const char* name, bool withClaim, bool claim) const {
  const GameController* controller = GameController::instance.get();
  engine::AnalyticsProperties properties{{"Map", controller != nullptr ? controller->mapID : 1},
                                         {"Award", _award}};
  if (withClaim) properties.emplace_back("Claim", claim);
  properties.emplace_back("ElapsedTime", GameManager::ElapsedTimeFromStart());
  properties.emplace_back("CohortName",
                          controller != nullptr ? controller->currentCohort : std::string("Default"));
  engine::GetAnalytics().CustomEvent(name, properties);
}

}  // namespace game
