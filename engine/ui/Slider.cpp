/*
 * Keeps a value inside a range and mirrors it in a filled image. The value setters, the range
 * setters and the whole-number switch meet in Set, which rounds and clamps through Kept, stores,
 * refreshes the image and then tells the listeners. Changing the direction or the image only
 * refreshes the fill.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float value) {
  if (std::isnan(value) || value == minValue_) return;
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value) || value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide zero by zero.
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  if (std::isnan(normalized)) return;
  // In a range of 20 to 40, 0.25 sets 25. Whole-number rounding still applies afterwards.
  Set(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f), true);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateFill();
}

void Slider::SetFillRect(Ref<Image> image) {
  fillRect_ = std::move(image);
  UpdateFill();
}

float Slider::Kept(float value) const {
  // std::clamp needs its bounds in order, and the minimum may exceed the maximum, for instance
  // while both are being changed one after the other.
  float low = std::min(minValue_, maxValue_);
  float high = std::max(minValue_, maxValue_);
  if (wholeNumbers_) value = std::round(value);
  return std::clamp(value, low, high);
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  float kept = Kept(value);
  bool changed = kept != value_;
  value_ = kept;
  // Runs even when the value stays the same, since a changed range moves its normalized place.
  UpdateFill();
  // Comes last, so a listener that reads the slider sees the new value and fill.
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() {
  Image* image = fillRect_.get();
  if (image == nullptr) return;
  bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  Image::FillOrigin origin = Image::FillOrigin::Left;
  switch (direction_) {
    case Direction::LeftToRight:
      origin = Image::FillOrigin::Left;
      break;
    case Direction::RightToLeft:
      origin = Image::FillOrigin::Right;
      break;
    case Direction::BottomToTop:
      origin = Image::FillOrigin::Bottom;
      break;
    case Direction::TopToBottom:
      origin = Image::FillOrigin::Top;
      break;
  }
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(horizontal ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical);
  image->SetFillOrigin(origin);
  image->SetFillAmount(normalizedValue());
}

}  // namespace engine
