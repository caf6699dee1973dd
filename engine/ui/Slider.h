#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"

namespace engine {

// A value within a range, shown by a filled image. Every value set is kept within the range
// (and rounded to a whole number when asked); a value that is not a number is ignored.
class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Changing the range keeps the value within it (and tells the listeners if it moved).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  // Tells the listeners when the kept value differs from the old one.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value's place in the range, 0..1; 0 for an empty range.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  // The image that shows the value: the slider makes it a filled image along its direction and
  // sets its fill amount to the normalized value.
  Ref<Image> fillRect() const { return fillRect_; }
  void SetFillRect(Ref<Image> image);

  Event<float> onValueChanged;

 private:
  float Kept(float value) const;
  void Set(float value, bool notify);
  void UpdateFill();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<Image> fillRect_;
};

}  // namespace engine
