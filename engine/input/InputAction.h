#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace engine {

enum class InputActionKind {
  Click,       // press and release at the centre of a shown object
  Tap,         // press and release at a canvas point
  Drag,        // press at `from`, move to `to` over `seconds`, release
  Hold,        // press on a shown object, keep it down for `seconds`, release
  Key,         // a key pressed for one frame
  RightClick,  // the secondary button at a canvas point
  SkipAd,      // the player closes what covers the screen
  WaitFor,     // wait until a shown object is there, at most `seconds`
  WaitGone,    // wait until it is no longer shown, at most `seconds`
  DebugSend,   // types `text` into the input row `row` of the debug page `target` and sends it
};

// One played action. Points are canvas points of the reference resolution, origin bottom left.
struct InputAction {
  InputActionKind kind = InputActionKind::Click;
  // Game seconds since the start, or after the previous action when `relative`.
  double time = 0.0;
  bool relative = false;
  // The object acted on and which shown object of that name, counted from 1 in scene order.
  std::string target;
  int occurrence = 1;
  Vec2 from;
  Vec2 to;
  double seconds = 0.0;
  Key key = Key::Unknown;
  // A debug page's input row (its label) and the text typed into it.
  std::string row;
  std::string text;
  // Where the action was written, for the reports.
  int line = 0;
};

}  // namespace engine
