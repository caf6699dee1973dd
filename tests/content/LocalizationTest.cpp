/*
 * Keeps three sets of text keys in step: those registered in code, those in each language's table
 * and those the scenes and upgrade buttons show. The first test compares the registered keys with
 * each table in both directions, the second checks that what is shown is registered, and the last
 * catches tables filled with English text. Failures name the language or key at fault.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "content/TextKeys.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LocalizedText.h"
#include "game/UI/UpgradeObject.h"
#include "tests/support/TestEngine.h"

namespace {

// Copies the views into strings, so the set owns its keys.
std::set<std::string> Registered() {
  std::set<std::string> keys;
  for (std::string_view key : content::TextKeys()) keys.emplace(key);
  return keys;
}

// The keys the captions of a built scene show, hidden objects included.
std::set<std::string> KeysShownBy(int sceneIndex) {
  // Each call builds its own engine with the real locales and loads one scene into it. Engine and
  // scene are gone on return, so only copies of the keys leave the function.
  engine::Services services;
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  testing_support::TestEngine test(std::move(services));
  content::RegisterScenes(test.engine().scenes());
  test.engine().scenes().LoadNow(sceneIndex);
  std::set<std::string> keys;
  for (const engine::LocalizedText* text :
       test.engine().scenes().active()->FindObjectsOfType<engine::LocalizedText>(true)) {
    keys.insert(text->key());
  }
  return keys;
}

TEST(Localization, EveryLanguageHoldsExactlyTheKeysTheGameUses) {
  const std::set<std::string> used = Registered();
  for (const engine::LocaleTables& locale : content::LoadLocales()) {
    std::set<std::string> held;
    // A language without this table leaves the held set empty, so each used key is reported as
    // lacking instead of the test stopping.
    auto table = locale.tables.find("Table");
    if (table != locale.tables.end()) {
      for (const auto& [key, text] : table->second) {
        held.insert(key);
        EXPECT_FALSE(text.empty()) << locale.locale.code << ": " << key << " is empty";
      }
    }
    for (const std::string& key : used) {
      EXPECT_TRUE(held.contains(key)) << locale.locale.code << " lacks " << key;
    }
    // The reverse direction finds leftovers: a text whose key was removed from the code still sits
    // in the table.
    for (const std::string& key : held) {
      EXPECT_TRUE(used.contains(key)) << locale.locale.code << " holds " << key << ", which no part uses";
    }
  }
}

TEST(Localization, TheScenesAndTheGameCodeUseOnlyRegisteredKeys) {
  const std::set<std::string> registered = Registered();
  std::set<std::string> used = KeysShownBy(content::kGameSceneIndex);
  // Keys that both scenes show stay behind in the temporary set, which does no harm as they are
  // already held here.
  used.merge(KeysShownBy(content::kLoadingSceneIndex));
  // With no keys at all the loop below would check nothing and pass.
  EXPECT_FALSE(used.empty()) << "the game scene's captions go through the string table";
  for (game::UpgradeType type : {game::UpgradeType::AddSpinner, game::UpgradeType::MergeSpinner,
                                 game::UpgradeType::AddCapacity, game::UpgradeType::Income}) {
    used.insert(game::UpgradeObject::NameKey(type));
  }
  used.insert({"UI.Factory", "Buttons.Max"});
  for (const std::string& key : used) {
    EXPECT_TRUE(registered.contains(key)) << key << " is shown but not in content/TextKeys.cpp";
  }
}

// A language that is a copy of English would pass the key checks; most of its texts must be
// its own (a few words, such as "MAX", are the same everywhere).
TEST(Localization, EveryLanguageIsTranslated) {
  auto locales = content::LoadLocales();
  // A reference into the first locale, which has to be English for the comparison to mean
  // anything; the list must stay alive as long as it is used.
  const auto& english = locales.front().tables.at("Table");
  for (const engine::LocaleTables& locale : locales) {
    if (locale.locale.code == "en") continue;
    const auto& table = locale.tables.at("Table");
    int same = 0;
    for (const auto& [key, text] : table) {
      // A key that English lacks is not counted as a copy; the key test above reports it.
      auto original = english.find(key);
      if (original != english.end() && original->second == text) ++same;
    }
    // Up to three equal texts are accepted for words shared between languages; a fourth fails.
    EXPECT_LE(same, 3) << locale.locale.code << " keeps " << same << " English texts";
  }
}

}  // namespace
