/*
 * Checks how remote items turn into typed configuration records. Each loader looks up the item
 * named after its record, starts from defaults and takes over only fields with a known name and a
 * usable value. The tests compare the records and also count log lines, because a rejected field
 * leaves the record unchanged and shows only as a warning.
 */
#include "game/core/Config/ConfigLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::RemoteConfig;
using engine::RemoteConfigItem;

// Builds a configuration with a single item. The class name serves both as the map key and as the
// item's own name, so the two cannot differ.
RemoteConfig WithItem(const std::string& className, std::vector<RemoteConfigItem::Field> fields) {
  std::map<std::string, RemoteConfigItem, std::less<>> items;
  items.emplace(className, RemoteConfigItem(className, std::move(fields)));
  return RemoteConfig("B", std::move(items));
}

// The loaders are handed only the configuration; the engine is here for its log, which each test
// reads to count warnings.
class ConfigLoading : public ::testing::Test {
 public:
  testing_support::TestEngine test;
};

TEST_F(ConfigLoading, WithoutRemoteItemsEveryRecordHasItsClassDefaults) {
  const RemoteConfig none;
  const Config::AdConfig ad = ConfigLoader::LoadAdConfig(none);
  const Config::AmountConfig amount = ConfigLoader::LoadAmountConfig(none);
  const Config::SpinBaseConfig base = ConfigLoader::LoadSpinBaseConfig(none);

  // The name travels with each value so that a failure in the loop says which field is wrong.
  struct IntDefault {
    const char* name;
    int actual;
    int expected;
  };
  const std::vector<IntDefault> ints = {
      {"offlineIncomeDelay", ad.offlineIncomeDelay, 300},
      {"offlineIncomeLimitInMinute", ad.offlineIncomeLimitInMinute, 72},
      {"platinumBoxDelay", ad.platinumBoxDelay, 150},
      {"keepItMinLevel", ad.keepItMinLevel, 3},
      {"keepItMaxLevel", ad.keepItMaxLevel, 6},
      {"autoSellFirstSessionShowFree", ad.autoSellFirstSessionShowFree, 300},
      {"autoSellShowFreeDelay", ad.autoSellShowFreeDelay, 90},
      {"autoTapDelay", ad.autoTapDelay, 150},
      {"mapUnlockMultiplier", amount.mapUnlockMultiplier, 420000},
      {"candyUnlockTwoLevelOne", amount.candyUnlockTwoLevelOne, 59},
      {"candyUnlockThreeLevelOne", amount.candyUnlockThreeLevelOne, 2517},
      {"slotUnlockOneLevelOne", amount.slotUnlockOneLevelOne, 571},
      {"mapUnlockTwo", amount.mapUnlockTwo, 75200},
      {"autoSellLevelOne", amount.autoSellLevelOne, 750},
      {"slotUnlockGeneralMultiplier", amount.slotUnlockGeneralMultiplier, 135},
      {"candyAddGeneralMultiplier", amount.candyAddGeneralMultiplier, 107},
      {"windroseUnlockOneLevelOne", amount.windroseUnlockOneLevelOne, 351},
      {"truckLimit", amount.truckLimit, 15},
      {"windroseActiveSeconds", amount.windroseActiveSeconds, 45},
      {"windroseChargeSeconds", amount.windroseChargeSeconds, 315},
      {"taskRefreshTimeInMinute", amount.taskRefreshTimeInMinute, 120},
  };
  for (const IntDefault& field : ints) EXPECT_EQ(field.actual, field.expected) << field.name;

  // The two float fields are exactly the float 0.5.
  EXPECT_EQ(ad.offlineIncomeMultiplierPerMinute, 0.5f);
  EXPECT_EQ(amount.firstLevelEasyMultiplier, 0.5f);

  // A plain list of bools carries no names, so a failure reports a position: switch 0 is
  // autoSellEnabled and switch 15 is increaseCapacityUpgrade. Reordering the list changes those
  // numbers.
  const std::vector<bool> switches = {base.autoSellEnabled,  base.autoTapEnabled,
                                      base.platBoxEnabled,   base.keepItEnabled,
                                      base.shopEnabled,      base.unlockSkinWithRVEnabled,
                                      base.easyFirstLevel,   base.spaceLevelOnTwoEnabled,
                                      base.truckEnabled,     base.windroseEnabled,
                                      base.betterOnboard,    base.combineUpgrade,
                                      base.basicBottomPanel, base.candyValueDecrease,
                                      base.hourlyTasks,      base.increaseCapacityUpgrade};
  for (std::size_t i = 0; i < switches.size(); ++i) EXPECT_FALSE(switches[i]) << "switch " << i;
  // A missing item is an ordinary case: nothing at all may be logged, not even below warning
  // level.
  EXPECT_EQ(test.log().lines().size(), 0u);
}

