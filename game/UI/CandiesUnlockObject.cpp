/*
 * Drives one row of the candy-type list, choosing its look each frame by comparing the row's map
 * and type with the controller's. The price is read on enabling and only for the current map, so
 * the drawing and the click check work from the same kept amount. A click repeats the offer check
 * before it asks the tagged line to raise the candy level.
 */
#include "game/UI/CandiesUnlockObject.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/UI/CandiesMenu.h"
#include "game/UI/PriceProgress.h"
#include "game/UI/ShowText.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// An unset reference is skipped, so a row may go without some of its parts.
void Paint(const engine::Ref<engine::Image>& target, engine::Color color) {
  if (engine::Image* painted = target.get()) painted->SetColor(color);
}

void Paint(const engine::Ref<engine::Text>& target, engine::Color color) {
  if (engine::Text* painted = target.get()) painted->SetColor(color);
}

void SwitchButton(const engine::Ref<engine::Button>& target, bool on) {
  if (engine::Button* switched = target.get()) switched->SetEnabled(on);
}

// Without a currency manager the balance is 0, which buys nothing, since the checks need strictly
// more than the price.
double Balance() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  return currency != nullptr ? currency->count : 0.0;
}

}  // namespace

void CandiesUnlockObject::OnEnable() {
  ReadPrice();
}

void CandiesUnlockObject::ReadPrice() {
  // Only the opening of a map writes unlock prices, and it reloads the scene: the price read
  // when the list opens holds until then.
  const GameController* controller = GameController::instance.get();
  // A row of another map keeps the price it had, as ShowOtherMap displays none.
  if (controller == nullptr || controller->mapID != mapID) return;
  std::string key = StrWithMapID(StrWithMapID("Candy_Unlock", mapID), _level);
  // The default is looked up by the same key and applies when the store holds no price.
  _upgradeAmount = ReadStoredAmount(key, AmountManager::DefaultAmount(key));
  priceText_ = CurrencyManager::CountToStr(_upgradeAmount);
}

void CandiesUnlockObject::IncreaseCandyLevel() {
  if (!OffersUnlock()) return;
  // The line is found by its tag at the moment of the click; if no object carries the tag, the
  // click does nothing.
  engine::SceneObject* tagged = object().scene().FindByTag(Fabric::kTag);
  Fabric* line = tagged != nullptr ? tagged->GetComponent<Fabric>() : nullptr;
  if (line != nullptr) line->IncreaseCandyLevel();
}

bool CandiesUnlockObject::OffersUnlock() const {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr || controller->mapID != mapID) return false;
  // Only the type just above the unlocked one is on offer: with candyLevel 1 that is type 2, while
  // type 3 has to wait. The balance must exceed the price, as in ShowCurrentMap, so the click and
  // the button's state follow the same rule.
  return controller->candyLevel + 1 == _level && _level <= CandiesMenu::kMaxCandyType &&
         Balance() > _upgradeAmount;
}

void CandiesUnlockObject::OnFrame() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  ShowEarnings();
  if (mapID != controller->mapID) {
    ShowOtherMap();
  } else {
    ShowCurrentMap(controller->candyLevel);
  }
}

// Type 1 has no bonus to show. The percentage is written only while its holder is active, so
// hidden text costs no update.
void CandiesUnlockObject::ShowEarnings() {
  if (_level == 1) {
    Show(earnText, false);
    return;
  }
  const engine::SceneObject* shown = earnText.get();
  if (shown == nullptr || !shown->activeSelf()) return;
  ShowText(earnPercentText, _level == 2 ? "+25 %" : "+50 %");
}

void CandiesUnlockObject::ShowOtherMap() {
  Show(earnText, false);
  if (engine::Slider* progress = bar.get()) progress->object().SetActive(false);
  SwitchButton(button, false);
  // These are the colours of a type not owned; the owned case below paints over them.
  Paint(bgImage, kBlack);
  Paint(levelText, kWhite);
  const std::string& word = factoryText_.Get();
  // The label is formatted again only when the localized word changes. The empty test covers the
  // first call, where an empty word would match the empty kept one.
  if (factoryWord_ != word || factoryLabel_.empty()) {
    factoryWord_ = word;
    factoryLabel_ = fmt::format("{} {}", word, mapID);
  }
  ShowText(levelText, factoryLabel_);
  ShowText(amountText, "");
  const GameController* controller = GameController::instance.get();
  int entry = mapID - 1;
  // Maps count from 1 and the list from 0, so map 2 reads entry 1. A map outside the list counts
  // as not owned.
  bool owned = controller != nullptr && entry >= 0 &&
               entry < static_cast<int>(controller->candyLevelsOfMaps.size()) &&
               controller->candyLevelsOfMaps[static_cast<std::size_t>(entry)] >= _level;
  if (owned) {
    Paint(levelText, kBlack);
    Paint(bgImage, kWhite);
    Paint(image, kWhite);
  } else {
    Paint(image, kBlack);
  }
}

// Picks one of three looks: with candyLevel 1, type 1 is owned, type 2 is next and type 3 is
// locked. Each branch sets the button, background, label, amount, picture and bar again, because
// the row may have had another look the frame before. Without a palette the row stays as it is.
void CandiesUnlockObject::ShowCurrentMap(int candyLevel) {
  const ColorPicker* palette = ColorPicker::instance.get();
  if (palette == nullptr) return;
  engine::Slider* progress = bar.get();
  auto showBar = [progress](bool shown) {
    if (progress != nullptr) progress->object().SetActive(shown);
  };
  if (candyLevel >= _level) {
    SwitchButton(button, false);
    Paint(bgImage, kWhite);
    ShowText(levelText, ownedText_.Get());
    Paint(levelText, palette->candyNewUIgreen);
    ShowText(amountText, "");
    Paint(image, kWhite);
    showBar(false);
  } else if (candyLevel + 1 == _level) {
    double balance = Balance();
    // A balance equal to the price is still too low: the button stays off and the bar stays
    // visible.
    bool affordable = balance > _upgradeAmount;
    SwitchButton(button, affordable);
    Paint(bgImage, affordable ? palette->candyNewUIgreen : palette->candyNewUIred);
    // While the price is out of reach the label is empty, and the bar shows progress instead.
    ShowText(levelText, affordable ? unlockText_.Get() : std::string_view());
    Paint(levelText, kBlack);
    ShowText(amountText, priceText_);
    Paint(amountText, affordable ? palette->candyNewUIgreen : kBlack);
    Paint(image, kBlack);
    showBar(!affordable);
    if (!affordable && progress != nullptr)
      progress->SetValue(BalanceShare(balance, _upgradeAmount));
  } else {
    SwitchButton(button, false);
    Paint(bgImage, palette->candyNewUIgrey);
    ShowText(levelText, lockedText_.Get());
    Paint(levelText, kBlack);
    ShowText(amountText, "");
    Paint(image, kBlack);
    showBar(false);
  }
}

}  // namespace game
