/*
 * Plays a stepped integer curve by advancing its own clock each frame and writing the held value
 * through the driven setter.
 */
#include "engine/anim/IntFieldAnimator.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void IntFieldAnimator::SetCurve(std::vector<Key> keys, bool loop) {
  keys_ = std::move(keys);
  loop_ = loop;
  time_ = 0.0f;
}

int IntFieldAnimator::ValueAt(float time) const {
  if (keys_.empty()) return 0;
  float length = Length();
  // With a last key at 2.0, time 2.5 reads as 0.5. A zero length is skipped because fmod by zero
  // gives NaN.
  if (loop_ && length > 0.0f) time = std::fmod(time, length);
  int value = keys_.front().value;
  for (const Key& key : keys_) {
    if (key.time > time) break;
    value = key.value;
  }
  return value;
}

void IntFieldAnimator::OnEnable() {
  // The field starts at the curve's start as soon as the animator plays.
  if (write_ && !keys_.empty()) write_(ValueAt(time_));
}

void IntFieldAnimator::OnFrame() {
  if (!write_ || keys_.empty()) return;
  time_ += GetTime().deltaTime * speed_;
  float length = Length();
  if (loop_ && length > 0.0f) time_ = std::fmod(time_, length);
  write_(ValueAt(time_));
}

}  // namespace engine
