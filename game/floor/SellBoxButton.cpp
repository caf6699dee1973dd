/*
 * Repaints a sell button each frame from the state of its line: the price label, the normal colour
 * and the shake. The shake flag keeps a second tween from starting while one runs; its completion
 * clears the flag, so a line that is still full starts the next shake on a later frame.
 */
#include "game/floor/SellBoxButton.h"

#include "engine/tween/Tweens.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 1.5f;
// In canvas pixels: a small, quick tremble.
constexpr engine::ShakeSettings kShake{5.0f, 15, 90.0f, false, true};

// Multiplies the box value for the label: a value of 30 shows as 150 for Plat, 60 for Bonus and 30
// for Basic.
double PriceFactor(BoxType type) {
  switch (type) {
    case BoxType::Plat:
      return 5.0;
    case BoxType::Bonus:
      return 2.0;
    case BoxType::Basic:
      break;
  }
  return 1.0;
}

}  // namespace

void SellBoxButton::OnFrame() {
  const Fabric* line = fabric.get();
  if (line == nullptr) return;
  ShowPrice(*line);
  ShowState(*line);
}

void SellBoxButton::ShowPrice(const Fabric& line) {
  engine::Text* label = amountText.get();
  const double price = line.boxValue * PriceFactor(line.currentBoxType);
  if (label == nullptr || price == shownPrice_) return;
  shownPrice_ = price;
  label->SetText(CurrencyManager::CountToStr(price));
}

void SellBoxButton::ShowState(const Fabric& line) {
  engine::Color normal = kBasicColor;
  if (line.fullWarn) {
    normal = kFullColor;
    if (!shake) StartShake();
  } else {
    shake = false;
    if (line.currentBoxType == BoxType::Plat) normal = kPlatColor;
  }
  engine::Button* target = button.get();
  if (target == nullptr) return;
  // The whole block is read and written back so that the button's other state colours survive.
  engine::ColorBlock colors = target->colors();
  colors.normalColor = normal;
  target->SetColors(colors);
}

void SellBoxButton::StartShake() {
  shake = true;
  engine::Ref<SellBoxButton> self(*this);
  engine::ShakePosition(object(), kShakeSeconds, kShake).OnComplete([self] {
    if (SellBoxButton* view = self.get()) view->ShakeCompleteCallback();
  });
}

void SellBoxButton::ShakeCompleteCallback() {
  shake = false;
}

}  // namespace game
