/*
 * Fills a drop-down with the available locales, shows the selected one, and on a change selects
 * that locale and stores its code. The drop-down's index is used directly as the locale's index,
 * so the names must be added in the order of the locale list.
 */
#include "game/core/Scenes/ChooseLanguage.h"

#include <algorithm>

#include "engine/Engine.h"

namespace game {

void ChooseLanguage::OnFirstFrame() {
  engine::Dropdown* list = dropdown.get();
  if (list == nullptr) return;
  engine::Localization& localization = engine::GetLocalization();
  std::vector<std::string> names;
  for (const auto& locale : localization.availableLocales()) names.push_back(locale.name);
  // A negative selected index falls back to the first entry.
  int selected = std::max(localization.selectedIndex(), 0);
  list->ClearOptions();
  list->AddOptions(names);
  // The listener comes after the first value, so showing the current locale stores nothing.
  list->SetValue(selected);
  list->onValueChanged.AddListener(&ChooseLanguage::LocaleSelected, engine::Ref<Component>(this));
}

void ChooseLanguage::LocaleSelected(int index) {
  engine::Localization& localization = engine::GetLocalization();
  const auto& locales = localization.availableLocales();
  if (index < 0 || index >= static_cast<int>(locales.size())) return;
  localization.SelectLocale(index);
  engine::GetStore().SetString("Language", locales[index].code);
}

}  // namespace game
