/*
 * Keeps the input state in sets that the reports fill and BeginFrame ages. BeginFrame has to come
 * before a frame's reports, since it wipes the downs and ups gathered so far.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  keysDown_.clear();
  // An ended touch stays readable for its frame and goes here.
  std::erase_if(touches_, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
      touch.phase = TouchPhase::Stationary;
    }
  }
}

void Input::PressMouseButton(int button) {
  down_.insert(button);
  held_.insert(button);
}

void Input::ReleaseMouseButton(int button) {
  held_.erase(button);
  up_.insert(button);
}

void Input::PressKey(Key key) {
  // A repeated report of a key still held gives no second down.
  if (!keysHeld_.contains(key)) keysDown_.insert(key);
  keysHeld_.insert(key);
}

void Input::ReleaseKey(Key key) {
  keysHeld_.erase(key);
}

void Input::SetTouch(const Touch& touch) {
  auto existing = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == touch.fingerId; });
  if (existing != touches_.end()) {
    *existing = touch;
  } else {
    touches_.push_back(touch);
  }
}

}  // namespace engine
