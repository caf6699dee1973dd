/*
 * Logs the balance, with 0 in place of a missing currency manager, then drives the session manager
 * through StartGame and EndGame in that order; without a session manager it only warns.
 */
#include "game/template/Example.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"

namespace game {

void Example::OnFirstFrame() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  engine::GetLog().Info(fmt::format("Currency: {}", currency != nullptr ? currency->count : 0.0));
  GameManager* session = GameManager::instance.get();
  if (session == nullptr) {
    engine::GetLog().Warning("The sample level end needs a session manager in the scene");
    return;
  }
  session->StartGame();
  session->EndGame(isWin, panel);
}

}  // namespace game
