#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// One candy slot row of the candies panel: it shows one of its views at a time.
class CandiesUIObject : public engine::Component {
 public:
  // One view per `CandyRowView` value, in that order.
  std::vector<engine::Ref<engine::SceneObject>> states;

  // Hides every view, then shows `states[state]`; an index outside the views changes nothing.
  void SetState(int state);
};

}  // namespace game
