#pragma once

namespace game {

// What one row of the factories panel stands for.
enum class FactoryRowState {
  Owned = 0,       // an opened map
  Unlockable = 1,  // the map after the highest opened one
  Locked = 2,      // any later map
};

}  // namespace game
