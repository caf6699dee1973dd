/*
 * Blends a graphic's colour from the one Begin reads to the given one, alpha included. The
 * graphic's object serves as the tween's target, but the colour goes through graphic_, and both
 * steps do nothing when that yields null.
 */
#include "engine/tween/ColorTween.h"

namespace engine {

ColorTween::ColorTween(Graphic& graphic, Color to, float duration)
    : Tween(Ref<SceneObject>(graphic.object()), duration), graphic_(graphic), to_(to) {}

void ColorTween::Begin(SceneObject&) {
  if (const Graphic* graphic = graphic_.get()) from_ = graphic->color();
}

void ColorTween::Apply(SceneObject&, float progress) {
  Graphic* graphic = graphic_.get();
  if (graphic == nullptr) return;
  graphic->SetColor({from_.r + (to_.r - from_.r) * progress, from_.g + (to_.g - from_.g) * progress,
                     from_.b + (to_.b - from_.b) * progress,
                     from_.a + (to_.a - from_.a) * progress});
}

}  // namespace engine
