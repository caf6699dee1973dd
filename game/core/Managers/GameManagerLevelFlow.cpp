/*
 * Follows a level from start to end: StartGame records the balance, and EndGame compares the later
 * balance with it for the win panel. StartGame has to come first, or the start stays 0 and the
 * whole balance counts as gain.
 */
#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/template/LevelManager.h"

namespace game {
namespace {

double Balance() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  return currency != nullptr ? currency->count : 0.0;
}

}  // namespace

void GameManager::StartGame() {
  startCurrency = Balance();
}

int GameManager::WinTotal(double balance, double start) {
  // A start of 100 and a balance of 150.7 give 150.7 + 126 - 100 = 176.7, which becomes 176.
  return engine::TruncateSaturating(balance + kWinBonus - start);
}

void GameManager::EndGame(bool isWin, ScorePanel panel) {
  if (finished) return;
  finished = true;
  UIManager* ui = UIManager::instance.get();
  if (!isWin) {
    if (ui != nullptr) ui->SetFailPanel();
    return;
  }
  // The level advances before the interface check, so a win counts even when no panel can be
  // shown.
  if (LevelManager* levels = LevelManager::instance.get()) {
    levels->IncreaseLevelID();
  } else {
    engine::GetLog().Warning("The level ended without a level manager; its number stays");
  }
  if (ui == nullptr) {
    engine::GetLog().Warning("The level ended without an interface manager; no panel shows");
    return;
  }
  ui->SetWinPanel(WinTotal(Balance(), startCurrency), panel);
}

int GameManager::GetLevelID() const {
  const LevelManager* levels = LevelManager::instance.get();
  return levels != nullptr ? levels->levelID : 0;
}

void GameManager::ReadyAndStart() {
  engine::GetAds().ShowBanner();
}

}  // namespace game
