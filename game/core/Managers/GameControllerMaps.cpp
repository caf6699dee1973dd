// The controller's map operations: opening the next map with prices seeded from the last one,
// switching maps, the other maps' income and the direct candy change.

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/template/LevelManager.h"

namespace game {
namespace {

constexpr int kGameSceneIndex = 1;
// A map's income counts three times over as the base of the next map's prices.
constexpr double kNewMapIncomeFactor = 3.0;
// Incomes of maps without a sale yet, as each reader counts them.
constexpr double kUnsoldIncomeForOtherMaps = 1.0;
// This is single-precision 0.1 widened to double, slightly above 0.1.
constexpr double kUnsoldIncomeOfCurrentMap = static_cast<double>(0.1f);
constexpr float kIncomeFloatSeconds = 1.25f;
constexpr float kIncomeFloatRise = 100.0f;
// Longer than the 1.25 seconds of the label's rise, so a rise normally ends before the next credit
// starts one.
constexpr float kIncomeCreditSeconds = 2.0f;
constexpr int kLastCandyLevel = 3;
constexpr double kChangeCandyPartFactor = 20.0;
constexpr float kChangeCandyCutPeriod = 1.25f;

// Add does not refuse a payment that exceeds the balance, so each caller compares the price with
// Balance first.
void Pay(double price) {
  if (CurrencyManager* currency = CurrencyManager::instance.get()) currency->Add(-price);
}

}  // namespace

double GameController::Balance() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  // Without a currency manager the balance counts as 0, so any positive price is turned down.
  return currency != nullptr ? currency->count : 0.0;
}

double GameController::MapUnlockPrice(int map) {
  return AmountManager::StoredOrDefaultAmount(StrWithMapID("Map_Unlock", map));
}

bool GameController::MapLoadPending() {
  // The map and candy operations test this first. Once one of them has asked for a reload, a
  // second click before the scene changes can neither pay again nor change the stored map.
  return engine::GetScenes().HasPendingLoad();
}

void GameController::ReloadGameScene() {
  // Tweens are stopped before the load, so that none goes on working on objects of the scene being
  // left.
  engine::GetTweens().KillAll();
  engine::GetScenes().Load(kGameSceneIndex);
}

void GameController::OpenNewMap() {
  if (MapLoadPending() || maxMapID >= kMapCount) return;
  int newMap = maxMapID + 1;
  double price = MapUnlockPrice(newMap);
  if (price > Balance()) return;
  engine::GetAnalytics().LevelFinished(true, 1, fmt::format("LevelID_{}", maxMapID), {});
  // Read while maxMapID still names the old highest map; after the increment the key would point
  // at the new map, which has no sales yet.
  double income =
      ReadStoredAmount(StrWithMapID("IncomeValue", maxMapID), kUnsoldIncomeForOtherMaps);
  maxMapID = newMap;
  engine::Store& store = engine::GetStore();
  store.SetInt("MaxMapID", maxMapID);
  // The new map also becomes the current one. The reloaded scene picks up both ids in ReadMaps.
  store.SetInt("MapID", maxMapID);
  Pay(price);
  // The base follows the last map's income: 50 per second gives 150, and a map without a sale
  // gives 3.
  SeedNewMap(newMap, kNewMapIncomeFactor * income);
  ReloadGameScene();
}

// Each price written here is a multiple of the base a, so a new map's costs scale with what the
// player earned before. Prices go to the store alone and take effect through the reload that
// follows.
void GameController::SeedNewMap(int map, double a) {
  const Config::AmountConfig& c = amountConfig;
  auto seed = [&](std::string_view key, double value) { WriteStoredDouble(key, value); };
  auto slot = [](std::string_view key, int map, int n) {
    return StrWithMapID(StrWithMapID(key, map), n);
  };
  seed(StrWithMapID("CandyPartValue", map), a);
  // The map's own opening price has just been paid, so the one seeded here belongs to the map
  // after it.
  seed(StrWithMapID("Map_Unlock", map + 1), a * static_cast<double>(c.mapUnlockMultiplier));
  seed(StrWithMapID("AutoSellAmount", map), a * static_cast<double>(c.autoSellMultiplier));
  seed(slot("Candy_Unlock", map, 2), a * static_cast<double>(c.candyUnlockTwoMultiplier));
  seed(slot("Candy_Unlock", map, 3), a * static_cast<double>(c.candyUnlockThreeMultiplier));
  seed(slot("Slot_Amount", map, 1), a * static_cast<double>(c.slotUnlockOneMultiplier));
  seed(slot("Candy_Amount", map, 0), a * static_cast<double>(c.candyAddZeroMultiplier));
  seed(slot("WindroseAmount", map, 1), a * static_cast<double>(c.windroseUnlockOneMultiplier));
  // Besides setting the level, a stored value above 0 marks the map as opened for
  // ReadCandyLevelsOfMaps.
  engine::GetStore().SetInt(StrWithMapID("CandyLevel", map), 1);
  // The four upgrades start at random multiples of the base, drawn in this order.
  struct UpgradeSeed {
    std::string_view key;
    float from;
    float to;
  };
  static constexpr UpgradeSeed kUpgradeSeeds[] = {
      {"Upgrade_AddSpinner_Currency", 1.0f, 2.0f},
      {"Upgrade_MergeSpinner_Currency", 2.0f, 3.0f},
      {"Upgrade_AddCapacity_Currency", 4.0f, 5.0f},
      {"Upgrade_Income_Currency", 5.0f, 6.0f},
  };
  for (const UpgradeSeed& upgrade : kUpgradeSeeds) {
    // The ranges do not overlap beyond a shared edge, so the prices rise in table order. With a
    // base of 150 they start at 150 to 300, 300 to 450, 600 to 750 and 750 to 900.
    float factor = engine::GetRandom().Range(upgrade.from, upgrade.to);
    seed(StrWithMapID(upgrade.key, map), a * static_cast<double>(factor));
  }
}

