/*
 * Reads the object names listed in the scripting guide and checks that the loaded game scene has
 * an object for each, shown or hidden.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

// The first cell of every row of the names table in docs/scripting.md; a range row
// ("`SpinnerPlace 0` .. `SpinnerPlace 8`") gives both ends.
std::vector<std::string> DocumentedNames() {
  std::ifstream in(std::string(CF_SOURCE_DIR) + "/docs/scripting.md");
  std::vector<std::string> names;
  bool inTable = false;
  const std::regex name("`([^`]+)`");
  for (std::string line; std::getline(in, line);) {
    // Any other second-level heading switches the table off again, so a renamed section yields an
    // empty list.
    if (line.starts_with("## ")) inTable = line == "## Names in game scene 1";
    if (!inTable || !line.starts_with("| `")) continue;
    // Cuts from after the first bar up to the next one: with that bar at index 9, the 8 characters
    // from index 1.
    std::string firstCell = line.substr(1, line.find('|', 1) - 1);
    for (std::sregex_iterator at(firstCell.begin(), firstCell.end(), name), end; at != end; ++at) {
      names.push_back((*at)[1]);
    }
  }
  return names;
}

TEST(ScriptingNames, EveryNameTheGuideListsExistsInGameScene1) {
  std::vector<std::string> names = DocumentedNames();
  // Without this an unreadable file or a missing table would pass, as the loop below would have
  // nothing to check.
  ASSERT_GT(names.size(), 20u) << "the names table of docs/scripting.md was not found";
  engine::Services services;
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  testing_support::TestEngine test(std::move(services));
  content::RegisterScenes(test.engine().scenes());
  test.engine().scenes().LoadNow(content::kGameSceneIndex);
  test.Step();
  for (const std::string& name : names) {
    EXPECT_NE(engine::GetScene().FindByName(name, true), nullptr) << name;
  }
}

}  // namespace
