#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

class RemoteConfigFile : public ::testing::Test {
 public:
  RemoteConfig Parse(std::string_view json) {
    return RemoteConfig::FromJson(json, "test", test.log());
  }

  TestEngine test;
};

TEST_F(RemoteConfigFile, ReadsTheCohortAndOneItemPerClassTakingTheFirstOfAList) {
  const RemoteConfig config = Parse(R"({
    "cohort": "B",
    "items": {
      "AdConfig": {"keepItDelay": 90},
      "SpinBaseConfig": [{"truckEnabled": true}, {"truckEnabled": false}]
    }})");
  EXPECT_EQ(config.cohortName(), "B");
  ASSERT_NE(config.Item("AdConfig"), nullptr);
  EXPECT_EQ(config.Item("AdConfig")->GetInt("keepItDelay"), 90);
  ASSERT_NE(config.Item("SpinBaseConfig"), nullptr);
  EXPECT_EQ(config.Item("SpinBaseConfig")->GetBool("truckEnabled"), true);
  EXPECT_EQ(config.Item("AmountConfig"), nullptr);
  EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 0u);
}

TEST_F(RemoteConfigFile, UnusableInputGivesNoItemsAndTheDefaultCohort) {
  struct Case {
    const char* json;
    std::size_t warnings;
  };
  const std::vector<Case> cases = {
      {"", 1},
      {"{\"cohort\": \"B\", ", 1},
      {"[1, 2]", 1},
      {"{}", 0},
      {R"({"cohort": "", "items": {}})", 0},
      {R"({"cohort": null})", 0},
      {R"({"cohort": 7, "items": []})", 2},
      {R"({"items": {"AdConfig": 5, "AmountConfig": []}})", 1},
      // A number beyond the double range is not JSON that the reader takes.
      {R"({"items": {"AdConfig": {"keepItDelay": 1e999}}})", 1},
  };
  for (const Case& c : cases) {
    test.log().Clear();
    const RemoteConfig config = Parse(c.json);
    EXPECT_EQ(config.cohortName(), "Default") << c.json;
    EXPECT_EQ(config.Item("AdConfig"), nullptr) << c.json;
    EXPECT_EQ(config.Item("AmountConfig"), nullptr) << c.json;
    EXPECT_EQ(test.log().CountAt(LogLevel::Warning), c.warnings) << c.json;
  }
}

TEST_F(RemoteConfigFile, AMissingFileIsNotedAtInfoAndAMalformedOneWarned) {
  const testing_support::TempFolder folder("remote-config");
  const RemoteConfig missing(folder / "absent.json", test.log());
  EXPECT_EQ(missing.cohortName(), "Default");
  EXPECT_EQ(test.log().CountAt(LogLevel::Info), 1u);
  EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 0u);

  std::ofstream(folder / "broken.json") << R"({"items": {"AdConfig": {"keepItDelay": 9})";
  const RemoteConfig broken(folder / "broken.json", test.log());
  EXPECT_EQ(broken.Item("AdConfig"), nullptr);
  EXPECT_EQ(test.log().Matching(LogLevel::Warning, {"broken.json"}).size(), 1u);

  std::ofstream(folder / "good.json")
      << R"({"cohort": "C", "items": {"AdConfig": {"keepItDelay": 9}}})";
  const RemoteConfig good(folder / "good.json", test.log());
  EXPECT_EQ(good.cohortName(), "C");
  EXPECT_EQ(good.Item("AdConfig")->GetInt("keepItDelay"), 9);
}

// One field read through one typed getter: what it yields and whether the log warns.
struct TypedRead {
  const char* json;  // the value of field "f"
  std::function<bool(const RemoteConfigItem&)> readsAsExpected;
  bool warns;
};

template <class T, class Getter>
std::function<bool(const RemoteConfigItem&)> Reads(Getter getter, std::optional<T> expected) {
  return
      [getter, expected](const RemoteConfigItem& item) { return (item.*getter)("f") == expected; };
}

