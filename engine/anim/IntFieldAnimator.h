#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// An animator that changes an integer field of a component over time: a curve of keys, each
// value held from its key's time to the next key's, played while the animator is enabled and
// looped over the last key's time. Disabling it freezes the field at what it last wrote.
class IntFieldAnimator : public Component {
 public:
  struct Key {
    float time;
    int value;
  };

  // Keys in rising time order; the first key's value applies from time 0.
  void SetCurve(std::vector<Key> keys, bool loop);
  // The field written every frame; the target is held weakly, so a gone target is left alone.
  template <class T>
  void Drive(Ref<T> target, int T::*field) {
    write_ = [target = std::move(target), field](int value) {
      if (T* owner = target.get()) owner->*field = value;
    };
  }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float time() const { return time_; }
  // The curve's value at a time of play (looped when the curve loops).
  int ValueAt(float time) const;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  std::vector<Key> keys_;
  std::function<void(int)> write_;
  bool loop_ = true;
  float speed_ = 1.0f;
  float time_ = 0.0f;
};

}  // namespace engine
