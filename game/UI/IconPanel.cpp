#include "game/UI/IconPanel.h"

namespace game {

engine::Ref<IconPanel> IconPanel::instance;

bool IconPanel::VibrationMuted() {
  IconPanel* panel = instance.get();
  return panel != nullptr && panel->vibrationMuted;
}

void IconPanel::OnCreate() {
  if (instance.IsEmpty()) instance = this;
}

}  // namespace game
