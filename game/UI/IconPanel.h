#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The settings panel's icons: sound and vibration switches. Every haptic call checks
// `vibrationMuted`.
class IconPanel : public engine::Component {
 public:
  static engine::Ref<IconPanel> instance;

  bool vibrationMuted = false;

  // Haptics are off while the panel says so; with no panel in the scene they are on.
  static bool VibrationMuted();

 protected:
  void OnCreate() override;
};

}  // namespace game
