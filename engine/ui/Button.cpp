/*
 * Derives one state from three flags and pushes the matching colour to a graphic as its tint.
 * Setters store their value first and then call ApplyTint, which works the state out afresh, so no
 * current state is stored that could go stale.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Alpha is scaled too: a factor of 2 turns an alpha of 0.5 into 1.
Color Scaled(Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

Color StateColor(const ColorBlock& colors, Button::State state) {
  switch (state) {
    case Button::State::Highlighted:
      return colors.highlightedColor;
    case Button::State::Pressed:
      return colors.pressedColor;
    case Button::State::Disabled:
      return colors.disabledColor;
    case Button::State::Normal:
      break;
  }
  return colors.normalColor;
}

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

void Button::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTint();
}

void Button::SetTargetGraphic(Ref<Graphic> graphic) {
  // Must come before the swap: afterwards the old graphic may no longer be found and would keep
  // its last state colour.
  if (Graphic* old = ResolvedTarget()) old->SetTint(Color::White());
  targetGraphic_ = std::move(graphic);
  ApplyTint();
}

Button::State Button::state() const {
  // The order sets the priority: a button both pressed and hovered reports Pressed, and Disabled
  // once it is not interactable.
  if (!interactable_) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Button::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  ApplyTint();
}

void Button::SetHovered(bool hovered) {
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  ApplyTint();
}

void Button::OnEnable() {
  ApplyTint();
}

void Button::OnDisable() {
  // Cleared before tinting, so that the graphic drops its pressed or hover colour and a later
  // enable starts without an old press.
  pressed_ = false;
  hovered_ = false;
  ApplyTint();
}

Graphic* Button::ResolvedTarget() const {
  // The fallback also applies when a graphic was set but its reference no longer resolves.
  if (Graphic* target = targetGraphic_.get()) return target;
  return object().GetComponent<Graphic>();
}

void Button::ApplyTint() {
  Graphic* target = ResolvedTarget();
  if (target == nullptr) return;
  target->SetTint(Scaled(StateColor(colors_, state()), colors_.colorMultiplier));
}

}  // namespace engine
