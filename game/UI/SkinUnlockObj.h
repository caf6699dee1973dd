#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace game {

// What a skin card of the shop shares, character or blade: its tier look, the chosen card's
// active look and "USE" on the others. A click on a card that is not the chosen one makes its
// skin the chosen one at once.
class SkinUnlockObj : public engine::Component {
 public:
  // The skin id of the card.
  int _level = 0;
  // The card's tier, a SkinTier.
  int type = 0;
  // The skin pictures by skin id; the card draws entry `_level` into `image`.
  std::vector<engine::Template> portres;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> typeBG;
  engine::Ref<engine::Text> typeText;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Shadow> shadow;
  engine::Ref<engine::Image> activeIcon;
  engine::Ref<engine::Image> lockedIcon;
  engine::Ref<engine::SceneObject> activeFrame;
  engine::Ref<engine::SceneObject> bgLinesDark;
  engine::Ref<engine::Button> button;
  bool isActive = false;

  void Click();

 protected:
  // The id the game shows for this kind of skin.
  virtual int ChosenId() const = 0;
  // Stores this card's skin as the chosen one and shows it.
  virtual void Choose() = 0;
  // Character cards colour their tier label's background too.
  virtual bool ColoursTypeBackground() const = 0;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Draw();
  void SetBackground(engine::Color color);

  // The look last drawn, so that a card redraws only when it changes.
  std::optional<bool> drawnActive_;
};

}  // namespace game
