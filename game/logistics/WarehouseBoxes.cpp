#include "game/logistics/WarehouseBoxes.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Managers/SingleInstance.h"

namespace game {

engine::Ref<WarehouseBoxes> WarehouseBoxes::instance;

void WarehouseBoxes::OnCreate() {
  RegisterSingleInstance(instance, *this);
}

engine::Vec3 WarehouseBoxes::GetPositionOfNewOpeN() const {
  // The stack's place number `c` will be looked up here; until then every box lands on the
  // stack's first place.
  return object().transform().position();
}

void WarehouseBoxes::Open() {
  // The stack will show its next place here and store its count under "StackedBox" for the map.
}

}  // namespace game
