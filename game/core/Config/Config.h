#pragma once

namespace game::Config {

// The remote-tunable records. Field names and types are the schema of the remote items; the
// initialisers are the game's behaviour whenever no remote value applies. Every switch is off
// by default.

// Timings of the rewarded offers and of offline income.
struct AdConfig {
  int offlineIncomeDelay = 300;
  float offlineIncomeMultiplierPerMinute = 0.5f;
  int offlineIncomeLimitInMinute = 72;
  int platinumBoxDelay = 150;
  int platinumBoxRandomSeconds = 30;
  int keepItMinLevel = 3;
  int keepItMaxLevel = 6;
  int keepItDelay = 180;
  int keepItStay = 30;
  int autoSellFirstSessionShowBasic = 120;
  int autoSellFirstSessionShowFree = 300;
  int autoSellShowFree = 90;
  int autoSellShowFreeStay = 30;
  int autoSellShowFreeDelay = 90;
  int autoTapStay = 60;
  int autoTapDelay = 150;
};

// Price multipliers, first-map prices, truck, windrose and task timings.
struct AmountConfig {
  int mapUnlockMultiplier = 420000;
  int autoSellMultiplier = 6000;
  int candyUnlockTwoMultiplier = 950;
  int candyUnlockThreeMultiplier = 27500;
  int slotUnlockOneMultiplier = 4800;
  int candyAddZeroMultiplier = 1200;
  int candyUnlockTwoLevelOne = 59;
  int candyUnlockThreeLevelOne = 2517;
  int slotUnlockOneLevelOne = 571;
  int mapUnlockTwo = 75200;
  int autoSellLevelOne = 750;
  int slotUnlockGeneralMultiplier = 135;
  int candyAddGeneralMultiplier = 107;
  int charSkinUnlockMultiplier = 750000;
  float firstLevelEasyMultiplier = 0.5f;
  int windroseUnlockOneMultiplier = 4750;
  int windroseUpgradeGeneralMultiplier = 400;
  int windroseUnlockOneLevelOne = 351;
  int truckLimit = 15;
  int truckRefreshTime = 300;
  int truckShowTutTime = 150;
  int truckRewardMultiplier = 50;
  int windroseActiveSeconds = 45;
  int windroseChargeSeconds = 315;
  int windroseShowTutTime = 100;
  int taskRefreshTimeInMinute = 120;
};

// Feature switches.
struct SpinBaseConfig {
  bool autoSellEnabled = false;
  bool autoTapEnabled = false;
  bool platBoxEnabled = false;
  bool keepItEnabled = false;
  bool shopEnabled = false;
  bool unlockSkinWithRVEnabled = false;
  bool easyFirstLevel = false;
  bool spaceLevelOnTwoEnabled = false;
  bool truckEnabled = false;
  bool windroseEnabled = false;
  bool betterOnboard = false;
  bool combineUpgrade = false;
  bool basicBottomPanel = false;
  bool candyValueDecrease = false;
  bool hourlyTasks = false;
  bool increaseCapacityUpgrade = false;
};

}  // namespace game::Config
