#include "game/core/Managers/GameController.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/UI/IconPanel.h"
#include "game/UI/StatManager.h"
#include "game/core/Config/ConfigLoader.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"
#include "game/logistics/PlatinumBoxItem.h"

namespace game {
namespace {

constexpr double kFirstStartCoins = static_cast<double>(0.65f);
constexpr float kWorldRankStart = 7.8881265e9f;
constexpr int kAndroidWidth = 720;
constexpr int kRefreshRate = 60;
constexpr float kCandiesRevealSeconds = 300.0f;
constexpr float kFactoriesRevealSeconds = 600.0f;

// Tap meter.
constexpr float kTapFill = 0.75f;
constexpr float kTapMeterMax = 1.5f;
constexpr float kTapDrainPerSecond = 0.4f;
constexpr float kTapMeterRest = -1.0f;
constexpr float kLightHapticMeter = 0.7f;

// Power bar.
constexpr float kPowerBarSpeed = 0.2f;
constexpr float kPowerBarRestBand = 0.001f;
constexpr float kPowerBarShadowLead = 0.03f;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

engine::Ref<GameController> GameController::instance;

// Keys and stored doubles.

std::string GameController::StrWithMap(std::string_view key) const {
  return game::StrWithMapID(key, mapID);
}

std::string GameController::StrWithMapID(std::string_view key, int id) {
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

// Registration and the staged reveal.

void GameController::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

void GameController::SetChillStart() {
  if (!baseConfig.betterOnboard || settedChill) return;
  settedChill = true;
  HideRevealedButtons();
}

void GameController::HideRevealedButtons() {
  Show(candiesButton, false);
  Show(upgradesButton, false);
  Show(factoriesButton, false);
  StartRoutine(ButtonOpen(candiesButton, kCandiesRevealSeconds));
  StartRoutine(ButtonOpen(factoriesButton, kFactoriesRevealSeconds));
}

engine::Routine GameController::ButtonOpen(engine::Ref<engine::SceneObject> obj, float first) {
  co_await engine::WaitSeconds{first};
  Show(obj, true);
}

// Creation.

void GameController::OnCreate() {
  isAndroid = engine::GetDevice().platform() == engine::Platform::Android;
  candyLevelsOfMaps.fill(0);
  CreateInstance();
  SetDisplay();
  ReadMaps();
  SetMapText();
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
  firstStart = store.GetInt("IsFirstStart", 1);
  candyLevel = std::clamp(store.GetInt(StrWithMap("CandyLevel"), 1), 1, 3);
  SendLevelEvents();
  SendLaunchEvents();
  SetCandyLevel(candyLevel);
  if (firstStart == 1) {
    SetFirstRunDefaults();
  } else {
    ContinueLaterStart();
  }
  // With the shop switched on, the skin states are seeded here once per installation.
  richestCount = store.GetFloat("WorldRank", kWorldRankStart);
  RebuildCapacity();
  RestoreSpinners();
  IsFullCheck();
  RestoreLineValues();
  SetFloorMaterial();
  ReadCandyLevelsOfMaps();
  // Then, as their parts arrive: the warehouse stack, offline income with the daily reward, the
  // auto-tap at start, the spinner and blade skins.
  SetCombineUpgradeAmount();
  if (baseConfig.combineUpgrade) {
    Show(upgradesButton, false);
    Show(candiesButton, false);
    Show(combineUpgradeButton, true);
  }
  // With hourly tasks switched on and the new-task hint not yet shown, the hint starts here.
}

void GameController::SendLevelEvents() {
  engine::Store& store = engine::GetStore();
  engine::Analytics& analytics = engine::GetAnalytics();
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
  if (launch > 9 || sent >= launch) return;
  engine::Analytics& analytics = engine::GetAnalytics();
  analytics.CustomEvent(fmt::format("SessionStart_{}", launch), PropertyTrio());
  store.SetInt("EventSendedSessionNumber", launch);
  if (launch <= 4) {
    analytics.CustomEvent(fmt::format("SessionStart_{}_Map_{}", launch, maxMapID), PropertyTrio());
  }
}

void GameController::SetFirstRunDefaults() {
  engine::Store& store = engine::GetStore();
  WriteStoredDate("FirstVisit", engine::GetClock().Now());
  store.SetInt(StrWithMap("CandyLevel"), 1);
  if (CurrencyManager* currency = CurrencyManager::instance.get()) currency->Add(kFirstStartCoins);
  store.SetInt("IsFirstStart", 0);
  store.SetFloat("WorldRank", kWorldRankStart);
  Show(spinnerArrow, true);
  UpgradeManager::RefreshEveryting();
  if (baseConfig.betterOnboard) HideRevealedButtons();
  // The first-start auto-sell offer timer starts here, and the first candy slot's keys are
  // stored, once the candy slots and the auto-sell offer exist.
}

void GameController::ContinueLaterStart() {
  // The later-start auto-sell step runs here once the auto-sell offer exists.
  // On a later start the line runs from the first frame, without waiting for a first spinner.
  Fabric* line = fabric.get();
  if (line != nullptr && !line->started) line->started = true;
}

namespace {

// Saving clears the counts of levels 0 to 19; the restore reads 20 down to 0.
constexpr int kSavedLevelCount = 20;
constexpr int kRestoredTopLevel = 20;

// One capacity buy adds 4 parts; with `increaseCapacityUpgrade` 5 up to level 8, then 10.
constexpr int kCapacityStep = 4;
constexpr int kBigCapacityStep = 5;
constexpr int kBiggerCapacityStep = 10;
constexpr int kBiggerCapacityFromLevel = 8;

int CapacityIncrement(int level, bool increaseCapacityUpgrade) {
  if (!increaseCapacityUpgrade) return kCapacityStep;
  return level < kBiggerCapacityFromLevel ? kBigCapacityStep : kBiggerCapacityStep;
}

}  // namespace

void GameController::RebuildCapacity() {
  Fabric* line = fabric.get();
  if (line == nullptr) return;
  const std::string boughtKey = StrWithMap(UpgradeManager::GetPrefName(UpgradeType::AddCapacity));
  int bought = engine::GetStore().GetInt(boughtKey, 0);
  // The save is outside input: no more levels count than the button sells.
  bought = std::clamp(bought, 0, UpgradeManager::kCapacityCap);
  int added = 0;
  for (int level = 0; level < bought; ++level) {
    added += CapacityIncrement(level, baseConfig.increaseCapacityUpgrade);
  }
  line->AddCapacity(added);
}

void GameController::RestoreSpinners() {
  // The stored line values already hold every lever, so the restore pulls none.
  const engine::Store& store = engine::GetStore();
  for (int stored = kRestoredTopLevel; stored >= 0; --stored) {
    const int count = store.GetInt(SpinnerKey(stored), 0);
    const int level = std::clamp(stored, 1, Spinner::kMaxLevel);
    for (int i = 0; i < count; ++i) {
      SpinnerPlace* place = FirstFreePlace();
      // With every slot filled the remaining spinners are skipped.
      if (place == nullptr) return;
      place->AddSpinner(level, true);
    }
  }
}

void GameController::IsFullCheck() {
  if (HasFullRow()) Show(fullMergeObj, true);
}

void GameController::RestoreLineValues() {
  if (Fabric* line = fabric.get()) {
    line->RestoreStartValues();
    line->SetBoxNumbers();
  }
}

void GameController::SetFloorMaterial() {
  engine::ShapeRenderer* floor = planeMR.get();
  if (floor == nullptr || static_cast<int>(planeMats.size()) < kMapCount) return;
  floor->SetSharedMaterial(planeMats[MapLookEntry(mapID, baseConfig.spaceLevelOnTwoEnabled)]);
}

int GameController::MapLookEntry(int map, bool spaceLevelOnTwoEnabled) {
  if (spaceLevelOnTwoEnabled && map == 2) return 4;
  if (spaceLevelOnTwoEnabled && map == 5) return 1;
  return map - 1;
}

void GameController::ReadCandyLevelsOfMaps() {
  for (int map = 1; map <= kMapCount; ++map) {
    int stored = engine::GetStore().GetInt(StrWithMapID("CandyLevel", map), 0);
    // A map never opened reads 0; an opened one holds a candy level of 1 to 3.
    candyLevelsOfMaps[map - 1] = stored == 0 ? 0 : std::clamp(stored, 1, 3);
  }
}

// Maps and candy progression.

void GameController::SetCandyLevel(int candyLevel_) {
  // The upgrade hint, the candy price label and the hiding of the finished progress panel come
  // with the candy progression.
  candyLevel = candyLevel_;
}

void GameController::SetCombineUpgradeAmount() {
  // The price of the next combined-upgrade step is set here with the candy progression.
}

void GameController::AddMapIncomes() {
  // The other maps' income is credited here once maps open; until then only the timer resets.
  addIncomeTimer = 2.0f;
}

void GameController::UpdateProgressPanel() {
  // The next-candy or next-factory panel is brought up to date here with the candy progression.
}

double GameController::FindMaxIncomeMap() const {
  // Maps 11 and 12 are left out on purpose.
  constexpr int kLastCountedMap = 10;
  double best = 0.0;
  for (int map = 1; map <= kLastCountedMap; ++map) {
    double income = ReadStoredDouble(StrWithMapID("IncomeValue", map), 0.0);
    if (income > best) best = income;
  }
  return best;
}

// Box sale.

namespace {

constexpr float kSellButtonLockSeconds = 1.75f;

// One platinum popup at a time: the box it offers is sold when it closes.
bool IsPlatBoxPopupOpen(const engine::Scene& scene) {
  for (const PlatinumBoxItem* popup : scene.FindObjectsOfType<PlatinumBoxItem>(true)) {
    if (!popup->object().IsDestroyRequested()) return true;
  }
  return false;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* target = button.get()) target->SetInteractable(interactable);
}

}  // namespace

void GameController::SellBox(engine::Ref<engine::Button> button) {
  Fabric* line = fabric.get();
  if (line == nullptr) return;
  if (line->currentBoxType != BoxType::Plat) {
    if (GameManager* session = GameManager::instance.get()) session->ShowInterstitial();
    SellBoxDirectly(button);
    return;
  }
  engine::Scene& scene = object().scene();
  if (IsPlatBoxPopupOpen(scene)) return;
  engine::GetAds().NotifyRewardedButtonShown("PlatinumBox");
  if (platBoxPrefab) {
    engine::SceneObject& popup = platBoxPrefab.Instantiate(scene, scene.FindByTag("MainCanvas"));
    if (auto* offer = popup.GetComponentInChildren<PlatinumBoxItem>(true)) {
      offer->Init(line->boxValue, false);
    }
  }
  SetInteractable(button, false);
}

void GameController::SellBoxDirectly(engine::Ref<engine::Button> button) {
  SetInteractable(button, false);
  if (Fabric* line = fabric.get()) line->SellBox();
  UpgradeManager::RefreshEveryting();
  if (const Fabric* line = fabric.get()) {
    WriteStoredDouble(StrWithMap("IncomeValue"), line->GetCalcValueWithoutBoost());
  }
  StartRoutine(ActivateButton(button));
}

engine::Routine GameController::ActivateButton(engine::Ref<engine::Button> button) {
  co_await engine::WaitSeconds{kSellButtonLockSeconds};
  SetInteractable(button, true);
}

// Every frame.

void GameController::OnFrame() {
  UpdateFillTruckButton();
  CopyWindBoostToLine();
  StampLastVisit();
  AdvanceTimers();
  if (richestTimer < 0.0f) StepWorldRank();
  UpdateProgressPanel();
  // The over-the-interface test is used by the tap registration only.
  bool overInterface = IsPointerOverInterface();
  UpdatePowerBar();
  Fabric* line = fabric.get();
  if (line != nullptr && line->fullWarn) return;
  if (!overInterface && engine::GetInput().GetMouseButtonDown(0)) RegisterTap();
  Show(sellArrow, false);
  if (autoTapActive) {
    KeepAutoTapBoost();
    return;
  }
  DecayTapMeter();
}

void GameController::UpdateFillTruckButton() {
  // The fill-truck button follows the camera here once the truck exists.
}

void GameController::CopyWindBoostToLine() {
  if (Fabric* line = fabric.get()) line->windBoost = windBoost;
}

void GameController::StampLastVisit() {
  WriteStoredDate("LastVisit", engine::GetClock().Now());
}

void GameController::AdvanceTimers() {
  float dt = engine::GetTime().deltaTime;
  addIncomeTimer -= dt;
  richestTimer -= dt;
  if (addIncomeTimer < 0.0f) AddMapIncomes();
}

void GameController::StepWorldRank() {
  // The world rank falls here once the world-rank counter exists; until then it waits 3 s.
  richestTimer = 3.0f;
}

bool GameController::IsPointerOverInterface() const {
  const engine::EventSystem& events = engine::GetEventSystem();
  if (events.IsPointerOverUI()) return true;
  const auto& touches = engine::GetInput().touches();
  return !touches.empty() && touches.front().phase == engine::TouchPhase::Began &&
         events.IsPointerOverUI(touches.front().fingerId);
}

void GameController::UpdatePowerBar() {
  Fabric* line = fabric.get();
  engine::Image* bar = powerBar.get();
  if (line == nullptr || bar == nullptr) return;
  float period = line->cutTimerBase;
  if (line->tapBoost) period = period - period / 3.0f;
  if (windBoost) period = period / static_cast<float>(instance->windBoostLevel + 1);
  float target = line->fullWarn ? 0.0f : 0.5f - period / 3.0f;
  float step = kPowerBarSpeed * engine::GetTime().deltaTime;
  auto move = [&](float by) {
    float fill = bar->fillAmount();
    float green = std::clamp(2.0f * fill, 0.0f, 1.0f);
    bar->SetColor({1.0f - green, green, 0.0f, 1.0f});
    bar->SetFillAmount(fill + by);
    if (engine::Image* shadow = powerBarBlack.get()) {
      shadow->SetFillAmount(bar->fillAmount() + kPowerBarShadowLead);
    }
  };
  if (bar->fillAmount() > target + kPowerBarRestBand) move(-step);
  if (bar->fillAmount() < target - kPowerBarRestBand) move(step);
}

void GameController::RegisterTap() {
  ++tapCount;
  tapTimer = std::min(tapTimer + kTapFill, kTapMeterMax);
  if (!IconPanel::VibrationMuted()) PlayTapHaptic();
}

void GameController::PlayTapHaptic() {
  engine::Haptics& haptics = engine::GetHaptics();
  bool lowMeter = tapTimer <= kLightHapticMeter;
  if (isAndroid) {
    if (lowMeter) haptics.Play(engine::HapticPreset::LightImpact);
  } else {
    haptics.Play(lowMeter ? engine::HapticPreset::HeavyImpact : engine::HapticPreset::LightImpact);
  }
}

void GameController::KeepAutoTapBoost() {
  // Auto-tap keeps the boost on here once the auto-tap offer exists.
}

void GameController::DecayTapMeter() {
  float dt = engine::GetTime().deltaTime;
  Show(autoTapActiveObj, false);
  tapTimer -= kTapDrainPerSecond * dt;
  if (tapTimer < 0.0f) {
    tapCount = 0;
    if (tapTimer < kTapMeterRest) {
      if (showSpeedUpTimer <= 0.0f) Show(speedUpAnim, true);
      tapTimer = kTapMeterRest;
    }
  } else {
    Show(speedUpAnim, false);
  }
  tapBoost = tapCount > 1;
  if (Fabric* line = fabric.get()) line->tapBoost = tapBoost;
  if (engine::Slider* meter = slider.get())
    meter->SetValue(tapTimer > 0.8f ? 1.0f : tapTimer / 0.9f);
  showSpeedUpTimer -= dt;
  if (showSpeedUpTimer <= 0.0f) showSpeedUpTimer = 0.0f;
}

// Spinner economy.

namespace {

// What a spinner operation does to the line: the cut period falls by `cutPeriodChange`
// seconds and the part value grows by value / divisor (value / easyDivisor on the easy maps).
struct Lever {
  float cutPeriodChange;
  double divisor;
  double easyDivisor;
};
constexpr Lever kAddLever{0.015f, 25.0, 12.0};
constexpr Lever kMergeLever{0.03f, 17.0, 8.0};
constexpr Lever kFullMergeLever{0.03f, 13.0, 6.0};
constexpr Lever kIncomeLever{0.0f, 20.0, 10.0};

// Pairs are looked for up to this level; their merge makes the next one.
constexpr int kTopMergeLevel = 9;
constexpr float kMergeMoveSeconds = 1.0f;
constexpr float kMergeParticleLife = 1.5f;
// The full merge turns one spinner of each level 1 to 9, in slots 0 to 8, into a level 10.
constexpr int kFullRowSlots = 9;
constexpr int kFullMergeLevel = 10;

void Pull(Fabric& line, const Lever& lever, bool easy) {
  line.cutTimerBase -= lever.cutPeriodChange;
  line.candyPartValue += line.candyPartValue / (easy ? lever.easyDivisor : lever.divisor);
}

struct MergePair {
  SpinnerPlace* kept;
  SpinnerPlace* moved;
  int level;
};

// The lowest level with two mergeable spinners, and its two earliest slots.
std::optional<MergePair> FindMergePair(const std::vector<engine::Ref<SpinnerPlace>>& places) {
  for (int level = 1; level <= kTopMergeLevel; ++level) {
    SpinnerPlace* kept = nullptr;
    for (const auto& slot : places) {
      SpinnerPlace* place = slot.get();
      if (place == nullptr || !place->_filled) continue;
      const Spinner* unit = place->GetSpinner();
      if (unit == nullptr || unit->level != level || !unit->mergable) continue;
      if (kept == nullptr) {
        kept = place;
      } else {
        return MergePair{kept, place, level};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string GameController::SpinnerKey(int level) const {
  return StrWithMapID(StrWithMap("Spinner"), level);
}

bool GameController::IsEasyMap() const {
  return baseConfig.easyFirstLevel && (mapID == 1 || mapID == 2);
}

SpinnerPlace* GameController::FirstFreePlace() const {
  for (const auto& slot : spinnerPlaces) {
    SpinnerPlace* place = slot.get();
    if (place != nullptr && !place->_filled) return place;
  }
  return nullptr;
}

bool GameController::CanAddSpinner() const {
  return FirstFreePlace() != nullptr;
}

bool GameController::AddSpinner(int addLevel) {
  Fabric* line = fabric.get();
  if (line != nullptr && !line->started) {
    line->started = true;
    Show(spinnerArrow, false);
  }
  if (firstStart == 1) ++firstAdd;
  SpinnerPlace* place = FirstFreePlace();
  if (place == nullptr) return false;
  if (line != nullptr) Pull(*line, kAddLever, IsEasyMap());
  place->AddSpinner(addLevel == -1 ? startLevel : addLevel, true);
  if (StatManager* stats = StatManager::instance.get()) stats->UpdateStat(StatType::ADD, 1);
  SaveSpinners();
  IsFullCheck();
  return true;
}

bool GameController::MergeSpinner(bool isAsk) {
  if (!isAsk && mergeLocked) return false;
  const std::optional<MergePair> pair = FindMergePair(spinnerPlaces);
  if (!isAsk && pair) {
    mergeLocked = true;
    mergeArrowCompleted = true;
    mergeKept_ = pair->kept;
    mergeMoved_ = pair->moved;
    mergeLevel_ = pair->level;
    const engine::Vec3 target = pair->kept->spinner->transform().position();
    engine::Move(*pair->moved->spinner, target, kMergeMoveSeconds)
        .OnComplete([self = engine::Ref<GameController>(this)] {
          GameController* controller = self.get();
          if (controller == nullptr) return;
          SpinnerPlace* kept = controller->mergeKept_.get();
          SpinnerPlace* moved = controller->mergeMoved_.get();
          if (kept != nullptr && moved != nullptr) {
            controller->CompleteMerge(*kept, *moved, controller->mergeLevel_);
          }
        });
  }
  ShowMergeHint(pair.has_value(), isAsk);
  return pair.has_value();
}

void GameController::ShowMergeHint(bool found, bool isAsk) {
  if (firstStart != 1) return;
  if (firstAdd == 2 && found && !mergeArrowCompleted) Show(mergeArrow, true);
  if (!isAsk) Show(mergeArrow, false);
}

void GameController::CompleteMerge(SpinnerPlace& kept, SpinnerPlace& moved, int level) {
  mergeLocked = false;
  mergeKept_.Reset();
  mergeMoved_.Reset();
  if (Fabric* line = fabric.get()) Pull(*line, kMergeLever, IsEasyMap());
  if (engine::SceneObject* unit = kept.spinner.get()) {
    SpawnMergeParticle(unit->transform().position());
  }
  kept.RemoveSpinner();
  moved.RemoveSpinner();
  kept.AddSpinner(level + 1, true);
  if (AvailableForKeepIt(level)) {
    moved.AddSpinner(level, false);
    WriteStoredDate("KeepItDate", engine::GetClock().Now());
  }
  PlayMergeHaptic();
  if (StatManager* stats = StatManager::instance.get()) stats->UpdateStat(StatType::MERGE, 1);
  SaveSpinners();
}

void GameController::OnDestroy() {
  if (mergeLocked) CompleteMergeBeforeReload();
}

void GameController::CompleteMergeBeforeReload() {
  // The merge was paid when it started: its levers and its save still happen, without the
  // show, so the reloaded scene finds the merged spinner.
  mergeLocked = false;
  SpinnerPlace* kept = mergeKept_.get();
  SpinnerPlace* moved = mergeMoved_.get();
  Spinner* merged = kept != nullptr ? kept->GetSpinner() : nullptr;
  if (merged == nullptr || moved == nullptr) return;
  if (Fabric* line = fabric.get()) Pull(*line, kMergeLever, IsEasyMap());
  merged->level = mergeLevel_ + 1;
  moved->_filled = false;
  if (StatManager* stats = StatManager::instance.get()) stats->UpdateStat(StatType::MERGE, 1);
  SaveSpinners();
}

void GameController::FullMerge() {
  // The offer may be stale by the time it is clicked.
  if (mergeLocked || !HasFullRow() || static_cast<int>(spinnerPlaces.size()) < kFullRowSlots) {
    return;
  }
  for (int slot = 0; slot < kFullRowSlots; ++slot) {
    if (SpinnerPlace* place = spinnerPlaces[slot].get()) place->RemoveSpinner();
  }
  SpinnerPlace* first = spinnerPlaces.front().get();
  if (first == nullptr) return;
  first->AddSpinner(kFullMergeLevel, true);
  if (Fabric* line = fabric.get()) Pull(*line, kFullMergeLever, IsEasyMap());
  // The drop-in has just lifted the spinner: the effect starts where it falls from.
  if (engine::SceneObject* unit = first->spinner.get()) {
    SpawnMergeParticle(unit->transform().position());
  }
  PlayMergeHaptic();
  SaveSpinners();
  Show(fullMergeObj, false);
}

bool GameController::HasFullRow() const {
  const engine::Store& store = engine::GetStore();
  for (int level = 1; level <= kTopMergeLevel; ++level) {
    if (store.GetInt(SpinnerKey(level), 0) != 1) return false;
  }
  return true;
}

bool GameController::AvailableForKeepIt(int lvl) const {
  if (!baseConfig.keepItEnabled) return false;
  if (lvl < adConfig.keepItMinLevel || lvl > adConfig.keepItMaxLevel) return false;
  // A missing date counts as long ago.
  if (std::optional<engine::DateTime> last = ReadStoredDate("KeepItDate")) {
    const double since = (engine::GetClock().Now() - *last).TotalSeconds();
    if (since < static_cast<double>(adConfig.keepItDelay)) return false;
  }
  return engine::GetAds().IsRewardedVideoAvailable();
}

void GameController::BuyCapacity() {
  Fabric* line = fabric.get();
  if (line == nullptr) return;
  const UpgradeManager* upgrades = UpgradeManager::instance.get();
  const int level = upgrades != nullptr ? upgrades->GetUpgradeLevel(UpgradeType::AddCapacity) : 0;
  line->AddCapacity(CapacityIncrement(level, baseConfig.increaseCapacityUpgrade));
}

void GameController::BuyIncome() {
  if (Fabric* line = fabric.get()) Pull(*line, kIncomeLever, IsEasyMap());
  SaveSpinners();
}

void GameController::SaveSpinners() {
  engine::Store& store = engine::GetStore();
  for (int level = 0; level < kSavedLevelCount; ++level) store.SetInt(SpinnerKey(level), 0);
  for (const auto& slot : spinnerPlaces) {
    const SpinnerPlace* place = slot.get();
    if (place == nullptr || !place->_filled) continue;
    const Spinner* unit = place->GetSpinner();
    if (unit == nullptr || !unit->mergable) continue;
    const std::string key = SpinnerKey(unit->level);
    store.SetInt(key, store.GetInt(key, 0) + 1);
  }
  if (const Fabric* line = fabric.get()) {
    WriteStoredDouble(StrWithMap("CandyPartValue"), line->candyPartValue);
    store.SetFloat(StrWithMap("CutTimerBase"), line->cutTimerBase);
  }
}

void GameController::SpawnMergeParticle(engine::Vec3 at) {
  if (!particle) return;
  engine::Scene& scene = object().scene();
  engine::SceneObject& effect = particle.Instantiate(scene, at, engine::Quaternion::Identity());
  scene.Destroy(effect, kMergeParticleLife);
}

void GameController::PlayMergeHaptic() {
  if (!IconPanel::VibrationMuted()) engine::GetHaptics().Play(engine::HapticPreset::RigidImpact);
}

}  // namespace game
