/*
 * Turns the JSON compiled into the binary into one set of tables per language, in the order of
 * kLocaleOrder. Each language starts from its own file, and its area files are then merged in. A
 * language without its own file, or a key given twice, ends the load with std::logic_error.
 */
#include "content/Locales.h"

#include <nlohmann/json.hpp>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/EmbeddedLocales.h"

namespace content {
namespace {

constexpr std::array<std::string_view, 10> kLocaleOrder{"en", "fr", "de", "id", "it",
                                                        "ja", "ko", "pt", "ru", "es"};

// An area's file holds entries by table: {"Table": {"Menu.Title": "...", ...}}. Two files
// that give one key would make the winner depend on the build, so that is refused.
void AddAreaEntries(engine::LocaleTables& locale, const EmbeddedLocale& embedded) {
  auto document = nlohmann::json::parse(embedded.json);
  for (const auto& [table, entries] : document.items()) {
    // Creates the table when the language's own file has none of that name.
    auto& target = locale.tables[table];
    for (const auto& [key, text] : entries.items()) {
      // emplace leaves an existing entry alone and reports false, so this catches a clash with the
      // language's own file as well as with an earlier area.
      if (!target.emplace(key, text.get<std::string>()).second) {
        throw std::logic_error("locale " + std::string(embedded.code) + ": key " + key +
                               " given twice (area " + std::string(embedded.area) + ")");
      }
    }
  }
}

engine::LocaleTables LoadLocale(std::string_view code) {
  const EmbeddedLocale* main = nullptr;
  // A pass of its own, because an area's file may come before the main one in the list.
  for (const auto& embedded : EmbeddedLocales()) {
    if (embedded.code == code && embedded.area.empty()) main = &embedded;
  }
  if (main == nullptr) throw std::logic_error("locale " + std::string(code) + " is not embedded");
  engine::LocaleTables locale = engine::Localization::ParseLocale(main->json);
  for (const auto& embedded : EmbeddedLocales()) {
    if (embedded.code == code && !embedded.area.empty()) AddAreaEntries(locale, embedded);
  }
  return locale;
}

}  // namespace

std::vector<engine::LocaleTables> LoadLocales() {
  std::vector<engine::LocaleTables> locales;
  for (std::string_view code : kLocaleOrder) locales.push_back(LoadLocale(code));
  return locales;
}

}  // namespace content
