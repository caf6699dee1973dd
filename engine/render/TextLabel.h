#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A line of text standing in the world, centred on its object's position. Its size is the
// height of a line in world units, before the object's scale. It is ordered with the shapes by
// depth and sorting order.
class TextLabel : public Component {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float size() const { return size_; }
  void SetSize(float worldUnits) { size_ = worldUnits; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string text_;
  Color color_ = Color::White();
  float size_ = 0.5f;
  bool bold_ = true;
  int sortingOrder_ = 0;
};

}  // namespace engine
