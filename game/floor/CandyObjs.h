#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace game {

// One map's candy objects, one per candy level (entry j for level j + 1). The slots hold shown
// models; the line holds the part templates it cuts from.
template <class Obj>
struct CandyObjsOf {
  // A label for the scene; the code indexes by position (entry k for map k + 1).
  int mapID = 0;
  std::vector<Obj> candyObjs;
};

// The candy models of a slot, per map.
using CandyObjs = CandyObjsOf<engine::Ref<engine::SceneObject>>;
// The part templates of the line, per map.
using CandyPartObjs = CandyObjsOf<engine::Template>;

}  // namespace game
