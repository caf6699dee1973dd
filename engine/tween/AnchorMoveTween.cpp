/*
 * Moves an anchored position in a straight line: Begin records the start, which Apply needs for
 * blending. A target without a RectTransform is left unchanged.
 */
#include "engine/tween/AnchorMoveTween.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void AnchorMoveTween::Begin(SceneObject& target) {
  if (const RectTransform* rect = target.GetComponent<RectTransform>()) {
    from_ = rect->anchoredPosition();
  }
}

void AnchorMoveTween::Apply(SceneObject& target, float progress) {
  if (RectTransform* rect = target.GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(from_ + (to_ - from_) * progress);
  }
}

}  // namespace engine
