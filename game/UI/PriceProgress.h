#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace game {

// The share of a price that the balance covers, for a progress bar: 1 for a price of 0 or
// less, so a bar never divides by it.
float BalanceShare(double balance, double price);

// A buy button that follows the balance: pressable and without its bar once the balance
// reaches the price, else greyed with the bar showing how far the balance has come.
void ShowPriceProgress(const engine::Ref<engine::Button>& button,
                       const engine::Ref<engine::Slider>& slider, double price);

}  // namespace game
