#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Managers/UpgradeDetail.h"
#include "game/core/Managers/UpgradeType.h"

namespace game {

class GameController;

// The four upgrades of the current map: their levels and prices, and the purchase that runs
// an upgrade's action, pays for it and draws the next price from the line's income.
class UpgradeManager : public engine::Component {
 public:
  // The levels at which the capacity and income buttons stop.
  static constexpr int kCapacityCap = 50;
  static constexpr int kCapacityCapWithBiggerSteps = 27;
  static constexpr int kIncomeCap = 150;

  static engine::Ref<UpgradeManager> instance;

  UpgradeManager() = default;
  explicit UpgradeManager(std::vector<UpgradeDetail> entries) : upgrades(std::move(entries)) {}

  int mapID = 1;
  bool candyValueDecrease = false;
  // One entry per type, set in the scene; look-ups take the first entry of a type.
  std::vector<UpgradeDetail> upgrades;

  // Buys one level: refused (nothing run, nothing paid) above the balance or at the cap, and
  // when the upgrade's action cannot run.
  void IncreaseUpgrade(UpgradeType type);
  // Reloads the upgrades and redraws every upgrade button. Does nothing without an upgrade
  // manager in the scene.
  static void RefreshEveryting();
  void RefreshUpgrades();
  // 0 when the list has no entry of that type.
  int GetUpgradeLevel(UpgradeType type) const;
  // An all-zero record when the list has no entry of that type.
  UpgradeDetail GetUpgradeDetail(UpgradeType type) const;
  // "Upgrade_" and the type's value name: the level key before its map suffix.
  static std::string GetPrefName(UpgradeType type);
  // The price key before its map suffix.
  static std::string GetPriceName(UpgradeType type);
  // Whether a level has reached the button's cap (the add and merge buttons have none of
  // their own: they stop when no slot is free or no pair exists).
  static bool IsAtCap(UpgradeType type, int level, bool increaseCapacityUpgrade);

  static double ReadStoredDouble(std::string_view key, double defaultValue);
  static void WriteStoredDouble(std::string_view key, double value);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static bool RunAction(GameController& controller, UpgradeType type);
  void StoreNextPrice(const GameController& controller, UpgradeType type, double paid) const;
};

}  // namespace game
