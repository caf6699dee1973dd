#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/floor/BoxMats.h"
#include "game/floor/BoxType.h"

namespace game {

// One box of the line's queue: its type and the looks that go with it.
class Box : public engine::Component {
 public:
  // Outer parts: their renderers take the box material.
  std::vector<engine::Ref<engine::SceneObject>> objs;
  std::vector<engine::Ref<engine::SceneObject>> objsInside;
  // Basic looks per map.
  std::vector<BoxMats> boxMats;
  // Mark of a bonus box, mark of a platinum box.
  engine::Ref<engine::SceneObject> sellText;
  engine::Ref<engine::SceneObject> platText;
  BoxType _type = BoxType::Basic;
  std::shared_ptr<engine::Material> specialMat;
  std::shared_ptr<engine::Material> platiniumMat;
  // Label paper, on basic and bonus boxes.
  engine::Ref<engine::SceneObject> paper;
  engine::Ref<engine::TextLabel> boxNumber;
  // Maps 2 and 5 swap their basic looks.
  bool isSecondSpace = false;
  // The switch has been read.
  bool setSpaceBool = false;

  // Gives the box the type and its looks; asking again for the bonus or platinum type it has
  // changes nothing, the basic type is always applied in full.
  void SetSpecial(BoxType type);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int MapEntry() const;
  void ApplyBasic();
  void ApplyOutside(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
