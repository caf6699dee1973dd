/*
 * Keeps the target count apart from the number on screen. SetCountQuiet moves both at once, while
 * SetCount sets the target immediately and lets a tween walk the shown number towards it,
 * redrawing the label on each step.
 */
#include "game/template/Counter.h"

#include <cmath>

#include "engine/math/Saturating.h"
#include "game/template/TwAnimation.h"

namespace game {

void Counter::SetCountQuiet(int value) {
  _value = value;
  _animatedValue = value;
  UpdateLabel();
}

void Counter::UpdateLabel() {
  engine::Text* text = label.get();
  if (text == nullptr) return;
  std::string shown = format;
  const std::string number = std::to_string(_animatedValue);
  // The search resumes after the inserted digits, so each placeholder is filled once: "{0}/{0}"
  // with 7 becomes "7/7".
  for (std::size_t at = shown.find("{0}"); at != std::string::npos;
       at = shown.find("{0}", at + number.size())) {
    shown.replace(at, 3, number);
  }
  text->SetText(std::move(shown));
}

void Counter::SetCount(int value) {
  _value = value;
  TwAnimation::Value(
      *this, static_cast<float>(_animatedValue), static_cast<float>(value),
      [self = engine::Ref<Counter>(*this)](float v) {
        // The tween may outlive the counter, hence the checked reference.
        Counter* counter = self.get();
        if (counter == nullptr) return;
        counter->_animatedValue = engine::TruncateSaturating(std::floor(static_cast<double>(v)));
        counter->UpdateLabel();
      },
      _duration, 0.0f, nullptr);
}

}  // namespace game
