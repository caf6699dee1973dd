#pragma once

namespace engine {

// The time of the frame being run. `deltaTime` is the length of this frame; `time` is the game
// time at this frame, the sum of every frame's length so far.
struct FrameTime {
  float deltaTime = 0.0f;
  double time = 0.0;
  long long frameCount = 0;
};

}  // namespace engine
