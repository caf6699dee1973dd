#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

// The settings panel's owner: sound and vibration switches, the restart button and the button
// that opens the panel. Every haptic call of the game checks `vibrationMuted`.
class IconPanel : public engine::Component {
 public:
  static engine::Ref<IconPanel> instance;

  bool audioMuted = false;
  bool vibrationMuted = false;
  engine::Ref<engine::SceneObject> settingsPanel;
  engine::Ref<engine::Image> audioIcon;
  engine::Ref<engine::Image> vibrationIcon;
  // Icon colours while the setting is on, and while it is off.
  engine::Color activeColor;
  engine::Color deactiveColor;

  // Haptics are off while the panel says so; with no panel in the scene they are on.
  static bool VibrationMuted();

  void ClickAudio();
  void ClickVibration();
  void ClickSettings();
  // Stops every tween where it stands and loads the game scene afresh from the store.
  void ClickRestart();

 protected:
  void OnCreate() override;

 private:
  void ApplyStoredSettings();
  void SetAudio(bool muted);
  void SetVibration(bool muted);
};

}  // namespace game
