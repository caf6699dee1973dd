/*
 * Dresses a header cell by its state, whose value is the index into the colours: Completed, value
 * 1, takes the second one.
 */
#include "game/template/LevelBox.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/ShowObject.h"

namespace game {

void LevelBox::OnFirstFrame() {
  // Applies whatever type holds by now, so a state given before the first frame is kept.
  SetType(type);
}

void LevelBox::SetType(LevelBoxType _type) {
  type = _type;
  auto index = static_cast<std::size_t>(type);
  engine::Image* image = object().GetComponent<engine::Image>();
  if (image != nullptr && index < colors.size()) {
    image->SetColor(colors[index]);
  } else if (index >= colors.size()) {
    // A short colour list is reported even without an image; a missing image alone passes
    // silently.
    engine::GetLog().WarningOnce("LevelBox.colors", "A level box has no colour for its state");
  }
  if (type == LevelBoxType::Reward) Show(rewardImage, true);
  if (type == LevelBoxType::Active) Show(activeEffect, true);
}

void LevelBox::SetLevelText(int _levelID) {
  if (engine::Text* text = levelText.get()) text->SetText(std::to_string(_levelID));
}

}  // namespace game
