#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The game scene's one interface manager. For now it redraws the upgrade buttons; the panel
// switching and the level-template panels arrive with the menus.
class UIManager : public engine::Component {
 public:
  static engine::Ref<UIManager> instance;

  // Redraws the upgrade view of every active object tagged "UpgradeObject".
  void RefreshUpgradeUIs();

 protected:
  void OnCreate() override;
};

}  // namespace game
