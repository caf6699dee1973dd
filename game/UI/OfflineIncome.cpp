#include "game/UI/OfflineIncome.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "game/UI/DailyReward.h"
#include "game/UI/OfflineIncomeItem.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

constexpr double kMissingMapIncome = 0.01;
constexpr float kPopupWaitSeconds = 15.0f;
constexpr int kDailyRewardDays = 8;
constexpr double kHoursPerDay = 24.0;
// The daily award is a minute of the best income; the tile shows and pays five times that.
constexpr double kDailyAwardSeconds = 60.0;

// A double turned into an int stops at the int limits instead of wrapping.
int SaturatingInt(double value) {
  constexpr double kLow = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp(value, kLow, kHigh));
}

Config::AdConfig AdSettings() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->adConfig : Config::AdConfig{};
}

Config::SpinBaseConfig Switches() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->baseConfig : Config::SpinBaseConfig{};
}

}  // namespace

double OfflineIncome::GetBestMapIncome() {
  const int opened = ReadStoredMaps().maxMapID;
  double best = 0.0;
  for (int id = 1; id <= opened; ++id) {
    // The save is outside input: a negative income reads as a missing one.
    const double income =
        ReadStoredAmount(GameController::StrWithMapID("IncomeValue", id), kMissingMapIncome);
    if (income > best) best = income;
  }
  return best;
}

void OfflineIncome::OnFirstFrame() {
  std::optional<engine::DateTime> lastVisit = ReadStoredDate("LastVisit");
  // No stamp yet (the very first start): neither offline income nor a daily reward.
  if (!lastVisit) return;
  const engine::DateTime now = engine::GetClock().Now();
  const double best = GetBestMapIncome();
  CheckOfflineIncome(now - *lastVisit, best);
  CheckDailyReward(now, best);
}

void OfflineIncome::CheckOfflineIncome(engine::TimeSpan away, double best) {
  const Config::AdConfig settings = AdSettings();
  if (!(away.TotalSeconds() > static_cast<double>(settings.offlineIncomeDelay))) return;
  // Remote settings are outside input: a negative rate or cap pays nothing rather than charging.
  const float perMinute = std::max(settings.offlineIncomeMultiplierPerMinute, 0.0f);
  const float limit = static_cast<float>(std::max(settings.offlineIncomeLimitInMinute, 0));
  const float minutes = static_cast<float>(away.TotalMinutes());
  float p = perMinute * minutes;
  if (p > limit) p = limit;
  offlineIncomeReward = best * static_cast<double>(p);
  showOfflineIncome = true;
}

void OfflineIncome::CheckDailyReward(engine::DateTime now, double best) {
  if (Switches().hourlyTasks) return;
  std::optional<engine::DateTime> firstVisit = ReadStoredDate("FirstVisit");
  if (!firstVisit) return;
  const double hours = (now - *firstVisit).TotalHours();
  // The whole days since the first start, toward zero, counted from day 1.
  const int day = SaturatingInt(std::trunc(hours / kHoursPerDay) + 1.0);
  if (day > kDailyRewardDays) return;
  engine::Store& store = engine::GetStore();
  if (store.GetInt("DailyRewardAdded", 0) >= day) return;
  // Stored before anything is collected: leaving with the panel open forfeits the day.
  store.SetInt("DailyRewardAdded", day);
  engine::SceneObject* panel = dailyReward.get();
  if (panel == nullptr) return;
  panel->SetActive(true);
  if (auto* reward = panel->GetComponent<DailyReward>())
    reward->Init(day, best * kDailyAwardSeconds);
}

void OfflineIncome::OnFrame() {
  if (!showOfflineIncome) return;
  timer += engine::GetTime().deltaTime;
  if (engine::GetAds().IsRewardedVideoAvailable() || timer > kPopupWaitSeconds) SpawnPopup();
}

void OfflineIncome::SpawnPopup() {
  showOfflineIncome = false;
  engine::GetAds().NotifyRewardedButtonShown("OfflineIncome");
  if (!offlineIncomeItem) return;
  engine::Scene& scene = object().scene();
  engine::SceneObject& popup = offlineIncomeItem.Instantiate(scene, scene.FindByTag("MainCanvas"));
  if (auto* item = popup.GetComponentInChildren<OfflineIncomeItem>(true)) {
    item->Init(offlineIncomeReward, false);
  }
}

}  // namespace game
