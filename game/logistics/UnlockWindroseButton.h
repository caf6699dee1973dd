#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The price label of the windrose's unlock and level-up buttons: the price of the next level,
// pressable while the balance is above it.
class UnlockWindroseButton : public engine::Component {
 public:
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Button> button;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::string levelKey_;
  int map_ = 1;
  // The price is read again only when the stored level changes, which is when a purchase
  // stores the next one.
  int shownLevel_ = -1;
  double price_ = 0.0;
};

}  // namespace game
