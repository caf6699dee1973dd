/*
 * Converts single SDL events into calls on the engine's input. Read picks the handler by event
 * type, places pointer and touch positions with the last metrics given to SetWindowMetrics, and
 * drops keys and buttons the engine has no name for. The finger map is the one piece of state that
 * lasts between events: it ties each SDL finger to a small id from its first event until it lifts.
 */
#include "backends/sdl/SdlInputReader.h"

namespace backends {
namespace {

using engine::Key;

// SDL's button numbers to the engine's: 0 primary, 1 secondary, 2 middle.
int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// The smallest id not in use: with 0 and 2 down, the next finger gets 1. It ends after at most one
// try more than there are fingers.
int FreeFingerId(const std::map<SDL_FingerID, int>& fingers) {
  for (int id = 0;; ++id) {
    bool taken = false;
    for (const auto& [sdlId, ours] : fingers) taken = taken || ours == id;
    if (!taken) return id;
  }
}

}  // namespace

void SdlInputReader::SetWindowMetrics(engine::Vec2 pointSize, engine::Vec2 pixelSize) {
  pointSize_ = pointSize;
  pixelSize_ = pixelSize;
}

engine::Vec2 SdlInputReader::ToScreen(float x, float y) const {
  float ratioX = pointSize_.x > 0.0f ? pixelSize_.x / pointSize_.x : 1.0f;
  float ratioY = pointSize_.y > 0.0f ? pixelSize_.y / pointSize_.y : 1.0f;
  // The height is subtracted to turn y upwards. In a window of 450 by 975 points and 900 by 1950
  // pixels, the point (100, 75) becomes (200, 1800).
  return {x * ratioX, pixelSize_.y - y * ratioY};
}

engine::Vec2 SdlInputReader::TouchToScreen(float x, float y) const {
  // No point ratio here, since the shares scale straight to pixels: (0.25, 0.1) of 900 by 1950
  // pixels becomes (225, 1755).
  return {x * pixelSize_.x, pixelSize_.y - y * pixelSize_.y};
}

bool SdlInputReader::Read(const SDL_Event& event, engine::Input& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.SetPointerPosition(
          ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      input.SetPointerPosition(
          ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      int button = ButtonOf(event.button.button);
      // An extra button still moves the pointer and counts as input, but presses nothing.
      if (button < 0) return true;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PressMouseButton(button);
      } else {
        input.ReleaseMouseButton(button);
      }
      return true;
    }
    case SDL_FINGERDOWN:
      ReadTouch(event.tfinger, engine::TouchPhase::Began, input);
      return true;
    case SDL_FINGERMOTION:
      ReadTouch(event.tfinger, engine::TouchPhase::Moved, input);
      return true;
    case SDL_FINGERUP:
      ReadTouch(event.tfinger, engine::TouchPhase::Ended, input);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends repeated downs; only the first may count as a press.
      if (event.key.repeat != 0) return true;
      Key key = KeyOf(event.key.keysym.sym);
      if (key == Key::Unknown) return true;
      if (event.type == SDL_KEYDOWN) {
        input.PressKey(key);
      } else {
        input.ReleaseKey(key);
      }
      return true;
    }
    default:
      return false;
  }
}

void SdlInputReader::ReadTouch(const SDL_TouchFingerEvent& finger, engine::TouchPhase phase,
                               engine::Input& input) {
  auto known = fingers_.find(finger.fingerId);
  if (known == fingers_.end()) {
    // A finger first seen moving or lifting (it went down before the window saw it) still
    // begins a touch.
    known = fingers_.emplace(finger.fingerId, FreeFingerId(fingers_)).first;
  }
  int id = known->second;
  // The id was copied first because erasing invalidates the iterator. It is free again at once, so
  // the next finger down may reuse it.
  if (phase == engine::TouchPhase::Ended) fingers_.erase(known);
  input.SetTouch({id, TouchToScreen(finger.x, finger.y), phase});
}

// The three ranges are mapped by offset, so SDLK_c becomes Key::A + 2. This holds only while the
// engine's letters, digits and function keys each stay consecutive and in SDL's order.
Key SdlInputReader::KeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    default:
      return Key::Unknown;
  }
}

}  // namespace backends
