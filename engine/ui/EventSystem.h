#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

class Button;
class Dropdown;
class Graphic;
class Scene;

// Finds the interface element under a pointer and dispatches pointer downs, ups and clicks to
// buttons. Runs once a frame, after the backend has read the input.
//
// The element under a point is the top-most raycast-target graphic whose component is active
// and enabled and whose rectangle holds the point: the one on the canvas with the highest sort
// order, and on one canvas the later one in scene order. A pointer press goes to the nearest
// active and enabled button at or above that element; releasing over the same button clicks it.
// The mouse (primary button) and each touch (by finger id) are pointers of their own. While a
// dropdown's list is open, every pointer is over the interface and only the list hears it.
class EventSystem {
 public:
  // The pointer id of the mouse in the pressed-button bookkeeping; touches use their finger id.
  static constexpr int kMousePointerId = -1;

  void Dispatch(Scene& scene, const Input& input);
  // The default pointer (the mouse) is over an interface element.
  bool IsPointerOverUI() const { return pointerOverUI_; }
  // The touch with this finger id is over an interface element.
  bool IsPointerOverUI(int fingerId) const;

  // The top-most element under a screen point, for a screen of the given size or of the size
  // that the current engine's device reports; null when there is none.
  static Graphic* Raycast(const Scene& scene, Vec2 screenPoint, Vec2 screenSize);
  static Graphic* Raycast(const Scene& scene, Vec2 screenPoint);
  // The button a press on this element goes to, or null.
  static Button* ButtonFor(Graphic* element);

 private:
  enum class Delivery { Down, Up, Click };

  // Nothing arrived, nothing is held and nothing under the pointer can have changed since the
  // last frame: the answers of that frame stand.
  bool NothingChanged(const Scene& scene, const Input& input, Vec2 screenSize) const;
  void RememberState(const Scene& scene, const Input& input, Vec2 screenSize);

  static Dropdown* OpenDropdown(const Scene& scene);
  void HandleOpenList(Dropdown& list, const Input& input, Vec2 screenSize);
  void HandleMouse(const Scene& scene, Vec2 screenSize, const Input& input);
  void HandleTouches(const Scene& scene, Vec2 screenSize, const Input& input);
  void Press(int pointerId, Button* button);
  void Release(int pointerId, Button* buttonUnderPointer, bool canClick);
  void Deliver(Button& button, Delivery delivery);
  void UpdateButtonStates(const Scene& scene);
  Button* UnderPointer(int pointerId) const;

  bool pointerOverUI_ = false;
  std::set<int> touchesOverUI_;
  // The button each held pointer pressed.
  std::map<int, Ref<Button>> pressed_;
  std::set<int> knownTouches_;
  std::set<int> endedLastFrame_;
  // The option of an open dropdown list that each held pointer pressed.
  std::map<int, int> listPress_;
  // Only valid during Dispatch; small lists that keep their storage from frame to frame.
  std::vector<std::pair<int, Button*>> underPointer_;
  Button* hoveredByMouse_ = nullptr;
  std::vector<std::pair<Button*, Delivery>> deliveredThisFrame_;
  // What the last dispatch saw.
  struct Seen {
    long long sceneSerial = -1;
    long long interfaceVersion = -1;
    long long layoutVersion = -1;
    Vec2 pointer;
    Vec2 screenSize;
  };
  Seen seen_;
};

}  // namespace engine
