/*
 * Shows one sales milestone from stored values. The sentence is written once, on the first frame,
 * while the progress or the done look is refreshed on each enabling.
 */
#include "game/UI/ChallengeItem.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/UI/RewardPopup.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void ChallengeItem::OnFirstFrame() {
  if (engine::Text* sentence = text.get()) {
    sentence->SetText(LocalizedText(lookingFull ? "Challenges.FullBox" : "Challenges.Box", count));
  }
}

void ChallengeItem::OnEnable() {
  CheckEnabled();
}

void ChallengeItem::CheckEnabled() {
  engine::Store& store = engine::GetStore();
  // The stored flag decides, not the count: with a count of 50, the row shows 50/50 until the flag
  // is 1. This code only reads the flag.
  if (store.GetInt(fmt::format("Challenge_{}", challengeID), 0) == 1) {
    if (engine::Text* progress = countText.get()) progress->object().SetActive(false);
    if (engine::Text* sentence = text.get()) sentence->SetColor(kBlack);
    if (engine::Image* back = bg.get()) back->SetColor(kWhite);
    if (engine::Image* picture = icon.get()) picture->SetColor(kWhite);
    Show(check, true);
    return;
  }
  const int sold = store.GetInt(lookingFull ? "SellFullBoxCount" : "SellBoxCount", 0);
  if (engine::Text* progress = countText.get()) {
    progress->SetText(fmt::format("{}/{}", sold, count));
  }
}

}  // namespace game
