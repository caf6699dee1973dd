/*
 * Turns the locale environment into a language and holds the screen settings and capture requests.
 * FromEnvironment lets LanguageFromEnvironment pick a variable, whose value LanguageFromCode cuts
 * down and looks up in a table. Captures queue up until TakeScreenCaptureRequests hands them over
 * together.
 */
#include "engine/services/Device.h"

#include <array>
#include <utility>

namespace engine {
namespace {

struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// Indonesian has two entries because "in" is the older code for "id". Matching is exact and
// case-sensitive, so "EN" would give Other.
constexpr std::array kLanguageCodes{
    LanguageCode{"en", SystemLanguage::English},    LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"de", SystemLanguage::German},     LanguageCode{"id", SystemLanguage::Indonesian},
    LanguageCode{"in", SystemLanguage::Indonesian}, LanguageCode{"it", SystemLanguage::Italian},
    LanguageCode{"ja", SystemLanguage::Japanese},   LanguageCode{"ko", SystemLanguage::Korean},
    LanguageCode{"pt", SystemLanguage::Portuguese}, LanguageCode{"ru", SystemLanguage::Russian},
    LanguageCode{"es", SystemLanguage::Spanish},    LanguageCode{"zh", SystemLanguage::Chinese},
};

}  // namespace

Device Device::FromEnvironment(const Getenv& getenv) {
  return Device(Platform::Desktop, LanguageFromEnvironment(getenv));
}

SystemLanguage Device::LanguageFromEnvironment(const Getenv& getenv) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    // The first non-empty variable decides even when it yields no language: LANGUAGE="C" with
    // LANG="fr_FR" gives Unknown, not French.
    if (value != nullptr && *value != '\0') return LanguageFromCode(value);
  }
  return SystemLanguage::Unknown;
}

SystemLanguage Device::LanguageFromCode(std::string_view localeName) {
  // "pt_BR.UTF-8@euro", or a LANGUAGE list such as "pt_BR:en": the language is the part before
  // the first territory, encoding, modifier or list separator.
  std::string_view language = localeName.substr(0, localeName.find_first_of("_.@:-"));
  // The cut comes first, so "C.UTF-8" is caught here as "C", and ".UTF-8" as empty.
  if (language.empty() || language == "C" || language == "POSIX") return SystemLanguage::Unknown;
  for (const auto& entry : kLanguageCodes) {
    if (entry.code == language) return entry.language;
  }
  return SystemLanguage::Other;
}

void Device::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void Device::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
  screenWidth_ = width;
  screenHeight_ = height;
  fullScreen_ = fullScreen;
  refreshRate_ = refreshRate;
}

void Device::RequestScreenCapture(std::filesystem::path file) {
  captureRequests_.push_back(std::move(file));
}

std::vector<std::filesystem::path> Device::TakeScreenCaptureRequests() {
  // Leaves the queue empty, so each request is handed out once.
  return std::exchange(captureRequests_, {});
}

}  // namespace engine
