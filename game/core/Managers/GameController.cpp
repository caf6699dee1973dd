/*
 * Brings the game scene's controller up in two stages and holds the small helpers both stages use.
 * OnCreate registers the instance, then reads the map ids, the configuration records and the
 * chosen skins; OnFirstFrame builds on them, so a value it needs must be read by then. Per-map
 * store keys are built from mapID, which makes ReadMaps a precondition of each StrWithMap call. A
 * first start seeds its defaults and a later one resumes auto-sale and the line, after which both
 * go through the same restore steps. Flags in baseConfig decide about the shop, the combined
 * upgrade, the hourly tasks and the late button reveal.
 */
#include "game/core/Managers/GameController.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/UI/IconPanel.h"
#include "game/UI/StatManager.h"
#include "game/core/Config/ConfigLoader.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"
#include "game/logistics/PlatinumBoxItem.h"

namespace game {
namespace {

// Widened from single precision, so the first balance is about 0.64999998 and not exactly 0.65.
constexpr double kFirstStartCoins = static_cast<double>(0.65f);
constexpr float kWorldRankStart = 7.8881265e9f;
constexpr int kAndroidWidth = 720;
constexpr int kRefreshRate = 60;
constexpr float kCandiesRevealSeconds = 300.0f;
constexpr float kFactoriesRevealSeconds = 600.0f;

}  // namespace

engine::Ref<GameController> GameController::instance;

// Keys and stored doubles.

std::string GameController::StrWithMap(std::string_view key) const {
  return game::StrWithMapID(key, mapID);
}

std::string GameController::StrWithMapID(std::string_view key, int id) {
  // The namespace qualifier is needed: without it the name would resolve to this very method and
  // the call would recurse without end. The two stored-double forwarders below depend on it in the
  // same way.
  return game::StrWithMapID(key, id);
}

void GameController::WriteStoredDouble(std::string_view key, double value) {
  game::WriteStoredDouble(key, value);
}

double GameController::ReadStoredDouble(std::string_view key, double defaultValue) {
  return game::ReadStoredDouble(key, defaultValue);
}

engine::AnalyticsProperties GameController::PropertyTrio() const {
  return {{"Map", mapID},
          {"ElapsedTime", GameManager::ElapsedTimeFromStart()},
          {"CohortName", currentCohort}};
}

engine::AnalyticsProperties GameController::PropertyTrio(
    const engine::AnalyticsProperties& afterMap) const {
  engine::AnalyticsProperties properties = PropertyTrio();
  // Inserting at the second position keeps "Map" in front: an event property A gives Map, A,
  // ElapsedTime, CohortName. An empty argument leaves the plain trio.
  properties.insert(properties.begin() + 1, afterMap.begin(), afterMap.end());
  return properties;
}

// Registration and the staged reveal.

void GameController::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

void GameController::SetChillStart() {
  // The flag makes repeated calls harmless: a second pass would hide buttons that were already
  // revealed and start their timers again.
  if (!baseConfig.betterOnboard || settedChill) return;
  settedChill = true;
  HideRevealedButtons();
}

// Candies come back after five minutes and factories after ten, each through its own routine. The
// upgrades button is hidden without a timer here.
void GameController::HideRevealedButtons() {
  Show(candiesButton, false);
  Show(upgradesButton, false);
  Show(factoriesButton, false);
  StartRoutine(ButtonOpen(candiesButton, kCandiesRevealSeconds));
  StartRoutine(ButtonOpen(factoriesButton, kFactoriesRevealSeconds));
}

// The reference is taken by value because the routine outlives the call that started it; a
// coroutine keeps its own copy of a value parameter across the wait.
engine::Routine GameController::ButtonOpen(engine::Ref<engine::SceneObject> obj, float first) {
  co_await engine::WaitSeconds{first};
  Show(obj, true);
}

// Creation.

void GameController::OnCreate() {
  // Must come before SetDisplay, which picks the resolution by this flag.
  isAndroid = engine::GetDevice().platform() == engine::Platform::Android;
  candyLevelsOfMaps.fill(0);
  CreateInstance();
  SetDisplay();
  // The map ids come before SetMapText, which prints mapID, and before OnFirstFrame builds its
  // per-map keys.
  ReadMaps();
  SetMapText();
  // The start-up branches on these records in OnFirstFrame, so they are loaded already at
  // creation.
  FetchConfigs();
  engine::Store& store = engine::GetStore();
  spinCharSkinID = store.GetInt("SpinCharSkinID", 0);
  bladeSkinID = store.GetInt("BladeSkinID", 0);
  showCandiesBlack = store.GetInt("ShowCandiesBlack", 0) == 1;
  currentCohort = engine::GetRemoteConfig().cohortName();
}

void GameController::SetDisplay() {
  engine::Device& device = engine::GetDevice();
  int height = device.screenHeight();
  int width = device.screenWidth();
  device.SetVSyncCount(0);
  device.SetTargetFrameRate(kRefreshRate);
  if (isAndroid) {
    // Phones render at 720 pixels wide, keeping the screen's shape.
    float ratio = static_cast<float>(height) / static_cast<float>(width);
    // The cast drops a fraction of a pixel. A screen of 1080 by 2160 has the ratio 2.0 and renders
    // at 720 by 1440.
    device.SetResolution(kAndroidWidth, static_cast<int>(ratio * static_cast<float>(kAndroidWidth)),
                         true, kRefreshRate);
  } else {
    device.SetResolution(device.screenWidth(), device.screenHeight(), true, kRefreshRate);
  }
}

void GameController::ReadMaps() {
  StoredMaps maps = ReadStoredMaps();
  mapID = maps.mapID;
  maxMapID = maps.maxMapID;
}

void GameController::SetMapText() {
  if (engine::Text* label = mapText.get()) {
    label->SetText(
        fmt::format("{} {}", engine::GetLocalization().GetString("Table", "UI.Factory"), mapID));
  }
}

void GameController::FetchConfigs() {
  const engine::RemoteConfig& remote = engine::GetRemoteConfig();
  baseConfig = ConfigLoader::LoadSpinBaseConfig(remote);
  amountConfig = ConfigLoader::LoadAmountConfig(remote);
  adConfig = ConfigLoader::LoadAdConfig(remote);
}

// Start-up.

void GameController::OnFirstFrame() {
  engine::Store& store = engine::GetStore();
  engine::GetAnalytics().GameInteractable();
  engine::GetAds().ShowBanner();
  combineUpgradeState = store.GetInt(StrWithMap("CombineUpgradeState"), 0);
  autoSellActive = store.GetInt(StrWithMap("AutoSellActive"), 0) == 1;
  // The default of 1 makes an installation with no stored value count as a first start.
  // SetFirstRunDefaults stores 0, so the next start takes the other branch.
  firstStart = store.GetInt("IsFirstStart", 1);
  // The clamp keeps a stored value outside the range from reaching the code below: 0 becomes 1 and
  // 7 becomes 3.
  candyLevel = std::clamp(store.GetInt(StrWithMap("CandyLevel"), 1), 1, 3);
  SendLevelEvents();
  SendLaunchEvents();
  SetCandyLevel(candyLevel);
  if (firstStart == 1) {
    SetFirstRunDefaults();
  } else {
    ContinueLaterStart();
  }
  if (baseConfig.shopEnabled) SeedSkinStates();
  richestCount = store.GetFloat("WorldRank", kWorldRankStart);
  RebuildCapacity();
  RestoreSpinners();
  IsFullCheck();
  RestoreLineValues();
  SetFloorMaterial();
  // Runs after SetFirstRunDefaults has stored level 1 for the current map; read earlier, that map
  // would count as never opened on a first start.
  ReadCandyLevelsOfMaps();
  SetAutoTap(true);
  SetNextSpinnerCharSkinToUnlock();
  SetSpinnerCharSkin();
  SetBladeSkin();
  SetCombineUpgradeAmount();
  // Placed after the first-start and later-start branches, so that it overrides the button states
  // they leave.
  if (baseConfig.combineUpgrade) {
    Show(upgradesButton, false);
    Show(candiesButton, false);
    Show(combineUpgradeButton, true);
  }
  if (baseConfig.hourlyTasks && store.GetInt("NewTaskWarning", 0) == 0) StartRoutine(NewTaskShow());
}

void GameController::SendLevelEvents() {
  engine::Store& store = engine::GetStore();
  engine::Analytics& analytics = engine::GetAnalytics();
  // "StartLevel" remembers the highest map whose start was reported. With 2 stored and maxMapID 3,
  // the start of level 3 is sent and 3 is stored; the next start, played on map 1, sends just
  // ContinueLevel_1.
  if (store.GetInt("StartLevel", 0) == maxMapID) {
    analytics.CustomEvent(fmt::format("ContinueLevel_{}", mapID), {});
    return;
  }
  analytics.LevelStarted(fmt::format("LevelID_{}", maxMapID), PropertyTrio());
  analytics.CustomEvent(fmt::format("StartLevel_{}", maxMapID),
                        {{"Map", mapID}, {"ElapsedTime", GameManager::ElapsedTimeFromStart()}});
  store.SetInt("StartLevel", maxMapID);
}

void GameController::SendLaunchEvents() {
  engine::Store& store = engine::GetStore();
  int launch = store.GetInt("SessionNumber", 0);
  int sent = store.GetInt("EventSendedSessionNumber", 0);
  // Start-up runs again after each reload of the scene, so the last reported launch is stored and
  // compared; otherwise a map change would report the same launch twice. Launches 1 to 9 are
  // reported, and a launch number of 0 sends nothing.
  if (launch > 9 || sent >= launch) return;
  engine::Analytics& analytics = engine::GetAnalytics();
  analytics.CustomEvent(fmt::format("SessionStart_{}", launch), PropertyTrio());
  store.SetInt("EventSendedSessionNumber", launch);
  // Launches 1 to 4 also send an event that names the highest map: launch 3 with map 2 gives
  // SessionStart_3_Map_2.
  if (launch <= 4) {
    analytics.CustomEvent(fmt::format("SessionStart_{}_Map_{}", launch, maxMapID), PropertyTrio());
  }
}

void GameController::SetFirstRunDefaults() {
  engine::Store& store = engine::GetStore();
  WriteStoredDate("FirstVisit", engine::GetClock().Now());
  store.SetInt(StrWithMap("CandyLevel"), 1);
  // Goes through Add rather than setting the count, because Add is what stores the balance.
  if (CurrencyManager* currency = CurrencyManager::instance.get()) currency->Add(kFirstStartCoins);
  store.SetInt("IsFirstStart", 0);
  store.SetFloat("WorldRank", kWorldRankStart);
  Show(spinnerArrow, true);
  UpgradeManager::RefreshEveryting();
  if (baseConfig.betterOnboard) HideRevealedButtons();
  StartRoutine(AutoSellOpen(static_cast<float>(adConfig.autoSellFirstSessionShowBasic),
                            static_cast<float>(adConfig.autoSellFirstSessionShowFree)));
  StoreFirstCandySlot();
}

// The first candy slot's type, its upgrade price and the price of a second slot.
void GameController::StoreFirstCandySlot() {
  // The map id goes into the key first and the slot number second. SeedNewMap builds its slot keys
  // in the same order, and swapping the two would address other entries.
  std::string firstType = StrWithMapID(StrWithMap("Candy_Type"), 0);
  std::string firstUpgrade = StrWithMapID(StrWithMap("Candy_Amount"), 0);
  std::string secondSlot = StrWithMapID(StrWithMap("Slot_Amount"), 1);
  engine::GetStore().SetInt(firstType, 1);
  WriteStoredDouble(firstUpgrade, AmountManager::DefaultAmount(firstUpgrade));
  WriteStoredDouble(secondSlot, AmountManager::DefaultAmount(secondSlot));
}

void GameController::ContinueLaterStart() {
  ContinueAutoSell();
  // On a later start the line runs from the first frame, without waiting for a first spinner.
  Fabric* line = fabric.get();
  if (line != nullptr && !line->started) line->started = true;
}

void GameController::RestoreLineValues() {
  if (Fabric* line = fabric.get()) {
    line->RestoreStartValues();
    line->SetBoxNumbers();
  }
}

void GameController::SetFloorMaterial() {
  engine::ShapeRenderer* floor = planeMR.get();
  // With fewer than twelve materials the floor keeps the one it has. The lookup below relies on
  // mapID being 1 to 12, which gives entries 0 to 11.
  if (floor == nullptr || static_cast<int>(planeMats.size()) < kMapCount) return;
  floor->SetSharedMaterial(planeMats[MapLookEntry(mapID, baseConfig.spaceLevelOnTwoEnabled)]);
}

int GameController::MapLookEntry(int map, bool spaceLevelOnTwoEnabled) {
  // Map 2 takes entry 4, which is otherwise map 5's, and map 5 takes entry 1. Both lines belong
  // together: with one alone, two maps would show the same look. Map 7 still gives 6.
  if (spaceLevelOnTwoEnabled && map == 2) return 4;
  if (spaceLevelOnTwoEnabled && map == 5) return 1;
  return map - 1;
}

void GameController::ReadCandyLevelsOfMaps() {
  for (int map = 1; map <= kMapCount; ++map) {
    // The default is 0 here, not the 1 used for the current map at start-up, so that a missing
    // value can be told from level 1.
    int stored = engine::GetStore().GetInt(StrWithMapID("CandyLevel", map), 0);
    // A map never opened reads 0; an opened one holds a candy level of 1 to 3.
    candyLevelsOfMaps[map - 1] = stored == 0 ? 0 : std::clamp(stored, 1, 3);
  }
}

}  // namespace game
