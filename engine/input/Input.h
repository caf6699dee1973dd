#pragma once

#include <set>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin at the bottom left
  TouchPhase phase = TouchPhase::Began;
};

// Keys the game and its developer tools may ask about.
enum class Key {
  Unknown,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// The pointer, touches and keys as the backend saw them before this frame. "Down" and "up"
// hold for the one frame in which the change happened; "held" while it lasts.
// Mouse buttons: 0 primary, 1 secondary, 2 middle.
class Input {
 public:
  Vec2 pointerPosition() const { return pointer_; }
  bool GetMouseButtonDown(int button) const { return down_.contains(button); }
  bool GetMouseButton(int button) const { return held_.contains(button); }
  bool GetMouseButtonUp(int button) const { return up_.contains(button); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool GetKeyDown(Key key) const { return keysDown_.contains(key); }
  bool GetKey(Key key) const { return keysHeld_.contains(key); }

  // The backend's side. BeginFrame forgets this frame's downs and ups, drops ended touches and
  // turns began touches into stationary ones; then the backend reports what happened since.
  void BeginFrame();
  void SetPointerPosition(Vec2 position) { pointer_ = position; }
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  // Adds or updates the touch with this finger id.
  void SetTouch(const Touch& touch);

 private:
  Vec2 pointer_;
  std::set<int> down_, held_, up_;
  std::set<Key> keysDown_, keysHeld_;
  std::vector<Touch> touches_;
};

}  // namespace engine
