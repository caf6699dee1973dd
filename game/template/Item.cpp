/*
 * Passes a row's player data and rank on to the widgets it refers to, skipping a missing icon,
 * name or counter.
 */
#include "game/template/Item.h"

#include "game/core/ShowObject.h"

namespace game {

void Item::SetPlayerInfo(const PlayerInfo& info) {
  if (engine::Image* image = icon.get()) image->SetSprite(info.Country);
  if (engine::Text* text = username.get()) text->SetText(info.Username);
}

void Item::SetRank(int rank) {
  // The quiet setter shows the rank at once, where SetCount would count up or down to it.
  if (Counter* counter = placeCounter.get()) counter->SetCountQuiet(rank);
}

void Item::Initialize(const PlayerInfo& info, int rank) {
  SetPlayerInfo(info);
  SetRank(rank);
}

void Item::SetIconColor(engine::Color color) {
  if (engine::Image* image = icon.get()) image->SetColor(color);
}

void Item::HideContent() {
  Show(content, false);
}

void Item::ShowContent() {
  Show(content, true);
}

}  // namespace game
