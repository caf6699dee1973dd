#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

void TweenManager::Update(float deltaTime) {
  // By index over the tweens there were: a completion may start more (appended, first advanced
  // next frame) or kill some (dead ones leave the list once no update runs).
  ++updating_;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read through its own pointer: a start may move the list's entries, but no tween is let
    // go before the update ends (Retire).
    Tween* tween = tweens_[i].tween.get();
    if (tween->IsAlive()) tween->Advance(deltaTime);
  }
  --updating_;
  Retire();
}

void TweenManager::KillAll() {
  for (const auto& running : tweens_) running.tween->Kill();
  if (updating_ == 0) Retire();
}

void TweenManager::KillTweensOf(const SceneObject& target) {
  for (const auto& running : tweens_) {
    if (running.tween->target() == &target) running.tween->Kill();
  }
}

std::size_t TweenManager::runningCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const Running& running) { return running.tween->IsAlive(); });
}

std::size_t TweenManager::spareCount() const {
  std::size_t count = 0;
  for (const Spares& spares : spares_) count += spares.tweens.size();
  return count;
}

std::shared_ptr<Tween> TweenManager::TakeSpare(const void* kind) {
  for (Spares& spares : spares_) {
    if (spares.kind != kind || spares.tweens.empty()) continue;
    std::shared_ptr<Tween> tween = std::move(spares.tweens.back());
    spares.tweens.pop_back();
    return tween;
  }
  return nullptr;
}

void TweenManager::Retire() {
  std::size_t kept = 0;
  for (Running& running : tweens_) {
    if (running.tween->IsAlive()) {
      if (&tweens_[kept] != &running) tweens_[kept] = std::move(running);
      ++kept;
      continue;
    }
    // What the tween held (its target, a completion's captures) is let go at once.
    running.tween->Release();
    auto spares = std::find_if(spares_.begin(), spares_.end(),
                               [&](const Spares& s) { return s.kind == running.kind; });
    if (spares == spares_.end()) spares = spares_.insert(spares_.end(), {running.kind, {}});
    spares->tweens.push_back(std::move(running.tween));
  }
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
}

}  // namespace engine
