#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"

namespace game {

// Drives the language drop-down: lists the available locales and stores the player's choice.
class ChooseLanguage : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> dropdown;

  static void LocaleSelected(int index);

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
