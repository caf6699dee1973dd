/*
 * Draws one upgrade button in two passes: the price pass writes the price and compares it with the
 * balance, then the cap pass overwrites both when the upgrade can go no further. Every refresh
 * asks the managers anew, and an absent manager counts as zero level, price or balance. The code
 * here refreshes on the first frame and after a click; a balance that changes in between needs
 * another call to RefreshUI.
 */
#include "game/UI/UpgradeObject.h"

#include "engine/Engine.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeManager.h"

namespace game {
namespace {

constexpr std::string_view kTable = "Table";
constexpr const char* kMaxText = "MAX";
// What a merge button without a pair shows instead of its price.
constexpr const char* kNoPairText = "-";

std::string Localized(std::string_view key) {
  return engine::GetLocalization().GetString(kTable, key);
}

}  // namespace

std::string UpgradeObject::NameKey(UpgradeType type) {
  return "Buttons." + std::string(UpgradeTypeName(type));
}

void UpgradeObject::OnFirstFrame() {
  if (GameController* controller = GameController::instance.get()) {
    increaseCapacityUpgrade = controller->baseConfig.increaseCapacityUpgrade;
  }
  RefreshUI();
}

void UpgradeObject::Upgrade() {
  if (UpgradeManager* manager = UpgradeManager::instance.get()) manager->IncreaseUpgrade(type);
  RefreshUI();
}

void UpgradeObject::RefreshUI() {
  const UpgradeManager* manager = UpgradeManager::instance.get();
  const UpgradeDetail detail =
      manager != nullptr ? manager->GetUpgradeDetail(type) : UpgradeDetail{};
  // The scene's display name gives way to the localized one.
  if (engine::Text* name = upgradeName.get()) name->SetText(Localized(NameKey(type)));
  // The price must be drawn first: ShowCap draws only at a cap, so in the other order the price
  // would replace the cap text.
  ShowPrice(detail.currency);
  ShowCap(detail.level);
}

void UpgradeObject::ShowPrice(double price) {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  const double balance = currency != nullptr ? currency->count : 0.0;
  bool hasPair = true;
  if (type == UpgradeType::MergeSpinner) {
    GameController* controller = GameController::instance.get();
    // Without a controller a merge counts as having no pair.
    hasPair = controller != nullptr && controller->MergeSpinner(true);
  }
  // A merge without a pair shows no price and cannot be pressed.
  Draw(hasPair ? CurrencyManager::CountToStr(price) : std::string(kNoPairText),
       hasPair && price <= balance);
}

void UpgradeObject::ShowCap(int level) {
  // The switch copied on the first frame matters to capacity alone; Income passes false.
  if (type == UpgradeType::AddCapacity &&
      UpgradeManager::IsAtCap(type, level, increaseCapacityUpgrade)) {
    Draw(Localized("Buttons.Max"), false);
  } else if (type == UpgradeType::Income && UpgradeManager::IsAtCap(type, level, false)) {
    Draw(kMaxText, false);
  } else if (type == UpgradeType::AddSpinner) {
    const GameController* controller = GameController::instance.get();
    // Without a controller the price drawn before stays.
    if (controller != nullptr && !controller->CanAddSpinner()) Draw(kMaxText, false);
  }
}

void UpgradeObject::Draw(const std::string& price, bool interactable) {
  if (engine::Text* label = currencyText.get()) label->SetText(price);
  if (engine::Button* button = upgradeButton.get()) button->SetInteractable(interactable);
}

}  // namespace game
