#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The level-game manager of the game scene: the level number the header shows, and the scene
// reload that the map shortcuts, the win panel and the bonus panel use.
class LevelManager : public engine::Component {
 public:
  static constexpr std::string_view kLevelIdKey = "Level_ID";

  static engine::Ref<LevelManager> instance;

  int levelID = 0;

  void CreateInstance();
  int GetLevelID() const { return levelID; }
  // Read "Level_ID" with the next (or previous) number as the default. Nothing is stored, so
  // the header keeps showing the stored number (0 in play).
  void IncreaseLevelID();
  void DecreaseLevelID();
  // Stops every running tween without completing it, then reloads the game scene.
  void Restart();
  // Deletes every stored key, seeds the offer dates as a launch does, then restarts.
  void ResetAndRestart();

 protected:
  void OnCreate() override;
};

}  // namespace game
