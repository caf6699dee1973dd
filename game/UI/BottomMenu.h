#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class Fabric;

// Lays out the bottom panel once per scene start: the four upgrade buttons in one of two
// layouts, and which of the two sell buttons the line uses.
class BottomMenu : public engine::Component {
 public:
  // Anchored positions of the bottom-panel slots; entries 0 to 4 are used.
  std::vector<engine::Vec2> positions;
  engine::Ref<engine::SceneObject> addButton;
  engine::Ref<engine::SceneObject> mergeButton;
  engine::Ref<engine::SceneObject> capacityButton;
  engine::Ref<engine::SceneObject> incomeButton;
  engine::Ref<engine::SceneObject> sellBig;
  engine::Ref<engine::SceneObject> sellTop;
  engine::Ref<Fabric> fabric;

 protected:
  void OnFirstFrame() override;

 private:
  void PlaceButton(const engine::Ref<engine::SceneObject>& button, int position);
  void ChooseSellButton(bool basicBottomPanel);
};

}  // namespace game
