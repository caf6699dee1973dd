/*
 * Covers how money is written as text and how the balance is kept, stored and shown. The text
 * tests call the static CountToStr on its own. The balance tests load a scene with a label and a
 * CurrencyManager, change the balance through Add and step frames, because the label follows the
 * count over time while the count itself changes at once.
 */
#include "game/core/Managers/CurrencyManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/StoredValues.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using engine::LogLevel;

struct MoneyCase {
  double value;
  const char* text;
};

class MoneyText : public ::testing::Test {
 public:
  // CountToStr is static, but its fixed forms follow the engine's culture, so an engine is up
  // while the cases run.
  testing_support::TestEngine test;
};

// The band is chosen from the raw value and the digits are cut afterwards. Below 100 the text is
// rounded, so 9.999 stays in the two-decimal band and reads $10.00. From 100 on it is truncated:
// 999.9 gives $999 and 1239 gives $1.23K. Negative amounts keep two decimals at any size, and NaN
// reads INF like everything from 1e108 up.
TEST_F(MoneyText, FollowsTheBandsOfTheMoneyFormat) {
  const std::vector<MoneyCase> cases = {
      {0.0, "$0.00"},
      {0.0001, "FREE!"},
      {0.00011, "$0.00"},
      {0.65, "$0.65"},
      {double{0.65f}, "$0.65"},
      {9.999, "$10.00"},
      {10.0, "$10.0"},
      {99.99, "$100.0"},
      {100.0, "$100"},
      {999.9, "$999"},
      {1000.0, "$1.00K"},
      {1005.0, "$1.00K"},
      {1234.5, "$1.23K"},
      {1239.0, "$1.23K"},
      {37600.0, "$37.60K"},
      {999999.0, "$999.99K"},
      {std::nextafter(1e6, 0.0), "$999.99K"},
      {1e6, "$1.00M"},
      {1234567.0, "$1.23M"},
      {12.5e6, "$12.50M"},
      {456.78e9, "$456.78B"},
      {std::nextafter(1e9, 0.0), "$999.99M"},
      {999999999.0, "$999.99M"},
      {1e15, "$1.00q"},
      {1e21, "$1.00N"},
      {1e36, "$1.00aa"},
      {1e105, "$1.00LL"},
      {1e108, "INF"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {std::numeric_limits<double>::quiet_NaN(), "INF"},
      {-1234.0, "$-1234.00"},
      {-5.0, "$-5.00"},
  };
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(CurrencyManager::CountToStr(c.value), c.text) << c.value;
  }
}

// The 35 suffixes run from 10^3 to 10^105 in steps of a thousand. Upper and lower case are
// different bands, for example q at 10^15 and Q at 10^18, so the order and the case of the list
// both matter.
TEST_F(MoneyText, EveryBandStartsAtItsPowerOfTenWithItsSuffix) {
  const std::vector<std::string> suffixes = {"K",  "M",  "B",  "T",  "q",  "Q",  "N",  "D",  "G",
                                             "C",  "g",  "aa", "AA", "bb", "BB", "cc", "CC", "dd",
                                             "DD", "ee", "EE", "ff", "FF", "gg", "GG", "hh", "HH",
                                             "ii", "II", "jj", "JJ", "kk", "KK", "ll", "LL"};
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    // The double nearest to 10^(3i + 3), as the literal gives it.
    const double start = std::stod("1e" + std::to_string(3 * (i + 1)));
    // A band limit that is one bit above the parsed literal would put this value into the band
    // below, which is why the starts are tested and not only values inside the bands.
    EXPECT_EQ(CurrencyManager::CountToStr(start), "$1.00" + suffixes[i]) << start;
  }
}

TEST(MoneyTextCulture, TheFixedFormsUseThePlayersCultureAndTheBandsAPoint) {
  engine::Services services;
  // The culture has to be in the services before the engine is built from them.
  services.culture = std::make_unique<engine::Culture>(engine::Culture::FromLocaleName("de_DE"));
  testing_support::TestEngine test(std::move(services));
  const std::vector<MoneyCase> cases = {
      {0.65, "$0,65"}, {12.34, "$12,3"},   {-1234.0, "$-1234,00"},
      {250.0, "$250"}, {1234.5, "$1.23K"}, {0.0001, "FREE!"},
  };
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(CurrencyManager::CountToStr(c.value), c.text) << c.value;
  }
}

// A scene with the balance label and the currency manager, on a store that holds `balance`.
class Balance : public ::testing::Test {
 public:
  // The balance is stored before the scene loads, so the manager finds it there. LoadScene alone
  // keeps whatever the store holds, which lets a test play a later scene load.
  void Start(double balance) {
    WriteStoredDouble("Currency", balance);
    LoadScene();
  }
  void LoadScene() {
    test.LoadScene([&](engine::Scene& scene) {
      engine::SceneObject& label = scene.CreateObject("Coins");
      // The manager looks for its label under this tag; without it, a warning that names the tag
      // is logged.
      label.SetTag("CurrencyText");
      text = &label.AddComponent<engine::Text>();
      currency = &scene.CreateObject("Currency").AddComponent<CurrencyManager>();
    });
  }
  // Frames of an eighth of a second add up exactly.
  void Seconds(double seconds) { test.StepSeconds(seconds, 0.125f); }
  std::string Label() const { return text->text(); }

