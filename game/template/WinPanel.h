#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/template/ScorePanel.h"

namespace game {

// The win panel: background and confetti, the completed banner, then the next button with the
// plain score, the rank popup, or the bonus multiplier.
class WinPanel : public engine::Component {
 public:
  static constexpr const char* kBonusNextName = "BonusNext";

  engine::Ref<engine::SceneObject> backgroundObj;
  engine::Ref<engine::SceneObject> confettiObj;
  engine::Ref<engine::SceneObject> completedObj;
  engine::Ref<engine::SceneObject> scoreObj;
  engine::Ref<engine::SceneObject> bonusObj;
  engine::Ref<engine::SceneObject> nextObj;
  ScorePanel activeScorePanel = ScorePanel::Basic;
  int totalCurrencyCollected = 0;

  // A scene button's entry: the total, then the animation of the scene-set kind.
  void Init(int _totalCurrencyCollected);
  void StartWinPanelAnimation();

 private:
  engine::Routine WinPanelAnimation();
  void ShowBasic();
  void ShowLeaderboard();
  void ShowBonus();
  void RestartOnNext();
};

}  // namespace game
