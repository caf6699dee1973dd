#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The four upgrades of each map and their buttons.
//
// For now it offers the refresh that every change of the balance calls; the upgrade states,
// prices and buttons arrive with the upgrades themselves.
class UpgradeManager : public engine::Component {
 public:
  static engine::Ref<UpgradeManager> instance;

  // Reloads the upgrade states and refreshes every upgrade button. Does nothing without an
  // upgrade manager in the scene.
  static void RefreshEveryting();

 protected:
  void OnCreate() override;
};

}  // namespace game
