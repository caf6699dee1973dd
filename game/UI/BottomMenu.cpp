/*
 * Arranges the bottom panel on its first frame from the controller's baseConfig; without a
 * controller it uses the full four-button layout. The same flag then picks the sell button, which
 * is also handed to the line so that the panel and the line agree.
 */
#include "game/UI/BottomMenu.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"
#include "game/floor/Fabric.h"

namespace game {

void BottomMenu::OnFirstFrame() {
  const GameController* controller = GameController::instance.get();
  bool basic = controller != nullptr && controller->baseConfig.basicBottomPanel;
  if (basic) {
    // The basic layout uses slots 1, 4 and 3, so it needs five positions, while the other layout
    // needs only four.
    PlaceButton(addButton, 1);
    PlaceButton(mergeButton, 4);
    PlaceButton(capacityButton, 3);
    Show(incomeButton, false);
  } else {
    PlaceButton(addButton, 0);
    PlaceButton(mergeButton, 1);
    PlaceButton(capacityButton, 2);
    PlaceButton(incomeButton, 3);
  }
  ChooseSellButton(basic);
}

void BottomMenu::PlaceButton(const engine::Ref<engine::SceneObject>& button, int position) {
  engine::SceneObject* placed = button.get();
  if (placed == nullptr) return;
  // Only the upper bound is checked, since the callers pass constants from 0 to 4.
  if (position >= static_cast<int>(positions.size())) {
    engine::GetLog().WarningOnce(
        "BottomMenu.positions",
        "The bottom menu has fewer positions than its layout needs; a button keeps its place");
    return;
  }
  if (auto* rect = placed->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(positions[static_cast<std::size_t>(position)]);
  }
}

void BottomMenu::ChooseSellButton(bool basicBottomPanel) {
  Fabric* line = fabric.get();
  // The big button is set first as the default, and the basic panel replaces it below.
  if (line != nullptr) line->sellButton = line->sellButtonBig;
  Show(sellBig, true);
  if (!basicBottomPanel) return;
  Show(sellBig, false);
  Show(sellTop, true);
  if (line != nullptr) line->sellButton = line->sellButtonTop;
}

}  // namespace game