TEST_F(ConfigLoading, AFullyValidItemOverridesTheFieldsItNames) {
  // Whole numbers arrive as 64-bit integers and fractions as doubles, while the record holds int
  // and float. The value 0.25 has an exact float form, so the comparison below can be exact.
  const RemoteConfig remote = WithItem("AmountConfig", {{"truckLimit", std::int64_t{20}},
                                                        {"firstLevelEasyMultiplier", 0.25},
                                                        {"mapUnlockTwo", std::int64_t{1000}}});
  const Config::AmountConfig amount = ConfigLoader::LoadAmountConfig(remote);
  EXPECT_EQ(amount.truckLimit, 20);
  EXPECT_EQ(amount.firstLevelEasyMultiplier, 0.25f);
  EXPECT_EQ(amount.mapUnlockTwo, 1000);
  EXPECT_EQ(amount.truckRefreshTime, 300) << "an unnamed field keeps its default";
  EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 0u);
  // The same configuration is read by another loader, which must ignore an item that does not
  // carry its class name.
  EXPECT_EQ(ConfigLoader::LoadAdConfig(remote).autoTapStay, 60) << "another class's item";
}

TEST_F(ConfigLoading, UnusableFieldsKeepTheirDefaultsWithOneWarningEach) {
  struct Case {
    const char* className;
    RemoteConfigItem::Field field;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // No value is converted to fit: text, fractions for an int, NaN, infinity, a bool for a number
  // and a number for a bool are all refused, as is 2 to the power 40, which does not fit in an
  // int. Names must match exactly, including case, so mapUnlockTwoo and TruckEnabled count as
  // unknown. The text "180" and the number 30.5 would give the default if parsed or truncated, so
  // only the warning count exposes such a conversion.
  const std::vector<Case> cases = {
      {"AdConfig", {"keepItDelay", std::string("180")}},
      {"AdConfig", {"keepItStay", 30.5}},
      {"AdConfig", {"offlineIncomeMultiplierPerMinute", nan}},
      {"AdConfig", {"autoTapStay", true}},
      {"AmountConfig", {"firstLevelEasyMultiplier", infinity}},
      {"AmountConfig", {"truckLimit", std::int64_t{1} << 40}},
      {"AmountConfig", {"windroseActiveSeconds", RemoteConfigItem::Unusable{"null"}}},
      {"AmountConfig", {"mapUnlockTwoo", std::int64_t{5}}},
      {"SpinBaseConfig", {"truckEnabled", std::int64_t{1}}},
      {"SpinBaseConfig", {"hourlyTasks", std::string("true")}},
      {"SpinBaseConfig", {"TruckEnabled", true}},
  };
  for (const Case& c : cases) {
    // Without clearing, the warnings of earlier rows would add up and the count of one would fail
    // from the second row on.
    test.log().Clear();
    const RemoteConfig remote = WithItem(c.className, {c.field});
    // All three loaders run for every row, so the single warning also proves that the two loaders
    // without an item stay silent.
    const Config::AdConfig ad = ConfigLoader::LoadAdConfig(remote);
    const Config::AmountConfig amount = ConfigLoader::LoadAmountConfig(remote);
    const Config::SpinBaseConfig base = ConfigLoader::LoadSpinBaseConfig(remote);
    const std::string where = std::string(c.className) + "." + c.field.first;
    EXPECT_EQ(ad.keepItDelay, 180) << where;
    EXPECT_EQ(ad.keepItStay, 30) << where;
    EXPECT_EQ(ad.offlineIncomeMultiplierPerMinute, 0.5f) << where;
    EXPECT_EQ(ad.autoTapStay, 60) << where;
    EXPECT_EQ(amount.firstLevelEasyMultiplier, 0.5f) << where;
    EXPECT_EQ(amount.truckLimit, 15) << where;
    EXPECT_EQ(amount.windroseActiveSeconds, 45) << where;
    EXPECT_EQ(amount.mapUnlockTwo, 75200) << where;
    EXPECT_FALSE(base.truckEnabled) << where;
    EXPECT_FALSE(base.hourlyTasks) << where;
    EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 1u) << where;
    // The warning has to mention both the class and the field, which is what lets someone find the
    // bad entry in the remote settings.
    EXPECT_EQ(test.log().Matching(LogLevel::Warning, {c.className, c.field.first}).size(), 1u)
        << where;
  }
}

TEST_F(ConfigLoading, APartialItemKeepsItsGoodFieldsAndWarnsOncePerBadOne) {
  // Two good fields surround three bad ones: a number for a switch, a NaN and an unknown name. The
  // last field is good, so it is lost if reading stops at the first bad one.
  const RemoteConfig remote =
      WithItem("SpinBaseConfig", {{"windroseEnabled", true},
                                  {"truckEnabled", std::int64_t{1}},
                                  {"combineUpgrade", std::numeric_limits<double>::quiet_NaN()},
                                  {"retired", true},
                                  {"keepItEnabled", true}});
  const Config::SpinBaseConfig base = ConfigLoader::LoadSpinBaseConfig(remote);
  EXPECT_TRUE(base.windroseEnabled);
  EXPECT_TRUE(base.keepItEnabled);
  EXPECT_FALSE(base.truckEnabled);
  EXPECT_FALSE(base.combineUpgrade);
  // One warning for each bad field and none for the good ones; the loop below ties each warning to
  // its field.
  EXPECT_EQ(test.log().CountAt(LogLevel::Warning), 3u);
  for (const char* field : {"truckEnabled", "combineUpgrade", "retired"}) {
    EXPECT_EQ(test.log().Matching(LogLevel::Warning, {"SpinBaseConfig", field}).size(), 1u)
        << field;
  }
}

}  // namespace
}  // namespace game
