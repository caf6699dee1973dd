#include "game/core/Managers/UpgradeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

// A next price is the line's income over this many seconds: what the last price was worth in
// seconds of income, held to a ceiling, plus a random step. With `candyValueDecrease` the
// ceiling and the step are smaller.
struct PriceStep {
  float ceiling;
  float lowStep;
  float highStep;
};
constexpr PriceStep kPriceStep{8.0f, 1.75f, 3.0f};
constexpr PriceStep kGentlePriceStep{5.0f, 0.5f, 1.5f};

}  // namespace

engine::Ref<UpgradeManager> UpgradeManager::instance;

void UpgradeManager::OnCreate() {
  if (!RegisterSingleInstance(instance, *this)) return;
  // The save is outside input: a map outside the twelve would read another map's keys.
  mapID = ReadStoredMaps().mapID;
  RefreshUpgrades();
}

void UpgradeManager::OnFirstFrame() {
  if (GameController* controller = GameController::instance.get()) {
    candyValueDecrease = controller->baseConfig.candyValueDecrease;
  }
}

std::string UpgradeManager::GetPrefName(UpgradeType type) {
  return "Upgrade_" + std::string(UpgradeTypeName(type));
}

std::string UpgradeManager::GetPriceName(UpgradeType type) {
  return GetPrefName(type) + "_Currency";
}

double UpgradeManager::ReadStoredDouble(std::string_view key, double defaultValue) {
  return game::ReadStoredDouble(key, defaultValue);
}

void UpgradeManager::WriteStoredDouble(std::string_view key, double value) {
  game::WriteStoredDouble(key, value);
}

void UpgradeManager::RefreshEveryting() {
  UpgradeManager* manager = instance.get();
  if (manager == nullptr) return;
  manager->RefreshUpgrades();
  if (UIManager* ui = UIManager::instance.get()) ui->RefreshUpgradeUIs();
}

void UpgradeManager::RefreshUpgrades() {
  const engine::Store& store = engine::GetStore();
  for (UpgradeDetail& entry : upgrades) {
    entry.level = store.GetInt(StrWithMapID(GetPrefName(entry.type), mapID), 0);
    entry.currency =
        ReadStoredAmount(StrWithMapID(GetPriceName(entry.type), mapID), entry.currencyPerLevel);
  }
}

int UpgradeManager::GetUpgradeLevel(UpgradeType type) const {
  return GetUpgradeDetail(type).level;
}

UpgradeDetail UpgradeManager::GetUpgradeDetail(UpgradeType type) const {
  auto entry = std::find_if(upgrades.begin(), upgrades.end(),
                            [type](const UpgradeDetail& detail) { return detail.type == type; });
  return entry == upgrades.end() ? UpgradeDetail{} : *entry;
}

bool UpgradeManager::IsAtCap(UpgradeType type, int level, bool increaseCapacityUpgrade) {
  switch (type) {
    case UpgradeType::AddCapacity:
      return level >= (increaseCapacityUpgrade ? kCapacityCapWithBiggerSteps : kCapacityCap);
    case UpgradeType::Income:
      return level >= kIncomeCap;
    default:
      return false;
  }
}

void UpgradeManager::IncreaseUpgrade(UpgradeType type) {
  GameController* controller = GameController::instance.get();
  CurrencyManager* currency = CurrencyManager::instance.get();
  if (controller == nullptr || currency == nullptr) return;
  const UpgradeDetail bought = GetUpgradeDetail(type);
  // Pay only what is affordable: the click is checked again, whatever the button showed.
  if (bought.currency > currency->count) return;
  if (IsAtCap(type, bought.level, controller->baseConfig.increaseCapacityUpgrade)) return;
  if (!RunAction(*controller, type)) return;
  engine::GetStore().SetInt(StrWithMapID(GetPrefName(type), controller->mapID),
                            engine::AddSaturating(bought.level, 1));
  currency->Add(-bought.currency);
  StoreNextPrice(*controller, type, bought.currency);
  RefreshEveryting();
}

bool UpgradeManager::RunAction(GameController& controller, UpgradeType type) {
  switch (type) {
    case UpgradeType::AddSpinner:
      return controller.AddSpinner(-1);
    case UpgradeType::MergeSpinner:
      return controller.MergeSpinner(false);
    case UpgradeType::AddCapacity:
      controller.BuyCapacity();
      return true;
    case UpgradeType::Income:
      controller.BuyIncome();
      return true;
  }
  return false;
}

void UpgradeManager::StoreNextPrice(const GameController& controller, UpgradeType type,
                                    double paid) const {
  const Fabric* line = controller.fabric.get();
  if (line == nullptr) return;
  // Taken after the action: an added spinner or income buy already counts, a merge (which
  // completes a second later) does not.
  const double calc = line->GetCalcValueWithBoost();
  // A line without income gives no measure; the price stays.
  if (!(calc > 0.0) || !std::isfinite(calc)) return;
  const PriceStep& step = candyValueDecrease ? kGentlePriceStep : kPriceStep;
  const float ratio = std::min(static_cast<float>(paid / calc), step.ceiling);
  const float seconds = engine::GetRandom().Range(ratio + step.lowStep, ratio + step.highStep);
  const double next = calc * static_cast<double>(seconds);
  if (!std::isfinite(next)) return;
  WriteStoredDouble(StrWithMapID(GetPriceName(type), controller.mapID), next);
}

}  // namespace game
