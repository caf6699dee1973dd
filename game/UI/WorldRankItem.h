#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The player's place in the world: the controller's falling rank as a whole number with
// grouped thousands, followed by a full stop.
class WorldRankItem : public engine::Component {
 public:
  engine::Ref<engine::Text> worldRank;

 protected:
  void OnFrame() override;

 private:
  // The text changes only when the rank does.
  std::optional<float> shownRank_;
};

}  // namespace game