TEST_F(RemoteConfigFile, TypedReadsTakeOnlyTheirOwnTypeAndFiniteValues) {
  using I = RemoteConfigItem;
  const std::vector<TypedRead> cases = {
      {"true", Reads<bool>(&I::GetBool, true), false},
      {"1", Reads<bool>(&I::GetBool, std::nullopt), true},
      {"\"true\"", Reads<bool>(&I::GetBool, std::nullopt), true},
      {"300", Reads<int>(&I::GetInt, 300), false},
      {"-2147483648", Reads<int>(&I::GetInt, -2147483648), false},
      {"2147483648", Reads<int>(&I::GetInt, std::nullopt), true},
      {"18446744073709551615", Reads<int>(&I::GetInt, std::nullopt), true},
      {"300.0", Reads<int>(&I::GetInt, std::nullopt), true},
      {"\"300\"", Reads<int>(&I::GetInt, std::nullopt), true},
      {"null", Reads<int>(&I::GetInt, std::nullopt), true},
      {"[1]", Reads<int>(&I::GetInt, std::nullopt), true},
      {"0.5", Reads<float>(&I::GetFloat, 0.5f), false},
      {"2", Reads<float>(&I::GetFloat, 2.0f), false},
      {"0.1", Reads<float>(&I::GetFloat, 0.1f), false},
      {"1e39", Reads<float>(&I::GetFloat, std::nullopt), true},
      {"-1e39", Reads<float>(&I::GetFloat, std::nullopt), true},
      {"false", Reads<float>(&I::GetFloat, std::nullopt), true},
      {"1e39", Reads<double>(&I::GetDouble, 1e39), false},
      {"-1e308", Reads<double>(&I::GetDouble, -1e308), false},
      {"7", Reads<double>(&I::GetDouble, 7.0), false},
      {"\"B\"", Reads<std::string>(&I::GetString, std::string("B")), false},
      {"{}", Reads<std::string>(&I::GetString, std::nullopt), true},
      // Words for values that are not numbers are refused per field, not per file.
      {"NaN", Reads<float>(&I::GetFloat, std::nullopt), true},
      {"Infinity", Reads<double>(&I::GetDouble, std::nullopt), true},
      {"-Infinity", Reads<int>(&I::GetInt, std::nullopt), true},
      {"\"NaN and Infinity\"", Reads<std::string>(&I::GetString, std::string("NaN and Infinity")),
       false},
  };
  for (const TypedRead& c : cases) {
    test.log().Clear();
    const RemoteConfig config = Parse(std::string(R"({"items": {"K": {"f": )") + c.json + "}}}");
    ASSERT_NE(config.Item("K"), nullptr) << c.json;
    EXPECT_TRUE(c.readsAsExpected(*config.Item("K"))) << c.json;
    const auto warnings = test.log().Matching(LogLevel::Warning, {"K.f"});
    EXPECT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.json;
  }
}

TEST_F(RemoteConfigFile, AnAbsentFieldReadsAsNothingWithoutAWord) {
  const RemoteConfig config = Parse(R"({"items": {"K": {"other": 1}}})");
  const RemoteConfigItem& item = *config.Item("K");
  EXPECT_EQ(item.GetBool("f"), std::nullopt);
  EXPECT_EQ(item.GetInt("f"), std::nullopt);
  EXPECT_EQ(item.GetFloat("f"), std::nullopt);
  EXPECT_EQ(item.GetDouble("f"), std::nullopt);
  EXPECT_EQ(item.GetString("f"), std::nullopt);
  EXPECT_EQ(test.log().lines().size(), 0u);
}

TEST_F(RemoteConfigFile, TheEngineDefaultHasNoItems) {
  EXPECT_EQ(GetRemoteConfig().cohortName(), "Default");
  EXPECT_EQ(GetRemoteConfig().Item("AdConfig"), nullptr);
}

}  // namespace
}  // namespace engine
