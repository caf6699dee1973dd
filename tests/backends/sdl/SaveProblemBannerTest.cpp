/*
 * Reads the banner's wording straight from the draw list it appends to, so no window or renderer
 * is needed. One test expects an untouched list when there is no problem; the other walks the
 * locales by index and compares the texts gathered for each.
 */
#include "backends/sdl/SaveProblemBanner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "content/Locales.h"

namespace {

using engine::WriteProblem;

// The text the banner shows, or nothing when it draws nothing.
std::optional<std::string> BannerText(std::optional<WriteProblem> problem,
                                      const engine::Localization& localization) {
  engine::DrawList list;
  list.width = 1080;
  list.height = 2340;
  backends::SaveProblemBanner::Append(problem, localization, list);
  for (const auto& command : list.commands) {
    // Only the first run of the first text command counts; at(0) throws if that command has no
    // runs.
    if (const auto* text = std::get_if<engine::TextCommand>(&command)) return text->runs.at(0).text;
  }
  return std::nullopt;
}

TEST(SaveProblemBanner, ShowsNothingWhileSavingWorks) {
  engine::Localization localization(content::LoadLocales());
  engine::DrawList list;
  backends::SaveProblemBanner::Append(std::nullopt, localization, list);
  EXPECT_TRUE(list.commands.empty());
}

TEST(SaveProblemBanner, SaysWhySavingFailsInEveryLanguage) {
  engine::Localization localization(content::LoadLocales());
  // The loop below relies on this count for its indices 0 to 9.
  ASSERT_EQ(localization.availableLocales().size(), 10u);
  std::set<std::string> english;
  for (int index = 0; index < 10; ++index) {
    localization.SelectLocale(index);
    const std::string code = localization.selectedLocale()->code;
    std::set<std::string> texts;
    for (WriteProblem problem :
         {WriteProblem::DiskFull, WriteProblem::NotWritable, WriteProblem::Failed}) {
      auto text = BannerText(problem, localization);
      ASSERT_TRUE(text.has_value()) << code;
      EXPECT_EQ(text->find("Save.CannotSave"), std::string::npos) << code << ": no entry";
      texts.insert(*text);
    }
    // The set drops duplicates, so two problems sharing one text would leave 2.
    EXPECT_EQ(texts.size(), 3u) << code << ": each problem says its own why";
    // English has to come before the others in index order: until then its set is empty and
    // differs from any texts.
    if (code == "en") {
      english = texts;
    } else {
      EXPECT_NE(texts, english) << code << ": translated, not the English fallback";
    }
  }
}

}  // namespace
