#include "content/AmountTable.h"

#include "game/core/Config/Config.h"
#include "game/core/StoredValues.h"

namespace content {
namespace {

// The first candy upgrade of map 1: later maps open with 1200 : 950 between this price and the
// level-2 unlock, so map 1 keeps the same ratio to its default of 59.
constexpr double kFirstCandyUpgrade = 75;

// Windrose levels 2 to 4: each purchase writes the next level's price from the income, so
// these only serve a save that lacks it. Ten times the level before.
constexpr double kWindroseLevelTwo = 3510;
constexpr double kWindroseLevelThree = 35100;
constexpr double kWindroseLevelFour = 351000;

// Maps 3 to 12: opening a map writes the next map's price, so these too only serve a save
// that lacks it. Map 3 costs what a fresh map 2 seeds (3 x 420000); each later map 20 times
// the one before.
constexpr double kMapThree = 1260000;
constexpr double kLaterMapFactor = 20;
constexpr int kFirstFallbackMap = 3;
constexpr int kLastMap = 12;

}  // namespace

std::vector<game::Amount> DefaultAmountTable() {
  // The amount manager overwrites these eight rows from the amount configuration at every scene
  // start; they hold its defaults so that the table reads the same before it does.
  const game::Config::AmountConfig configured;
  std::vector<game::Amount> rows = {
      {"Candy_Unlock_1_2", static_cast<double>(configured.candyUnlockTwoLevelOne)},
      {"Candy_Unlock_1_3", static_cast<double>(configured.candyUnlockThreeLevelOne)},
      {"Slot_Amount_1_1", static_cast<double>(configured.slotUnlockOneLevelOne)},
      {"Slot_Upgrade_Multiplier", static_cast<double>(configured.slotUnlockGeneralMultiplier)},
      {"Candy_Upgrade_Multiplier", static_cast<double>(configured.candyAddGeneralMultiplier)},
      {"Map_Unlock_2", static_cast<double>(configured.mapUnlockTwo)},
      {"AutoSellAmount_1", static_cast<double>(configured.autoSellLevelOne)},
      {"WindroseAmount_1_1", static_cast<double>(configured.windroseUnlockOneLevelOne)},
      {"Candy_Amount_1_0", kFirstCandyUpgrade},
      {"WindroseAmount_1_2", kWindroseLevelTwo},
      {"WindroseAmount_1_3", kWindroseLevelThree},
      {"WindroseAmount_1_4", kWindroseLevelFour},
  };
  double mapPrice = kMapThree;
  for (int map = kFirstFallbackMap; map <= kLastMap; ++map) {
    rows.push_back({game::StrWithMapID("Map_Unlock", map), mapPrice});
    mapPrice *= kLaterMapFactor;
  }
  return rows;
}

}  // namespace content
