#pragma once

namespace game {

// The rank popup's easing.
struct Easing {
  static float LinearEaseInOut(float elapsedTime, float min, float max, float duration) {
    return elapsedTime * max / duration + min;
  }
};

}  // namespace game
