#include "content/Locales.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/EmbeddedLocales.h"

namespace content {
namespace {

constexpr std::array<std::string_view, 10> kLocaleOrder{"en", "fr", "de", "id", "it",
                                                        "ja", "ko", "pt", "ru", "es"};

}  // namespace

std::vector<engine::LocaleTables> LoadLocales() {
  std::vector<engine::LocaleTables> locales;
  for (std::string_view code : kLocaleOrder) {
    bool found = false;
    for (const auto& embedded : EmbeddedLocales()) {
      if (embedded.code != code) continue;
      locales.push_back(engine::Localization::ParseLocale(embedded.json));
      found = true;
    }
    if (!found) throw std::logic_error("locale " + std::string(code) + " is not embedded");
  }
  return locales;
}

}  // namespace content
