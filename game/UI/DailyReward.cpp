/*
 * Marks the day tiles and pays the reward. Init stores the award and compares each tile's id with
 * the given day; Click pays from that stored award, so Init has to come first.
 */
#include "game/UI/DailyReward.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Shadow.h"
#include "game/UI/DailyRewardItem.h"
#include "game/UI/RewardPopup.h"
#include "game/core/Managers/ColorPicker.h"

namespace game {
namespace {

// The tile's text and the payout share this factor, so they agree: an award of 200 shows and pays
// 1000.
constexpr double kTileFactor = 5.0;

}  // namespace

void DailyReward::OnFirstFrame() {
  const ColorPicker* palette = ColorPicker::instance.get();
  if (palette == nullptr) return;
  if (engine::Text* title = dailyRewardText.get()) title->SetColor(palette->dailyRewardBasic);
  if (engine::Image* back = bg.get()) {
    back->SetColor(palette->dailyRewardBasic);
    if (auto* shadow = back->object().GetComponent<engine::Shadow>()) {
      shadow->SetEffectColor(palette->dailyRewardBasicShadow);
    }
  }
}

void DailyReward::Init(int d, double award_) {
  award = award_;
  for (const auto& tile : dailyRewardItems) {
    engine::SceneObject* holder = tile.get();
    DailyRewardItem* item = holder != nullptr ? holder->GetComponent<DailyRewardItem>() : nullptr;
    if (item == nullptr) continue;
    if (item->id == d) {
      item->Set(true, award * kTileFactor, false);
    } else {
      item->Set(false, 0.0, item->id < d);
    }
  }
}

void DailyReward::Click() {
  if (!payout_.CanClaim()) return;
  // The payout is used up before the reward is granted, so a repeated click stops at the check
  // above.
  payout_.Pay();
  GrantReward(award * kTileFactor);
  object().scene().Destroy(object());
}

}  // namespace game
