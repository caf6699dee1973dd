#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The rotor models of one map, one per spinner level (entry level - 1). The record for map m
// is the list entry m - 1; `mapID` is only a label.
struct SpinnerModels {
  int mapID = 0;
  std::vector<engine::Ref<engine::SceneObject>> models;
};

}  // namespace game
