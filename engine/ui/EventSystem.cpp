/*
 * Turns one frame of mouse and touch input into button events, button states and dropdown
 * selections. Dispatch first skips frames in which nothing relevant changed, then hands the
 * pointers either to an open dropdown list or to the mouse and touch handlers, which hit test and
 * call Press and Release. Those two pair each pointer with the button it went down on, and Deliver
 * runs the listeners. Button states are updated last, from the hits collected on the way. The sets
 * of held and ended touches carry over between frames and tell a new touch from one already
 * handled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vec2 CurrentScreenSize() {
  const Device& device = GetDevice();
  return {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
}

}  // namespace

// The draw order goes back to front: the first target under the point from its end is on top,
// and the elements below it are never looked at.
Graphic* EventSystem::Raycast(const Scene& scene, Vec2 screenPoint, Vec2 screenSize) {
  const ComponentList<Graphic> order = Canvas::DrawOrder(scene);
  // Counts down with an unsigned index: the test comes before the decrement, so an empty list ends
  // at once and index 0 is still visited.
  for (std::size_t i = order.size(); i-- > 0;) {
    Graphic* graphic = order[i];
    if (!graphic->raycastTarget()) continue;
    std::optional<RectTransform::CanvasPlace> place =
        RectTransform::CanvasPlaceOf(graphic->object());
    // A collapsed element (scaled to nothing) cannot be pointed at.
    if (!place || place->rect.width() <= 0.0f || place->rect.height() <= 0.0f) continue;
    // The point is converted for each graphic, since canvases may differ in reference resolution
    // and so in scale and offset.
    if (place->rect.Contains(place->canvas->MappingFor(screenSize).ToCanvas(screenPoint))) {
      return graphic;
    }
  }
  return nullptr;
}

void EventSystem::Dispatch(Scene& scene, const Input& input) {
  Vec2 screenSize = CurrentScreenSize();
  if (NothingChanged(scene, input, screenSize)) return;
  deliveredThisFrame_.clear();
  if (Dropdown* list = OpenDropdown(scene)) {
    HandleOpenList(*list, input, screenSize);
  } else {
    // An option pressed in a list that has since closed must not count as pressed in the next list
    // to open.
    listPress_.clear();
    HandleMouse(scene, screenSize, input);
    HandleTouches(scene, screenSize, input);
  }
  UpdateButtonStates(scene);
  underPointer_.clear();
  hoveredByMouse_ = nullptr;
  RememberState(scene, input, screenSize);
}

// Held or just ended touches also rule out skipping. After the last finger lifts, one more full
// dispatch therefore runs, which empties the set of touches over the interface and the set of
// ended ones.
bool EventSystem::NothingChanged(const Scene& scene, const Input& input, Vec2 screenSize) const {
  bool quiet = !input.GetMouseButtonDown(0) && !input.GetMouseButtonUp(0) &&
               !input.GetMouseButton(0) && input.touches().empty();
  bool released = pressed_.empty() && knownTouches_.empty() && endedLastFrame_.empty() &&
                  listPress_.empty();
  return quiet && released && seen_.sceneSerial == scene.serial() &&
         seen_.interfaceVersion == scene.interfaceVersion() &&
         seen_.layoutVersion == scene.layoutVersion() && seen_.pointer == input.pointerPosition() &&
         seen_.screenSize == screenSize;
}

void EventSystem::RememberState(const Scene& scene, const Input& input, Vec2 screenSize) {
  seen_ = {scene.serial(), scene.interfaceVersion(), scene.layoutVersion(), input.pointerPosition(),
           screenSize};
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
  return touchesOverUI_.contains(fingerId);
}

Graphic* EventSystem::Raycast(const Scene& scene, Vec2 screenPoint) {
  return Raycast(scene, screenPoint, CurrentScreenSize());
}

// A disabled button is passed over and the search goes on upwards. An enabled one that is not
// clickable still ends it, so Press ignores the press instead of giving it to a button further up.
Button* EventSystem::ButtonFor(Graphic* element) {
  if (element == nullptr) return nullptr;
  for (const SceneObject* at = &element->object(); at != nullptr; at = at->parent()) {
    for (const auto& component : at->components()) {
      Button* button = ComponentCast::As<Button>(component.get());
      if (button != nullptr && button->IsActiveAndEnabled()) return button;
    }
  }
  return nullptr;
}

// When several dropdowns are expanded, the last one in the scene's list is served.
Dropdown* EventSystem::OpenDropdown(const Scene& scene) {
  Dropdown* open = nullptr;
  for (Dropdown* dropdown : scene.Live<Dropdown>()) {
    if (dropdown->expanded() && dropdown->IsActiveAndEnabled()) open = dropdown;
  }
  return open;
}

// The open list covers the whole screen: a press on an option and a release on the same one
// select it; a press anywhere else closes the list and goes no further.
void EventSystem::HandleOpenList(Dropdown& list, const Input& input, Vec2 screenSize) {
  Canvas::ScreenMapping mapping = Canvas::RootOf(list.object())->MappingFor(screenSize);
  auto handle = [&](int pointerId, Vec2 screenPoint, bool down, bool up, bool canSelect) {
    int option = list.OptionAt(mapping.ToCanvas(screenPoint));
    if (down) {
      if (option < 0) {
        list.Hide();
        listPress_.erase(pointerId);
      } else {
        listPress_[pointerId] = option;
      }
    }
    if (!up) return;
    auto pressed = listPress_.find(pointerId);
    // With option 2 pressed, a release on 2 selects it, while a release on 3 or off the list (-1)
    // leaves the list open. Canceled touches never select.
    if (pressed != listPress_.end() && canSelect && pressed->second == option) {
      list.SetValue(option);
      list.Hide();
    }
    if (pressed != listPress_.end()) listPress_.erase(pressed);
    // Lets go of a button pressed before the list opened: it hears its up but no click.
    Release(pointerId, nullptr, false);
  };

  pointerOverUI_ = true;
  handle(kMousePointerId, input.pointerPosition(), input.GetMouseButtonDown(0),
         input.GetMouseButtonUp(0), true);
  touchesOverUI_.clear();
  std::set<int> held;
  std::set<int> ended;
  for (const Touch& touch : input.touches()) {
    touchesOverUI_.insert(touch.fingerId);
    bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    handle(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, over,
           touch.phase == TouchPhase::Ended);
    (over ? ended : held).insert(touch.fingerId);
  }
  // A finger that closed the list may still be down. Kept as known, its later end is not mistaken
  // for a whole new tap on the element beneath.
  knownTouches_ = std::move(held);
  endedLastFrame_ = std::move(ended);
}

void EventSystem::HandleMouse(const Scene& scene, Vec2 screenSize, const Input& input) {
  Graphic* top = Raycast(scene, input.pointerPosition(), screenSize);
  pointerOverUI_ = top != nullptr;
  Button* under = ButtonFor(top);
  underPointer_.emplace_back(kMousePointerId, under);
  hoveredByMouse_ = under;
  // Down is handled before up, so a press and release within one frame still click.
  if (input.GetMouseButtonDown(0)) Press(kMousePointerId, under);
  if (input.GetMouseButtonUp(0)) Release(kMousePointerId, under, true);
}

void EventSystem::HandleTouches(const Scene& scene, Vec2 screenSize, const Input& input) {
  touchesOverUI_.clear();
  std::set<int> held;
  std::set<int> ended;
  for (const Touch& touch : input.touches()) {
    int id = touch.fingerId;
    Graphic* top = Raycast(scene, touch.position, screenSize);
    if (top != nullptr) touchesOverUI_.insert(id);
    Button* under = ButtonFor(top);
    underPointer_.emplace_back(id, under);
    bool known = knownTouches_.contains(id);
    switch (touch.phase) {
      case TouchPhase::Began:
        // The earlier touch with this finger id never reported its end; its button is let go
        // without a click.
        if (known) Release(id, nullptr, false);
        Press(id, under);
        held.insert(id);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        held.insert(id);
        break;
      case TouchPhase::Ended:
        // A touch that began and ended between two frames is a whole tap; an ended touch that
        // is still listed a frame later is the same one again.
        if (!known && !endedLastFrame_.contains(id)) Press(id, under);
        Release(id, under, true);
        ended.insert(id);
        break;
      case TouchPhase::Canceled:
        Release(id, under, false);
        ended.insert(id);
        break;
    }
  }
  // A touch that vanished without ending lets go of its button without a click.
  for (int id : knownTouches_) {
    if (!held.contains(id) && !ended.contains(id)) Release(id, nullptr, false);
  }
  knownTouches_ = std::move(held);
  endedLastFrame_ = std::move(ended);
}

void EventSystem::Press(int pointerId, Button* button) {
  // The old entry goes first, so a press on empty space cannot leave an earlier button waiting for
  // a click.
  pressed_.erase(pointerId);
  if (button == nullptr || !button->IsClickable()) return;
  pressed_[pointerId] = Ref<Button>(button);
  Deliver(*button, Delivery::Down);
}

// A click needs the release to be over the button that was pressed; the up is delivered wherever
// the pointer is.
void EventSystem::Release(int pointerId, Button* buttonUnderPointer, bool canClick) {
  auto found = pressed_.find(pointerId);
  if (found == pressed_.end()) return;
  Ref<Button> pressed = found->second;
  pressed_.erase(found);
  if (Button* button = pressed.get()) Deliver(*button, Delivery::Up);
  // Fetched again because an up listener may have destroyed the button. Clickability is also
  // checked after the up, so a listener that turns it off prevents the click.
  Button* button = pressed.get();
  if (canClick && button != nullptr && button == buttonUnderPointer && button->IsClickable()) {
    Deliver(*button, Delivery::Click);
  }
}

// The backend may report one finger both as a touch and as the mouse; a button hears each kind
// of event at most once a frame, so such a tap clicks once.
void EventSystem::Deliver(Button& button, Delivery delivery) {
  std::pair<Button*, Delivery> event{&button, delivery};
  if (std::find(deliveredThisFrame_.begin(), deliveredThisFrame_.end(), event) !=
      deliveredThisFrame_.end()) {
    return;
  }
  deliveredThisFrame_.push_back(event);
  switch (delivery) {
    case Delivery::Down:
      button.onPointerDown.Invoke();
      break;
    case Delivery::Up:
      button.onPointerUp.Invoke();
      break;
    case Delivery::Click:
      button.onClick.Invoke();
      break;
  }
}

Button* EventSystem::UnderPointer(int pointerId) const {
  // The last entry of a pointer is its latest.
  for (auto entry = underPointer_.rbegin(); entry != underPointer_.rend(); ++entry) {
    if (entry->first == pointerId) return entry->second;
  }
  return nullptr;
}

// A button looks pressed only while the pointer that pressed it is over it: sliding off clears the
// state and sliding back restores it. Hover comes from the mouse alone. While a dropdown list
// takes the input no hits are collected, so every live button shows neither state.
void EventSystem::UpdateButtonStates(const Scene& scene) {
  for (Button* button : scene.Live<Button>()) {
    bool pressedAndOver = false;
    for (const auto& [pointerId, pressed] : pressed_) {
      if (pressed.get() == button && UnderPointer(pointerId) == button) pressedAndOver = true;
    }
    button->SetPressed(pressedAndOver);
    button->SetHovered(button == hoveredByMouse_);
  }
}

}  // namespace engine
