#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/template/LevelBoxType.h"

namespace game {

// One level cell of the header: its colour by state, a reward mark, a highlight and a number.
class LevelBox : public engine::Component {
 public:
  LevelBoxType type = LevelBoxType::Default;
  engine::Ref<engine::SceneObject> rewardImage;
  engine::Ref<engine::SceneObject> activeEffect;
  // One colour per LevelBoxType, by its value.
  std::vector<engine::Color> colors;
  engine::Ref<engine::Text> levelText;

  // Colours the cell; a Reward cell shows its mark and an Active one its highlight. Neither is
  // ever hidden again here.
  void SetType(LevelBoxType _type);
  void SetLevelText(int _levelID);

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
