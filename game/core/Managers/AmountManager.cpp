/*
 * Answers price lookups by key text from the rows of a table. On creation, the component that
 * registers as the shared instance overwrites the configured rows from the remote tuning; lookups
 * then scan the rows in order. The static lookups go through that instance, so a call made before
 * it registers gets the missing amount, or the stored price if there is one.
 */
#include "game/core/Managers/AmountManager.h"

#include <array>
#include <functional>

#include "engine/Engine.h"
#include "game/core/Config/ConfigLoader.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

// A row the configuration overwrites: which field sets it and whether the easy first map
// scales it.
struct ConfiguredRow {
  std::string_view name;
  int Config::AmountConfig::*field;
  bool easyScaled;
};

constexpr std::array kConfiguredRows = {
    ConfiguredRow{"Candy_Unlock_1_2", &Config::AmountConfig::candyUnlockTwoLevelOne, true},
    ConfiguredRow{"Candy_Unlock_1_3", &Config::AmountConfig::candyUnlockThreeLevelOne, true},
    ConfiguredRow{"Slot_Amount_1_1", &Config::AmountConfig::slotUnlockOneLevelOne, true},
    ConfiguredRow{"Slot_Upgrade_Multiplier", &Config::AmountConfig::slotUnlockGeneralMultiplier,
                  false},
    ConfiguredRow{"Candy_Upgrade_Multiplier", &Config::AmountConfig::candyAddGeneralMultiplier,
                  false},
    ConfiguredRow{"Map_Unlock_2", &Config::AmountConfig::mapUnlockTwo, true},
    ConfiguredRow{"AutoSellAmount_1", &Config::AmountConfig::autoSellLevelOne, true},
    ConfiguredRow{"WindroseAmount_1_1", &Config::AmountConfig::windroseUnlockOneLevelOne, false},
};

}  // namespace

engine::Ref<AmountManager> AmountManager::instance;

void AmountManager::OnCreate() {
  if (!RegisterSingleInstance(instance, *this)) return;
  const engine::RemoteConfig& remote = engine::GetRemoteConfig();
  ApplyConfig(ConfigLoader::LoadAmountConfig(remote), ConfigLoader::LoadSpinBaseConfig(remote));
}

double AmountManager::GetAmount(std::string_view name) const {
  for (const Amount& row : amounts) {
    if (row.name == name) return row.amount;
  }
  return kMissingAmount;
}

double AmountManager::DefaultAmount(std::string_view name) {
  const AmountManager* table = instance.get();
  return table != nullptr ? table->GetAmount(name) : kMissingAmount;
}

double AmountManager::StoredOrDefaultAmount(std::string_view key) {
  // The default is an argument, so the table is scanned even when a stored price exists.
  return ReadStoredAmount(key, DefaultAmount(key));
}

void AmountManager::ApplyConfig(const Config::AmountConfig& amountConfig,
                                const Config::SpinBaseConfig& baseConfig) {
  // In double: the int field times the float factor widened.
  const double easyFactor =
      baseConfig.easyFirstLevel ? static_cast<double>(amountConfig.firstLevelEasyMultiplier) : 1.0;
  // Rows are matched, never added: a configured name without a row has no effect, and duplicate
  // rows are all overwritten.
  for (Amount& row : amounts) {
    for (const ConfiguredRow& configured : kConfiguredRows) {
      if (row.name != configured.name) continue;
      const auto value = static_cast<double>(amountConfig.*configured.field);
      // Computed from the configuration and not from the row's old amount, so applying it twice
      // does not scale twice. With the default tuning and the easy map on, Slot_Amount_1_1 becomes
      // 571 * 0.5 = 285.5, while Slot_Upgrade_Multiplier stays 135.
      row.amount = configured.easyScaled ? value * easyFactor : value;
    }
  }
}

}  // namespace game
