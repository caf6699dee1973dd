/*
 * Checks how the remote configuration is read from text or a file, and how its fields are then
 * read by type. Problems are met at two levels: input that cannot be parsed leaves the default
 * cohort and no items, while a field of the wrong type yields nothing from its getter and leaves
 * the rest usable. Each level reports to the log, so nearly every test compares the log as well as
 * the values. The last tests cover the limits on the cohort's length and the file's size, and the
 * engine's default.
 */
#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

class RemoteConfigFile : public ::testing::Test {
 public:
  // The configuration goes on using this log when its fields are read, so warnings from the
  // getters land there too.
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
  // The list holds true and then false, so true shows that the first entry was taken.
  EXPECT_EQ(config.Item("SpinBaseConfig")->GetBool("truckEnabled"), true);
  EXPECT_EQ(config.Item("AmountConfig"), nullptr);
  EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 0u);
}

TEST_F(RemoteConfigFile, UnusableInputGivesNoItemsAndTheDefaultCohort) {
  struct Case {
    const char* json;
    std::size_t warnings;
  };
  // Each case pairs an input with the number of warnings it gives. Members of the wrong type are
  // counted one by one: cohort 7 and a list for `items` make two. An empty or null cohort falls
  // back to the default without a warning.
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
    // The log is shared by all cases, so without this the counts would add up.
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

  // Two closing braces are missing, so the text ends in the middle of the object.
  std::ofstream(folder / "broken.json") << R"({"items": {"AdConfig": {"keepItDelay": 9})";
  const RemoteConfig broken(folder / "broken.json", test.log());
  EXPECT_EQ(broken.Item("AdConfig"), nullptr);
  // The warning must carry the file's name, so that a reader of the log knows which file to mend.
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

// Wraps a typed getter and its expected result in one common signature, so a single table can mix
// bool, int, float, double and string reads. T has to be spelled out at each use, because it
// cannot be deduced from `std::nullopt`.
template <class T, class Getter>
std::function<bool(const RemoteConfigItem&)> Reads(Getter getter, std::optional<T> expected) {
  // Compares two optionals: an expected `nullopt` matches only a read that gave nothing, not one
  // that gave zero or false.
  return
      [getter, expected](const RemoteConfigItem& item) { return (item.*getter)("f") == expected; };
}

TEST_F(RemoteConfigFile, TypedReadsTakeOnlyTheirOwnTypeAndFiniteValues) {
  using I = RemoteConfigItem;
  // The numbers sit at the edges of their types. 2147483648 is one more than the largest int, and
  // 18446744073709551615 would turn into -1 if it were cast to a signed type. 1e39 is beyond the
  // largest float, about 3.4e38, but is an ordinary double. An integer may be read as a float or
  // double, while 300.0 may not be read as an int.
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
    // The value is spliced in as raw JSON: for 300 the text becomes {"items": {"K": {"f": 300}}}.
    const RemoteConfig config = Parse(std::string(R"({"items": {"K": {"f": )") + c.json + "}}}");
    // The item must exist even for a bad value, which shows that the refusal comes at the read and
    // not at the parse.
    ASSERT_NE(config.Item("K"), nullptr) << c.json;
    EXPECT_TRUE(c.readsAsExpected(*config.Item("K"))) << c.json;
    // Warnings name the item and the field, joined by a dot.
    const auto warnings = test.log().Matching(LogLevel::Warning, {"K.f"});
    EXPECT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.json;
  }
}

TEST_F(RemoteConfigFile, AnAbsentFieldReadsAsNothingWithoutAWord) {
  const RemoteConfig config = Parse(R"({"items": {"K": {"other": 1}}})");
  // Refers to an item inside `config`, which therefore has to stay alive for the reads below.
  const RemoteConfigItem& item = *config.Item("K");
  EXPECT_EQ(item.GetBool("f"), std::nullopt);
  EXPECT_EQ(item.GetInt("f"), std::nullopt);
  EXPECT_EQ(item.GetFloat("f"), std::nullopt);
  EXPECT_EQ(item.GetDouble("f"), std::nullopt);
  EXPECT_EQ(item.GetString("f"), std::nullopt);
  // Counts lines of every level, so a note at info would fail this too.
  EXPECT_EQ(test.log().lines().size(), 0u);
}

TEST_F(RemoteConfigFile, AWarningSaysWhatWasExpectedAndWhatCameOncePerField) {
  const RemoteConfig config = Parse(R"({"items": {"K": {"f": NaN, "g": 1e39}}})");
  const RemoteConfigItem& item = *config.Item("K");
  // Three rounds over two fields make six failed reads, yet the log may hold only one warning for
  // each field.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(item.GetFloat("f"), std::nullopt);
    EXPECT_EQ(item.GetFloat("g"), std::nullopt);
  }
  EXPECT_EQ(test.log()
                .Matching(LogLevel::Warning,
                          {"K.f", "expected a finite float", "got the float nan", "(not finite)"})
                .size(),
            1u);
  // 1e39 is finite as the double that was parsed, so the reason given is the range of float and
  // not a missing finite value.
  EXPECT_EQ(
      test.log()
          .Matching(LogLevel::Warning, {"K.g", "got the float 1e+39", "(beyond the float range)"})
          .size(),
      1u);
  // The total catches a stray warning that neither pattern above would match.
  EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 2u);
}

