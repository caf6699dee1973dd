/*
 * Shows one candy model out of the current map's set, picked by the slot's level; without a
 * controller, map 1 counts as current.
 */
#include "game/floor/CandyBase.h"

#include "game/core/Managers/GameController.h"

namespace game {
namespace {

int CurrentMapID() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->mapID : 1;
}

}  // namespace

void CandyBase::Init(int candyLevel) {
  _candyLevel = candyLevel;
  int entry = CurrentMapID() - 1;
  // The level is already stored by now, so a map without models still reports and upgrades it.
  if (entry < 0 || entry >= static_cast<int>(candyObjs.size())) return;
  const auto& models = candyObjs[static_cast<std::size_t>(entry)].candyObjs;
  for (const auto& model : models) {
    if (engine::SceneObject* shown = model.get()) shown->SetActive(false);
  }
  int level = _candyLevel - 1;
  // A level with no model leaves the whole set hidden.
  if (level < 0 || level >= static_cast<int>(models.size())) return;
  if (engine::SceneObject* shown = models[static_cast<std::size_t>(level)].get()) {
    shown->SetActive(true);
  }
}

int CandyBase::Upgrade() {
  Init(_candyLevel + 1);
  return _candyLevel;
}

}  // namespace game
