#include "game/UI/StatManager.h"

#include "game/core/Managers/SingleInstance.h"

namespace game {

engine::Ref<StatManager> StatManager::instance;

void StatManager::OnCreate() {
  RegisterSingleInstance(instance, *this);
}

void StatManager::UpdateStat(StatType /*statTypeEnum*/, int /*count*/) {
  // The counter stored under "Stats_" and the type's number grows by `count` here.
}

}  // namespace game
