/*
 * Builds a debug page whose input rows change the running game: the balance, two skin ids and the
 * chill start. A row hands its text to a setter, which parses and checks it, then either applies
 * it or leaves a message in _newAmountError. The setters finish with a refresh, on failure too, so
 * the page shows the outcome. The rows share that one message and the same current-value getter.
 */
#include "game/devtools/GameProgressCustomDebugger.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/services/DebugPageRegistrar.h"
#include "engine/text/NumberText.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeManager.h"

namespace game {
namespace {

// The page registers itself; the application links the whole game library so it stays.
const engine::DebugPageRegistrar<GameProgressCustomDebugger> registrar;

struct PageRow {
  const char* label;
  const char* placeholder;
  void (GameProgressCustomDebugger::*send)(const std::string&);
};

constexpr PageRow kRows[] = {
    {"Update the coins amount", "New amount", &GameProgressCustomDebugger::SetNewAmount},
    {"Spinner skin 0-8", "Skin ID", &GameProgressCustomDebugger::SetSkinID},
    {"Blade skin 0-2", "Blade ID", &GameProgressCustomDebugger::SetBladeID},
    {"Type 1 and send for chillstart test", "0/1", &GameProgressCustomDebugger::SetChillStart},
};

// Takes no arguments, so that SetSkin can receive it as its apply step.
void ApplyCharSkin() {
  if (GameController* controller = GameController::instance.get()) controller->SetSpinnerCharSkin();
}

void ApplyBladeSkin() {
  if (GameController* controller = GameController::instance.get()) controller->SetBladeSkin();
}

}  // namespace

void GameProgressCustomDebugger::SetupScreen(engine::DebugPageScreen& screen) {
  for (const PageRow& row : kRows) {
    screen.AddInputRow(
        row.label, row.placeholder, [this, send = row.send](const std::string& text) {
          (this->*send)(text);
        },
        [this] { return GetNewAmount(); });
    screen.AddValueLabel("", [this] { return GetNewAmountError(); }, true);
  }
  // Holds the screen by reference, so the screen must outlive any later Refresh.
  _refresh = [&screen] { screen.RefreshAll(); };
}

void GameProgressCustomDebugger::Refresh() {
  // Empty until SetupScreen has run; a setter called before that still works, without a redraw.
  if (_refresh) _refresh();
}

std::string GameProgressCustomDebugger::GetNewAmount() const {
  // Reads the store and not the currency manager, so it also works outside the game scene and
  // shows 0 while nothing is stored.
  return std::to_string(engine::GetStore().GetInt("CurrentAmount", 0));
}

void GameProgressCustomDebugger::SetNewAmount(const std::string& obj) {
  std::optional<double> value = engine::ParseCultureDouble(obj, engine::GetCulture());
  CurrencyManager* currency = CurrencyManager::instance.get();
  if (!value) {
    _newAmountError = kNotANumber;
  } else if (currency == nullptr) {
    _newAmountError = kNotInGame;
  } else {
    // The number is a change to the balance, not its new value: typing 50 asks for 50 more, and a
    // negative number takes away.
    currency->Add(*value);
    UpgradeManager::RefreshEveryting();
    _newAmountError.clear();
  }
  Refresh();
}

void GameProgressCustomDebugger::SetSkin(const std::string& obj, const char* key, int count,
                                        void (*apply)()) {
  std::optional<int> id = engine::ParseInt32(obj);
  if (!id) {
    _newAmountError = kNotANumber;
  } else if (*id < 0 || *id >= count) {
    // The count itself is out of range: a count of 9 allows 0 to 8, so the message names count -
    // 1.
    _newAmountError = fmt::format("The id should be 0 to {}", count - 1);
  } else if (!GameController::instance) {
    _newAmountError = kNotInGame;
  } else {
    // Stored before apply runs, because apply is not given the id.
    engine::GetStore().SetInt(key, *id);
    apply();
    _newAmountError.clear();
  }
  Refresh();
}

void GameProgressCustomDebugger::SetSkinID(const std::string& obj) {
  SetSkin(obj, "SpinCharSkinID", kCharSkinCount, &ApplyCharSkin);
}

void GameProgressCustomDebugger::SetBladeID(const std::string& obj) {
  SetSkin(obj, "BladeSkinID", kBladeSkinCount, &ApplyBladeSkin);
}

void GameProgressCustomDebugger::SetChillStart(const std::string& obj) {
  std::optional<int> value = engine::ParseInt32(obj);
  GameController* controller = GameController::instance.get();
  if (!value) {
    // Only 1 acts and needs a controller. Any other whole number, such as 0, just clears the
    // message and changes nothing in the game.
    _newAmountError = kNotANumber;
  } else if (*value == 1 && controller == nullptr) {
    _newAmountError = kNotInGame;
  } else {
    if (*value == 1) controller->SetChillStart();
    _newAmountError.clear();
  }
  Refresh();
}

}  // namespace game