TEST_F(RemoteConfigFile, AMalformedFileIsNamedByTheParsersOwnMessage) {
  struct Case {
    const char* json;
    const char* said;
  };
  // Positions count from 1. In the first case the second line has two spaces, seven characters of
  // quoted key, a colon and a space, so the stray comma is at column 12.
  const std::vector<Case> cases = {
      {"{\n  \"items\": ,\n}", "line 2, column 12"},
      // A bare word where a key stands is no value that is not a number.
      {"{NaN: 1}", "line 1, column 2"},
      {R"({"items": {"K": {"f": 1e999}}})", "number overflow"},
      {"[1, 2]", "is a array, not a JSON object"},
  };
  for (const Case& c : cases) {
    test.log().Clear();
    const RemoteConfig config = Parse(c.json);
    EXPECT_EQ(config.Item("K"), nullptr) << c.json;
    const auto warnings = test.log().Matching(LogLevel::Warning, {c.said});
    EXPECT_EQ(warnings.size(), 1u) << c.json;
    // One line in all: the parser's message must not be followed by a second complaint about the
    // same input.
    ASSERT_EQ(test.log().lines().size(), 1u) << c.json;
    // A NUL inside the text would cut the message short wherever it is handled as a C string.
    EXPECT_EQ(test.log().lines()[0].text.find('\0'), std::string::npos) << c.json;
  }
}

TEST_F(RemoteConfigFile, TheCohortNameIsCutAtSixtyFourCharacters) {
  struct Case {
    std::string name;
    std::string kept;
  };
  const std::string sixtyFour(64, 'c');
  // "é" is two bytes: a cut by bytes would split a character.
  std::string accented;
  // Makes 70 characters in 140 bytes. Keeping 64 of them takes 128 bytes, the length expected
  // below; a cut at 64 bytes would keep only 32.
  for (int i = 0; i < 70; ++i) accented += "\xC3\xA9";
  const std::vector<Case> cases = {
      {sixtyFour, sixtyFour},
      {sixtyFour + "trailing", sixtyFour},
      {accented, accented.substr(0, 128)},
  };
  for (const Case& c : cases) {
    const RemoteConfig config = Parse(R"({"cohort": ")" + c.name + "\"}");
    EXPECT_EQ(config.cohortName(), c.kept) << c.name;
  }
}

// A configuration whose one item holds `keys` short fields.
std::string FileOfKeys(std::size_t keys) {
  std::string json = R"({"items": {"K": {)";
  // Enough to avoid growing the string: a field with a seven-digit number takes 13 bytes with its
  // comma, and the 32 covers the text around the fields.
  json.reserve(keys * 14 + 32);
  for (std::size_t key = 0; key < keys; ++key) {
    if (key > 0) json += ',';
    // The running number makes every key distinct, so the fields read can be counted against
    // `keys`. The value is a single digit, so the size depends on the number of keys alone.
    json += fmt::format(R"("k{}":{})", key, key % 10);
  }
  return json + "}}}";
}

// The time covers opening, reading and parsing, but not freeing the configuration, which happens
// after the result is computed.
double SecondsToRead(const std::filesystem::path& file, RecordingLog& log) {
  const auto started = std::chrono::steady_clock::now();
  const RemoteConfig config(file, log);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// A generous bound: an optimised build reads the file just under the limit in a small part of
// a second, a sanitized one in about one, and a read quadratic in the number of keys in tens.
constexpr double kGenerousSeconds = 5.0;

TEST_F(RemoteConfigFile, AFileOverOneMegabyteIsRefusedAtOnceAndOneJustUnderIsReadAtOnce) {
  const testing_support::TempFolder folder("remote-config");
  // Three million fields come to about 38 MB, far beyond the limit.
  std::ofstream(folder / "huge.json") << FileOfKeys(3'000'000);
  EXPECT_LT(SecondsToRead(folder / "huge.json", test.log()), kGenerousSeconds);
  EXPECT_EQ(test.log().Matching(LogLevel::Warning, {"huge.json", "more than the"}).size(), 1u);
  EXPECT_EQ(test.log().lines().size(), 1u);

  // Looks for the largest number of keys whose file still fits. Doubling stops at a power of two
  // that fits while its double does not; the halving steps then add whatever still fits. If 13
  // keys were the most, it would reach 8, take 4 to make 12, reject 2 and take 1 to make 13. This
  // relies on the size growing with each key.
  std::size_t keys = 1;
  while (FileOfKeys(keys * 2).size() <= RemoteConfig::kMaxBytes) keys *= 2;
  for (std::size_t step = keys / 2; step > 0; step /= 2) {
    if (FileOfKeys(keys + step).size() <= RemoteConfig::kMaxBytes) keys += step;
  }
  std::ofstream(folder / "full.json") << FileOfKeys(keys);
  test.log().Clear();
  EXPECT_LT(SecondsToRead(folder / "full.json", test.log()), kGenerousSeconds) << keys << " keys";
  EXPECT_EQ(test.log().lines().size(), 0u);
  // Reads the file again, as the timed configuration is gone, and checks that no field was
  // dropped.
  EXPECT_EQ(RemoteConfig(folder / "full.json", test.log()).Item("K")->fields().size(), keys);
}

TEST_F(RemoteConfigFile, TheEngineDefaultHasNoItems) {
  // The test installs no configuration, and the engine still hands out a usable one with nothing
  // in it.
  EXPECT_EQ(GetRemoteConfig().cohortName(), "Default");
  EXPECT_EQ(GetRemoteConfig().Item("AdConfig"), nullptr);
}

}  // namespace
}  // namespace engine
