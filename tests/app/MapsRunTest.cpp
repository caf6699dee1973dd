/*
 * Plays the built game on a prepared rich save and checks how maps are opened, switched and
 * clamped. The fixture writes the save before the first Play, a script then presses the buttons,
 * and the results are read from the saved entries and the analytics log. Plays on one ScriptedGame
 * share a data folder, so a second run goes on from the save of the first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"

namespace {

using testing_support::ReadSaveFile;
using testing_support::SavedEntry;
using testing_support::ScriptedGame;
using testing_support::WriteSaveFile;
using Save = std::map<std::string, SavedEntry>;

// A later start on a rich map 1: a billion in the bank, map 1 earning 5 per second, four
// spinners (three of level 1, one of level 2) and map 2 priced at 50000.
Save RichMapOne() {
  return {
      {"IsFirstStart", {"int", "0"}},
      {"SessionNumber", {"int", "3"}},
      {"StartLevel", {"int", "1"}},
      {"MapID", {"int", "1"}},
      {"MaxMapID", {"int", "1"}},
      {"Currency", {"string", "1000000000"}},
      {"IncomeValue_1", {"string", "5"}},
      {"Map_Unlock_2", {"string", "50000"}},
      {"CandyPartValue_1", {"string", "0.5"}},
      {"CandyLevel_1", {"int", "1"}},
      {"Spinner_1_1", {"int", "3"}},
      {"Spinner_1_2", {"int", "1"}},
  };
}

constexpr const char* kOpenMapTwo = R"(# open the next factory from the factories panel
0   wait-for FactoriesButton 10
+0  click FactoriesButton
+0  wait-for Factory2 5
+0  click Factory2
)";

// A missing key throws from at() and fails the test, so an entry the game did not write cannot
// pass as zero.
double Number(const Save& save, const std::string& key) {
  return std::stod(save.at(key).text);
}

std::vector<nlohmann::json> AnalyticsEvents(const ScriptedGame& game) {
  std::ifstream in(game.data() / "analytics.jsonl");
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

// Looks through the whole log, whichever run wrote the line. An event without a name reads as an
// empty name, but one without a kind throws.
bool HasEvent(const ScriptedGame& game, const std::string& kind, const std::string& name) {
  for (const nlohmann::json& event : AnalyticsEvents(game)) {
    if (event.at("kind") == kind && event.value("name", "") == name) return true;
  }
  return false;
}

class MapsRun : public ::testing::Test {
 protected:
  MapsRun() { WriteSaveFile(game.data() / "save.sqlite", RichMapOne()); }

  // EXPECT rather than ASSERT, because ASSERT can only return from a void function. An unreadable
  // save becomes an empty map, on which the callers' at() throws.
  Save Saved() {
    auto saved = ReadSaveFile(game.data() / "save.sqlite");
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(Save{});
  }

  ScriptedGame game{CF_BINARY};
};

TEST_F(MapsRun, OpeningMapTwoPaysItsPriceAndSeedsItFromMapOnesIncome) {
  ASSERT_EQ(game.Play(kOpenMapTwo), 0) << game.output();
  Save saved = Saved();
  EXPECT_EQ(saved.at("MaxMapID").text, "2");
  EXPECT_EQ(saved.at("MapID").text, "2");
  // The exact sum, 999950000, leaves no room for income credited while the script ran.
  EXPECT_EQ(Number(saved, "Currency"), 1e9 - 50000.0);
  // Three times map 1's income of 5, times each default multiplier.
  const std::map<std::string, double> seeds{
      {"CandyPartValue_2", 15.0},         {"Map_Unlock_3", 15.0 * 420000},
      {"AutoSellAmount_2", 15.0 * 6000},  {"Candy_Unlock_2_2", 15.0 * 950},
      {"Candy_Unlock_2_3", 15.0 * 27500}, {"Slot_Amount_2_1", 15.0 * 4800},
      {"Candy_Amount_2_0", 15.0 * 1200},  {"WindroseAmount_2_1", 15.0 * 4750},
  };
  for (const auto& [key, value] : seeds) EXPECT_EQ(Number(saved, key), value) << key;
  EXPECT_EQ(saved.at("CandyLevel_2").text, "1");
  struct Bounds {
    const char* key;
    double low;
    double high;
  };
  // These prices are held to a range, not a value: with a seed of 15, adding a spinner may cost 15
  // to 30 and the income upgrade 75 to 90.
  for (const Bounds& b : {Bounds{"Upgrade_AddSpinner_Currency_2", 1, 2},
                          Bounds{"Upgrade_MergeSpinner_Currency_2", 2, 3},
                          Bounds{"Upgrade_AddCapacity_Currency_2", 4, 5},
                          Bounds{"Upgrade_Income_Currency_2", 5, 6}}) {
    EXPECT_GE(Number(saved, b.key), 15.0 * b.low) << b.key;
    EXPECT_LE(Number(saved, b.key), 15.0 * b.high) << b.key;
  }
  EXPECT_TRUE(HasEvent(game, "level_finished", "LevelID_1"));
}

TEST_F(MapsRun, OnMapTwoMapOnesIncomeComesEveryTwoSecondsAndMapOneComesBackWhole) {
  ASSERT_EQ(game.Play(kOpenMapTwo), 0) << game.output();
  double opened = Number(Saved(), "Currency");

  // About 4 s of map 2: credits at 1 s and 3 s after the scene starts.
  ASSERT_EQ(game.Play("", {"--seconds", "4.5"}), 0) << game.output();
  Save onMapTwo = Saved();
  EXPECT_EQ(onMapTwo.at("MapID").text, "2");
  EXPECT_FALSE(onMapTwo.contains("SellBoxCount")) << "no box was sold to blur the sum";
  // A credit is one second of map 1's income, 5, though two seconds lie between credits, so
  // 999950000 grows to 999950010.
  EXPECT_EQ(Number(onMapTwo, "Currency"), opened + 2 * 5.0);

  // Back on map 1, a merge saves the spinners the scene restored: two of level 1 make one more
  // of level 2.
  const char* back = R"(0 wait-for FactoriesButton 10
+0   click FactoriesButton
+0   wait-for Factory1 5
+0   click Factory1
+0.5 wait-for MergeSpinnerButton 5
+0   click MergeSpinnerButton
+2   wait-for Floor 1
)";
  ASSERT_EQ(game.Play(back), 0) << game.output();
  Save onMapOne = Saved();
  EXPECT_EQ(onMapOne.at("MapID").text, "1");
  EXPECT_EQ(onMapOne.at("MaxMapID").text, "2");
  // Two of the three level 1 spinners are used up, 3 - 2 = 1, and the one they make joins the
  // single level 2, 1 + 1 = 2.
  EXPECT_EQ(onMapOne.at("Spinner_1_1").text, "1");
  EXPECT_EQ(onMapOne.at("Spinner_1_2").text, "2");
  // The merge raised the part value the line restored, not a fresh map's 0.1.
  EXPECT_GT(Number(onMapOne, "CandyPartValue_1"), 0.5);
  EXPECT_LT(Number(onMapOne, "CandyPartValue_1"), 1.0);
  EXPECT_TRUE(HasEvent(game, "event", "ContinueLevel_1"));
}

TEST_F(MapsRun, StoredMapsOutsideTheTwelveStartOnAValidMapAndOfferNoThirteenth) {
  struct Case {
    const char* mapID;
    const char* continued;
  };
  // 13 lies above the twelve maps and must start on 12; -1 lies below them and must start on 1. A
  // game of its own keeps one case's log from answering for the other.
  for (const Case& c : {Case{"13", "ContinueLevel_12"}, Case{"-1", "ContinueLevel_1"}}) {
    ScriptedGame run(CF_BINARY);
    Save save = RichMapOne();
    save["MaxMapID"] = {"int", "12"};
    save["StartLevel"] = {"int", "12"};
    save["MapID"] = {"int", c.mapID};
    WriteSaveFile(run.data() / "save.sqlite", save);
    const char* switchToTwelve = R"(0 wait-for FactoriesButton 10
+0  click FactoriesButton
+0  wait-for Factory12 5
+0  click Factory11
)";
    ASSERT_EQ(run.Play(switchToTwelve), 0) << run.output();
    EXPECT_TRUE(HasEvent(run, "event", c.continued)) << c.mapID;
    auto saved = ReadSaveFile(run.data() / "save.sqlite");
    ASSERT_TRUE(saved.has_value());
    // Map 11 is neither the stored number nor the map the run started on, so finding it shows that
    // the switch itself was saved.
    EXPECT_EQ(saved->at("MapID").text, "11") << c.mapID;
    EXPECT_EQ(saved->at("MaxMapID").text, "12") << c.mapID;
    // Opening map 2 seeds Map_Unlock_3, so this key would be the price of a thirteenth map.
    EXPECT_FALSE(saved->contains("Map_Unlock_13")) << c.mapID;
    EXPECT_FALSE(HasEvent(run, "level_finished", "LevelID_12")) << c.mapID;
  }
}

}  // namespace
