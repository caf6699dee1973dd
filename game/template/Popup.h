#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/template/Counter.h"
#include "game/template/Item.h"
#include "game/template/LeaderBoardData.h"

namespace game {

// The rank popup's view: it grows in, scrolls the list while the player's counter runs from
// the old rank to the new one, and lands the player's row in its place.
class Popup : public engine::Component {
 public:
  using Done = std::function<void()>;

  std::shared_ptr<LeaderBoardData> data;
  engine::Ref<engine::Text> title;
  engine::Ref<Counter> playerRankCounter;
  engine::Ref<Item> playerItem;
  engine::Ref<engine::SceneObject> playerItemContainer;
  // Top to bottom; at least three.
  std::vector<engine::Ref<Item>> allLeaders;
  engine::Ref<engine::SceneObject> popup;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::RectTransform> contentRect;

  // The list row that carries the player: the first three rows when the rank rose or stayed,
  // the third from the bottom when it fell.
  static int PlayerSlot(int oldRank, int newRank, int rowCount);
  // The rank row i shows when the player's row is row `slot`.
  static int RowRank(int newRank, int slot, int row);

  void Reset();
  void Show(int oldRankPosition, int newRankPosition, Done onComplete);
  void Hide(Done onComplete);
  void ScrollRank(bool isUp, Done onComplete);
  void ResizePopup(engine::Vec3 from, engine::Vec3 to, float duration, Done onComplete);

 private:
  void FillRows(int newRank, int slot);
  void StartCountAndScroll(int newRank, bool isUp, int slot, Done onComplete);
  void SetScrollEnabled(bool enabled);
};

}  // namespace game
