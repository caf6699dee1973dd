/*
 * Checks that a label's text follows the selected locale. WithLocales gives the engine an English
 * and a French table, and the fixture puts a Text and a LocalizedText on one object, the second
 * writing into the first. Tests then change the locale, the visibility or the entry and read the
 * Text back.
 */
#include "engine/ui/LocalizedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

engine::LocaleTables Locale(const char* code, const char* factory) {
  engine::LocaleTables locale;
  locale.locale = {code, code};
  locale.tables["Table"]["UI.Factory"] = factory;
  return locale;
}

engine::Services WithLocales() {
  engine::Services services;
  // The order matters: SelectLocale takes a position in this list, so 1 means "fr", and the tests
  // expect "en" to be in use at the start.
  services.localization = std::make_unique<engine::Localization>(
      std::vector<engine::LocaleTables>{Locale("en", "Factory"), Locale("fr", "Usine")});
  return services;
}

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    test.LoadScene([&](engine::Scene& scene) {
      engine::SceneObject& label = scene.CreateObject("label");
      text = &label.AddComponent<engine::Text>();
      label.AddComponent<engine::LocalizedText>("Table", "UI.Factory");
    });
  }

  testing_support::TestEngine test{WithLocales()};
  engine::Text* text = nullptr;
};

TEST_F(LocalizedTextTest, ShowsTheEntryInTheSelectedLocaleAndFollowsTheSelection) {
  EXPECT_EQ(text->text(), "Factory");
  test.engine().services().localization->SelectLocale(1);
  test.Step();
  EXPECT_EQ(text->text(), "Usine");
}

// While hidden the label ignores the change, even over two steps. Showing it must refresh the text
// immediately, as no step follows.
TEST_F(LocalizedTextTest, AHiddenLabelCatchesUpWhenShown) {
  text->object().SetActive(false);
  test.engine().services().localization->SelectLocale(1);
  test.Step(2);
  EXPECT_EQ(text->text(), "Factory");
  text->object().SetActive(true);
  EXPECT_EQ(text->text(), "Usine");
}

TEST_F(LocalizedTextTest, ANewEntryIsLookedUpAtOnce) {
  auto* localized = text->object().GetComponent<engine::LocalizedText>();
  localized->SetEntry("Table", "UI.Missing");
  EXPECT_EQ(text->text(), "UI.Missing") << "a missing entry shows its key";
}

}  // namespace
