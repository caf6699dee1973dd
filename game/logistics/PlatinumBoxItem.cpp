#include "game/logistics/PlatinumBoxItem.h"

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"

namespace game {

void PlatinumBoxItem::Init(double award_, bool /*isBonusActive*/) {
  award = award_;
  // The popup will show five times the award, offer its video once one is available, and sell
  // the box through the controller's direct sale when it closes: at five times its value after
  // a watched video, at its plain value after a failed video or its 10 s time-out.
  StartRoutine(SellAtPlainValue());
}

// Until the popup is built, a platinum box must not stop the line: it sells as a failed video
// would, in the next frame, once the sale that opened the popup has finished.
engine::Routine PlatinumBoxItem::SellAtPlainValue() {
  co_await engine::NextFrame{};
  if (GameController* controller = GameController::instance.get()) {
    controller->SellBoxDirectly(sellButton);
  }
  object().scene().Destroy(object());
}

}  // namespace game