void GameController::ChangeMap(int id) {
  if (MapLoadPending() || id < 1 || id > maxMapID) return;
  // The mapID field is left alone: the reloaded scene reads the stored id.
  engine::GetStore().SetInt("MapID", id);
  ReloadGameScene();
}

void GameController::IncMap() {
  StepMap(+1);
}

void GameController::DesMap() {
  StepMap(-1);
}

void GameController::StepMap(int by) {
  int target = mapID + by;
  LevelManager* levels = LevelManager::instance.get();
  // Everything is checked before anything is written, the level manager included, so a refused
  // step leaves both the field and the store unchanged. There is no wrap-around: stepping down
  // from map 1 gives 0 and is refused.
  if (MapLoadPending() || levels == nullptr || target < 1 || target > maxMapID) return;
  mapID = target;
  engine::GetStore().SetInt("MapID", mapID);
  levels->Restart();
}

double GameController::GetMapIncome() const {
  return ReadStoredAmount(StrWithMap("IncomeValue"), kUnsoldIncomeOfCurrentMap);
}

double GameController::FindMaxIncomeMap() const {
  // Maps 11 and 12 are left out on purpose.
  constexpr int kLastCountedMap = 10;
  double best = 0.0;
  for (int map = 1; map <= kLastCountedMap; ++map) {
    // The default of 0 keeps maps without a sale out of the comparison; if no map has sold, the
    // result is 0.
    double income = ReadStoredAmount(StrWithMapID("IncomeValue", map), 0.0);
    if (income > best) best = income;
  }
  return best;
}

void GameController::AddMapIncomes() {
  double sum = 0.0;
  for (int map = 1; map <= maxMapID; ++map) {
    double income = ReadStoredAmount(StrWithMapID("IncomeValue", map), kUnsoldIncomeForOtherMaps);
    // The current map is left out of this sum. With maps 1 to 3 open, map 2 current, map 1 earning
    // 40 and map 3 unsold, the sum is 41.
    if (map != mapID) sum += income;
  }
  if (GameManager* session = GameManager::instance.get()) {
    session->CurrencyCollected(sum, false, {0.0f, 0.0f, 0.0f});
  }
  addIncomeTimer = kIncomeCreditSeconds;
  UpgradeManager::RefreshEveryting();
  // With a single map open the sum is 0, so no text floats.
  if (maxMapID >= 2) FloatIncomeText(sum);
}

void GameController::FloatIncomeText(double sum) {
  engine::Text* label = incomeTextUI.get();
  if (label == nullptr) return;
  label->SetText(CurrencyManager::CountToStr(sum) + "/s\n");
  engine::SceneObject& object = label->object();
  // The label floats up from where it rests; a credit that comes while it is still rising
  // starts again from the rest, not from halfway.
  if (!incomeTextRest_) incomeTextRest_ = object.transform().localPosition();
  engine::Vec3 rest = *incomeTextRest_;
  object.transform().SetLocalPosition(rest);
  // The tween can finish after the controller is gone, so the callback holds a reference and
  // checks it instead of capturing the raw pointer.
  engine::Ref<GameController> self(this);
  engine::LocalMove(object, {rest.x, rest.y + kIncomeFloatRise, rest.z}, kIncomeFloatSeconds)
      .OnComplete([self, rest] {
        if (GameController* controller = self.get()) controller->ResetIncomeText(rest);
      });
}

void GameController::ResetIncomeText(engine::Vec3 rest) {
  engine::Text* label = incomeTextUI.get();
  if (label == nullptr) return;
  label->object().transform().SetLocalPosition(rest);
  label->SetText("");
}

void GameController::ChangeCandy() {
  // Only the first two candy levels have a next one; the price table's later entries are unused.
  if (MapLoadPending() || candyLevel < 1 || candyLevel >= kLastCandyLevel) return;
  // Level 1 pays the first entry, 1500, and level 2 the second, 300000. The guard above keeps the
  // index at 0 or 1.
  double price = static_cast<double>(candyNeeds[candyLevel - 1]);
  if (price > Balance()) return;
  Pay(price);
  engine::Store& store = engine::GetStore();
  // The new level goes to the store and not into the field, because the reload starts a controller
  // that reads it back.
  store.SetInt(StrWithMap("CandyLevel"), candyLevel + 1);
  if (const Fabric* line = fabric.get()) {
    // Starts from the line's live part value, not the stored one: 2 becomes 40. Without a line the
    // stored value stays as it is.
    WriteStoredDouble(StrWithMap("CandyPartValue"), line->candyPartValue * kChangeCandyPartFactor);
  }
  store.SetFloat(StrWithMap("CutTimerBase"), kChangeCandyCutPeriod);
  ReloadGameScene();
}

}  // namespace game
