#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/template/Counter.h"
#include "game/template/PlayerInfo.h"

namespace game {

// One row of the rank list: a flag, a name and a rank number.
class Item : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> username;
  engine::Ref<Counter> placeCounter;

  void SetPlayerInfo(const PlayerInfo& info);
  void SetRank(int rank);
  void Initialize(const PlayerInfo& info, int rank);
  void SetIconColor(engine::Color color);
  void HideContent();
  void ShowContent();
};

}  // namespace game
