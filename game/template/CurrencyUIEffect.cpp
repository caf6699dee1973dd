/*
 * Runs two tweens on a coin as soon as it is enabled: a move to the balance display and a fade of
 * its image. The end of the move destroys the coin, so the fade is the shorter one, 0.99 s against
 * 1 s.
 */
#include "game/template/CurrencyUIEffect.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// The balance display's place, from the screen's centre.
constexpr int kOffsetX = 128;
constexpr int kOffsetY = 164;

}  // namespace

engine::Vec2 CurrencyUIEffect::Destination(int width, int height) {
  // The halves are whole numbers: 1080 x 1920 gives (540 - 128, 960 - 164) = (412, 796).
  return {static_cast<float>(width / 2 - kOffsetX), static_cast<float>(height / 2 - kOffsetY)};
}

void CurrencyUIEffect::OnEnable() {
  SlideToCurrencyTextAnim();
}

void CurrencyUIEffect::SlideToCurrencyTextAnim() {
  const engine::Device& device = engine::GetDevice();
  engine::SceneObject& coin = object();
  engine::AnchorMove(coin, Destination(device.screenWidth(), device.screenHeight()), kFlySeconds)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([target = engine::Ref<engine::SceneObject>(coin)] {
        if (engine::SceneObject* done = target.get()) done->scene().Destroy(*done);
      });
  if (auto* image = coin.GetComponentInChildren<engine::Image>()) {
    engine::FadeColor(*image, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, kFadeSeconds)
        .SetEase(engine::Ease::InOutQuint);
  }
}

}  // namespace game
