/*
 * Launches the built game headless on temporary folders and checks what it leaves behind: the
 * save, the analytics log and the text log. Most tests call RunHeadless, and calling it again on
 * the same folder makes a later launch that continues the first one's store. Two tests start the
 * process themselves, because they need it alive while they act on it: one to try a second game on
 * the same folder, one to kill it midway. The save is read only after a launch has ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/SaveFile.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ReadSaveFile;
using testing_support::TempFolder;

// Only LANG speaks for the language, whatever the machine running the tests has set.
std::map<std::string, std::string> LanguageEnvironment(const std::string& lang) {
  return {{"LANG", lang}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}};
}

// One complete launch that ends by itself after the given seconds; the result is the exit code, 0
// for a clean run.
int RunHeadless(const TempFolder& data, double seconds, const std::string& lang = "en_US.UTF-8") {
  return ChildProcess::Run(
      CF_BINARY,
      {"--headless", "--data-dir", data.path().string(), "--seconds", std::to_string(seconds)},
      LanguageEnvironment(lang), data / "run.out");
}

TEST(HeadlessRun, CountsLaunchesAndSeedsTheOfferDatesOnce) {
  TempFolder data;
  ASSERT_EQ(RunHeadless(data, 2.0), 0);
  auto first = ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(RunHeadless(data, 2.0), 0);
  auto second = ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(second.has_value());

  EXPECT_EQ(second->at("SessionNumber").kind, "int");
  EXPECT_EQ(second->at("SessionNumber").text, "2");
  for (const char* key : {"KeepItDate", "PlatBoxDate"}) {
    SCOPED_TRACE(key);
    const auto& date = second->at(key);
    EXPECT_EQ(date.kind, "string");
    ASSERT_FALSE(date.text.empty());
    // The date is stored as a number in text form, here a negative one, so it must start with a
    // minus and hold digits.
    EXPECT_EQ(date.text[0], '-');
    EXPECT_EQ(date.text.find_first_not_of("-0123456789"), std::string::npos);
    EXPECT_EQ(date.text, first->at(key).text) << "the second launch keeps the first date";
  }
}

// The analytics log's lines as "<kind> <name> <property names>".
std::vector<std::string> AnalyticsLines(const TempFolder& data) {
  std::ifstream in(data / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // The ordered parser keeps the properties as they stand in the file; the plain one would sort
    // them by name, and the expected lines could not pin the written order.
    auto event = nlohmann::ordered_json::parse(line);
    std::string described = event.at("kind").get<std::string>();
    // An event may lack a name: such a line is described by its kind alone, as "interactable" is
    // below.
    if (event.contains("name")) described += " " + event.at("name").get<std::string>();
    for (const auto& [property, value] : event.at("properties").items())
      described += " " + property;
    lines.push_back(described);
  }
  return lines;
}

TEST(HeadlessRun, AFirstStartSetsTheDefaultsAndASecondOneContinues) {
  TempFolder data;
  ASSERT_EQ(RunHeadless(data, 10.0), 0);
  auto saved = ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at("IsFirstStart").text, "0");
  EXPECT_EQ(saved->at("FirstVisit").text.front(), '-');
  // The gift is 0.65 held as a float and widened to a double, hence the digits after 0.6499999.
  EXPECT_EQ(saved->at("Currency").text, "0.64999997615814209");
  EXPECT_EQ(saved->at("WorldRank").kind, "float");
  // The rank starts at 7,888,126,464 and falls by less than 6,500,000 about every 3 s.
  double rank = std::stod(saved->at("WorldRank").text);
  // Strictly below the start, so at least one fall must have happened. Ten seconds hold about
  // three falls; the lower bound allows four, 26,000,000 in all.
  EXPECT_LT(rank, static_cast<double>(7.8881265e9f));
  EXPECT_GT(rank, static_cast<double>(7.8881265e9f) - 4 * 6.5e6);
  EXPECT_EQ(saved->at("StartLevel").text, "1");
  EXPECT_EQ(saved->at("EventSendedSessionNumber").text, "1");
  EXPECT_EQ(saved->at("CandyLevel_1").text, "1");
  EXPECT_EQ(saved->at("ElapsedTime").text, "8") << "the counter is set, not added";
  // The whole log in order, so an extra, missing or moved event fails the comparison too.
  const std::vector<std::string> first = {
      "interactable",
      "level_started LevelID_1 Map ElapsedTime CohortName",
      "event StartLevel_1 Map ElapsedTime",
      "event SessionStart_1 Map ElapsedTime CohortName",
      "event SessionStart_1_Map_1 Map ElapsedTime CohortName",
  };
  EXPECT_EQ(AnalyticsLines(data), first);

  // The second launch appends to the same log. Its four lines follow the five above, with
  // ContinueLevel_1 in place of the two level-start lines.
  ASSERT_EQ(RunHeadless(data, 2.0), 0);
  std::vector<std::string> both = first;
  both.insert(both.end(), {"interactable", "event ContinueLevel_1",
                           "event SessionStart_2 Map ElapsedTime CohortName",
                           "event SessionStart_2_Map_1 Map ElapsedTime CohortName"});
  EXPECT_EQ(AnalyticsLines(data), both);
  auto second = ReadSaveFile(data / "save.sqlite");
  EXPECT_EQ(second->at("FirstVisit").text, saved->at("FirstVisit").text);
  EXPECT_EQ(second->at("Currency").text, "0.64999997615814209") << "no second gift";
}

TEST(HeadlessRun, ChoosesTheLanguageFromTheSystemLanguageOnANewFolder) {
  struct Case {
    const char* lang;
    const char* stored;
  };
  // A regional setting is cut to its language, as pt_BR to pt. Chinese and the plain C locale both
  // end as English.
  const Case cases[] = {
      {"en_US.UTF-8", "en"}, {"pt_BR.UTF-8", "pt"}, {"zh_CN.UTF-8", "en"}, {"C", "en"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    // A new folder for each case, since a stored language from the case before would decide
    // instead of the system's.
    TempFolder data;
    ASSERT_EQ(RunHeadless(data, 2.0, c.lang), 0);
    auto saved = ReadSaveFile(data / "save.sqlite");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at("Language").kind, "string");
    EXPECT_EQ(saved->at("Language").text, c.stored);
  }
}

TEST(HeadlessRun, AFaultyRemoteConfigurationKeepsTheDefaultsAndSaysWhichFields) {
  TempFolder data;
  {
    // The inner block closes the stream, so the whole text is on disk before the game starts.
    std::ofstream remote(data / "remote-config.json");
    // Each field is wrong in its own way: a NaN, which standard JSON does not have, a text for a
    // number, a number for a switch, and an unknown name. The cohort is good and must survive
    // them.
    remote << R"({"cohort": "B", "items": {
      "AdConfig": {"offlineIncomeMultiplierPerMinute": NaN, "keepItStay": "long"},
      "SpinBaseConfig": {"betterOnboard": 1, "shinyNewSwitch": true}}})";
  }
  ASSERT_EQ(RunHeadless(data, 2.0), 0);
  std::ifstream logFile(data / "candy-factory.log");
  std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  for (const char* field : {"AdConfig.offlineIncomeMultiplierPerMinute", "AdConfig.keepItStay",
                            "SpinBaseConfig.betterOnboard", "shinyNewSwitch"}) {
    EXPECT_NE(log.find(field), std::string::npos) << field << " is named in the log:\n" << log;
  }
  std::ifstream analytics(data / "analytics.jsonl");
  std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
  EXPECT_NE(events.find(R"("CohortName":"B")"), std::string::npos) << "the cohort still applies";
}

TEST(HeadlessRun, ASecondGameOnTheSameFolderIsRefused) {
  TempFolder data;
  // Started without --seconds, so it keeps running and holds the folder until the signal below.
  ChildProcess first(CF_BINARY, {"--headless", "--data-dir", data.path().string()}, {},
                     data / "first.out");
  // The first game holds the folder once its log exists.
  for (int i = 0; i < 200 && !std::filesystem::exists(data / "candy-factory.log"); ++i) {
    // At most 200 waits of 10 ms, about 2 s, so a game that never starts cannot hang the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_NE(RunHeadless(data, 1.0), 0);
  first.Kill(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << "a terminated game saves and exits cleanly";
  // Once the first game has ended, the same folder must open again.
  EXPECT_EQ(RunHeadless(data, 1.0), 0);
}

// A game killed at any moment leaves a sound file that holds a whole frame's state: the keys
// written in one frame are there together or not at all. Odd rounds kill the very first
// launch, even ones a later launch on a store that a first one left.
TEST(HeadlessRun, AKilledGameLeavesASoundStoreOfAWholeFrame) {
  // The fixed seed gives the same delays on each run with the same standard library, so a failing
  // round can be repeated.
  std::mt19937 random(20261227u);
  std::uniform_int_distribution<int> killAfterMs(50, 600);
  for (int round = 0; round < 6; ++round) {
    const bool firstLaunch = round % 2 == 1;
    int delay = killAfterMs(random);
    SCOPED_TRACE(std::string(firstLaunch ? "first" : "later") + " launch killed after " +
                 std::to_string(delay) + " ms");
    TempFolder data;
    if (!firstLaunch) {
      ASSERT_EQ(RunHeadless(data, 2.0), 0);
    }
    {
      ChildProcess game(CF_BINARY, {"--headless", "--data-dir", data.path().string()},
                        LanguageEnvironment("en_US.UTF-8"), data / "killed.out");
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      game.Kill(SIGKILL);
      // A child ended by a signal reports 128 plus the signal's number, here 137. This proves the
      // game was still running when the kill came.
      EXPECT_EQ(game.Wait(), 128 + SIGKILL);
    }
    auto saved = ReadSaveFile(data / "save.sqlite");
    // An absent or empty store is right only if the first launch died before writing. In even
    // rounds a full launch has already saved, so the same finding is a failure.
    if (!saved.has_value() || saved->empty()) {
      EXPECT_TRUE(firstLaunch) << "a later launch always finds the first one's store";
      continue;  // killed before the first flush
    }
    ASSERT_EQ(testing_support::IntegrityCheck(data / "save.sqlite"), "ok");
    // The launch count and the offer dates are written in one frame.
    for (const char* key : {"SessionNumber", "KeepItDate", "PlatBoxDate"}) {
      EXPECT_TRUE(saved->contains(key)) << key;
    }
    // So are the first start's defaults: all of them or none.
    if (saved->contains("IsFirstStart")) {
      for (const char* key :
           {"FirstVisit", "Currency", "WorldRank", "CandyLevel_1", "StartLevel"}) {
        EXPECT_TRUE(saved->contains(key)) << key;
      }
    }
  }
}

}  // namespace
