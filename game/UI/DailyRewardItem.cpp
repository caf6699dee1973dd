/*
 * Styles one day tile as today's, done or still to come. The caption is written once, on the first
 * frame, and Set does the rest: for a tile that is not active it lays down the dark look and then
 * paints the done look over it. Only the active tile's button can be pressed.
 */
#include "game/UI/DailyRewardItem.h"

#include <string>

#include "game/UI/RewardPopup.h"
#include "game/core/Managers/CurrencyManager.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Takes the common base of texts and images, so one helper serves both.
void SetColor(engine::Graphic* graphic, engine::Color color) {
  if (graphic != nullptr) graphic->SetColor(color);
}

}  // namespace

void DailyRewardItem::OnFirstFrame() {
  if (engine::Text* caption = dayText.get()) {
    caption->SetText(LocalizedText("DailyReward.Days") + " " + std::to_string(id));
  }
}

void DailyRewardItem::Set(bool active, double reward, bool completed) {
  // The active case returns early and leaves both text colours as they were.
  if (active) {
    if (engine::Text* amount = rewardText.get())
      amount->SetText(CurrencyManager::CountToStr(reward));
    SetColor(rewardImg.get(), kWhite);
    SetBackground(bgGreen, bgGreenShadow);
    SetInteractable(true);
    return;
  }
  if (engine::Text* amount = rewardText.get()) amount->SetText("");
  SetColor(rewardText.get(), kBlack);
  SetColor(dayText.get(), kBlack);
  SetColor(rewardImg.get(), kBlack);
  SetBackground(bgBlack, bgBlackShadow);
  SetInteractable(false);
  if (completed) {
    if (engine::Text* amount = rewardText.get()) amount->SetText(LocalizedText("DailyReward.OK"));
    SetColor(rewardText.get(), kBlack);
    SetColor(dayText.get(), kBlack);
    SetColor(rewardImg.get(), kWhite);
    SetBackground(bgYellow, bgYellowShadow);
  }
  // This comes last because the dark look above has just painted the picture black.
  if (id == kLastDay) SetColor(rewardImg.get(), kWhite);
}

void DailyRewardItem::SetBackground(engine::Color fill, engine::Color shadow) {
  SetColor(bg.get(), fill);
  if (engine::Shadow* drop = bgShadow.get()) drop->SetEffectColor(shadow);
}

void DailyRewardItem::SetInteractable(bool interactable) {
  if (engine::Button* button = btn.get()) button->SetInteractable(interactable);
}

}  // namespace game
