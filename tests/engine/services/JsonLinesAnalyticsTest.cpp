/*
 * Checks the analytics writer by calling it and reading its file back as JSON, one object to a
 * line. The fixture supplies a fake clock, a recording log and a temporary folder, so timestamps
 * and warnings can be compared exactly. Key order is checked as well as content, which is why the
 * lines are parsed into a JSON type that keeps the order of the file.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Opens the file afresh at each call, so it sees only what has reached the file by then. A
// half-written line makes the parser throw, and a file that does not exist gives no lines.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

// Lists keys in file order; the library's default object type would sort them and hide a change of
// order.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Members are built in the order declared, so `folder` must stay above `file`, which is made from
// it.
class JsonLines : public ::testing::Test {
 public:
  testing_support::TestEngine test;
  testing_support::TempFolder folder{"analytics"};
  std::filesystem::path file = folder / "analytics.jsonl";
};

TEST_F(JsonLines, EachCallIsOneFlushedLineOfItsKind) {
  JsonLinesAnalytics analytics(file, test.log());
  analytics.GameInteractable();
  EXPECT_EQ(ReadLines(file).size(), 1u) << "flushed at once";
  // Moves the clock from 09:30:00 to 09:31:30, the time expected on the later lines.
  test.clock().Advance(90.0);
  analytics.LevelStarted("Level_1", {{"Map", 1}});
  analytics.LevelFinished(true, 120, "Level_1", {{"Map", 1}});
  analytics.CustomEvent("RV_Claimed_AutoTap", {});

  const std::vector<Json> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(KeysOf(lines[0]), (std::vector<std::string>{"at", "kind", "properties"}));
  EXPECT_EQ(lines[0]["kind"], "interactable");
  EXPECT_EQ(lines[0]["at"], "2026-03-14T09:30:00");
  EXPECT_TRUE(lines[0]["properties"].is_object());

  EXPECT_EQ(KeysOf(lines[1]), (std::vector<std::string>{"at", "kind", "name", "properties"}));
  EXPECT_EQ(lines[1]["kind"], "level_started");
  EXPECT_EQ(lines[1]["name"], "Level_1");
  EXPECT_EQ(lines[1]["at"], "2026-03-14T09:31:30") << "the engine's clock";

  // The name is passed third but written before `complete` and `score`.
  EXPECT_EQ(KeysOf(lines[2]),
            (std::vector<std::string>{"at", "kind", "name", "complete", "score", "properties"}));
  EXPECT_EQ(lines[2]["kind"], "level_finished");
  EXPECT_EQ(lines[2]["complete"], true);
  EXPECT_EQ(lines[2]["score"], 120);

  EXPECT_EQ(lines[3]["kind"], "event");
  EXPECT_EQ(lines[3]["name"], "RV_Claimed_AutoTap");
  EXPECT_TRUE(lines[3]["properties"].empty());
}

TEST_F(JsonLines, PropertiesKeepTheirOrderAndTheirTypes) {
  JsonLinesAnalytics analytics(file, test.log());
  analytics.CustomEvent("SlotAdd", {{"Map", 3},
                                    {"Slot", 2},
                                    {"Income", 2.0},
                                    {"Boosted", false},
                                    {"ElapsedTime", 48},
                                    {"CohortName", std::string("Default")}});
  // Copied out, since the vector of lines is gone at the end of this statement.
  const Json properties = ReadLines(file).at(0)["properties"];
  EXPECT_EQ(KeysOf(properties), (std::vector<std::string>{"Map", "Slot", "Income", "Boosted",
                                                          "ElapsedTime", "CohortName"}));
  EXPECT_TRUE(properties["Map"].is_number_integer());
  // Written as a bare 2, the value would be read back as an integer.
  EXPECT_TRUE(properties["Income"].is_number_float()) << "2.0 stays a double";
  EXPECT_EQ(properties["Income"], 2.0);
  EXPECT_TRUE(properties["Boosted"].is_boolean());
  EXPECT_EQ(properties["CohortName"], "Default");
}

TEST_F(JsonLines, AppendsToWhatIsThereAndSurvivesTextThatIsNotUtf8) {
  // The temporary stream closes at the end of the statement, so the line is in the file before the
  // writer starts.
  std::ofstream(file) << R"({"kind": "event"})" << '\n';
  JsonLinesAnalytics analytics(file, test.log());
  // Byte 0xff never occurs in UTF-8, and 0xc3 needs a second byte after it. The JSON library
  // throws on such text by default when it writes.
  analytics.CustomEvent("Bad\xff", {{"Name", std::string("\xc3")}});
  const std::vector<Json> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["kind"], "event");
}

TEST_F(JsonLines, AFolderThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  // The subfolder is never made, so the file cannot be opened; construction and one event together
  // may warn only once.
  JsonLinesAnalytics analytics(folder / "missing" / "analytics.jsonl", test.log());
  analytics.CustomEvent("Lost", {});
  EXPECT_EQ(test.log().Matching(LogLevel::Warning, {"analytics"}).size(), 1u);
}

}  // namespace
}  // namespace engine
