#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A viewport (its own object's rectangle) onto a larger content rectangle. The normalised
// positions run from 0 to 1: horizontal 0 shows the content's left end, vertical 1 its top end.
// Setting a position moves the content through its anchored position at once; moving the
// content directly is left alone.
class ScrollView : public Component {
 public:
  Ref<RectTransform> content() const { return content_; }
  void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
  // Whether a drag may scroll along each axis.
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool allowed) { horizontal_ = allowed; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool allowed) { vertical_ = allowed; }

  float horizontalNormalizedPosition() const { return horizontalPosition_; }
  float verticalNormalizedPosition() const { return verticalPosition_; }
  // Kept within 0..1; a value that is not a number is ignored.
  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);

 private:
  void PlaceContent(bool horizontalAxis);

  Ref<RectTransform> content_;
  bool horizontal_ = true;
  bool vertical_ = true;
  float horizontalPosition_ = 0.0f;
  float verticalPosition_ = 1.0f;
};

}  // namespace engine
