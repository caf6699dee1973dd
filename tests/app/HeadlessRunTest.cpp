#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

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
    EXPECT_EQ(date.text[0], '-');
    EXPECT_EQ(date.text.find_first_not_of("-0123456789"), std::string::npos);
    EXPECT_EQ(date.text, first->at(key).text) << "the second launch keeps the first date";
  }
}

TEST(HeadlessRun, ChoosesTheLanguageFromTheSystemLanguageOnANewFolder) {
  struct Case {
    const char* lang;
    const char* stored;
  };
  const Case cases[] = {{"en_US.UTF-8", "en"}, {"pt_BR.UTF-8", "pt"}, {"zh_CN.UTF-8", "en"},
                        {"C", "en"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    TempFolder data;
    ASSERT_EQ(RunHeadless(data, 2.0, c.lang), 0);
    auto saved = ReadSaveFile(data / "save.sqlite");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at("Language").kind, "string");
    EXPECT_EQ(saved->at("Language").text, c.stored);
  }
}

TEST(HeadlessRun, ASecondGameOnTheSameFolderIsRefused) {
  TempFolder data;
  ChildProcess first(CF_BINARY, {"--headless", "--data-dir", data.path().string()}, {},
                     data / "first.out");
  // The first game holds the folder once its log exists.
  for (int i = 0; i < 200 && !std::filesystem::exists(data / "candy-factory.log"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_NE(RunHeadless(data, 1.0), 0);
  first.Kill(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << "a terminated game saves and exits cleanly";
  EXPECT_EQ(RunHeadless(data, 1.0), 0);
}

// A game killed at any moment leaves a sound file that holds a whole frame's state: the keys
// written in one frame are there together or not at all.
TEST(HeadlessRun, AKilledGameLeavesASoundStoreOfAWholeFrame) {
  std::mt19937 random(20261227u);
  std::uniform_int_distribution<int> killAfterMs(50, 600);
  for (int round = 0; round < 5; ++round) {
    int delay = killAfterMs(random);
    SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
    TempFolder data;
    ASSERT_EQ(RunHeadless(data, 2.0), 0) << "a first launch leaves a store to grow";
    {
      ChildProcess game(CF_BINARY, {"--headless", "--data-dir", data.path().string()},
                        LanguageEnvironment("en_US.UTF-8"), data / "killed.out");
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      game.Kill(SIGKILL);
      EXPECT_EQ(game.Wait(), 128 + SIGKILL);
    }
    ASSERT_EQ(testing_support::IntegrityCheck(data / "save.sqlite"), "ok");
    auto saved = ReadSaveFile(data / "save.sqlite");
    ASSERT_TRUE(saved.has_value());
    const std::string sessions = saved->at("SessionNumber").text;
    EXPECT_TRUE(sessions == "1" || sessions == "2") << sessions;
    // The launch count and the offer dates are written in the same frame.
    EXPECT_TRUE(saved->contains("KeepItDate"));
    EXPECT_TRUE(saved->contains("PlatBoxDate"));
    EXPECT_EQ(saved->at("Language").text, "en");
  }
}

}  // namespace
