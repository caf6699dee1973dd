#pragma once

#include "engine/scene/Component.h"

namespace game {

// Marks the bottom menu's shop button; it has no behaviour of its own.
class ShopButton : public engine::Component {};

}  // namespace game
