/*
 * Looks texts up in the selected locale, then in the first one, and otherwise returns the key. The
 * constructor fills locales_ from tables_ in the same order, so selected_ indexes both.
 * SelectLocale raises the version that tells callers to look up again.
 */
#include "engine/services/Localization.h"

#include <nlohmann/json.hpp>

namespace engine {

// tables_ is declared before selected_, so it is already filled when selected_ tests it.
Localization::Localization(std::vector<LocaleTables> locales, int framesToInitialize)
    : tables_(std::move(locales)),
      selected_(tables_.empty() ? -1 : 0),
      framesLeft_(framesToInitialize) {
  for (const auto& tables : tables_) locales_.push_back(tables.locale);
}

LocaleTables Localization::ParseLocale(std::string_view json) {
  auto document = nlohmann::json::parse(json);
  LocaleTables parsed;
  // A missing member or a wrong type throws, so no partly read locale is returned.
  parsed.locale.code = document.at("code").get<std::string>();
  parsed.locale.name = document.at("name").get<std::string>();
  for (const auto& [table, entries] : document.at("tables").items()) {
    auto& target = parsed.tables[table];
    for (const auto& [key, text] : entries.items()) target[key] = text.get<std::string>();
  }
  return parsed;
}

void Localization::Pump() {
  if (framesLeft_ > 0) --framesLeft_;
}

const Locale* Localization::selectedLocale() const {
  return selected_ >= 0 ? &locales_[selected_] : nullptr;
}

void Localization::SelectLocale(int index) {
  // Choosing the current locale again leaves the version alone. Without locales every index is
  // refused and selected_ stays -1.
  if (index < 0 || index >= static_cast<int>(locales_.size()) || index == selected_) return;
  selected_ = index;
  ++selectionVersion_;
}

std::string Localization::GetString(std::string_view table, std::string_view key) const {
  if (selected_ >= 0) {
    // An empty text counts as found and does not fall back.
    if (const std::string* text = Find(tables_[selected_], table, key)) return *text;
  }
  if (!tables_.empty()) {
    if (const std::string* text = Find(tables_.front(), table, key)) return *text;
  }
  return std::string(key);
}

const std::string* Localization::Find(const LocaleTables& locale, std::string_view table,
                                      std::string_view key) const {
  auto tableIt = locale.tables.find(table);
  if (tableIt == locale.tables.end()) return nullptr;
  auto entryIt = tableIt->second.find(key);
  return entryIt != tableIt->second.end() ? &entryIt->second : nullptr;
}

}  // namespace engine
