#include "engine/text/Culture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct LanguageSeparators {
  std::string_view language;  // ISO 639 code, lower case
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
};

constexpr std::string_view kNoBreakSpace = "\u00a0";

// Languages whose numbers use a decimal comma, with their usual group separator. Everything
// else (en, ja, ko, zh, C, POSIX, ...) writes numbers like the invariant culture. The table is by
// language only: regional exceptions (de_CH, pt_PT) are not worth a second table for the few
// numbers the game shows.
constexpr std::array kCommaDecimalLanguages = {
    LanguageSeparators{"cs", ",", kNoBreakSpace}, LanguageSeparators{"da", ",", "."},
    LanguageSeparators{"de", ",", "."},           LanguageSeparators{"el", ",", "."},
    LanguageSeparators{"es", ",", "."},           LanguageSeparators{"fi", ",", kNoBreakSpace},
    LanguageSeparators{"fr", ",", kNoBreakSpace}, LanguageSeparators{"hu", ",", kNoBreakSpace},
    LanguageSeparators{"id", ",", "."},           LanguageSeparators{"it", ",", "."},
    LanguageSeparators{"nb", ",", kNoBreakSpace}, LanguageSeparators{"nl", ",", "."},
    LanguageSeparators{"no", ",", kNoBreakSpace}, LanguageSeparators{"pl", ",", kNoBreakSpace},
    LanguageSeparators{"pt", ",", "."},           LanguageSeparators{"ro", ",", "."},
    LanguageSeparators{"ru", ",", kNoBreakSpace}, LanguageSeparators{"sv", ",", kNoBreakSpace},
    LanguageSeparators{"tr", ",", "."},           LanguageSeparators{"uk", ",", kNoBreakSpace},
    LanguageSeparators{"vi", ",", "."},
};

// "de_DE.UTF-8@euro" -> "de"; "es-ES" -> "es".
std::string LanguageOf(std::string_view localeName) {
  const std::size_t end = localeName.find_first_of("_.@-");
  std::string language(localeName.substr(0, end));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return language;
}

}  // namespace

Culture::Culture(std::string decimalSeparator, std::string groupSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), groupSeparator_(std::move(groupSeparator)) {}

Culture Culture::Invariant() {
  return Culture(".", ",");
}

Culture Culture::FromLocaleName(std::string_view localeName) {
  const std::string language = LanguageOf(localeName);
  for (const LanguageSeparators& entry : kCommaDecimalLanguages) {
    if (entry.language == language) {
      return Culture(std::string(entry.decimalSeparator), std::string(entry.groupSeparator));
    }
  }
  return Invariant();
}

std::string Culture::LocaleNameFromEnvironment(
    const std::function<const char*(const char*)>& getenv) {
  // The POSIX order of precedence for the numeric category.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = getenv(variable);
    if (value != nullptr && value[0] != '\0') {
      return value;
    }
  }
  return "";
}

}  // namespace engine
