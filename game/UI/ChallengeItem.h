#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One row of the challenges panel: a milestone of boxes (or full boxes) sold, with its
// progress, or a done mark once reached. It refreshes each time the panel shows it.
class ChallengeItem : public engine::Component {
 public:
  int challengeID = 0;
  int count = 0;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> check;
  bool lookingFull = false;

  void CheckEnabled();

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
};

}  // namespace game
