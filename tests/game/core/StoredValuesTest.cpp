/*
 * Pins the text forms in which numbers and dates are kept in the string store, and what a reader
 * gets back when that text is absent or unusable. The read and write helpers take no store
 * argument, so each storage test first builds a TestEngine and then compares the helpers' results
 * with the raw strings and the warnings held by that engine.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "game/core/StoredValues.h"
#include "tests/support/TestEngine.h"

namespace {

using game::ReadStoredDouble;
using game::WriteStoredDouble;

TEST(KeyForms, AppendTheNumberAfterAnUnderscore) {
  EXPECT_EQ(game::StrWithMapID("CutTimerBase", 3), "CutTimerBase_3");
  EXPECT_EQ(game::StrWithMapID("CutTimerBase", 12), "CutTimerBase_12");
  // The inner call yields "Candy_Amount_12" and the outer one appends "_0", so the nesting order
  // decides the order of the numbers in the key.
  EXPECT_EQ(game::StrWithMapID(game::StrWithMapID("Candy_Amount", 12), 0), "Candy_Amount_12_0");
  EXPECT_EQ(game::StrWithMapID("CharSkinState", 7), "CharSkinState_7");
}

TEST(StoredDouble, WritesG17TextThatReadsBackExactly) {
  testing_support::TestEngine test;
  struct Case {
    double value;
    const char* text;
  };
  // 0.65f widened to double is not 0.65, so its text shows the float's error. 1e-05 shows that 17
  // significant digits are written, not the shortest text that reads back.
  const Case cases[] = {
      {static_cast<double>(0.65f), "0.64999997615814209"},
      {1e17, "1E+17"},
      {12345.5, "12345.5"},
      {0.0, "0"},
      {1e-05, "1.0000000000000001E-05"},
  };
  for (const auto& c : cases) {
    WriteStoredDouble("Currency", c.value);
    EXPECT_EQ(test.store().GetString("Currency"), c.text);
    // No case equals 42.0, so falling back to the default cannot pass for a successful read.
    EXPECT_EQ(ReadStoredDouble("Currency", 42.0), c.value);
  }
}

TEST(StoredDouble, MissingDashAndUnparsableTextsYieldTheDefault) {
  testing_support::TestEngine test;
  EXPECT_EQ(ReadStoredDouble("Never", 7.5), 7.5);
  test.store().SetString("Dash", "-");
  EXPECT_EQ(ReadStoredDouble("Dash", 7.5), 7.5);
  test.store().SetString("Broken", "12abc");
  EXPECT_EQ(ReadStoredDouble("Broken", 7.5), 7.5);
  // Repeats the bad read on purpose: the single warning expected below also means that the missing
  // key and the dash were not logged.
  EXPECT_EQ(ReadStoredDouble("Broken", 7.5), 7.5);
  EXPECT_EQ(test.log().CountAt(engine::LogLevel::Warning), 1u) << "logged once per key";
  EXPECT_EQ(test.store().GetString("Broken"), "12abc") << "a failed read writes nothing";
  // An entry stored as an int is not converted: the default comes back, not 3.
  test.store().SetInt("WrongKind", 3);
  EXPECT_EQ(ReadStoredDouble("WrongKind", 7.5), 7.5);
}

TEST(StoredDouble, ANumberThatIsNotFiniteIsNeverStored) {
  testing_support::TestEngine test;
  WriteStoredDouble("IncomeValue_1", 2.5);
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    WriteStoredDouble("IncomeValue_1", bad);
    EXPECT_EQ(test.store().GetString("IncomeValue_1"), "2.5");
  }
  // Refused writes warn each time, even for the same key, unlike failed reads.
  EXPECT_EQ(test.log().CountAt(engine::LogLevel::Warning), 3u);
}

TEST(StoredDate, EmptyOrBrokenTextsAreNoDate) {
  testing_support::TestEngine test;
  EXPECT_FALSE(game::ReadStoredDate("Missing").has_value());
  test.store().SetString("Empty", "");
  EXPECT_FALSE(game::ReadStoredDate("Empty").has_value());
  test.store().SetString("Broken", "yesterday");
  EXPECT_FALSE(game::ReadStoredDate("Broken").has_value());

  engine::DateTime now = engine::GetClock().Now();
  game::WriteStoredDate("LastVisit", now);
  ASSERT_TRUE(game::ReadStoredDate("LastVisit").has_value());
  EXPECT_EQ(game::ReadStoredDate("LastVisit")->Ticks(), now.Ticks());
}

}  // namespace
