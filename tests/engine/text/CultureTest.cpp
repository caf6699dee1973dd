/*
 * Checks how a Culture gets its decimal and group separators and how a locale name is picked from
 * the environment. Two tables drive the tests: one maps locale names to a pair of separators, the
 * other maps a set of variables to the name chosen. The lookup function is passed in, so no test
 * reads or changes the real environment of the process.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// Encoded as UTF-8 this is two bytes, so separators are held and compared as strings, not single
// chars.
const std::string kNoBreakSpace = "\u00a0";

struct LocaleCase {
  const char* localeName;
  std::string decimalSeparator;
  std::string groupSeparator;
};

TEST(Culture, InvariantUsesPointAndComma) {
  EXPECT_EQ(Culture::Invariant().decimalSeparator(), ".");
  EXPECT_EQ(Culture::Invariant().groupSeparator(), ",");
}

TEST(Culture, FromLocaleNameTakesTheSeparatorsOfTheLanguage) {
  // Hyphen or underscore, letter case, encoding and modifier make no difference to the result. An
  // unknown or empty name gives the invariant pair.
  const std::vector<LocaleCase> cases = {
      {"de_DE.UTF-8", ",", "."},
      {"de_AT", ",", "."},
      {"de_DE@euro", ",", "."},
      {"pt_BR", ",", "."},
      {"pt_BR.UTF-8", ",", "."},
      {"es_ES.UTF-8", ",", "."},
      {"es-ES", ",", "."},
      {"it_IT", ",", "."},
      {"id_ID.UTF-8", ",", "."},
      {"nl_NL", ",", "."},
      {"tr_TR.UTF-8", ",", "."},
      {"fr", ",", kNoBreakSpace},
      {"fr_FR.UTF-8", ",", kNoBreakSpace},
      {"fr_CA", ",", kNoBreakSpace},
      {"ru_RU.UTF-8", ",", kNoBreakSpace},
      {"pl_PL", ",", kNoBreakSpace},
      {"DE_de", ",", "."},
      {"en_US.UTF-8", ".", ","},
      {"en_GB", ".", ","},
      {"en", ".", ","},
      {"ja_JP.UTF-8", ".", ","},
      {"ko_KR", ".", ","},
      {"zh_CN.UTF-8", ".", ","},
      {"C", ".", ","},
      {"C.UTF-8", ".", ","},
      {"POSIX", ".", ","},
      {"", ".", ","},
      {"xx_YY", ".", ","},
  };
  for (const LocaleCase& c : cases) {
    const Culture culture = Culture::FromLocaleName(c.localeName);
    EXPECT_EQ(culture.decimalSeparator(), c.decimalSeparator) << '"' << c.localeName << '"';
    EXPECT_EQ(culture.groupSeparator(), c.groupSeparator) << '"' << c.localeName << '"';
  }
}

struct EnvironmentCase {
  std::map<std::string, std::string> variables;
  const char* localeName;
};

TEST(Culture, LocaleNameFromEnvironmentTakesTheFirstSetOfLcAllLcNumericLang) {
  const std::vector<EnvironmentCase> cases = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LC_NUMERIC", "fr_FR"}, {"LANG", "de_DE.UTF-8"}}, "fr_FR"},
      {{{"LC_ALL", "C"}, {"LC_NUMERIC", "fr_FR"}, {"LANG", "de_DE"}}, "C"},
      {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "pt_BR"}}, "pt_BR"},
      {{{"LC_ALL", ""}, {"LC_NUMERIC", "ru_RU"}}, "ru_RU"},
      {{{"LC_MESSAGES", "ja_JP"}, {"LC_TIME", "de_DE"}}, ""},  // other categories do not count
  };
  for (const EnvironmentCase& c : cases) {
    const auto getenv = [&](const char* name) -> const char* {
      const auto found = c.variables.find(name);
      // An absent variable gives nullptr and one set to nothing gives "", as std::getenv does.
      // Both must fall through to the next variable. The returned pointer stays valid because the
      // map outlives the call.
      return found == c.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(Culture::LocaleNameFromEnvironment(getenv), c.localeName);
  }
}

}  // namespace
}  // namespace engine
