#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// An integer label that counts from the number it shows to a new one.
class Counter : public engine::Component {
 public:
  std::string format = "{0}";
  engine::Ref<engine::Text> label;

  void SetDuration(float duration) { _duration = duration; }
  int GetCount() const { return _value; }
  int animatedValue() const { return _animatedValue; }
  void SetCountQuiet(int value);
  void SetCount(int value);
  void UpdateLabel();

 private:
  int _value = 0;
  int _animatedValue = 0;
  float _duration = 1.0f;
};

}  // namespace game
