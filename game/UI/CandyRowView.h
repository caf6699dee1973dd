#pragma once

namespace game {

// The view a candy slot row shows, the index of its entry in `CandiesUIObject.states`.
enum class CandyRowView { Upgrade = 0, AddSlot = 1, Locked = 2 };

}  // namespace game
