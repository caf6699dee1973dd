/*
 * Checks the conversions between numbers and text: the seventeen-digit form, fixed decimals,
 * grouped integers, and the parsers for doubles and ints. Tables pin the layout and the edge
 * cases, while seeded random values are compared with snprintf or sent through writer and parser
 * and back. The round-trip tests therefore depend on FormatG17 and ParseInvariantDouble together,
 * and a failure there can come from either one. Separators come from Culture objects, so no test
 * depends on the process locale.
 */
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// A value and the exact text expected for it; the FormatN0 table uses this type too.
struct G17Case {
  double value;
  const char* text;
};

TEST(FormatG17, WritesSeventeenSignificantDigitsInTheDotNetLayout) {
  // Decimal exponents from -4 to 16 are written out in full, and those outside take E with a sign
  // and at least two exponent digits. So 1e16 has seventeen plain digits, while 1e17 becomes
  // 1E+17. Digits show the stored double, not the literal: 0.1 needs a final 1 in the seventeenth
  // place.
  const std::vector<G17Case> cases = {
      {0.6499999761581421, "0.64999997615814209"},  // the first-start gift, widened float 0.65
      {static_cast<double>(0.65f), "0.64999997615814209"},
      {1e17, "1E+17"},
      {1e-05, "1.0000000000000001E-05"},
      {100, "100"},
      {0.1, "0.10000000000000001"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {12345.5, "12345.5"},
      {0, "0"},
      {-0.0, "-0"},
      {1, "1"},
      {-1, "-1"},
      {-12345.5, "-12345.5"},
      {-0.1, "-0.10000000000000001"},
      {1.5, "1.5"},
      {1e16, "10000000000000000"},  // exponent 16: still fixed-point
      {123456789012345678.0, "1.2345678901234568E+17"},
      {0.0001, "0.0001"},  // exponent -4: still fixed-point
      {0.00012345, "0.00012344999999999999"},
      {-1e-05, "-1.0000000000000001E-05"},
      {2.5e-7, "2.4999999999999999E-07"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.9406564584124654E-324"},
      {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
      {static_cast<double>(7.8881265e9f), "7888126464"},
      {9007199254740993.0, "9007199254740992"},
  };
  for (const G17Case& c : cases) {
    EXPECT_EQ(FormatG17(c.value), c.text) << "value " << c.value;
  }
}

TEST(FormatG17, DropsTrailingZerosOnlyFromTheDigits) {
  // 1e100 has the digits 1 and sixteen zeros after rounding; the zeros are dropped, so no point.
  EXPECT_EQ(FormatG17(1e100), "1E+100");
  EXPECT_EQ(FormatG17(1e-100), "1E-100");
  // The seventeen digits are 125 followed by fourteen zeros. Only those zeros go, so the point
  // stays between 1 and 25.
  EXPECT_EQ(FormatG17(1.25e20), "1.25E+20");
}

TEST(FormatG17, MatchesTheCLibrarysSeventeenDigits) {
  // The fixed seed gives the same sequence on each run, so a failing value can be reproduced.
  std::mt19937_64 random(17);
  for (int i = 0; i < 20000; ++i) {
    // Random bits spread the values over the whole exponent range, subnormals included. An
    // exponent field of all ones means infinity or NaN, which has no digits to compare; that is
    // one pattern in 2048, or about ten of the 20000.
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    char expected[40];
    // One digit before the point and sixteen after it make seventeen significant digits, enough to
    // tell any two doubles apart.
    std::snprintf(expected, sizeof expected, "%.16e", value);
    // Same digits and exponent, whatever the layout.
    const std::optional<double> fromText = ParseInvariantDouble(FormatG17(value));
    // Stops the test here, since the optional is dereferenced below.
    ASSERT_TRUE(fromText.has_value()) << FormatG17(value);
    char actual[40];
    std::snprintf(actual, sizeof actual, "%.16e", *fromText);
    EXPECT_STREQ(actual, expected);
  }
}

// Gathers finite doubles from four sources: hand-picked edge values, random bit patterns, a sweep
// over decimal magnitudes and a chain of products. The seed is fixed, so the list is repeatable.
std::vector<double> RoundTripValues() {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.6499999761581421,
                                1e17,
                                1e-05,
                                0.1,
                                12345.5,
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::epsilon(),
                                9007199254740993.0,
                                123456789.123456789};
  std::mt19937_64 random(101);
  // Any bit pattern.
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  // Every decimal magnitude from 1e-320 to 1e305, the ones the game's balances live in included.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  // That is 626 exponents with twenty values each. The lowest powers are subnormal and carry fewer
  // significant bits; at the top, a mantissa below 10 times 1e305 stays under the largest double,
  // so no product becomes infinite.
  for (int exponent = -320; exponent <= 305; ++exponent) {
    for (int i = 0; i < 20; ++i) {
      const double value = mantissa(random) * std::pow(10.0, exponent);
      values.push_back(i % 2 == 0 ? value : -value);
    }
  }
  // Prices and balances as the game makes them: products of small factors.
  double price = 0.65;
  // Repeated multiplication piles up rounding, which fills the low bits of the mantissa. The
  // values climb from 0.65 to roughly 1e24, so they cross from the plain layout into the exponent
  // layout.
  for (int i = 0; i < 400; ++i) {
    values.push_back(price);
    price *= 1.15;
  }
  return values;
}

TEST(FormatG17, EveryTextReadsBackToTheIdenticalDouble) {
  for (const double value : RoundTripValues()) {
    const std::string text = FormatG17(value);
    const std::optional<double> back = ParseInvariantDouble(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Compares bits because 0.0 == -0.0 holds for doubles, so a lost minus sign would otherwise go
    // unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
  }
}

struct ParseCase {
  const char* text;
  double value;
};

TEST(ParseInvariantDouble, ReadsTheInvariantForms) {
  // White space around the number is dropped, and commas are skipped in the integer part. A digit
  // is needed on only one side of the point. Underflow gives zero, whereas overflow is refused in
  // the table of bad texts further down.
  const std::vector<ParseCase> cases = {
      {" 12.5 ", 12.5},
      {"+3", 3},
      {"-0.5", -0.5},
      {"1,234.5", 1234.5},
      {"1,234,567", 1234567},
      {"1e3", 1000},
      {"1.5E-05", 1.5e-05},
      {"1E+17", 1e17},
      {"-1.5e+3", -1500},
      {"\t7\n", 7},
      {".5", 0.5},
      {"5.", 5},
      {"0", 0},
      {"007", 7},
      {"1,2,3", 123},  // group sizes are not checked
      {"1e-400", 0},   // below the smallest denormal
      {"0.64999997615814209", 0.6499999761581421},
      {"12345.5", 12345.5},
  };
  for (const ParseCase& c : cases) {
    const std::optional<double> value = ParseInvariantDouble(c.text);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    // Exact equality is meant: the parser must reach the same double as the compiler does for the
    // literal.
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

TEST(ParseInvariantDouble, KeepsTheSignOfZero) {
  // Uses signbit because an equality check cannot tell the two zeros apart.
  EXPECT_TRUE(std::signbit(*ParseInvariantDouble("-0")));
  EXPECT_FALSE(std::signbit(*ParseInvariantDouble("0")));
}

TEST(ParseInvariantDouble, RefusesEverythingElse) {
  // A comma needs a digit before it and may not follow the point, so ",5" and "1.5,0" fail. A
  // value too large for a double is refused, not turned into infinity, and the words for infinity
  // and NaN are refused as well. The last text holds digits of another script, which do not count
  // as digits here.
  const std::vector<const char*> texts = {
      "",    " ",        "-",         "+",     "abc",    "1.2.3", "12abc", "nan",       "NaN",
      "inf", "Infinity", "-Infinity", "1e",    "1e+",    "e5",    ",5",    "1.5,0",     "1 2",
      "+-1", "- 1",      "0x10",      "1e400", "-1e400", ".",     "1..2",  "1,234.5.6", "١٢",
  };
  for (const char* text : texts) {
    EXPECT_FALSE(ParseInvariantDouble(text).has_value()) << '"' << text << '"';
  }
}

struct FixedCase {
  double value;
  int decimals;
  const char* invariant;
  const char* comma;  // in a comma culture (de)
};

TEST(FormatFixed, WritesTheDigitsWithTheCulturesDecimalSeparator) {
  // Rounding works on the exact binary value and can lengthen the integer part, as when 99.95
  // becomes 100.0. A negative value that rounds to zero keeps its minus sign.
  const std::vector<FixedCase> cases = {
      {1234.5678, 2, "1234.57", "1234,57"},
      {1234.5678, 1, "1234.6", "1234,6"},
      {-3.14159, 2, "-3.14", "-3,14"},
      {-3.14159, 1, "-3.1", "-3,1"},
      {0, 1, "0.0", "0,0"},
      {0, 2, "0.00", "0,00"},
      {1e6, 2, "1000000.00", "1000000,00"},  // no group separators
      {0.6499999761581421, 2, "0.65", "0,65"},
      {0.05, 1, "0.1", "0,1"},     // 0.05 is slightly above a half
      {1.005, 2, "1.00", "1,00"},  // 1.005 is slightly below a half: the exact value rounds
      {0.125, 2, "0.12", "0,12"},  // an exact tie goes to the even digit
      {0.375, 2, "0.38", "0,38"},
      {-0.001, 2, "-0.00", "-0,00"},  // the sign stays
      {99.95, 1, "100.0", "100,0"},   // 99.95 is slightly above a half
      {7, 0, "7", "7"},
      {1e17, 1, "100000000000000000.0", "100000000000000000,0"},
  };
  const Culture comma = Culture::FromLocaleName("de_DE.UTF-8");
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals, Culture::Invariant()), c.invariant)
        << c.value << " F" << c.decimals;
    EXPECT_EQ(FormatFixed(c.value, c.decimals, comma), c.comma) << c.value << " F" << c.decimals;
  }
}

TEST(FormatFixed, RoundsTheExactValueLikeTheCLibrary) {
  std::mt19937_64 random(3);
  // This is the power of ten, so sizes run from 1e-12 to 1e12. Many of them round to zero, and the
  // alternating sign then checks "-0.00" as well as "0.00".
  std::uniform_real_distribution<double> magnitude(-12, 12);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::pow(10.0, magnitude(random)) * (i % 2 == 0 ? 1 : -1);
    for (int decimals : {1, 2}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
      EXPECT_EQ(FormatFixed(value, decimals, Culture::Invariant()), expected);
    }
  }
}

TEST(FormatN0, GroupsTheRoundedIntegerByThousands) {
  // Rounding has to come before grouping: 999.5 becomes 1000 and only then gains its comma. The
  // sign does not count as a digit, so -999 must not turn into "-,999".
  const std::vector<G17Case> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {999.5, "1,000"},
      {1000, "1,000"},
      {12345, "12,345"},
      {123456, "123,456"},
      {1234567.5, "1,234,568"},
      {2.5, "2"},  // an exact tie goes to the even integer
      {2.6, "3"},
      {-1234.4, "-1,234"},
      {-999, "-999"},
      {-123456, "-123,456"},
      {1e15, "1,000,000,000,000,000"},
      {1e20, "100,000,000,000,000,000,000"},
  };
  for (const G17Case& c : cases) {
    EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace engine

namespace {

TEST(ParseCultureDouble, ReadsTheCulturesSeparatorsAndRefusesTheOthers) {
  // The optional lets accepted and refused texts share one table, with nullopt standing for a
  // refusal.
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // The arguments are the decimal separator, then the group separator.
  const engine::Culture german(",", ".");
  const engine::Culture french(",", " ");
  // The point only groups in this culture and group sizes are not checked, so "2.5" reads as 25. A
  // second comma would be a second decimal separator, so "1,2,5" is refused.
  const std::vector<Case> germanCases = {
      {"2,5", 2.5},        {" -1.000,25 ", -1000.25}, {"+3e2", 300.0},  {"2.5", 25.0},
      {"1,2,5", std::nullopt}, {"NaN", std::nullopt},  {"1e400", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : germanCases) {
    EXPECT_EQ(engine::ParseCultureDouble(c.text, german), c.value) << c.text;
  }
  // The blank inside the number is the group separator; those at the ends are trimmed.
  EXPECT_EQ(engine::ParseCultureDouble(" 1 000,5 ", french), 1000.5);
  // The point is neither separator of this culture, so it is refused, not skipped.
  EXPECT_EQ(engine::ParseCultureDouble("1.5", french), std::nullopt);
  EXPECT_EQ(engine::ParseCultureDouble("1,000.5", engine::Culture::Invariant()), 1000.5);
}

TEST(ParseInt32, ReadsASignedIntegerWithinTheIntRange) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Both ends of the range are accepted, and one past the top is refused instead of wrapping.
  // Neither a decimal point nor a group separator is allowed, even where the value would be whole,
  // as in "1.0".
  const std::vector<Case> cases = {
      {"0", 0},
      {" \t+7 ", 7},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483647", std::numeric_limits<int>::max()},
      {"2147483648", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"++1", std::nullopt},
      {"+", std::nullopt},
      {"", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ParseInt32(c.text), c.value) << c.text;
}

}  // namespace
