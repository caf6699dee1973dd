#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The fail panel: background, heading and next button, and for 3 s a paid continue when the
// balance covered it as the panel opened.
class FailPanel : public engine::Component {
 public:
  // The balance the offer needs as the panel opens, and what the continue costs.
  static constexpr double kContinueThreshold = 550.0;
  static constexpr double kContinuePrice = 500.0;
  static constexpr float kContinueOfferSeconds = 3.0f;

  engine::Ref<engine::SceneObject> backgroundObj;
  engine::Ref<engine::SceneObject> topTextObj;
  engine::Ref<engine::SceneObject> nextObj;
  engine::Ref<engine::SceneObject> continueObj;
  bool isContinueActive = false;
  bool canContinue = true;

  // The continue offer's button: charges once, and only while the offer stands and the
  // balance still covers the price.
  void Continue();

 protected:
  void OnEnable() override;

 private:
  engine::Routine PanelAnimation();
};

}  // namespace game
