/*
 * Plays the loading scene through to the game scene and checks what it leaves in the store: launch
 * count, haptics, offer dates and language. LoadingRoad holds a store that a test may fill first;
 * Start moves it into the engine's services, PlayToGameScene runs the frames and saved() reads the
 * result. A test that plays several launches therefore makes a new store before each Start. The
 * other tests cover the mapping of system languages to codes, the reading of locale variables and
 * the language dropdown, without the loading scene.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/Scenes/ChooseLanguage.h"
#include "game/core/Scenes/LoadingSceneManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Platform;
using engine::SystemLanguage;
using game::LoadingSceneManager;

// Gives each locale a display name made from its code, so "en" becomes "en name", and leaves its
// other part empty.
std::vector<engine::LocaleTables> Locales(const std::vector<std::string>& codes) {
  std::vector<engine::LocaleTables> locales;
  for (const auto& code : codes) locales.push_back({{code, code + " name"}, {}});
  return locales;
}

// The loading scene on a device, with the game scene as an empty scene 1.
class LoadingRoad : public ::testing::Test {
 public:
  // Values must be put in `store` before this call, since it is null afterwards. Both scenes are
  // registered before scene 0 is loaded, so that scene 1 exists when the loading scene asks for
  // it.
  void Start(Platform platform = Platform::Desktop,
             SystemLanguage language = SystemLanguage::English,
             std::vector<std::string> locales = {"en", "fr", "pt"}, int startupFrames = 1) {
    engine::Services services;
    services.device = std::make_unique<engine::Device>(platform, language);
    services.localization = std::make_unique<engine::Localization>(Locales(locales), 3);
    services.startup = std::make_unique<engine::ServicesStartup>(startupFrames);
    services.store = std::move(store);
    test = std::make_unique<testing_support::TestEngine>(std::move(services));
    auto& scenes = test->engine().scenes();
    scenes.Register(0, "Loading", [](engine::Scene& scene) {
      scene.CreateObject("LoadingSceneManager").AddComponent<LoadingSceneManager>();
    });
    scenes.Register(1, "Game", [](engine::Scene&) {});
    scenes.LoadNow(0);
  }

  // Plays until the game scene is loaded; fails after 5 s.
  void PlayToGameScene() {
    for (int frame = 0; frame < 300 && scenes().activeIndex() != 1; ++frame) test->Step();
    // A failed ASSERT leaves this helper but not the calling test, whose own checks still run.
    ASSERT_EQ(scenes().activeIndex(), 1);
  }

  engine::SceneManager& scenes() { return test->engine().scenes(); }
  // Usable after Start, when the engine exists and owns the store.
  engine::Store& saved() { return test->store(); }

  std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>();
  std::unique_ptr<testing_support::TestEngine> test;
};

// At 17 frames, about 0.283 s, the countdown is still running; the 18th brings it to 0.3 s and
// starts the subscription. A launch count of 1 at the end shows that the start-up was handled
// once.
TEST_F(LoadingRoad, SubscribesOnceAfterTheFirstCountdownAndLoadsTheGameScene) {
  Start();
  // The manager belongs to the loading scene, so this pointer is read only before PlayToGameScene
  // replaces that scene.
  auto* manager = scenes().active()->FindObjectOfType<LoadingSceneManager>();
  test->Step(17);
  EXPECT_FALSE(manager->startInit);
  test->Step(1);  // 18 float steps of 1/60 s take the countdown just below 0
  EXPECT_TRUE(manager->startInit);
  PlayToGameScene();
  EXPECT_EQ(saved().GetInt("SessionNumber", 0), 1);
}

// A subscriber that comes late must still hear of a start-up that is already finished, and one
// that comes early must not hear of it twice. The launch count shows either mistake, as 0 or as 2.
TEST_F(LoadingRoad, ServicesReportOnceWhetherTheyFinishBeforeOrAfterTheSubscription) {
  // The subscription comes on frame 19; start-up finishes on frame 1 or on frame 120.
  for (int startupFrames : {1, 120}) {
    SCOPED_TRACE(startupFrames);
    store = std::make_unique<engine::Store>();
    Start(Platform::Desktop, SystemLanguage::English, {"en"}, startupFrames);
    PlayToGameScene();
    // One more second of frames, so that a second report arriving after the scene change would
    // still be counted.
    test->Step(60);
    EXPECT_EQ(saved().GetInt("SessionNumber", 0), 1);
  }
}

// Vibration is muted by default on a phone's first launch. Later launches must respect the
// player's choice, and a desktop launch does not write the mute.
TEST_F(LoadingRoad, CountsLaunchesAndMutesHapticsOnlyOnTheFirstPhoneLaunch) {
  struct Case {
    const char* name;
    Platform platform;
    int launchesBefore;
    bool vibMuteWritten;
  };
  const Case cases[] = {
      {"first phone launch", Platform::Android, 0, true},
      {"second phone launch", Platform::Android, 1, false},
      {"first desktop launch", Platform::Desktop, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_unique<engine::Store>();
    if (c.launchesBefore > 0) {
      store->SetInt("SessionNumber", c.launchesBefore);
      store->SetInt("VibMute", 0);  // the player switched vibration back on
    }
    Start(c.platform);
    PlayToGameScene();
    EXPECT_EQ(saved().GetInt("SessionNumber", 0), c.launchesBefore + 1);
    EXPECT_EQ(saved().HasKey("VibMute") && saved().GetInt("VibMute", 0) == 1, c.vibMuteWritten);
    if (c.launchesBefore > 0) {
      // The default of -1 makes the check fail if the player's stored 0 was deleted as well as if
      // it was overwritten.
      EXPECT_EQ(saved().GetInt("VibMute", -1), 0);
    }
  }
}

// One date is filled beforehand and the other left empty, so a single launch shows both outcomes:
// the filled text survives unchanged and the empty one is written.
TEST_F(LoadingRoad, SeedsTheOfferDatesOnlyWhenEmpty) {
  store->SetString("KeepItDate", "-8584962904854775808");
  Start();
  PlayToGameScene();
  EXPECT_EQ(saved().GetString("KeepItDate"), "-8584962904854775808");
  std::string seeded = saved().GetString("PlatBoxDate");
  // This has to stop the test, because calling front() on an empty string is undefined.
  ASSERT_FALSE(seeded.empty());
  EXPECT_EQ(seeded.front(), '-');
}

// German is stored as "de" although the locales on offer are en, fr and pt, so the derived code
// does not depend on what can be selected. A stored "fr" wins over a Portuguese system.
TEST_F(LoadingRoad, DerivesTheLanguageFromTheSystemLanguageOnlyWhileNoneIsStored) {
  struct Case {
    SystemLanguage system;
    const char* storedBefore;
    const char* storedAfter;
  };
  const Case cases[] = {
      {SystemLanguage::Portuguese, "", "pt"},   {SystemLanguage::Chinese, "", "en"},
      {SystemLanguage::Unknown, "", "en"},      {SystemLanguage::German, "", "de"},
      {SystemLanguage::Portuguese, "fr", "fr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.storedAfter));
    store = std::make_unique<engine::Store>();
    // An empty text in the table means that the key is left out of the store altogether, as on a
    // first launch.
    if (*c.storedBefore != '\0') store->SetString("Language", c.storedBefore);
    Start(Platform::Desktop, c.system);
    PlayToGameScene();
    EXPECT_EQ(saved().GetString("Language"), c.storedAfter);
  }
}

// The comparison respects case and takes no account of regions: "pt" matches neither "PT" nor
// "pt-BR", and the selection then stays at index 0.
TEST_F(LoadingRoad, SelectsTheLocaleWhoseCodeMatchesExactly) {
  struct Case {
    const char* stored;
    std::vector<std::string> locales;
    int selected;
  };
  const Case cases[] = {
      {"pt", {"en", "fr", "pt"}, 2},
      {"pt", {"en", "pt-BR", "PT"}, 0},  // no exact match: the service's own choice stays
      {"fr", {"en", "fr", "fr"}, 1},     // the first match wins
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store = std::make_unique<engine::Store>();
    store->SetString("Language", c.stored);
    Start(Platform::Desktop, SystemLanguage::English, c.locales);
    PlayToGameScene();
    EXPECT_EQ(test->engine().services().localization->selectedIndex(), c.selected);
    EXPECT_EQ(saved().GetString("Language"), c.stored) << "an unmatched code stays stored";
  }
}

// Chinese is recognised as a language of its own but has no code here, so it falls back to "en"
// just as Other and Unknown do.
TEST(SystemLanguageTable, MapsTheGamesLanguagesAndEverythingElseToEnglish) {
  struct Case {
    SystemLanguage language;
    const char* code;
  };
  const Case cases[] = {
      {SystemLanguage::French, "fr"},     {SystemLanguage::German, "de"},
      {SystemLanguage::Indonesian, "id"}, {SystemLanguage::Italian, "it"},
      {SystemLanguage::Japanese, "ja"},   {SystemLanguage::Korean, "ko"},
      {SystemLanguage::Portuguese, "pt"}, {SystemLanguage::Russian, "ru"},
      {SystemLanguage::Spanish, "es"},    {SystemLanguage::English, "en"},
      {SystemLanguage::Chinese, "en"},    {SystemLanguage::Other, "en"},
      {SystemLanguage::Unknown, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadingSceneManager::CodeForSystemLanguage(c.language), c.code);
  }
}

// LANGUAGE is taken before LANG, as are LC_ALL and LC_MESSAGES, and an empty variable counts as
// unset. From a list such as "fr_FR:en" the first entry decides. "C" and "POSIX" name no language
// and give Unknown, while a real but unlisted one such as nl_NL gives Other.
TEST(DeviceLanguage, TakesTheFirstSetLocaleVariable) {
  struct Case {
    std::map<std::string, std::string> environment;
    SystemLanguage expected;
  };
  const Case cases[] = {
      {{{"LANG", "pt_BR.UTF-8"}}, SystemLanguage::Portuguese},
      {{{"LANGUAGE", "fr_FR:en"}, {"LANG", "de_DE.UTF-8"}}, SystemLanguage::French},
      {{{"LANGUAGE", ""}, {"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US"}}, SystemLanguage::Japanese},
      {{{"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US"}}, SystemLanguage::Russian},
      {{{"LANG", "C"}}, SystemLanguage::Unknown},
      {{{"LANG", "POSIX"}}, SystemLanguage::Unknown},
      {{{"LANG", "zh_CN.UTF-8"}}, SystemLanguage::Chinese},
      {{{"LANG", "nl_NL"}}, SystemLanguage::Other},
      {{}, SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    // Answers like the standard getenv, with null for a variable that is not set. The returned
    // pointer refers to text inside the case's map, which outlives the call.
    auto getenv = [&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it != c.environment.end() ? it->second.c_str() : nullptr;
    };
    EXPECT_EQ(engine::Device::LanguageFromEnvironment(getenv), c.expected);
  }
}

TEST(ChooseLanguage, ListsTheLocalesShowsTheSelectedOneAndStoresAChoice) {
  engine::Services services;
  services.localization = std::make_unique<engine::Localization>(Locales({"en", "fr", "pt"}));
  // Selected before the scene exists, so the dropdown can show 2 only by reading the current
  // selection. An untouched dropdown would not prove that with index 0.
  services.localization->SelectLocale(2);
  testing_support::TestEngine test(std::move(services));
  engine::Dropdown* dropdown = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Language");
    auto& chooser = object.AddComponent<game::ChooseLanguage>();
    // The dropdown is linked to the chooser by hand before the first Step, which is when the
    // options are expected to be filled in.
    dropdown = &object.AddComponent<engine::Dropdown>();
    chooser.dropdown = dropdown;
  });
  test.Step();
  EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"en name", "fr name", "pt name"}));
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_FALSE(test.store().HasKey("Language")) << "showing the current locale stores nothing";

  // No Step follows, so the choice must be stored and the locale selected within this call.
  dropdown->SetValue(1);
  EXPECT_EQ(test.store().GetString("Language"), "fr");
  EXPECT_EQ(test.engine().services().localization->selectedIndex(), 1);
}

}  // namespace

namespace {

// Adding 1 to the largest int would overflow, which is undefined for signed numbers, so the count
// has to stay at the limit.
TEST_F(LoadingRoad, ALaunchCountAtTheIntLimitStaysThere) {
  store->SetInt("SessionNumber", std::numeric_limits<int>::max());
  Start();
  PlayToGameScene();
  EXPECT_EQ(saved().GetInt("SessionNumber", 0), std::numeric_limits<int>::max());
}

}  // namespace
