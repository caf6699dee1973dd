/*
 * Plays the built game through scripted sessions and checks the rewards they leave in the save
 * file and the analytics log. Typically a test plays a first session, reads the save into Saved,
 * plays again and compares the two saves. Runs of one ScriptedGame share its data folder, so the
 * order of the Play calls is the player's history. Seeded entries are written between two runs.
 * Exit code 3 means that an action found nothing to act on, which is how a test shows that a popup
 * stayed away.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"

namespace {

using nlohmann::ordered_json;
using testing_support::ReadSaveFile;
using testing_support::ScriptedGame;
using testing_support::WriteSaveFile;

// The first session: buys a spinner with the first-start gift and sells a box, so that the map
// has an income; it ends 20 s after 09:00:00, the last stamped visit.
constexpr const char* kFirstSession = R"(1.0  click AddSpinnerButton
+0   wait-for SellButtonBig 60
+0.2 click SellButtonBig
)";

// Entries keep their values as text, so a number is parsed at each reading. Double throws when the
// key is absent, while Int gives the fallback, which lets a counter that was never written count
// as 0.
struct Saved {
  std::map<std::string, testing_support::SavedEntry> entries;
  double Double(const std::string& key) const { return std::stod(entries.at(key).text); }
  int Int(const std::string& key, int fallback = 0) const {
    auto found = entries.find(key);
    return found == entries.end() ? fallback : std::stoi(found->second.text);
  }
};

// Throws instead of asserting, because the fatal gtest assertions only work in functions that
// return void.
Saved Save(const ScriptedGame& game) {
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  if (!saved) throw std::runtime_error("no save");
  return {*saved};
}

// The custom events of that name in the analytics log, in order.
std::vector<ordered_json> Events(const ScriptedGame& game, const std::string& name) {
  std::ifstream in(game.data() / "analytics.jsonl");
  std::vector<ordered_json> found;
  // The log holds one JSON object per line, and a line that does not parse throws and so fails the
  // test.
  for (std::string line; std::getline(in, line);) {
    auto event = ordered_json::parse(line);
    // value() gives a default for an event without a name, where at() would throw; a matching
    // event must have properties.
    if (event.value("name", "") == name) found.push_back(event.at("properties"));
  }
  return found;
}

// ordered_json keeps the keys in the order they were written, so comparing this list checks the
// order of the properties as well as their names.
std::vector<std::string> Keys(const ordered_json& properties) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties.items()) keys.push_back(key);
  return keys;
}

// A failed first session is reported here but the game is still returned, since EXPECT does not
// leave the function.
std::unique_ptr<ScriptedGame> AfterFirstSession() {
  auto game = std::make_unique<ScriptedGame>(CF_BINARY);
  EXPECT_EQ(game->Play(kFirstSession, {"--seconds", "20"}), 0) << game->output();
  return game;
}

TEST(OfflineIncomeRun, APlayerBackAfterThreeHoursIsPaidForTheCappedTimeAway) {
  struct Case {
    const char* name;
    const char* script;
    double factor;  // of the base reward
    bool bonus;
  };
  const std::vector<Case> cases{
      {"collect", "0.5 click OfflineIncomeCollect\n", 5.0, false},
      {"a watched video", "0.5 click OfflineIncomeVideo\n+0 wait-gone OfflineIncomePopup 10\n",
       15.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = AfterFirstSession();
    const Saved before = Save(*game);
    // The rewards are multiples of this saved income value, so the test needs no fixed amounts.
    // With a value of 10 the base is 720, collecting pays 3600 and the video 10800.
    const double best = before.Double("IncomeValue_1");
    ASSERT_EQ(game->Play(c.script, {}, "2026-03-01T12:00:20"), 0) << game->output();
    const Saved after = Save(*game);
    // 180 minutes at 0.5 per minute pass the cap of 72 minutes of income.
    const double base = best * 72.0;
    // A box sold during the second run would add to Currency as well, and the difference below
    // would no longer be the reward alone.
    EXPECT_EQ(after.Int("SellBoxCount"), before.Int("SellBoxCount")) << "no sale in between";
    // The tolerance is a billionth of the reward, as the difference of two saved decimal numbers
    // carries rounding errors that grow with the amounts.
    EXPECT_NEAR(after.Double("Currency") - before.Double("Currency"), base * c.factor,
                1e-9 * base * c.factor);
    auto claims = Events(*game, "OfflineIncome_Claim");
    // Fatal, because claims[0] is read below.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Keys(claims[0]), (std::vector<std::string>{"Map", "Award", "BonusClaimed",
                                                         "ElapsedTime", "CohortName"}));
    EXPECT_EQ(claims[0]["Map"], 1);
    // The claim event logs the fivefold amount in both cases, even when the video has paid
    // fifteenfold; the full amount is in the video's own event.
    EXPECT_DOUBLE_EQ(claims[0]["Award"].get<double>(), base * 5.0);
    EXPECT_EQ(claims[0]["BonusClaimed"], c.bonus);
    EXPECT_EQ(claims[0]["CohortName"], "Default");
    auto rewarded = Events(*game, "RV_Claimed_OfflineIncome");
    ASSERT_EQ(rewarded.size(), c.bonus ? 1u : 0u);
    if (c.bonus) {
      EXPECT_EQ(Keys(rewarded[0]),
                (std::vector<std::string>{"Map", "Award", "ElapsedTime", "CohortName"}));
      EXPECT_DOUBLE_EQ(rewarded[0]["Award"].get<double>(), base * 15.0);
    }
  }
}

// The second start is a day before the first session, so the time away is negative and no popup
// may open for the click to find.
TEST(OfflineIncomeRun, TheClockSetBackADayPaysNoOfflineIncome) {
  auto game = AfterFirstSession();
  const Saved before = Save(*game);
  EXPECT_EQ(game->Play("0.5 click OfflineIncomeCollect\n", {}, "2026-02-28T09:00:20"), 3);
  EXPECT_NE(game->output().find("nothing named \"OfflineIncomeCollect\" is shown"),
            std::string::npos)
      << game->output();
  EXPECT_TRUE(Events(*game, "OfflineIncome_Claim").empty());
  // Compared exactly, since a run that pays and sells nothing has to leave the amount as it was.
  EXPECT_EQ(Save(*game).Double("Currency"), before.Double("Currency"));
}

TEST(DailyRewardRun, DayThreeIsPaidOnceAndDayNineShowsNothing) {
  auto game = AfterFirstSession();
  const Saved before = Save(*game);
  // Read before the second run and used for both rewards of day three.
  const double best = before.Double("IncomeValue_1");
  // 49 hours after the first start: day 3. The offline popup stands over the panel.
  ASSERT_EQ(game->Play("0.5 click OfflineIncomeCollect\n+0.3 click DailyRewardCollect\n", {},
                       "2026-03-03T10:00:00"),
            0)
      << game->output();
  Saved after = Save(*game);
  // The entry holds the number of the day last granted. 49 hours are two whole days and one hour,
  // which makes it day 3.
  EXPECT_EQ(after.Int("DailyRewardAdded"), 3);
  // The capped offline income and the daily reward are added up: 360 and 300 times the income
  // value, so a value of 2 pays 1320.
  const double paid = best * 72.0 * 5.0 + best * 60.0 * 5.0;
  EXPECT_NEAR(after.Double("Currency") - before.Double("Currency"), paid, 1e-9 * paid);

  // Two minutes later the day is granted and the break too short: nothing opens.
  EXPECT_EQ(game->Play("0.5 click DailyRewardCollect\n", {}, "2026-03-03T10:02:00"), 3);
  EXPECT_EQ(Save(*game).Double("Currency"), after.Double("Currency"));

  // 193 hours after the first start: only the offline income.
  EXPECT_EQ(game->Play("0.5 click OfflineIncomeCollect\n+0.3 click DailyRewardCollect\n", {},
                       "2026-03-09T10:00:00"),
            3);
  // The exit code does not tell which of the two clicks failed, so the message has to name the
  // daily one.
  EXPECT_NE(game->output().find("nothing named \"DailyRewardCollect\" is shown"), std::string::npos)
      << game->output();
  // 193 hours are eight whole days and one hour, hence day 9; the entry stays at the last day that
  // was granted.
  EXPECT_EQ(Save(*game).Int("DailyRewardAdded"), 3);
}

// A player of the first session with the day's reward already taken, seeded with `entries`.
std::unique_ptr<ScriptedGame> SeededPlayer(
    std::map<std::string, testing_support::SavedEntry> entries) {
  // The save must exist and the game must have ended before the entries are written, so the first
  // session comes first.
  auto game = AfterFirstSession();
  // Set after the caller's entries, so it replaces a value the caller gave for this key. It keeps
  // the daily panel from standing over what the scripts click.
  entries["DailyRewardAdded"] = {"int", "1"};
  WriteSaveFile(game->data() / "save.sqlite", entries);
  return game;
}

TEST(ChallengeRun, TheTenthSaleOpensChallengeZeroWhichPaysOnce) {
  // Starts at nine sales, so the next box sold is the tenth.
  auto game = SeededPlayer({{"SellBoxCount", {"int", "9"}}});
  // The line fills and sells the tenth box by itself; its interstitial passes first.
  ASSERT_EQ(game->Play("0.5 wait-for ChallengePopup 90\n+2 click ChallengeCollect\n"
                       "+0 wait-gone ChallengePopup 1\n",
                       {"--seconds", "100"}),
            0)
      << game->output();
  const Saved after = Save(*game);
  EXPECT_EQ(after.Int("Challenge_0"), 1);
  // Also holds when the save has no such key, through the fallback of Int.
  EXPECT_EQ(after.Int("Challenge_2"), 0);
  auto completed = Events(*game, "Challenge_Completed_v2_0");
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(Keys(completed[0]),
            (std::vector<std::string>{"Map", "Award", "ChallengeID", "BonusClaimed", "ElapsedTime",
                                      "CohortName"}));
  EXPECT_EQ(completed[0]["ChallengeID"], 0);
  EXPECT_EQ(completed[0]["BonusClaimed"], false);
  EXPECT_GT(completed[0]["Award"].get<double>(), 0.0);
}

TEST(StatCountersRun, CountAddsMergesAndFullBoxSales) {
  // Gives the player currency to spend on the three adds and the merge.
  auto game = SeededPlayer({{"Currency", {"string", "1000"}}});
  const Saved before = Save(*game);
  ASSERT_EQ(game->Play("0.5 click AddSpinnerButton\n+0.5 click AddSpinnerButton\n"
                       "+0.5 click AddSpinnerButton\n+1.5 click MergeSpinnerButton\n",
                       {"--seconds", "40"}),
            0)
      << game->output();
  const Saved after = Save(*game);
  // The counters are compared with the save before the run, because the first session has already
  // bought a spinner.
  EXPECT_EQ(after.Int("Stats_2"), before.Int("Stats_2") + 3);
  EXPECT_EQ(after.Int("Stats_3"), before.Int("Stats_3") + 1);
  // Both entries count full boxes, so they must agree in total and not only in what this run
  // added.
  EXPECT_EQ(after.Int("Stats_0"), after.Int("SellFullBoxCount"));
  EXPECT_GT(after.Int("Stats_0"), before.Int("Stats_0")) << "a full box sold in 40 s";
  EXPECT_EQ(after.Int("Stats_1"), 0);
}

TEST(ShopRun, AChosenSkinStaysChosenAndTheFreeSkinVideoOwnsOne) {
  // Built by hand instead of with AfterFirstSession, because the remote config has to be in the
  // data folder before the first run.
  ScriptedGame game(CF_BINARY);
  // The unnamed stream is closed at the end of this statement, so the file is complete when the
  // game starts.
  std::ofstream(game.data() / "remote-config.json")
      << R"({"items": {"SpinBaseConfig": {"shopEnabled": true, "unlockSkinWithRVEnabled": true}}})";
  ASSERT_EQ(game.Play(kFirstSession, {"--seconds", "20"}), 0) << game.output();
  WriteSaveFile(game.data() / "save.sqlite", {{"DailyRewardAdded", {"int", "1"}}});
  ASSERT_EQ(game.Play("0.5 click ShopButton\n+0.3 click \"CharSkinCard 4\"\n"
                      "+0.3 click ShopFreeSkinVideo\n+0 wait-gone ShopFreeSkinBanner 6\n"),
            0)
      << game.output();
  Saved saved = Save(game);
  EXPECT_EQ(saved.Int("SpinCharSkinID"), 4);
  EXPECT_EQ(saved.Int("SkinStateSetted"), 1);
  auto claims = Events(game, "CharSkin_Claim");
  auto rewarded = Events(game, "RV_Claimed_CharSkin");
  ASSERT_EQ(claims.size(), 1u);
  ASSERT_EQ(rewarded.size(), 1u);
  EXPECT_EQ(Keys(claims[0]),
            (std::vector<std::string>{"Map", "SkinID", "IsFree", "ElapsedTime", "CohortName"}));
  EXPECT_EQ(Keys(rewarded[0]),
            (std::vector<std::string>{"Map", "Award", "ElapsedTime", "CohortName"}));
  // The game picks the free skin, so its number is taken from the claim and the other records are
  // checked against it.
  const int skin = claims[0]["SkinID"];
  // For a skin, Award holds the skin's number and not an amount.
  EXPECT_EQ(rewarded[0]["Award"], skin);
  EXPECT_EQ(claims[0]["IsFree"], true);
  EXPECT_GE(skin, 1) << "the first skin is owned from the seeding";
  EXPECT_EQ(saved.Int("CharSkinState_" + std::to_string(skin)), 2);
  int owned = 0;
  // State 2 is an owned skin. A skin without an entry counts as 0 and so as not owned.
  for (int id = 0; id < 9; ++id) owned += saved.Int("CharSkinState_" + std::to_string(id)) == 2;
  EXPECT_EQ(owned, 2) << "the first skin and the free one";
  // The claim event comes before the video's.
  std::ifstream in(game.data() / "analytics.jsonl");
  // The extra parentheses keep the compiler from reading this line as a function declaration.
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Both names are known to be in the log from the size checks above, so neither find can return
  // npos here.
  EXPECT_LT(log.find("\"CharSkin_Claim\""), log.find("\"RV_Claimed_CharSkin\""));

  // A restart keeps the choice.
  ASSERT_EQ(game.Play("", {"--seconds", "1"}), 0) << game.output();
  EXPECT_EQ(Save(game).Int("SpinCharSkinID"), 4);
}

}  // namespace
