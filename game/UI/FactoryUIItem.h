#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/FactoryRowState.h"

namespace game {

// One row of the factories panel: an opened map shows its income and switches to it, the next
// map shows its price and opens it, later maps show as locked. Drawn each time the panel opens.
class FactoryUIItem : public engine::Component {
 public:
  int id = 1;
  engine::Ref<engine::Text> factoryName;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Button> button;
  FactoryRowState state = FactoryRowState::Locked;
  double amount = 0.0;

  void Set();
  // The row's click.
  void Open();

  // The row's name: "Factory <id>", or the special name of maps 5, 10 and 12.
  std::string Name() const;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void SetOwned(int mapID);
  void SetUnlockable();
  void SetLocked();
};

}  // namespace game
