/*
 * Gathers the steps that reward views share: granting money, reporting the claim, looking up texts
 * and switching the video button. The functions keep no state and reach the managers through their
 * instances, so most have a fallback for a missing one.
 */
#include "game/UI/RewardPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"

namespace game {

void GrantReward(double amount) {
  // Without a session nothing is paid, though the upgrade buttons are still refreshed.
  if (GameManager* session = GameManager::instance.get()) {
    session->CurrencyCollected(amount, false, engine::Vec3{});
  }
  // Follows the grant so that the buttons are redrawn against the new balance.
  UpgradeManager::RefreshEveryting();
}

void SendRewardEvent(std::string_view name, engine::AnalyticsProperties properties) {
  const GameController* controller = GameController::instance.get();
  // Without a controller the event reports map 1 and the cohort "Default".
  engine::AnalyticsProperties sent{{"Map", controller != nullptr ? controller->mapID : 1}};
  for (auto& property : properties) sent.push_back(std::move(property));
  sent.emplace_back("ElapsedTime", GameManager::ElapsedTimeFromStart());
  sent.emplace_back("CohortName",
                    controller != nullptr ? controller->currentCohort : std::string("Default"));
  engine::GetAnalytics().CustomEvent(name, sent);
}

std::string LocalizedText(std::string_view key) {
  return engine::GetLocalization().GetString("Table", key);
}

std::string LocalizedText(std::string_view key, int number) {
  constexpr std::string_view kPlaceholder = "{0}";
  std::string text = LocalizedText(key);
  const std::string digits = std::to_string(number);
  // The search resumes behind the inserted digits: in "Day {0}" with 12, the match is at 4 and the
  // next search starts at 6.
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + digits.size())) {
    text.replace(at, kPlaceholder.size(), digits);
  }
  return text;
}

void SetVideoOffer(const engine::Ref<engine::SceneObject>& bonusButton,
                   const engine::Ref<engine::Image>& adImg, const std::string& noAd,
                   const std::string& video, bool isBonusActive) {
  if (engine::SceneObject* holder = bonusButton.get()) {
    if (auto* button = holder->GetComponent<engine::Button>()) {
      button->SetInteractable(isBonusActive);
    }
  }
  if (engine::Image* icon = adImg.get()) icon->SetSprite(isBonusActive ? video : noAd);
}

}  // namespace game
