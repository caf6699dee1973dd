#include "game/UI/Progress.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// How far above the target's origin the element sits, in world units.
constexpr engine::Vec3 kAboveTarget{0.0f, 0.3f, 0.0f};

}  // namespace

void Progress::OnFrame() {
  engine::SceneObject* followed = target.get();
  engine::Camera* camera = engine::Camera::Main();
  if (followed == nullptr || camera == nullptr) return;
  engine::Vec3 screen = camera->WorldToScreenPoint(followed->transform().position() + kAboveTarget);
  if (auto* rect = object().GetComponent<engine::RectTransform>()) {
    rect->SetScreenPosition({screen.x, screen.y});
  } else {
    transform().SetPosition(screen);
  }
}

}  // namespace game
