/*
 * Fills and empties one spinner slot. The first AddSpinner creates the object from the prefab;
 * RemoveSpinner only hides it, so later fills reuse it with a new level. A copy that cannot merge
 * also starts KeepIt, which waits and then hands this slot to the controller's offer. The first
 * frame swaps the slot's look on the special map.
 */
#include "game/floor/SpinnerPlace.h"

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/KeepItItem.h"
#include "game/floor/Spinner.h"

namespace game {
namespace {

// The map that shows the special slot look: 5, or 2 once the space look moved there.
constexpr int kSpaceMap = 5;
constexpr int kSpaceMapMoved = 2;

}  // namespace

Spinner* SpinnerPlace::GetSpinner() const {
  engine::SceneObject* shown = spinner.get();
  return shown != nullptr ? shown->GetComponent<Spinner>() : nullptr;
}

void SpinnerPlace::AddSpinner(int level, bool mergable) {
  _filled = true;
  if (!spinner && spinnerPrefab) spinner = &spinnerPrefab.Instantiate(object().scene(), &object());
  engine::SceneObject* shown = spinner.get();
  if (shown == nullptr) return;
  shown->SetActive(true);
  if (Spinner* unit = GetSpinner()) {
    // The level comes before the drop-in, since Activate falls to the resting place that SetLevel
    // stores.
    unit->SetLevel(level);
    unit->Activate();
    unit->mergable = mergable;
  }
  if (!mergable) StartRoutine(KeepIt());
}

void SpinnerPlace::RemoveSpinner() {
  if (engine::SceneObject* shown = spinner.get()) shown->SetActive(false);
  _filled = false;
}

engine::Routine SpinnerPlace::KeepIt() {
  co_await engine::WaitSeconds{kKeepItWait};
  // Looked up after the wait, because the controller or its offer object may have gone in the
  // meantime.
  GameController* controller = GameController::instance.get();
  engine::SceneObject* offer = controller != nullptr ? controller->keepItObj.get() : nullptr;
  if (offer == nullptr) co_return;
  offer->SetActive(true);
  if (KeepItItem* item = offer->GetComponent<KeepItItem>())
    item->Init(engine::Ref<SpinnerPlace>(this));
}

void SpinnerPlace::OnFirstFrame() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  const int specialMap = controller->baseConfig.spaceLevelOnTwoEnabled ? kSpaceMapMoved : kSpaceMap;
  if (controller->mapID != specialMap) return;
  if (engine::SceneObject* plain = basicPlace.get()) plain->SetActive(false);
  if (engine::SceneObject* special = advPlace.get()) special->SetActive(true);
}

}  // namespace game