  testing_support::TestEngine test;
  engine::Ref<engine::Text> text;
  engine::Ref<CurrencyManager> currency;
};

// One step of a balance script: an optional Add, then some frames, then what shows.
struct BalanceStep {
  std::optional<double> add;
  double seconds;
  const char* label;
  double count;
};

// The count takes each change whole while the label lags behind. Adding 80 to 100 shows 110 after
// an eighth of a second, 140 after half a second and 180 after one. Adding 120 at a shown 230
// leaves a gap of 170, so half a second later the label reads 230 + 85 = 315.
TEST_F(Balance, GainsCountUpForOneSecondAndPaymentsShowAtOnce) {
  const std::vector<BalanceStep> script = {
      {std::nullopt, 0.125, "$100", 100},
      // A gain covers its gap linearly in one second and stops at the balance.
      {80.0, 0.125, "$110", 180},
      {std::nullopt, 0.375, "$140", 180},
      {std::nullopt, 0.5, "$180", 180},
      {std::nullopt, 1.0, "$180", 180},
      // A second gain during the count restarts it with the new gap (400 - 230 in one second).
      {100.0, 0.5, "$230", 280},
      {120.0, 0.5, "$315", 400},
      {std::nullopt, 0.5, "$400", 400},
      // A payment shows in the same frame, also in the middle of a count.
      {-150.0, 0.125, "$250", 250},
      {100.0, 0.5, "$300", 350},
      {-50.0, 0.125, "$300", 300},
      // Adding nothing changes nothing visible.
      {0.0, 1.0, "$300", 300},
  };
  Start(100.0);
  for (std::size_t i = 0; i < script.size(); ++i) {
    const BalanceStep& step = script[i];
    if (step.add) currency->Add(*step.add);
    Seconds(step.seconds);
    EXPECT_EQ(Label(), step.label) << "step " << i;
    EXPECT_EQ(currency->GetCount(), step.count) << "step " << i;
    // The shown value may trail the balance but must not pass it, not even right after a payment.
    EXPECT_LE(currency->tempCount, currency->count) << "step " << i;
  }
}

TEST_F(Balance, EveryChangeIsStoredAndASceneLoadShowsTheStoredBalanceAtOnce) {
  Start(0.0);
  currency->Add(double{0.65f});
  EXPECT_EQ(test.store().GetString("Currency"), "0.64999997615814209");
  LoadScene();
  // The fallback of -1 makes a missing key fail the comparison, where a fallback of 0 could pass
  // for an empty balance.
  EXPECT_EQ(currency->GetCount(), ReadStoredDouble("Currency", -1.0));
  // One frame is enough to tell the two behaviours apart: a count up from 0 would show about $0.08
  // here.
  test.Step(1, 0.125f);
  EXPECT_EQ(Label(), "$0.65");
}

// The first three amounts are not finite themselves. The last one is, but adding the largest
// double to itself overflows to infinity, so the result has to be checked as well as the argument.
TEST_F(Balance, ANonFiniteAmountOrResultIsIgnoredAndLogged) {
  const double infinity = std::numeric_limits<double>::infinity();
  const std::vector<double> amounts = {std::numeric_limits<double>::quiet_NaN(), infinity,
                                       -infinity, std::numeric_limits<double>::max()};
  Start(std::numeric_limits<double>::max());
  const std::string stored = test.store().GetString("Currency");
  for (double amount : amounts) {
    // Clearing the log ties the single expected warning to this one Add.
    test.log().Clear();
    currency->Add(amount);
    EXPECT_EQ(currency->GetCount(), std::numeric_limits<double>::max()) << amount;
    EXPECT_EQ(test.store().GetString("Currency"), stored) << amount;
    EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 1u) << amount;
  }
  currency->Add(-std::numeric_limits<double>::max());
  EXPECT_EQ(currency->GetCount(), 0.0) << "a finite change still counts";
}

TEST_F(Balance, AMissingLabelIsLoggedAndTheBalanceStillWorks) {
  test.LoadScene([&](engine::Scene& scene) {
    currency = &scene.CreateObject("Currency").AddComponent<CurrencyManager>();
  });
  EXPECT_EQ(test.log().Matching(LogLevel::Warning, {"CurrencyText"}).size(), 1u);
  currency->Add(5.0);
  // The count up runs for its full second without a label to write to.
  Seconds(1.0);
  EXPECT_EQ(currency->GetCount(), 5.0);
}

}  // namespace
}  // namespace game
