/*
 * Plays the win as a timed routine: background and confetti at once, the banner after 0.2 s, the
 * next button 0.3 s later, then the part that activeScorePanel selects. Init stores the total
 * before starting the routine, because ShowBonus passes it on to the bonus panel. The plain and
 * rank wins add a restart to the next button, while the bonus win takes the button over.
 */
#include "game/template/WinPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/ShowObject.h"
#include "game/template/BonusPanel.h"
#include "game/template/Leaderboard.h"
#include "game/template/LevelManager.h"

namespace game {
namespace {

constexpr float kBackgroundSeconds = 0.2f;
constexpr float kCompletedSeconds = 0.3f;

}  // namespace

void WinPanel::Init(int _totalCurrencyCollected) {
  totalCurrencyCollected = _totalCurrencyCollected;
  StartWinPanelAnimation();
}

void WinPanel::StartWinPanelAnimation() {
  StartRoutine(WinPanelAnimation());
}

engine::Routine WinPanel::WinPanelAnimation() {
  Show(backgroundObj, true);
  Show(confettiObj, true);
  co_await engine::WaitSeconds{kBackgroundSeconds};
  Show(completedObj, true);
  co_await engine::WaitSeconds{kCompletedSeconds};
  Show(nextObj, true);
  switch (activeScorePanel) {
    case ScorePanel::Basic:
      ShowBasic();
      break;
    case ScorePanel::Leaderboard:
      ShowLeaderboard();
      break;
    case ScorePanel::Bonus:
      ShowBonus();
      break;
  }
}

void WinPanel::ShowBasic() {
  Show(scoreObj, true);
  RestartOnNext();
}

void WinPanel::ShowLeaderboard() {
  if (Leaderboard* board = Leaderboard::Instance.get()) {
    board->Show(nullptr);
  } else {
    engine::GetLog().Warning("The scene has no rank popup manager; the win shows no ranks");
  }
  // Reached without a leaderboard too, so the player can still go on to the restart.
  RestartOnNext();
}

void WinPanel::RestartOnNext() {
  engine::Button* next = nextObj ? nextObj->GetComponent<engine::Button>() : nullptr;
  if (next == nullptr) return;
  // The scene's own listeners stay.
  next->onClick.AddListener(
      [] {
        // Looked up at the click, not when the listener is added, so the manager current at that
        // moment is used.
        if (LevelManager* levels = LevelManager::instance.get()) levels->Restart();
      },
      engine::Ref<engine::Component>(*this));
}

void WinPanel::ShowBonus() {
  Show(bonusObj, true);
  engine::SceneObject* next = nextObj.get();
  BonusPanel* bonus = bonusObj ? bonusObj->GetComponent<BonusPanel>() : nullptr;
  if (bonus == nullptr || next == nullptr) {
    engine::GetLog().Warning("The win panel has no bonus panel or next button; no bonus");
    return;
  }
  auto* button = next->GetComponent<engine::Button>();
  bonus->currencyCollected = totalCurrencyCollected;
  bonus->nextButton = engine::Ref<engine::Button>(button);
  // Leaves just the child named kBonusNextName active, which changes the button's look for the
  // bonus.
  for (const auto& child : next->children()) child->SetActive(child->name() == kBonusNextName);
  if (auto* image = next->GetComponent<engine::Image>(); image && ColorPicker::instance) {
    image->SetColor(ColorPicker::instance->buttonOrange);
  }
  if (button == nullptr) return;
  // Unlike in RestartOnNext, the listeners added before must go, or the click would run them along
  // with CompleteBonus.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(
      [target = engine::Ref<BonusPanel>(*bonus)] {
        if (BonusPanel* panel = target.get()) panel->CompleteBonus();
      },
      engine::Ref<engine::Component>(*bonus));
}

}  // namespace game
