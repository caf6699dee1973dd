/*
 * Takes the game from launch to the game scene in steps. OnFrame counts down to Check, which
 * subscribes to the services' start-up; the result reaches OnInitFinished, which updates the
 * session count and dates and starts the last routine. That routine waits for localization,
 * settles the language and loads the scene.
 */
#include "game/core/Scenes/LoadingSceneManager.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

using engine::SystemLanguage;

struct LanguageCode {
  SystemLanguage language;
  std::string_view code;
};

// Languages without an entry, English among them, get the fallback code.
constexpr std::array kSystemLanguageCodes{
    LanguageCode{SystemLanguage::French, "fr"},     LanguageCode{SystemLanguage::German, "de"},
    LanguageCode{SystemLanguage::Indonesian, "id"}, LanguageCode{SystemLanguage::Italian, "it"},
    LanguageCode{SystemLanguage::Japanese, "ja"},   LanguageCode{SystemLanguage::Korean, "ko"},
    LanguageCode{SystemLanguage::Portuguese, "pt"}, LanguageCode{SystemLanguage::Russian, "ru"},
    LanguageCode{SystemLanguage::Spanish, "es"},
};

constexpr std::string_view kFallbackCode = "en";
constexpr float kCheckInterval = 0.3f;

}  // namespace

std::string_view LoadingSceneManager::CodeForSystemLanguage(SystemLanguage language) {
  for (const auto& entry : kSystemLanguageCodes) {
    if (entry.language == language) return entry.code;
  }
  return kFallbackCode;
}

void LoadingSceneManager::OnFrame() {
  timer -= engine::GetTime().deltaTime;
  // The countdown goes on after the subscription, but startInit makes each later Check return at
  // once.
  if (timer < 0.0f) {
    Check();
    timer = kCheckInterval;
  }
}

void LoadingSceneManager::Check() {
  if (startInit) return;
  engine::Ref<LoadingSceneManager> self(this);
  // The callback holds a Ref rather than a bare pointer, so a result that arrives after this
  // component is gone does nothing.
  engine::GetServicesStartup().Subscribe(
      [self](const engine::ServicesInitResult& result) {
        if (LoadingSceneManager* manager = self.get()) manager->OnInitFinished(result);
      },
      self);
  startInit = true;
  timer = kCheckInterval;
}

// The result is not looked at: the launch continues the same way whatever it reports.
void LoadingSceneManager::OnInitFinished(const engine::ServicesInitResult&) {
  engine::Store& store = engine::GetStore();
  // The old count is read before it is raised, because 0 is what marks a first launch.
  int sessions = store.GetInt("SessionNumber", 0);
  // Haptics start switched off on a phone's first launch.
  if (sessions == 0 && engine::GetDevice().platform() == engine::Platform::Android) {
    store.SetInt("VibMute", 1);
  }
  store.SetInt("SessionNumber", engine::AddSaturating(sessions, 1));
  SeedDateIfEmpty("KeepItDate");
  SeedDateIfEmpty("PlatBoxDate");
  StartRoutine(GetLocaleDataAndStart());
}

void LoadingSceneManager::SeedDateIfEmpty(std::string_view key) {
  if (engine::GetStore().GetString(key, "").empty()) {
    WriteStoredDate(key, engine::GetClock().Now());
  }
}

engine::Routine LoadingSceneManager::GetLocaleDataAndStart() {
  co_await engine::Until{[] { return engine::GetLocalization().IsInitialized(); }};
  engine::Store& store = engine::GetStore();
  // The system language decides only while nothing is stored. It has to be written before
  // SelectStoredLocale, which reads the same key.
  if (store.GetString("Language", "").empty()) {
    store.SetString("Language", CodeForSystemLanguage(engine::GetDevice().systemLanguage()));
  }
  SelectStoredLocale();
  engine::GetScenes().Load(kGameSceneIndex);
}

void LoadingSceneManager::SelectStoredLocale() {
  // When no available locale has the stored code, nothing is selected and the current locale
  // stays.
  std::string code = engine::GetStore().GetString("Language", "");
  engine::Localization& localization = engine::GetLocalization();
  const auto& locales = localization.availableLocales();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    if (locales[i].code == code) {
      localization.SelectLocale(static_cast<int>(i));
      return;
    }
  }
}

}  // namespace game
