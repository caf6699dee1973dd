#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class Fabric;

// The view of a sell button: the front box's price, a colour by box type and full state, and a
// shake while the box is full.
class SellBoxButton : public engine::Component {
 public:
  // Green while the box is full, mint for a platinum box, yellow otherwise.
  static constexpr engine::Color kFullColor{5.0f / 256.0f, 207.0f / 256.0f, 0.0f, 1.0f};
  static constexpr engine::Color kPlatColor{50.0f / 256.0f, 236.0f / 256.0f, 134.0f / 255.0f, 1.0f};
  static constexpr engine::Color kBasicColor{255.0f / 256.0f, 241.0f / 256.0f, 0.0f, 1.0f};

  engine::Ref<Fabric> fabric;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Button> button;
  // A shake tween is running.
  bool shake = false;

  void ShakeCompleteCallback();

 protected:
  void OnFrame() override;

 private:
  void ShowPrice(const Fabric& line);
  void ShowState(const Fabric& line);
  void StartShake();

  // The price the label shows, so that a frame rewrites it only when the price changes.
  double shownPrice_ = -1.0;
};

}  // namespace game
