/*
 * Keeps the counters of player actions in the store, with no cached copy, so a read gets the value
 * last written.
 */
#include "game/UI/StatManager.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/core/Managers/SingleInstance.h"

namespace game {
namespace {

// TaskManager spells the same keys out in kStatKeys; a change of this format must be made there
// too.
std::string StatKey(int statType) {
  return fmt::format("Stats_{}", statType);
}

}  // namespace

engine::Ref<StatManager> StatManager::instance;

void StatManager::OnCreate() {
  CreateInstance();
}

void StatManager::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

int StatManager::GetStat(int statType) {
  return engine::GetStore().GetInt(StatKey(statType), 0);
}

void StatManager::SetStat(int statType, int value) {
  engine::GetStore().SetInt(StatKey(statType), value);
}

void StatManager::UpdateStat(StatType statTypeEnum, int count) {
  const int type = static_cast<int>(statTypeEnum);
  SetStat(type, engine::AddSaturating(GetStat(type), count));
}

}  // namespace game
