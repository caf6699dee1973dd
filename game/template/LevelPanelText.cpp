#include "game/template/LevelPanelText.h"

#include <string>

#include "engine/Engine.h"

namespace game {
namespace {

constexpr std::string_view kLevelWordKey = "Template.Level";

}  // namespace

void LevelPanelText::SetPanel(int _levelID) {
  levelID = _levelID;
  engine::Text* text = levelText.get();
  if (text == nullptr) return;
  // The word "LEVEL" in the player's language, a blank, then the number.
  std::string word = engine::GetLocalization().GetString("Table", kLevelWordKey);
  if (word == kLevelWordKey) word = "LEVEL";
  text->SetText(word + " " + std::to_string(_levelID));
}

}  // namespace game
