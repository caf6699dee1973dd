// The controller's every-frame steps: timers, the power bar and the tap meter.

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

// Tap meter.
constexpr float kTapFill = 0.75f;
// Two taps from an empty meter reach this cap, as each adds 0.75; further taps then merely top it
// up.
constexpr float kTapMeterMax = 1.5f;
// A full meter takes 3.75 seconds to drain to zero and another 2.5 to sink to its rest at -1.
constexpr float kTapDrainPerSecond = 0.4f;
constexpr float kTapMeterRest = -1.0f;
constexpr float kLightHapticMeter = 0.7f;

// Power bar.
constexpr float kPowerBarSpeed = 0.2f;
constexpr float kPowerBarRestBand = 0.001f;
// The shadow bar's fill is set this much beyond the coloured one's.
constexpr float kPowerBarShadowLead = 0.03f;

}  // namespace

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
  // While the line's full warning is up, taps are not counted and the meter stands still. The
  // timers, the progress panel and the power bar above have already run.
  if (line != nullptr && line->fullWarn) return;
  if (!overInterface && engine::GetInput().GetMouseButtonDown(0)) RegisterTap();
  Show(sellArrow, false);
  // Auto-tap replaces the decay, so the meter does not drain while it is active.
  if (autoTapActive) {
    KeepAutoTapBoost();
    return;
  }
  DecayTapMeter();
}

void GameController::CopyWindBoostToLine() {
  if (Fabric* line = fabric.get()) line->windBoost = windBoost;
}

void GameController::StampLastVisit() {
  WriteStoredNow("LastVisit");
}

void GameController::AdvanceTimers() {
  float dt = engine::GetTime().deltaTime;
  addIncomeTimer -= dt;
  richestTimer -= dt;
  // The timer starts at 1 second and AddMapIncomes sets it to 2, so the first credit comes after
  // about one second and later ones about two seconds apart.
  if (addIncomeTimer < 0.0f) AddMapIncomes();
}

bool GameController::IsPointerOverInterface() const {
  const engine::EventSystem& events = engine::GetEventSystem();
  if (events.IsPointerOverUI()) return true;
  // The first touch is tested under its own finger id, in the frame in which it begins.
  const auto& touches = engine::GetInput().touches();
  return !touches.empty() && touches.front().phase == engine::TouchPhase::Began &&
         events.IsPointerOverUI(touches.front().fingerId);
}

void GameController::UpdatePowerBar() {
  Fabric* line = fabric.get();
  engine::Image* bar = powerBar.get();
  if (line == nullptr || bar == nullptr) return;
  // A shorter cut period gives a fuller bar: 1.5 seconds gives 0, 0.75 gives 0.25, and the target
  // stays below 0.5 for any positive period. That is why the colour doubles the fill: red at 0,
  // green at 0.5.
  float target = line->fullWarn ? 0.0f : 0.5f - line->BoostedCutPeriod() / 3.0f;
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
  // Tests the fill again after a possible step down. If that step overshot the band, this one
  // takes it back within the same frame, so the bar holds still near its target.
  if (bar->fillAmount() < target - kPowerBarRestBand) move(step);
}

void GameController::RegisterTap() {
  tapCount = engine::AddSaturating(tapCount, 1);
  tapTimer = std::min(tapTimer + kTapFill, kTapMeterMax);
  if (!IconPanel::VibrationMuted()) PlayTapHaptic();
}

void GameController::PlayTapHaptic() {
  engine::Haptics& haptics = engine::GetHaptics();
  // The new tap's 0.75 is already included, so the meter counts as low just when it stood at about
  // -0.05 or less before. A low meter gives a light pulse on Android and a heavy one elsewhere;
  // above that, Android stays silent.
  bool lowMeter = tapTimer <= kLightHapticMeter;
  if (isAndroid) {
    if (lowMeter) haptics.Play(engine::HapticPreset::LightImpact);
  } else {
    haptics.Play(lowMeter ? engine::HapticPreset::HeavyImpact : engine::HapticPreset::LightImpact);
  }
}

void GameController::DecayTapMeter() {
  float dt = engine::GetTime().deltaTime;
  Show(autoTapActiveObj, false);
  tapTimer -= kTapDrainPerSecond * dt;
  // A negative meter clears the count. From rest at -1, the first tap reaches -0.25 and is
  // forgotten, a quick second reaches about 0.5 with count 1, and a third makes the count 2 and
  // turns the boost on.
  if (tapTimer < 0.0f) {
    tapCount = 0;
    if (tapTimer < kTapMeterRest) {
      if (showSpeedUpTimer <= 0.0f) Show(speedUpAnim, true);
      // Holding the meter at its rest keeps a long pause from piling up a debt that later taps
      // would have to work off.
      tapTimer = kTapMeterRest;
    }
  } else {
    Show(speedUpAnim, false);
  }
  tapBoost = tapCount > 1;
  if (Fabric* line = fabric.get()) line->tapBoost = tapBoost;
  // The slider runs on a shorter scale than the meter: 0.45 shows as half, and anything above 0.8
  // shows as full.
  if (engine::Slider* meter = slider.get())
    meter->SetValue(tapTimer > 0.8f ? 1.0f : tapTimer / 0.9f);
  showSpeedUpTimer -= dt;
  if (showSpeedUpTimer <= 0.0f) showSpeedUpTimer = 0.0f;
}

}  // namespace game
