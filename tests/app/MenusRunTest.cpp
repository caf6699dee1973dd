#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"

namespace {

using Json = nlohmann::ordered_json;
using testing_support::ReadSaveFile;
using testing_support::ScriptedGame;

// Two floor taps, then from the candies panel a second and a third slot, candy type 2 and slot
// 0 raised to it; then sound and vibration off in the settings, a restart, and two more taps.
// A full box would bring an interstitial that takes the presses, so the script is done before
// the first box fills.
constexpr const char* kMenusScript = R"(# menus and candy slots
0.5   click Floor
+0.3  click Floor
+0.25 click CandiesButton
+0.25 click CandySlotBuy1
+0.25 click CandySlotBuy2
+0.25 click CandyUnlock1-2
+0.25 click CandySlotUpgrade0
+0.25 click CandiesPanelClose
+0.25 click SettingsButton
+0.25 click SoundButton
+0.25 click VibrationButton
+0.25 click RestartButton
+0    wait-gone SettingsPanel 5
+0.3  click Floor
+0.3  click Floor
)";

constexpr int kTapsBeforeTheMute = 2;
constexpr const char* kBalance = "100000";

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The custom events of these names, in order, with their properties.
std::vector<Json> Events(const std::filesystem::path& file, const std::vector<std::string>& names) {
  std::vector<Json> events;
  for (const std::string& line : Lines(file)) {
    Json event = Json::parse(line);
    if (event["kind"] != "event") continue;
    for (const std::string& name : names) {
      if (event["name"] == name) events.push_back(event);
    }
  }
  return events;
}

std::vector<std::string> PropertyNames(const Json& event) {
  std::vector<std::string> names;
  for (const auto& [name, value] : event["properties"].items()) names.push_back(name);
  return names;
}

// A game whose save, after its first start, holds a balance that covers the purchases and the
// first day's reward taken.
class SeededGame {
 public:
  SeededGame() {
    EXPECT_EQ(game.Play("", {"--seconds", "1"}), 0) << game.output();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((game.data() / "save.sqlite").string().c_str(), &db), SQLITE_OK);
    // The first day's reward is taken, so that its panel does not stand over the floor.
    std::string update =
        std::string("INSERT OR REPLACE INTO entries VALUES('Currency', 'string', '") + kBalance +
        "'); INSERT OR REPLACE INTO entries VALUES('DailyRewardAdded', 'int', 1)";
    EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  ScriptedGame game{CF_BINARY};
};

TEST(MenusRun, BuysSlotsAndACandyTypeMutesAndRestartsAndTheNextRunKeepsIt) {
  SeededGame seeded;
  ScriptedGame& game = seeded.game;
  std::filesystem::path analytics = game.data() / "analytics.jsonl";
  std::size_t eventsBefore = Lines(analytics).size();
  ASSERT_EQ(game.Play(kMenusScript), 0) << game.output();

  // The purchases in order, then the restart rebuilding the two bought slots.
  std::vector<Json> played = Events(analytics, {"SlotAdd", "CandyUnlock", "UpgradeCandy"});
  std::vector<std::string> names;
  for (const Json& event : played) names.push_back(event["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"SlotAdd", "SlotAdd", "CandyUnlock", "UpgradeCandy",
                                             "SlotAdd", "SlotAdd"}));
  ASSERT_EQ(played.size(), 6u);
  EXPECT_EQ(PropertyNames(played[0]),
            (std::vector<std::string>{"Map", "Slot", "ElapsedTime", "CohortName"}));
  EXPECT_EQ(played[0]["properties"]["Slot"], 2);
  EXPECT_EQ(played[1]["properties"]["Slot"], 3);
  EXPECT_EQ(PropertyNames(played[2]),
            (std::vector<std::string>{"Map", "Candy", "ElapsedTime", "CohortName"}));
  EXPECT_EQ(played[2]["properties"]["Candy"], 2);
  EXPECT_EQ(PropertyNames(played[3]),
            (std::vector<std::string>{"Map", "Slot", "Candy", "ElapsedTime", "CohortName"}));
  EXPECT_EQ(played[3]["properties"]["Slot"], 1);
  EXPECT_EQ(played[3]["properties"]["Candy"], 2);
  EXPECT_EQ(played[4]["properties"]["Slot"], 2);
  EXPECT_EQ(played[5]["properties"]["Slot"], 3);
  EXPECT_GT(Lines(analytics).size(), eventsBefore);

  // The taps before the mute vibrated; none after it, in this run or the next.
  EXPECT_EQ(Lines(game.data() / "haptics.log").size(), kTapsBeforeTheMute);
  ASSERT_EQ(game.Play("0.5 click Floor\n+0.4 click Floor\n", {"--seconds", "2"}), 0)
      << game.output();
  EXPECT_EQ(Lines(game.data() / "haptics.log").size(), kTapsBeforeTheMute);

  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at("CandyCount_1").text, "3");
  EXPECT_EQ(saved->at("Candy_Type_1_0").text, "2");
  EXPECT_EQ(saved->at("Candy_Type_1_1").text, "1");
  EXPECT_EQ(saved->at("Candy_Type_1_2").text, "1");
  EXPECT_EQ(saved->at("CandyLevel_1").text, "2");
  EXPECT_EQ(saved->at("AudioMute").text, "1");
  EXPECT_EQ(saved->at("VibMute").text, "1");
  // The next run rebuilt both bought slots again.
  EXPECT_EQ(Events(analytics, {"SlotAdd"}).size(), 6u);
}

TEST(MenusRun, TheSameScriptAndSeedGiveTheSameSave) {
  SeededGame first, second;
  ASSERT_EQ(first.game.Play(kMenusScript), 0) << first.game.output();
  ASSERT_EQ(second.game.Play(kMenusScript), 0) << second.game.output();
  auto a = ReadSaveFile(first.game.data() / "save.sqlite");
  auto b = ReadSaveFile(second.game.data() / "save.sqlite");
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->size(), b->size());
  for (const auto& [key, entry] : *a) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(b->contains(key));
    EXPECT_EQ(b->at(key).text, entry.text);
  }
  EXPECT_TRUE(a->contains("Slot_Amount_1_2"));
}

}  // namespace
