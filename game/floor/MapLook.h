#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A part of the factory that looks different on every map (the belt, its rails): on its first
// frame the renderer takes the material of the current map, entry m - 1 for map m, with maps 2
// and 5 swapped like the floor when `spaceLevelOnTwoEnabled` is on.
class MapLook : public engine::Component {
 public:
  engine::Ref<engine::ShapeRenderer> target;
  std::vector<std::shared_ptr<engine::Material>> materials;

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
