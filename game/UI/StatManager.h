#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/StatType.h"

namespace game {

// The lifetime counters of player actions, shared by all maps.
//
// For now it takes the counts that the floor reports; the stored counters and their readers
// arrive with the hourly tasks.
class StatManager : public engine::Component {
 public:
  static engine::Ref<StatManager> instance;

  // Adds `count` to the counter of that type.
  void UpdateStat(StatType statTypeEnum, int count);

 protected:
  void OnCreate() override;
};

}  // namespace game
