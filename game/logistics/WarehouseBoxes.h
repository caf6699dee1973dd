#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The warehouse stack beside the line, where every sold box ends up.
//
// For now it is only the place the sold boxes fly to: its own object stands where the stack's
// first place will be. The 105 places, their stored count and the truck hint arrive with the
// stack itself.
class WarehouseBoxes : public engine::Component {
 public:
  static engine::Ref<WarehouseBoxes> instance;

  // Where the next sold box flies: the next free place of the stack, the first one when full.
  engine::Vec3 GetPositionOfNewOpeN() const;
  // Stores one box.
  void Open();

 protected:
  void OnCreate() override;
};

}  // namespace game
