/*
 * Draws one row of the factory list and acts on its click. Set compares the row's id with the
 * controller's highest opened map and hands over to one of three painters, which fill the texts,
 * background and button and record the outcome in state. OnFrame and Open branch on that recorded
 * state instead of comparing ids again, so Set has to run whenever the opened or current map
 * changes. OnEnable runs it each time the row is enabled.
 */
#include "game/UI/FactoryUIItem.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

// Maps with a name of their own, and the colour their locked row shows.
struct SpecialFactory {
  int id;
  const char* nameKey;
  // A pointer to member rather than a colour: the table can stay constexpr while the colour is
  // read from the live palette at drawing time.
  engine::Color ColorPicker::*lockedColor;
};
constexpr SpecialFactory kSpecialFactories[] = {
    {5, "Factories.MegaFactory", &ColorPicker::factoryMega},
    {10, "Factories.SuperFactory", &ColorPicker::factorySuper},
    {12, "Factories.UltraMegaFactory", &ColorPicker::factoryUltraMega},
};

// Null means an ordinary map, and callers use that as their test. A result points into a static
// table, so it stays valid.
const SpecialFactory* FindSpecial(int id) {
  for (const SpecialFactory& special : kSpecialFactories) {
    if (special.id == id) return &special;
  }
  return nullptr;
}

std::string Localized(const char* key) {
  return engine::GetLocalization().GetString("Table", key);
}

// White stands in while there is no palette, so the painters need no check of their own.
engine::Color Palette(engine::Color ColorPicker::*color) {
  const ColorPicker* palette = ColorPicker::instance.get();
  return palette != nullptr ? palette->*color : engine::Color::White();
}

}  // namespace

void FactoryUIItem::OnEnable() {
  Set();
}

std::string FactoryUIItem::Name() const {
  if (const SpecialFactory* special = FindSpecial(id)) return Localized(special->nameKey);
  return fmt::format("{} {}", Localized("Factories.Factory"), id);
}

void FactoryUIItem::Set() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  // Written before the branch, because SetOwned and SetLocked may replace it with a marked or a
  // locked label.
  if (engine::Text* name = factoryName.get()) name->SetText(Name());
  // With maxMapID 4, ids 1 to 4 are owned, 5 is unlockable and 6 upward is locked.
  if (controller->maxMapID >= id) {
    SetOwned(controller->mapID);
  } else if (id == controller->maxMapID + 1) {
    SetUnlockable();
  } else {
    SetLocked();
  }
}

void FactoryUIItem::SetOwned(int mapID) {
  double income = ReadStoredAmount(StrWithMapID("IncomeValue", id), 0.0);
  if (engine::Text* text = amountText.get())
    text->SetText(CurrencyManager::CountToStr(income) + "/s");
  if (engine::Image* back = bg.get()) back->SetColor(Palette(&ColorPicker::factoryBlue));
  state = FactoryRowState::Owned;
  engine::Button* rowButton = button.get();
  if (rowButton != nullptr) rowButton->SetEnabled(true);
  bool current = id == mapID;
  // The button stays enabled on the current map but cannot be pressed, so a click does not switch
  // to the map already being played.
  if (rowButton != nullptr) rowButton->SetInteractable(!current);
  if (!current) return;
  // The current map is marked; the special names take the mark without a blank.
  if (engine::Text* name = factoryName.get()) {
    name->SetText(FindSpecial(id) != nullptr ? fmt::format(">{}", Name())
                                             : fmt::format("> {}", Name()));
  }
}

void FactoryUIItem::SetUnlockable() {
  // Kept in the field because OnFrame compares the balance with it every frame; whether the button
  // can be pressed is left to OnFrame too.
  amount = GameController::MapUnlockPrice(id);
  if (engine::Text* text = amountText.get()) {
    text->SetText(
        fmt::format("{} {}", Localized("Factories.Unlock"), CurrencyManager::CountToStr(amount)));
  }
  if (engine::Image* back = bg.get()) back->SetColor(Palette(&ColorPicker::factoryGreen));
  if (engine::Button* rowButton = button.get()) rowButton->SetEnabled(true);
  state = FactoryRowState::Unlockable;
}

void FactoryUIItem::SetLocked() {
  engine::Text* name = factoryName.get();
  engine::Text* text = amountText.get();
  engine::Color grey = Palette(&ColorPicker::candyNewUIgrey);
  if (name != nullptr) name->SetColor(grey);
  if (text != nullptr) {
    text->SetColor(grey);
    text->SetText("");
  }
  engine::Image* back = bg.get();
  // A special map keeps the name Set wrote, turned from grey back to white over its own colour. An
  // ordinary map loses its name to the locked text and keeps the grey.
  if (const SpecialFactory* special = FindSpecial(id)) {
    if (back != nullptr) back->SetColor(Palette(special->lockedColor));
    if (name != nullptr) name->SetColor(engine::Color::White());
  } else {
    if (name != nullptr) name->SetText(Localized("Factories.Locked"));
    if (back != nullptr) back->SetColor(Palette(&ColorPicker::factoryBlack));
  }
  if (engine::Button* rowButton = button.get()) rowButton->SetEnabled(false);
  state = FactoryRowState::Locked;
}

void FactoryUIItem::OnFrame() {
  // Only the unlockable row depends on the balance. Going on for an owned row would overwrite the
  // setting that keeps the current map unpressable.
  if (state != FactoryRowState::Unlockable) return;
  engine::Button* rowButton = button.get();
  const CurrencyManager* currency = CurrencyManager::instance.get();
  if (rowButton != nullptr && currency != nullptr)
    rowButton->SetInteractable(currency->count >= amount);
}

void FactoryUIItem::Open() {
  GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  switch (state) {
    case FactoryRowState::Owned:
      controller->ChangeMap(id);
      break;
    case FactoryRowState::Unlockable:
      // No id is passed: Set gives this state only to the row directly after maxMapID.
      controller->OpenNewMap();
      break;
    case FactoryRowState::Locked:
      break;
  }
}

}  // namespace game
