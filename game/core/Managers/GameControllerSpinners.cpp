// The spinner economy: the start-time restore, adding, merging, the full merge, the capacity and
// income buys, saving.

#include "game/core/Managers/GameController.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "engine/tween/Tweens.h"
#include "game/UI/IconPanel.h"
#include "game/UI/StatManager.h"
#include "game/core/Config/ConfigLoader.h"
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

// The stored counts per level run from 0 to 20: the restore reads them all (from the top) and
// the save clears them all, so a count the save no longer writes cannot come back at each start.
constexpr int kStoredTopLevel = 20;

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
  for (int stored = kStoredTopLevel; stored >= 0; --stored) {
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
  if (firstStart == 1) firstAdd = engine::AddSaturating(firstAdd, 1);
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
  // One offer object serves every copy: while it is shown, or a copy waits for it, a second
  // copy would be left in its slot without an offer.
  if (const engine::SceneObject* offer = keepItObj.get(); offer != nullptr && offer->activeSelf()) {
    return false;
  }
  if (HoldsKeepItCopy()) return false;
  // A missing date counts as long ago.
  if (std::optional<engine::DateTime> last = ReadStoredDate("KeepItDate")) {
    const double since = (engine::GetClock().Now() - *last).TotalSeconds();
    if (since < static_cast<double>(adConfig.keepItDelay)) return false;
  }
  return engine::GetAds().IsRewardedVideoAvailable();
}

bool GameController::HoldsKeepItCopy() const {
  for (const auto& slot : spinnerPlaces) {
    const SpinnerPlace* place = slot.get();
    const Spinner* unit = place != nullptr && place->_filled ? place->GetSpinner() : nullptr;
    if (unit != nullptr && !unit->mergable) return true;
  }
  return false;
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
  for (int level = 0; level <= kStoredTopLevel; ++level) store.SetInt(SpinnerKey(level), 0);
  for (const auto& slot : spinnerPlaces) {
    const SpinnerPlace* place = slot.get();
    if (place == nullptr || !place->_filled) continue;
    const Spinner* unit = place->GetSpinner();
    if (unit == nullptr || !unit->mergable) continue;
    const std::string key = SpinnerKey(unit->level);
    store.SetInt(key, engine::AddSaturating(store.GetInt(key, 0), 1));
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
