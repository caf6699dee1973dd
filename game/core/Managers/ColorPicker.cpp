/*
 * Registers the palette component as the shared instance when it is created.
 */
#include "game/core/Managers/ColorPicker.h"

#include "game/core/Managers/SingleInstance.h"

namespace game {

engine::Ref<ColorPicker> ColorPicker::instance;

void ColorPicker::OnCreate() {
  RegisterSingleInstance(instance, *this);
}

}  // namespace game
