#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "game/template/LeaderBoardData.h"
#include "game/template/Popup.h"

namespace game {

// The rank popup's manager: the stored rank, its random step after a won level, and the popup
// it finds in the scene or makes from its template.
class Leaderboard : public engine::Component {
 public:
  using Done = std::function<void()>;

  static constexpr std::string_view PlayerRankKey = "merovane.player.rank";

  static engine::Ref<Leaderboard> Instance;

  std::shared_ptr<LeaderBoardData> data;
  engine::Template leaderBoardPopup;

  // The rank after a step: old - step, never below 1 (in 64 bits, so no step wraps).
  static int NextRank(int oldRank, int step);

  int GetRank() const;
  void Reset();
  // Draws the step and shows the popup from the stored rank to the new one.
  void Show(Done onComplete);
  void Show(int oldRankPosition, int newRankPosition, Done onComplete);
  void Hide(Done onComplete);
  PlayerInfo CreatePlayerInfo();
  void InitializeComponents();
  Popup* popup() const { return _popup.get(); }

 protected:
  void OnCreate() override;

 private:
  engine::Routine ShowRoutine(int oldRank, int newRank, Done onComplete);
  int RandomStartRank() const;

  engine::Ref<Popup> _popup;
};

}  // namespace game
