#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/floor/CandyObjs.h"

namespace game {

// Sits on every candy slot object and shows the model of the slot's candy level for the
// current map.
class CandyBase : public engine::Component {
 public:
  // The slot's models, entry k for map k + 1, each by candy level.
  std::vector<CandyObjs> candyObjs;
  // The slot's candy level, 1 to 3; 0 until Init.
  int _candyLevel = 0;

  // Sets the level and shows only its model among the current map's.
  void Init(int candyLevel);
  // Raises the level by one and returns it.
  int Upgrade();
  int GetCandyLevel() const { return _candyLevel; }
};

}  // namespace game
