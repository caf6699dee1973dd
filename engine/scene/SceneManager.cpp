/*
 * Swaps scenes in two steps: a load asked for during a frame only records its build index, and
 * applying it later tears the old scene down, saves, then builds and starts the new one.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

SceneManager::~SceneManager() {
  Unload();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  entries_[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::Load(int buildIndex) {
  if (!entries_.contains(buildIndex)) {
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  }
  pending_ = buildIndex;
}

void SceneManager::ApplyPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  // Cleared before the load runs, so a Load called from the new scene's builder stays pending for
  // the next apply.
  pending_.reset();
  LoadNow(index);
}

void SceneManager::LoadNow(int buildIndex) {
  const Entry& entry = entries_.at(buildIndex);
  // The old scene's destroy calls may still store what they finish; the save comes after them.
  Unload();
  engine_->services().store->Save();
  active_ = std::make_unique<Scene>(entry.name);
  activeIndex_ = buildIndex;
  ++loadCount_;
  Scene& scene = *active_;
  scene.Build([&] { entry.builder(scene); });
  scene.Start();
}

void SceneManager::Unload() {
  if (!active_) return;
  active_->DestroyAll();
  engine_->routines().StopAll();
  engine_->tweens().KillAll();
  active_.reset();
}

}  // namespace engine
