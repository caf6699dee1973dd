#pragma once

#include <map>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace backends {

// Turns SDL's events into the engine's input: the mouse (primary, secondary and middle
// buttons), touches with small finger ids and their phases, and keys. SDL measures from the
// top left in window points; the engine from the bottom left in pixels.
class SdlInputReader {
 public:
  // The window in points and in pixels; they differ on a high-density display.
  void SetWindowMetrics(engine::Vec2 pointSize, engine::Vec2 pixelSize);

  // True when the event was input.
  bool Read(const SDL_Event& event, engine::Input& input);

  // A window point as a screen point of the engine.
  engine::Vec2 ToScreen(float x, float y) const;
  // A touch's place, which SDL gives as a share of the window.
  engine::Vec2 TouchToScreen(float x, float y) const;
  static engine::Key KeyOf(SDL_Keycode key);

 private:
  void ReadTouch(const SDL_TouchFingerEvent& finger, engine::TouchPhase phase,
                 engine::Input& input);

  engine::Vec2 pointSize_{1.0f, 1.0f};
  engine::Vec2 pixelSize_{1.0f, 1.0f};
  // SDL's finger ids are large and arbitrary; the game sees 0, 1, 2... as fingers come.
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace backends
