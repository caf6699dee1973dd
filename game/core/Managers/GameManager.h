#pragma once

#include <functional>
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/template/ScorePanel.h"

namespace game {

// The session manager of the game scene: counts play time, requests an interstitial before a
// box sale (not during a wind boost), grants currency, and can reload the scene.
class GameManager : public engine::Component {
 public:
  static constexpr std::string_view kElapsedTimeKey = "ElapsedTime";
  // Play time is counted in steps of this many seconds.
  static constexpr int kElapsedTimeStep = 2;
  static constexpr float kElapsedTimeStepSeconds = 2.0f;
  static constexpr float kRefreshSceneDelaySeconds = 5.0f;

  static engine::Ref<GameManager> instance;

  // The level of this scene (GameManagerLevelFlow.cpp): the balance at its start, and whether
  // it has ended.
  static constexpr double kWinBonus = 126.0;
  double startCurrency = 0.0;
  bool finished = false;

  // Countdown to the next play-time step.
  float elapsedTimeTimer = kElapsedTimeStepSeconds;

  // The coin-fly effect at a world position: the interface manager connects it as the scene
  // creates it (a test may connect its own). No grant of the game asks for the effect.
  std::function<void(engine::Vec3)> currencyCollectedEffect;

  // The accumulated play seconds, reported with every event.
  static int ElapsedTimeFromStart();
  // Asks the advertising service for an interstitial, with its pacing, unless a wind boost is
  // on. The sale does not wait for it.
  void ShowInterstitial();
  void MyInterstitialCompleteCallback(bool completed);
  // Reloads the game scene after a few seconds.
  void RefreshScene();
  // The common way to grant currency.
  void CurrencyCollected(double amount, bool showEffect, engine::Vec3 position);

  void StartGame();
  // Ends the level once per scene: the fail panel, or the win panel of the given kind with the
  // gain since the start (plus 126).
  void EndGame(bool isWin, ScorePanel panel);
  // The win total for a balance: balance + 126 - start, truncated, within the int range.
  static int WinTotal(double balance, double startCurrency);
  int GetLevelID() const;
  void ReadyAndStart();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void CountPlayTime(float deltaTime);
  engine::Routine ReloadSceneAfterDelay();
};

}  // namespace game
