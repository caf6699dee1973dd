#include "content/TextKeys.h"

namespace content {

const std::vector<std::string_view>& TextKeys() {
  static const std::vector<std::string_view> keys{
      // Looked up by the game's code: the map label.
      "UI.Factory",
      // The upgrade buttons (content/locales/upgrades/): names and the top level's word.
      "Buttons.AddCapacity",
      "Buttons.AddSpinner",
      "Buttons.Income",
      "Buttons.Max",
      "Buttons.MergeSpinner",
      // The interface: bars, hint, progress, bottom menu, offers.
      "UI.Power",
      "UI.TapMeter",
      "UI.SpeedUpHint",
      "UI.NextCandy",
      "UI.AutoSellOn",
      "UI.AutoTapOn",
      "Menu.Candies",
      "Menu.Upgrades",
      "Menu.Factories",
      "Buttons.Unlock",
      "Buttons.Open",
      "Buttons.Upgrade",
      "Buttons.AutoSell",
      "Buttons.MergeAll",
      "Buttons.KeepIt",
      "Buttons.LoadTruck",
      // The line: the sell button, the full box, the platinum box popup.
      "Buttons.Sell",
      "UI.Full",
      "Popup.PlatinumTitle",
      "Popup.PlatinumOffer",
      // The window's strip while saving fails (content/locales/save/), one text per reason.
      "Save.CannotSave.DiskFull",
      "Save.CannotSave.NotWritable",
      "Save.CannotSave.Failed",
      // The menus (content/locales/menus/): the bottom menu's other buttons, the candy slots
      // and types with the words the candies panel's code shows, and the settings.
      "Menu.Shop",
      "Menu.Challenges",
      "Menu.Tasks",
      "Menu.CandySlots",
      "Menu.CandySlot",
      "Menu.CandyTypes",
      "Menu.NewSlot",
      "Menu.Buy",
      "Menu.SlotLocked",
      "Upgrade.Max",
      "Candies.Factory",
      "Candies.Owned",
      "Candies.Unlock",
      "Candies.Locked",
      "Settings.Title",
      "Settings.Sound",
      "Settings.Vibration",
      "Settings.Language",
      "Settings.Privacy",
      "Settings.Restart",
      // The maps (content/locales/maps/): the factory rows, the next-factory heading, the rank.
      "Factories.Factory",
      "Factories.MegaFactory",
      "Factories.SuperFactory",
      "Factories.UltraMegaFactory",
      "Factories.Unlock",
      "Factories.Locked",
      "UI.NextFactory",
      "UI.WorldRank",
  };
  return keys;
}

}  // namespace content
