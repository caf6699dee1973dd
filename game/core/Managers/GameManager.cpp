/*
 * Adds up play time in the store while frames run, asks for interstitials, reloads the scene after
 * a delay and passes currency grants on to the currency manager. OnCreate claims the shared
 * instance; OnFrame then drives the countdown, and ElapsedTimeFromStart reads back the total it
 * has stored.
 */
#include "game/core/Managers/GameManager.h"

#include "game/core/Managers/GameController.h"

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/SingleInstance.h"

namespace game {
namespace {

// The game scene's build index.
constexpr int kGameSceneIndex = 1;

}  // namespace

engine::Ref<GameManager> GameManager::instance;

void GameManager::OnCreate() {
  RegisterSingleInstance(instance, *this);
}

void GameManager::OnFrame() {
  CountPlayTime(engine::GetTime().deltaTime);
}

void GameManager::CountPlayTime(float deltaTime) {
  // With 2.0 on the countdown and frames of 0.5 s, the fourth frame leaves exactly 0 and returns;
  // the fifth goes below zero and stores 2 more seconds.
  elapsedTimeTimer -= deltaTime;
  if (elapsedTimeTimer >= 0.0f) return;
  // The store is outside input: a count near the int limit stops there instead of wrapping.
  engine::GetStore().SetInt(kElapsedTimeKey,
                            engine::AddSaturating(ElapsedTimeFromStart(), kElapsedTimeStep));
  // Set, not added: a long frame counts as one step.
  elapsedTimeTimer = kElapsedTimeStepSeconds;
}

int GameManager::ElapsedTimeFromStart() {
  return engine::GetStore().GetInt(kElapsedTimeKey, 0);
}

void GameManager::ShowInterstitial() {
  GameController* controller = GameController::instance.get();
  // Without a controller the request still goes out.
  if (controller != nullptr && controller->windBoost) return;
  engine::GetAds().ShowInterstitial(
      [this](bool completed) { MyInterstitialCompleteCallback(completed); },
      /*ignorePacing=*/false, engine::Ref<engine::Component>(this));
}

void GameManager::MyInterstitialCompleteCallback(bool /*completed*/) {
  engine::GetLog().Info("Interstitial completed");
}

void GameManager::RefreshScene() {
  StartRoutine(ReloadSceneAfterDelay());
}

engine::Routine GameManager::ReloadSceneAfterDelay() {
  co_await engine::WaitSeconds{kRefreshSceneDelaySeconds};
  // Killed before the load, so that no running tween carries over into the reloaded scene.
  engine::GetTweens().KillAll();
  engine::GetScenes().Load(kGameSceneIndex);
}

void GameManager::CurrencyCollected(double amount, bool showEffect, engine::Vec3 position) {
  // Returning here also skips the effect, so no coins fly for an uncredited grant.
  if (!CurrencyManager::instance) {
    engine::GetLog().Warning("A currency grant came without a currency manager; it is lost");
    return;
  }
  CurrencyManager::instance->Add(amount);
  if (showEffect && currencyCollectedEffect) currencyCollectedEffect(position);
}

}  // namespace game
