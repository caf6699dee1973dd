#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace engine {

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  if (std::isnan(position)) return;
  horizontalPosition_ = std::clamp(position, 0.0f, 1.0f);
  PlaceContent(true);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  if (std::isnan(position)) return;
  verticalPosition_ = std::clamp(position, 0.0f, 1.0f);
  PlaceContent(false);
}

// At position p the content's low edge sits (content - viewport) * p below the viewport's, so
// 0 lines up the low edges (left, bottom) and 1 the high ones (right, top). Only the axis that
// was set moves, so a content placed by hand keeps its other coordinate.
void ScrollView::PlaceContent(bool horizontalAxis) {
  RectTransform* content = content_.get();
  if (content == nullptr || content->object().parent() == nullptr) return;
  std::optional<Rect> viewport = RectTransform::CanvasRectOf(object());
  std::optional<Rect> shown = content->CanvasRect();
  if (!viewport || !shown) return;
  Vec2 parentScale = RectTransform::CanvasScaleOf(*content->object().parent());
  auto along = [horizontalAxis](Vec2 v) { return horizontalAxis ? v.x : v.y; };
  float position = horizontalAxis ? horizontalPosition_ : verticalPosition_;
  float hidden = along(shown->size()) - along(viewport->size());
  float wantedLow = along(viewport->min) - hidden * position;
  float scale = along(parentScale);
  if (scale == 0.0f) return;
  float shift = (wantedLow - along(shown->min)) / scale;
  Vec2 moved = content->anchoredPosition();
  (horizontalAxis ? moved.x : moved.y) += shift;
  content->SetAnchoredPosition(moved);
}

}  // namespace engine
