// The controller's side of the timed offers: auto-tap, auto-sale and the new-task hint.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/logistics/AutoSellButton.h"

namespace game {
namespace {

// A claimed auto-tap offer lasts two minutes.
constexpr double kClaimedAutoTapSeconds = 120.0;
constexpr float kNewTaskHintSeconds = 10.0f;

}  // namespace

void GameController::SetAutoTap(bool limitless) {
  autoTapActive = true;
  if (limitless) return;
  WriteStoredDate("AutoTapFinishDate",
                  engine::GetClock().Now() + engine::TimeSpan::FromSeconds(kClaimedAutoTapSeconds));
  // Only the latest claim ends auto-tap: an earlier claim's end would cut the new two minutes.
  StopRoutine(autoTapFinish_);
  autoTapFinish_ = StartRoutine(AutoTapFinish(kClaimedAutoTapSeconds));
}

engine::Routine GameController::AutoTapFinish(double second) {
  const double whole = std::trunc(second);
  const float wait =
      whole > 0.0 ? static_cast<float>(std::min<double>(whole, std::numeric_limits<float>::max()))
                  : 0.0f;
  co_await engine::WaitSeconds{wait};
  autoTapActive = false;
}

void GameController::KeepAutoTapBoost() {
  tapBoost = true;
  if (Fabric* line = fabric.get()) line->tapBoost = true;
  if (engine::Slider* meter = slider.get()) meter->SetValue(1.0f);
  Show(speedUpAnim, false);
  Show(autoTapActiveObj, true);
}

engine::Routine GameController::AutoSellOpen(float first, float second) {
  co_await engine::WaitSeconds{first};
  Show(autoSellButton, true);
  co_await engine::WaitSeconds{second};
  engine::SceneObject* offer = autoSellButton.get();
  if (offer == nullptr || !offer->activeSelf()) co_return;
  if (AutoSellButton* button = offer->GetComponent<AutoSellButton>()) button->ShowFree();
}

void GameController::ContinueAutoSell() {
  // Every later start has auto-sale on for this scene load, whether bought or not.
  Show(autoSellActiveText, true);
  autoSellActive = true;
}

void GameController::BuyAutoSell() {
  autoSellActive = true;
  if (Fabric* line = fabric.get()) line->autoSellActive = true;
  Show(autoSellActiveText, true);
  SaveSpinners();
}

engine::Routine GameController::NewTaskShow() {
  co_await engine::WaitSeconds{kNewTaskHintSeconds};
  Show(newTaskObj, true);
  engine::GetStore().SetInt("NewTaskWarning", 1);
}

}  // namespace game
