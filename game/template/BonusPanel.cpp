#include "game/template/BonusPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/IntFieldAnimator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/Managers/GameManager.h"
#include "game/template/LevelManager.h"

namespace game {
namespace {

// The grant asks for no effect; the position is only handed on.
constexpr float kGrantDepthOffset = 10.0f;

}  // namespace

long long BonusPanel::Product(int multiplier, int amount) {
  return static_cast<long long>(multiplier) * static_cast<long long>(amount);
}

void BonusPanel::OnFrame() {
  engine::Text* text = currencyText.get();
  long long shown = Product(multiplier, currencyCollected);
  // The text is written only when the amount changes, not every frame.
  if (text == nullptr || (hasShown_ && shown == shown_)) return;
  shown_ = shown;
  hasShown_ = true;
  text->SetText(std::to_string(shown));
}

void BonusPanel::CompleteBonus() {
  // The bonus pays once, however often the button is pressed before the reload.
  if (completed_) return;
  completed_ = true;
  if (engine::Button* button = nextButton.get()) {
    if (auto* image = button->object().GetComponent<engine::Image>()) {
      image->SetColor(engine::Color::White());
    }
    button->SetInteractable(false);
  }
  if (auto* animator = object().GetComponent<engine::IntFieldAnimator>()) {
    animator->SetEnabled(false);
  } else {
    engine::GetLog().Warning("The bonus panel has no animator; the multiplier stays as it is");
  }
  // A multiplier of 0 or less would charge the player: the bonus never goes below nothing.
  long long extra = Product(multiplier - 1, currencyCollected);
  StartRoutine(GrantAndRestart(extra > 0 ? extra : 0));
}

engine::Routine BonusPanel::GrantAndRestart(long long extra) {
  engine::Vec3 at{0.0f, 0.0f, kGrantDepthOffset};
  if (const engine::Camera* camera = engine::Camera::Main()) {
    at = camera->transform().position() + engine::Vec3{0.0f, 0.0f, kGrantDepthOffset};
  }
  if (GameManager* session = GameManager::instance.get()) {
    session->CurrencyCollected(static_cast<double>(extra), false, at);
  }
  co_await engine::WaitSeconds{kRestartSeconds};
  if (LevelManager* levels = LevelManager::instance.get()) levels->Restart();
}

}  // namespace game
