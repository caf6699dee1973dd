#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"

namespace {

using testing_support::ReadSaveFile;
using testing_support::SavedEntry;
using testing_support::ScriptedGame;
using testing_support::WriteSaveFile;

// The four switches of the timed offers, on.
constexpr const char* kOffersOn = R"({"items": {"SpinBaseConfig": {"hourlyTasks": true,
  "autoTapEnabled": true, "autoSellEnabled": true, "keepItEnabled": true}}})";

// The later runs start within five minutes of the first run's last frame, so that no offline
// income popup stands over the offers.
class OffersGame : public ScriptedGame {
 public:
  OffersGame() : ScriptedGame(CF_BINARY) {
    std::ofstream(data() / "remote-config.json") << kOffersOn;
  }

  std::map<std::string, SavedEntry> Save() const {
    auto saved = ReadSaveFile(data() / "save.sqlite");
    return saved ? *saved : std::map<std::string, SavedEntry>{};
  }
  // The custom events of the analytics log with that name, in order.
  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::ifstream in(data() / "analytics.jsonl");
    std::vector<nlohmann::json> found;
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("kind", "") == "event" && event.value("name", "") == name) {
        found.push_back(event);
      }
    }
    return found;
  }
};

int Int(const std::map<std::string, SavedEntry>& save, const std::string& key) {
  auto at = save.find(key);
  return at == save.end() ? 0 : std::stoi(at->second.text);
}

// The target range of each counter's task, by the counter's number.
const std::map<int, std::pair<int, int>> kTargetRanges{
    {0, {20, 39}}, {1, {3, 5}}, {2, {20, 29}}, {3, {12, 19}}};

TEST(OffersRun, ThreeTasksAreDrawnCountedFromTheDrawAndDrawnAgainAfterTwoHours) {
  OffersGame game;
  // Buy a spinner; the line then sells its full boxes by itself.
  ASSERT_EQ(game.Play("1.0 click AddSpinnerButton\n", {"--seconds", "120"}), 0) << game.output();
  auto first = game.Save();
  std::set<int> types;
  for (int slot = 0; slot < 3; ++slot) {
    const std::string n = std::to_string(slot);
    const int type = Int(first, "Task_Type_" + n);
    types.insert(type);
    ASSERT_TRUE(kTargetRanges.contains(type));
    EXPECT_GE(Int(first, "Task_Target_" + n), kTargetRanges.at(type).first);
    EXPECT_LE(Int(first, "Task_Target_" + n), kTargetRanges.at(type).second);
    EXPECT_EQ(Int(first, "Task_StartValue_" + n), 0) << "drawn at the start, before any action";
  }
  EXPECT_EQ(types.size(), 3u);
  EXPECT_GE(Int(first, "Stats_0"), 1) << "full boxes sold count";
  EXPECT_EQ(Int(first, "Stats_2"), 1) << "the added spinner counts";
  EXPECT_EQ(Int(first, "NewTaskWarning"), 1);

  // An hour later the set stays; three hours later a new one is drawn from the counters' values.
  ASSERT_EQ(game.Play("", {"--seconds", "1"}, "2026-03-01T10:00:00"), 0) << game.output();
  EXPECT_EQ(game.Save().at("TaskCreateDate").text, first.at("TaskCreateDate").text);
  ASSERT_EQ(game.Play("", {"--seconds", "1"}, "2026-03-01T12:00:00"), 0) << game.output();
  auto later = game.Save();
  EXPECT_NE(later.at("TaskCreateDate").text, first.at("TaskCreateDate").text);
  for (int slot = 0; slot < 3; ++slot) {
    const std::string n = std::to_string(slot);
    const int type = Int(later, "Task_Type_" + n);
    EXPECT_EQ(Int(later, "Task_StartValue_" + n), Int(later, "Stats_" + std::to_string(type)));
  }
}

TEST(OffersRun, ACompletedTaskIsClaimedOnceForEightyToNinetyNineTimesTheBestIncome) {
  OffersGame game;
  ASSERT_EQ(game.Play("", {"--seconds", "1"}), 0) << game.output();
  auto drawn = game.Save();
  const int type = Int(drawn, "Task_Type_0");
  // The counter of the first task reaches its target; map 2 holds the best income.
  WriteSaveFile(game.data() / "save.sqlite",
                {{"Stats_" + std::to_string(type), {"int", drawn.at("Task_Target_0").text}},
                 {"MaxMapID", {"int", "2"}},
                 {"IncomeValue_2", {"string", "1000"}}});
  ASSERT_EQ(game.Play("1.0 click TaskOrChaButton\n"
                      "+0.5 click TaskClaim\n"
                      "+0.5 wait-gone TaskClaim 1\n",
                      {"--seconds", "3"}, "2026-03-01T09:04:00"),
            0)
      << game.output();
  EXPECT_EQ(Int(game.Save(), "Task_Claimed_0"), 1);
  auto claims = game.Events("Task_Claimed");
  ASSERT_EQ(claims.size(), 1u);
  const double award = claims[0]["properties"]["Award"].get<double>();
  EXPECT_GE(award, 80.0 * 1000.0);
  EXPECT_LE(award, 99.0 * 1000.0);
}

TEST(OffersRun, TheFirstSessionOffersAutoSellAtTwoMinutes) {
  OffersGame game;
  ASSERT_EQ(game.Play("119 wait-gone AutoSellButton 0.1\n"
                      "+0 wait-for AutoSellButton 2\n"),
            0)
      << game.output();
}

TEST(OffersRun, AMergeOpensTheKeepItOfferAndOnlyAWatchedVideoKeepsTheCopy) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    OffersGame game;
    ASSERT_EQ(game.Play("", {"--seconds", "1"}), 0) << game.output();
    // Two spinners of level 3 and money to merge them, long after the last offer.
    WriteSaveFile(game.data() / "save.sqlite",
                  {{"Spinner_1_3", {"int", "2"}}, {"Currency", {"string", "1000000"}}});
    const std::string ending = watched ? "+4 wait-gone KeepIt 3\n" : "+0.5 skip-ad\n";
    ASSERT_EQ(game.Play("0.5 click MergeSpinnerButton\n"
                        "+0 wait-for KeepIt 5\n"
                        "+0.1 click KeepIt\n" +
                            ending,
                        {"--seconds", "10"}, "2026-03-01T09:04:00"),
              0)
        << game.output();
    auto save = game.Save();
    EXPECT_EQ(Int(save, "Spinner_1_4"), 1);
    EXPECT_EQ(Int(save, "Spinner_1_3"), watched ? 1 : 0);
    auto outcomes = game.Events("KeepIt_RV");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0]["properties"]["Claim"].get<bool>(), watched);
    EXPECT_EQ(outcomes[0]["properties"]["Level"].get<int>(), 3);
  }
}

}  // namespace
