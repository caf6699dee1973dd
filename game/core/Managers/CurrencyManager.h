#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The game's one currency: the balance, stored after every change, and its label, which
// counts up to the balance after a gain. CountToStr is the money text of every price, reward,
// income and balance.
class CurrencyManager : public engine::Component {
 public:
  static constexpr std::string_view kCurrencyKey = "Currency";
  static constexpr std::string_view kCurrencyTextTag = "CurrencyText";

  static engine::Ref<CurrencyManager> instance;

  // The balance; callers check it before they pay.
  double count = 0.0;
  // What the label shows: trails count after a gain, equals it otherwise.
  double tempCount = 0.0;
  engine::Ref<engine::Text> coinText;
  // Currency units per second of the count-up; every gain sets it so that the label catches
  // up in one second.
  double INCREASE_PER_SECOND = 20.0;

  // Positive grants, negative pays. Never refuses; a non-finite amount or result is ignored.
  void Add(double amount);
  double GetCount() const { return count; }

  // "$1.23K" and the like; "F1" and "F2" in the player's culture.
  static std::string CountToStr(double value);

  static double ReadStoredDouble(std::string_view key, double defaultValue);
  static void WriteStoredDouble(std::string_view key, double value);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowCount();

  // The count the label shows, so that a frame rewrites it only when the count changes.
  double shownCount_ = -1.0;
};

}  // namespace game
