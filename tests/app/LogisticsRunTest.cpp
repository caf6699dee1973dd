/*
 * Plays the logistics side of the game, the box stack, the truck, the windrose and the platinum
 * box, in the built program and checks the save and the analytics events afterwards. A test first
 * writes the remote configuration that switches these features on and a seeded save that stands
 * for an earlier session, and only then calls Play. The seed sets the pace: a short cut time makes
 * the line sell boxes, while one of 1000 s keeps it still so that other income or costs show
 * exactly. Play may be called again on the same folder with a later clock.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"
#include "engine/text/StoredDate.h"
#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"

namespace {

using testing_support::ReadSaveFile;
using testing_support::SavedEntry;
using testing_support::ScriptedGame;

struct Seed {
  std::string key;
  std::string kind;  // "int", "float" or "string"
  std::string value;
};

// A save as an earlier session left it, written before the game first opens the folder.
void SeedSave(const ScriptedGame& game, const std::vector<Seed>& entries) {
  // A failed ASSERT leaves just this helper; the calling test goes on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((game.data() / "save.sqlite").c_str(), &db), SQLITE_OK);
  // The table must match the layout the game's own store uses, as the game opens this file as its
  // save.
  std::string sql =
      "CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
      "('int','float','string')), value NOT NULL);";
  for (const Seed& entry : entries) {
    // Texts are quoted and numbers stay bare, so "20" of kind int is stored as a number and
    // "10.000000" of kind string as text. Values are pasted into the statement and must not
    // contain a quote.
    std::string value = entry.kind == "string" ? "'" + entry.value + "'" : entry.value;
    sql += "INSERT INTO entries VALUES('" + entry.key + "','" + entry.kind + "'," + value + ");";
  }
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The amounts are a JSON object pasted in as it stands; the default {} overrides none of them.
void WriteRemoteConfig(const ScriptedGame& game, const std::string& amounts = "{}") {
  std::ofstream(game.data() / "remote-config.json")
      << R"({"items": {"SpinBaseConfig": {"truckEnabled": true, "windroseEnabled": true,)"
      << R"( "platBoxEnabled": true}, "AmountConfig": )" << amounts << "}}";
}

// A later start on map 1 whose line cuts once in `cutSeconds`, with an income per second.
std::vector<Seed> LaterStart(double currency, float cutSeconds, double income) {
  // IsFirstStart at 0 keeps the first-start gift out of the currency. Amounts of money are stored
  // as text with six decimals, so 0.1 becomes "0.100000".
  return {{"IsFirstStart", "int", "0"},
          {"SessionNumber", "int", "3"},
          {"Currency", "string", std::to_string(currency)},
          {"CutTimerBase_1", "float", std::to_string(cutSeconds)},
          {"IncomeValue_1", "string", std::to_string(income)}};
}

std::vector<nlohmann::json> Events(const ScriptedGame& game, const std::string& name) {
  std::ifstream in(game.data() / "analytics.jsonl");
  std::vector<nlohmann::json> found;
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line);
    // Lines without a name compare as an empty text instead of throwing.
    if (event.value("name", "") == name) found.push_back(event);
  }
  return found;
}

std::vector<std::string> EventNames(const ScriptedGame& game) {
  std::ifstream in(game.data() / "analytics.jsonl");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    names.push_back(nlohmann::json::parse(line).value("name", ""));
  }
  return names;
}

engine::DateTime FromIso(const std::string& text) {
  // Reads fixed positions: in "2026-03-01T09:04:00" the month starts at 5, the day at 8, the hour
  // at 11, the minute at 14 and the second at 17. The parts are taken as local time.
  return engine::DateTime::FromLocalParts(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                                          std::stoi(text.substr(8, 2)), std::stoi(text.substr(11, 2)),
                                          std::stoi(text.substr(14, 2)), std::stoi(text.substr(17, 2)));
}

// Positive when the stored date lies after the given time. A date that cannot be decoded fails the
// test and counts as 0.
double SecondsBetween(const std::string& storedDate, const std::string& iso) {
  auto date = engine::DecodeStoredDate(storedDate);
  EXPECT_TRUE(date.has_value()) << storedDate;
  return date ? (*date - FromIso(iso)).TotalSeconds() : 0.0;
}

// A key that was never written counts as 0, so callers need not tell it from a stored zero.
int IntOf(const std::map<std::string, SavedEntry>& saved, const std::string& key) {
  return saved.contains(key) ? std::stoi(saved.at(key).text) : 0;
}

// Pans from the line to the truck side: a finger dragged to the left glides the camera right
// until it rests at the truck.
constexpr const char* kPanToTheTruck = "1.0 drag 900 1200 100 1200 2.0\n";

TEST(LogisticsRun, SoldBoxesEndUpInTheWarehouseStack) {
  ScriptedGame game(CF_BINARY);
  WriteRemoteConfig(game);
  // A box every two seconds or so: longer than a closed box takes to reach the stack.
  SeedSave(game, LaterStart(0.0, 0.2f, 0.1));
  ASSERT_EQ(game.Play("", {"--seconds", "60"}), 0) << game.output();
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  int sold = IntOf(*saved, "SellBoxCount");
  int stacked = IntOf(*saved, "StackedBox_1");
  // Enough sales to make the comparison with the stack meaningful.
  ASSERT_GE(sold, 20);
  // The last box may still be on its way to the stack.
  EXPECT_GE(stacked, sold - 1);
  EXPECT_LE(stacked, sold);
}

TEST(LogisticsRun, TheHeldButtonLoadsAndSendsTheTruckWhichComesBackAfterItsTime) {
  ScriptedGame game(CF_BINARY);
  WriteRemoteConfig(game);
  // A line that sells nothing during the run, so that only the truck pays.
  std::vector<Seed> save = LaterStart(10.0, 1000.0f, 2.5);
  save.push_back({"StackedBox_1", "int", "20"});
  SeedSave(game, save);
  std::string script = std::string(kPanToTheTruck) +
                       "+0.5 wait-for FillTruckButton 5\n"
                       "+0.1 hold FillTruckButton 3.0\n"
                       "+2.0 wait-for TruckCooldown 5\n";
  ASSERT_EQ(game.Play(script), 0) << game.output();
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(IntOf(*saved, "StackedBox_1"), 5) << "fifteen boxes went onto the truck";
  EXPECT_EQ(IntOf(*saved, "TruckBox_1"), 0);
  // The load pays 50 times the income of 2.5, so 10 grows to 135, whatever the number of boxes.
  EXPECT_DOUBLE_EQ(std::stod(saved->at("Currency").text), 10.0 + 2.5 * 50.0);
  std::vector<nlohmann::json> sends = Events(game, "RV_Claimed_TruckSend");
  ASSERT_EQ(sends.size(), 1u);
  // The truck is due back 300 s after the send event, give or take a second.
  EXPECT_NEAR(SecondsBetween(saved->at("TruckNextDate_1").text, sends[0]["at"]), 300.0, 1.0);

  // Played again four minutes later the truck is still away; six minutes later it is back.
  ASSERT_EQ(game.Play("", {"--seconds", "1"}, "2026-03-01T09:04:00"), 0) << game.output();
  saved = ReadSaveFile(game.data() / "save.sqlite");
  EXPECT_GT(SecondsBetween(saved->at("TruckNextDate_1").text, "2026-03-01T09:04:00"), 0.0);
  EXPECT_EQ(IntOf(*saved, "TruckBox_1"), 0);
  std::string loadAgain = std::string(kPanToTheTruck) +
                          "+0.5 wait-for FillTruckButton 5\n"
                          "+0.1 hold FillTruckButton 1.0\n";
  ASSERT_EQ(game.Play(loadAgain, {}, "2026-03-01T09:06:00"), 0) << game.output();
  saved = ReadSaveFile(game.data() / "save.sqlite");
  EXPECT_LT(SecondsBetween(saved->at("TruckNextDate_1").text, "2026-03-01T09:06:00"), 0.0);
  // How many boxes a one-second hold loads is left open. Truck and stack together must still hold
  // the 5 left over from the first play, and the next check wants at least one on the truck.
  EXPECT_EQ(IntOf(*saved, "TruckBox_1") + IntOf(*saved, "StackedBox_1"), 5)
      << "the truck is back and takes boxes again";
  EXPECT_GT(IntOf(*saved, "TruckBox_1"), 0);
}

TEST(LogisticsRun, TheWindroseIsBoughtActivatedAndChargedForAVideo) {
  ScriptedGame game(CF_BINARY);
  // Five active seconds let the wind die down within the run, which is when the charge button is
  // awaited.
  WriteRemoteConfig(game, R"({"windroseActiveSeconds": 5})");
  SeedSave(game, LaterStart(1000.0, 1000.0f, 0.1));
  // The first affordable windrose pans the camera there by itself.
  std::string script =
      "0.5 wait-for UnlockWindrose 5\n"
      "+1.5 click UnlockWindrose\n"
      "+0 wait-for InstantCharge 10\n"
      "+0.2 click InstantCharge\n"
      "+0 wait-gone InstantCharge 10\n";
  ASSERT_EQ(game.Play(script, {"--seconds", "15"}), 0) << game.output();
  std::vector<std::string> names;
  for (const std::string& name : EventNames(game)) {
    if (name.find("Windrose") != std::string::npos) names.push_back(name);
  }
  // Buying activates the windrose at once; the second activation comes from the charge claimed
  // through the video.
  EXPECT_EQ(names, (std::vector<std::string>{"Windrose_Buy", "Windrose_Activate",
                                             "RV_Claimed_WindroseCharge", "Windrose_Activate"}));
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(IntOf(*saved, "WindroseLevel_1"), 1);
  EXPECT_EQ(IntOf(*saved, "MoveCameraFirstUnlock"), 1);
  // The line sells nothing here, so the price of 351 is the only change: 1000 becomes 649.
  EXPECT_DOUBLE_EQ(std::stod(saved->at("Currency").text), 1000.0 - 351.0);
}

TEST(LogisticsRun, TheWindSpeedsTheLineUpForItsActiveSeconds) {
  // The same later start, played 40 s calm and 40 s with the windrose bought at once.
  auto soldIn40Seconds = [](bool wind) {
    ScriptedGame game(CF_BINARY);
    WriteRemoteConfig(game);
    SeedSave(game, LaterStart(1000.0, 0.4f, 0.1));
    std::string script = wind ? "0.5 wait-for UnlockWindrose 5\n+1.5 click UnlockWindrose\n" : "";
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns an
    // int.
    EXPECT_EQ(game.Play(script, {"--seconds", "40"}), 0) << game.output();
    auto saved = ReadSaveFile(game.data() / "save.sqlite");
    return saved ? IntOf(*saved, "SellBoxCount") : 0;
  };
  int calm = soldIn40Seconds(false);
  int windy = soldIn40Seconds(true);
  // Too few boxes would make the ratio meaningless. The next check asks for 1.6 times as many in
  // whole numbers: 10 calm boxes need at least 16 windy ones.
  ASSERT_GT(calm, 3);
  // Level 1 halves the cut period: nearly twice the boxes, less the sale animations.
  EXPECT_GE(windy * 10, calm * 16) << calm << " calm, " << windy << " in the wind";
}

TEST(LogisticsRun, APlatinumBoxLeftAloneSellsPlainAndOneClaimedSellsOnceAtFiveTimes) {
  for (bool claimed : {false, true}) {
    SCOPED_TRACE(claimed ? "claimed" : "left alone");
    ScriptedGame game(CF_BINARY);
    WriteRemoteConfig(game);
    std::vector<Seed> save = LaterStart(0.0, 0.2f, 0.1);
    // The last platinum box came long ago.
    save.push_back({"PlatBoxDate", "string",
                    engine::EncodeStoredDate(engine::DateTime::FromLocalParts(2026, 2, 1, 9, 0, 0))});
    SeedSave(game, save);
    std::string script = "0.0 wait-for PlatBoxPopup 120\n";
    // Left alone, the popup must go away by itself; claimed, it must go after the click on its
    // video button.
    script += claimed ? "+1.0 click PlatBoxVideoButton\n+0 wait-gone PlatBoxPopup 10\n"
                      : "+0 wait-gone PlatBoxPopup 12\n";
    ASSERT_EQ(game.Play(script), 0) << game.output();
    std::vector<nlohmann::json> offers = Events(game, "PlatinumBox_RV");
    ASSERT_EQ(offers.size(), 1u);
    // The offer is logged once in both rounds, and only this property tells how it ended.
    EXPECT_EQ(offers[0]["properties"]["Claim"], claimed);
    EXPECT_GT(offers[0]["properties"]["Award"].get<double>(), 0.0);
    EXPECT_EQ(Events(game, "RV_Claimed_PlatinumBox").size(), claimed ? 1u : 0u);
    // The three basic boxes of the queue came first, each worth the platinum box's plain value;
    // the platinum box is sold once, plain or at five times.
    auto saved = ReadSaveFile(game.data() / "save.sqlite");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(IntOf(*saved, "SellBoxCount"), 4);
    double award = offers[0]["properties"]["Award"].get<double>();
    // Three basic boxes and the platinum box at five times make 3 + 5 = 8 awards; sold plain they
    // make 3 + 1 = 4. The box count is 4 both ways.
    EXPECT_NEAR(std::stod(saved->at("Currency").text), (claimed ? 8.0 : 4.0) * award, 1e-9);
  }
}

TEST(LogisticsRun, RemoteLimitsOutsideTheirRangeAreKeptWithin) {
  // One limit far above the range and one below it, each paired with a windrose time of zero,
  // which the game must also survive.
  for (const char* amounts : {R"({"truckLimit": 500, "windroseChargeSeconds": 0})",
                              R"({"truckLimit": 0, "windroseActiveSeconds": 0})"}) {
    SCOPED_TRACE(amounts);
    ScriptedGame game(CF_BINARY);
    WriteRemoteConfig(game, amounts);
    std::vector<Seed> save = LaterStart(1000.0, 1000.0f, 1.0);
    // More boxes than the largest truck takes, so what is left shows the limit in force: 40 - 30 =
    // 10, or 40 - 1 = 39.
    save.push_back({"StackedBox_1", "int", "40"});
    SeedSave(game, save);
    std::string script = "0.5 wait-for UnlockWindrose 5\n+1.5 click UnlockWindrose\n" +
                         std::string("+1.0 drag 900 1200 100 1200 2.0\n") +
                         "+0.5 wait-for FillTruckButton 5\n+0.1 hold FillTruckButton 6.0\n";
    ASSERT_EQ(game.Play(script, {"--seconds", "16"}), 0) << game.output();
    auto saved = ReadSaveFile(game.data() / "save.sqlite");
    ASSERT_TRUE(saved.has_value());
    int left = IntOf(*saved, "StackedBox_1");
    EXPECT_TRUE(left == 10 || left == 39) << left << " left: a truck of 30, or of 1";
    // Even a truck limited to a single box must leave, and the long hold must not send it twice.
    EXPECT_EQ(Events(game, "RV_Claimed_TruckSend").size(), 1u);
  }
}

}  // namespace
