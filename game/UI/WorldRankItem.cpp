/*
 * Polls the controller and rewrites the label only when the rank differs from the last one shown;
 * the empty optional equals no rank, so the first one is written.
 */
#include "game/UI/WorldRankItem.h"

#include "engine/text/NumberText.h"
#include "game/core/Managers/GameController.h"

namespace game {

void WorldRankItem::OnFrame() {
  const GameController* controller = GameController::instance.get();
  engine::Text* label = worldRank.get();
  if (controller == nullptr || label == nullptr || shownRank_ == controller->richestCount) return;
  shownRank_ = controller->richestCount;
  label->SetText(engine::FormatN0(static_cast<double>(controller->richestCount)) + ".");
}

}  // namespace game
