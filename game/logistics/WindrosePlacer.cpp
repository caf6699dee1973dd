/*
 * Handles the windrose's purchase, its cycle of boost and charging, and its displays. SetActivate
 * writes two dates, the end of the boost and the moment the charge is full, and OnFrame derives
 * the current phase from them instead of keeping a phase variable. The phase methods collect the
 * wanted visibility of the gauge, the activate button and the ready mark in a FrameView,
 * ShowControls may overrule it by camera position, and OnFrame applies it last. The level and the
 * boost state are passed to GameController along the way.
 */
#include "game/logistics/WindrosePlacer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/logistics/Propeller.h"

namespace game {
namespace {

// The camera shows the windrose at this x or further left.
constexpr float kWindroseViewX = -7.0f;
constexpr float kPanToX = -11.0f;
constexpr float kPanSeconds = 1.0f;
constexpr float kModelBaseScale = 0.6f;
constexpr float kModelScalePerLevel = 0.15f;
constexpr float kActiveTurnBase = 360.0f;
constexpr float kActiveTurnPerLevel = 140.0f;
constexpr float kRestingTurn = 5.0f;
// The boost texts promise a quarter more per level.
constexpr int kBoostPercentPerLevel = 25;

}  // namespace

// The key combines map and level, and BuyWindrose writes the next level's price under the same
// form of key. The AmountManager's value serves as the fallback for a price that has not been
// stored.
double WindrosePlacer::LevelPrice(int map, int level) {
  std::string key = StrWithMapID(StrWithMapID("WindroseAmount", map), level);
  const AmountManager* amounts = AmountManager::instance.get();
  double fallback = amounts != nullptr ? amounts->GetAmount(key) : AmountManager::kMissingAmount;
  return ReadStoredAmount(key, fallback);
}

// The seconds are negative while the charge date lies ahead. With a charge of 200 s and 50 s to
// go, step is 2 and (-50 + 200) / 2 gives 75. During the boost the sum is below zero and clamps to
// 0. chargeSeconds must not be zero, which ReadSettings ensures by keeping it at 1 or more.
int WindrosePlacer::ChargePercent(double secondsSinceChargeDate, int chargeSeconds) {
  float step = static_cast<float>(chargeSeconds) / 100.0f;
  double percent = (secondsSinceChargeDate + chargeSeconds) / static_cast<double>(step);
  return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void WindrosePlacer::OnFirstFrame() {
  camera_.Find(object().scene());
  ReadSettings();
  // Clamping keeps an out-of-range stored level from reaching the price lookup and the model
  // scale.
  windroseLevel = std::clamp(engine::GetStore().GetInt(levelKey_, 0), 0, kMaxLevel);
  nextPrice_ = LevelPrice(map_, windroseLevel + 1);
  SetModel();
  Show(wildLineObj, false);
  Show(windObj, false);
}

void WindrosePlacer::ReadSettings() {
  const GameController* controller = GameController::instance.get();
  if (controller != nullptr) {
    map_ = controller->mapID;
    // Both lengths divide: a phase lasts at least a second.
    activeSeconds = std::max(controller->amountConfig.windroseActiveSeconds, 1);
    chargeSeconds = std::max(controller->amountConfig.windroseChargeSeconds, 1);
    showTutTime = controller->amountConfig.windroseShowTutTime;
  }
  // The keys are set before the early return below, because OnFirstFrame goes on to read the level
  // and price even when the windrose is switched off.
  levelKey_ = StrWithMapID("WindroseLevel", map_);
  finishDate_.SetKey(StrWithMapID("WindroseActiveFinishDate", map_));
  chargeDate_.SetKey(StrWithMapID("WindroseChargeNextDate", map_));
  if (controller == nullptr || !controller->baseConfig.windroseEnabled) {
    object().SetActive(false);
    return;
  }
  engine::Store& store = engine::GetStore();
  moveCameraFirstUnlock = store.GetInt("MoveCameraFirstUnlock", 0) == 1;
  slideTutShowed = store.GetInt("SlideTutShowed", 0) == 1;
  if (!slideTutShowed) StartRoutine(ShowSlideTut());
}

// The finish date lies ahead while the boost runs, so the seconds since it stay negative until the
// phase is over.
bool WindrosePlacer::IsFinished() {
  return finishDate_.SecondsSince() > 0.0;
}

bool WindrosePlacer::IsCharged() {
  return chargeDate_.SecondsSince() > 0.0;
}

void WindrosePlacer::SetModel() {
  Show(wrPassiveModel, windroseLevel == 0);
  Show(cable, windroseLevel >= 1);
  Show(wrModel, windroseLevel >= 1);
  if (engine::SceneObject* model = wrModel.get()) {
    // Level 1 gives a scale of 0.75, level 2 gives 0.9.
    float scale = kModelBaseScale + kModelScalePerLevel * static_cast<float>(windroseLevel);
    model->transform().SetLocalScale(engine::Vec3::One() * scale);
  }
}

void WindrosePlacer::BuyWindrose() {
  CurrencyManager* currency = CurrencyManager::instance.get();
  if (windroseLevel >= kMaxLevel || currency == nullptr) return;
  double price = LevelPrice(map_, windroseLevel + 1);
  // The negated test also refuses the purchase when either number is NaN.
  if (!(price < currency->count)) return;
  currency->Add(-price);
  ++windroseLevel;
  // The level and the next price are stored within the same call, so UnlockWindroseButton, which
  // reloads the price when it sees a new level, finds the new price in place.
  engine::GetStore().SetInt(levelKey_, windroseLevel);
  SetModel();
  const GameController* controller = GameController::instance.get();
  const Fabric* line = controller != nullptr ? controller->fabric.get() : nullptr;
  double income = line != nullptr ? line->GetCalcValueWithBoost() : 0.0;
  int multiplier = controller != nullptr ? controller->amountConfig.windroseUpgradeGeneralMultiplier
                                         : Config::AmountConfig{}.windroseUpgradeGeneralMultiplier;
  // The next price follows the income at the moment of purchase: an income of 40 and a multiplier
  // of 300 give 12000. Storing it fixes the price, however much the income grows before the next
  // purchase.
  nextPrice_ = income * static_cast<double>(multiplier);
  WriteStoredDouble(StrWithMapID(StrWithMapID("WindroseAmount", map_), windroseLevel + 1),
                    nextPrice_);
  SendEvent("Windrose_Buy");
  // Only the first level starts a boost. Later levels leave both dates alone, so a running boost
  // or charge goes on undisturbed.
  if (windroseLevel == 1) SetActivate();
  UpgradeManager::RefreshEveryting();
}

// Both dates count from the same moment: with 60 active and 300 charge seconds, the boost ends
// after 60 s and the charge is full after 360 s. Any earlier dates are overwritten.
void WindrosePlacer::SetActivate() {
  engine::DateTime now = engine::GetClock().Now();
  finishDate_.Set(now + engine::TimeSpan::FromSeconds(activeSeconds));
  chargeDate_.Set(now + engine::TimeSpan::FromSeconds(activeSeconds + chargeSeconds));
  SendEvent("Windrose_Activate");
}

void WindrosePlacer::Click() {
  // The Ref lets the callback find out whether this component still exists when the video's result
  // arrives.
  engine::Ref<WindrosePlacer> self(*this);
  engine::GetAds().ShowRewardedVideo(
      "",
      [self](bool success) {
        if (WindrosePlacer* windrose = self.get()) {
          windrose->InstantChargeRewardedVideoCompleteCallback(success);
        }
      },
      self);
}

void WindrosePlacer::InstantChargeRewardedVideoCompleteCallback(bool success) {
  if (!success) return;
  SendEvent("RV_Claimed_WindroseCharge");
  // The reward does not fill the gauge; it skips the rest of the charge and starts a new boost at
  // once.
  SetActivate();
}

void WindrosePlacer::SendEvent(std::string_view name) const {
  const GameController* controller = GameController::instance.get();
  engine::GetAnalytics().CustomEvent(
      std::string(name), {{"Map", controller != nullptr ? controller->mapID : map_},
                          {"WindroseLevel", windroseLevel},
                          {"ElapsedTime", GameManager::ElapsedTimeFromStart()},
                          {"CohortName", controller != nullptr ? controller->currentCohort
                                                               : std::string("Default")}});
}

engine::Routine WindrosePlacer::ShowSlideTut() {
  co_await engine::WaitSeconds{static_cast<float>(showTutTime)};
  Show(windroseSlide, true);
}

void WindrosePlacer::OnFrame() {
  GameController* controller = GameController::instance.get();
  // The level is passed on even at 0, whereas windBoost is written only once the windrose is
  // owned.
  if (controller != nullptr) controller->windBoostLevel = windroseLevel;
  PanOnFirstAffordable();
  // Each display is decided once a frame and then shown or hidden, so nothing blinks through
  // a disable and an enable within the frame.
  FrameView view;
  if (windroseLevel >= 1) {
    ShowUpgradeText();
    bool active = !IsFinished();
    if (active) {
      ShowActivePhase(view);
    } else {
      ShowRestingPhase(view);
    }
    if (controller != nullptr) controller->windBoost = active;
  }
  // This must follow the phase methods, since it can overrule the gauge and activate values they
  // set.
  ShowControls(view);
  Show(wrReady, view.ready);
  // An unset value leaves the display as it stands. That happens at level 0 with the camera at the
  // windrose, where no phase method has run.
  if (view.gauge) Show(chargingSlider, *view.gauge);
  if (view.activate) Show(activateButton, *view.activate);
}

void WindrosePlacer::PanOnFirstAffordable() {
  if (moveCameraFirstUnlock || windroseLevel != 0) return;
  const CurrencyManager* currency = CurrencyManager::instance.get();
  // nextPrice_ is the price of level 1 here, because the method has already returned for an owned
  // windrose.
  if (currency == nullptr || !(currency->count > nextPrice_)) return;
  // The flag is stored before the pan, so the camera is moved this way once and not again at the
  // next start.
  engine::GetStore().SetInt("MoveCameraFirstUnlock", 1);
  moveCameraFirstUnlock = true;
  if (engine::SceneObject* view = camera_.object()) {
    engine::MoveAxis(*view, engine::Axis::X, kPanToX, kPanSeconds);
  }
}

void WindrosePlacer::ShowUpgradeText() {
  engine::Text* text = incomeTextUpgrade.get();
  // A hidden label returns before shownUpgradeLevel_ changes, so the text is still written when
  // the label becomes visible.
  if (text == nullptr || !text->object().activeSelf() || shownUpgradeLevel_ == windroseLevel) return;
  shownUpgradeLevel_ = windroseLevel;
  // The text promises the boost after the purchase: at level 2 it reads 25 * 2 + 25 = 75 percent.
  text->SetText(IncomeText(kBoostPercentPerLevel * windroseLevel + kBoostPercentPerLevel));
}

void WindrosePlacer::ShowActivePhase(FrameView& view) {
  Show(wrActive, true);
  if (engine::Slider* left = WrActiveSlider.get()) {
    // The finish date is ahead, so the value is negative and its absolute value is the time left.
    // With 15 of 60 s left the slider stands at 0.25.
    auto seconds = static_cast<float>(std::abs(finishDate_.SecondsSince()));
    left->SetValue(seconds / static_cast<float>(activeSeconds));
  }
  if (Propeller* part = propeller.get()) {
    // Level 2 turns at 360 + 2 * 140 = 640 degrees per second, against 5 while resting.
    part->speed = kActiveTurnBase + kActiveTurnPerLevel * static_cast<float>(windroseLevel);
  }
  Show(windObj, true);
  Show(wildLineObj, true);
  view.gauge = false;
  view.activate = false;
}

void WindrosePlacer::ShowRestingPhase(FrameView& view) {
  if (Propeller* part = propeller.get()) part->speed = kRestingTurn;
  Show(windObj, false);
  Show(wildLineObj, false);
  Show(wrActive, false);
  // A full charge does not start the boost by itself; this state lasts until SetActivate moves the
  // dates.
  if (IsCharged()) {
    view.ready = true;
    view.gauge = false;
    view.activate = true;
    engine::TextLabel* text = incomeText.get();
    if (text != nullptr && shownReadyLevel_ != windroseLevel) {
      shownReadyLevel_ = windroseLevel;
      text->SetText(IncomeText(kBoostPercentPerLevel * windroseLevel));
    }
    return;
  }
  view.gauge = true;
  view.activate = false;
  ShowChargeGauge();
  Show(instantChargeButton, engine::GetAds().IsRewardedVideoAvailable());
}

void WindrosePlacer::ShowChargeGauge() {
  int percent = ChargePercent(chargeDate_.SecondsSince(), chargeSeconds);
  // Comparing whole percents means the text and the bar change together in steps of one percent,
  // not on every frame.
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  if (engine::Text* text = chargingText.get()) text->SetText(fmt::format("%{}", percent));
  if (engine::Slider* bar = chargingSliderSlide.get()) {
    bar->SetValue(static_cast<float>(percent) / 100.0f);
  }
}

void WindrosePlacer::ShowControls(FrameView& view) {
  // Away from the windrose the controls are hidden whatever the phase. view.ready is left alone,
  // so the ready mark does not depend on the camera.
  if (!camera_.XAtMost(kWindroseViewX)) {
    view.gauge = false;
    view.activate = false;
    Show(buyButton, false);
    Show(unlockButton, false);
    return;
  }
  // Reaching the windrose counts as having learned the slide, even if the hint never appeared, so
  // later starts do not schedule it.
  if (!slideTutShowed) {
    engine::GetStore().SetInt("SlideTutShowed", 1);
    slideTutShowed = true;
  }
  const engine::SceneObject* hint = windroseSlide.get();
  if (hint != nullptr && hint->activeSelf()) Show(windroseSlide, false);
  Show(unlockButton, windroseLevel == 0);
  // At kMaxLevel neither button is shown, as there is nothing left to buy.
  Show(buyButton, windroseLevel >= 1 && windroseLevel < kMaxLevel);
}

std::string WindrosePlacer::IncomeText(int percent) const {
  return fmt::format("+{}% {}", percent,
                     engine::GetLocalization().GetString("Table", "Windrose.Income"));
}

}  // namespace game
