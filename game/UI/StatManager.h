#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/StatType.h"

namespace game {

// The lifetime counters of player actions, shared by all maps and never reset: full boxes
// sold, platinum boxes claimed by video, spinners added and merges. Each lives in the store
// under "Stats_" and the type's number; the manager itself holds no state.
class StatManager : public engine::Component {
 public:
  static engine::Ref<StatManager> instance;

  // The pool the hourly tasks draw their types from.
  std::array<StatType, 4> activeStatTypes{StatType::FULLBOX, StatType::PLATBOX, StatType::ADD,
                                          StatType::MERGE};

  void CreateInstance();
  static int GetStat(int statType);
  static void SetStat(int statType, int value);
  // Adds `count` to the counter, stopping at the int limit.
  void UpdateStat(StatType statTypeEnum, int count);

 protected:
  void OnCreate() override;
};

}  // namespace game
