/*
 * Checks how the price table of a scene is overwritten from the remote configuration and then
 * looked up by name. A helper loads a scene with one manager and given rows; the manager replaces
 * the rows whose names the configuration covers while the scene loads, so the tests read the
 * amounts without stepping. Other rows keep their scene values, and unknown names give a fixed
 * large amount.
 */
#include "game/core/Managers/AmountManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using engine::RemoteConfig;
using engine::RemoteConfigItem;

// The eight configured rows in table order, then a row the configuration does not know.
const std::vector<std::string> kRowNames = {
    "Candy_Unlock_1_2",        "Candy_Unlock_1_3",         "Slot_Amount_1_1",
    "Slot_Upgrade_Multiplier", "Candy_Upgrade_Multiplier", "Map_Unlock_2",
    "AutoSellAmount_1",        "WindroseAmount_1_1",       "Candy_Amount_1_0"};

// Every row starts at 1.0, a value none of the configured prices has, so a row that was not
// overwritten stands out.
std::vector<Amount> SceneRows() {
  std::vector<Amount> rows;
  for (const std::string& name : kRowNames) rows.push_back({name, 1.0});
  return rows;
}

// Both items are always present, even with no fields; an empty item leaves its record at the
// defaults.
std::unique_ptr<RemoteConfig> Remote(std::vector<RemoteConfigItem::Field> amountFields,
                                     std::vector<RemoteConfigItem::Field> baseFields) {
  std::map<std::string, RemoteConfigItem, std::less<>> items;
  items.emplace("AmountConfig", RemoteConfigItem("AmountConfig", std::move(amountFields)));
  items.emplace("SpinBaseConfig", RemoteConfigItem("SpinBaseConfig", std::move(baseFields)));
  return std::make_unique<RemoteConfig>("Default", std::move(items));
}

// A game scene holding one amount manager with `rows`, under the given remote configuration.
class AmountTable {
 public:
  AmountTable(std::unique_ptr<RemoteConfig> remote, std::vector<Amount> rows)
      : test(ServicesWith(std::move(remote))) {
    // The rows are moved into the component, so this callback can use them only once. It has to
    // run before the constructor ends, since callers use the manager straight away.
    test.LoadScene([&](engine::Scene& scene) {
      manager = &scene.CreateObject("Amounts").AddComponent<AmountManager>(std::move(rows));
    });
  }

  // Static because it runs in the initializer list, before any member of this object exists.
  static engine::Services ServicesWith(std::unique_ptr<RemoteConfig> remote) {
    engine::Services services;
    services.remoteConfig = std::move(remote);
    return services;
  }

  testing_support::TestEngine test;
  // Borrowed from the scene that the engine above owns.
  AmountManager* manager = nullptr;
};

TEST(AmountManagerSetUp, OverwritesTheEightFirstMapRowsFromTheConfiguration) {
  struct Case {
    const char* label;
    std::vector<RemoteConfigItem::Field> amountFields;
    std::vector<RemoteConfigItem::Field> baseFields;
    std::vector<double> expected;  // in kRowNames order
  };
  // The easy switch scales only the candy, slot, map and auto-sell prices: 59 becomes 29.5 and
  // 75200 becomes 37600, while the multipliers 135 and 107 and the windrose price 351 stay. In the
  // third case 0.1 is first stored as a float, so the expected values widen 0.1f back to double; a
  // plain 0.1 would differ in the last digits and fail the exact comparison.
  const std::vector<Case> cases = {
      {"defaults", {}, {}, {59, 2517, 571, 135, 107, 75200, 750, 351, 1.0}},
      {"easy first map",
       {},
       {{"easyFirstLevel", true}},
       {29.5, 1258.5, 285.5, 135, 107, 37600, 375, 351, 1.0}},
      {"easy with a remote factor, taken in double from the float",
       {{"firstLevelEasyMultiplier", 0.1}},
       {{"easyFirstLevel", true}},
       {59 * double{0.1f}, 2517 * double{0.1f}, 571 * double{0.1f}, 135, 107, 75200 * double{0.1f},
        750 * double{0.1f}, 351, 1.0}},
      {"remote prices, factor unused while easy is off",
       {{"mapUnlockTwo", std::int64_t{1000}},
        {"windroseUnlockOneLevelOne", std::int64_t{7}},
        {"firstLevelEasyMultiplier", 0.1}},
       {},
       {59, 2517, 571, 135, 107, 1000, 750, 7, 1.0}},
  };
  for (const Case& c : cases) {
    AmountTable table(Remote(c.amountFields, c.baseFields), SceneRows());
    for (std::size_t i = 0; i < kRowNames.size(); ++i) {
      EXPECT_EQ(table.manager->GetAmount(kRowNames[i]), c.expected[i])
          << c.label << ": " << kRowNames[i];
    }
  }
}

TEST(AmountManagerLookUp, TakesTheFirstExactMatchElseTheMissingAmount) {
  // An empty configuration still overwrites the known names with the defaults, so both
  // Map_Unlock_2 rows end at 75200. Map_Unlock_3 is not configured and keeps 10 and 20, of which
  // the lookup returns the first.
  AmountTable table(std::make_unique<RemoteConfig>(), {{"Map_Unlock_3", 10.0},
                                                       {"Map_Unlock_3", 20.0},
                                                       {"Map_Unlock_2", 1.0},
                                                       {"Map_Unlock_2", 2.0}});
  const AmountManager& amounts = *table.manager;
  EXPECT_EQ(amounts.GetAmount("Map_Unlock_3"), 10.0);
  EXPECT_EQ(amounts.amounts[1].amount, 20.0) << "an unconfigured row keeps its scene value";
  EXPECT_EQ(amounts.amounts[2].amount, 75200.0);
  EXPECT_EQ(amounts.amounts[3].amount, 75200.0) << "every row of a configured name";
  // Names match only exactly: another case or a trailing space finds nothing and gives the missing
  // amount instead of an error.
  EXPECT_EQ(amounts.GetAmount("map_unlock_3"), 999999999.0);
  EXPECT_EQ(amounts.GetAmount("Map_Unlock_3 "), 999999999.0);
  EXPECT_EQ(amounts.GetAmount("Candy_Unlock_1_2"), 999999999.0)
      << "a configured row the scene lacks";
}

TEST(AmountManagerRegistration, ASecondManagerDestroysItsOwnObject) {
  testing_support::TestEngine test;
  // These references turn false once their object is destroyed, so the second can be tested after
  // its object is gone, which a raw pointer would not allow.
  engine::Ref<engine::SceneObject> first;
  engine::Ref<engine::SceneObject> second;
  test.LoadScene([&](engine::Scene& scene) {
    first = &scene.CreateObject("first");
    first->AddComponent<AmountManager>();
    second = &scene.CreateObject("second");
    second->AddComponent<AmountManager>();
  });
  // The second object goes away during this step, so the checks have to follow it.
  test.Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(AmountManager::instance.get(), first->GetComponent<AmountManager>());
}

}  // namespace
}  // namespace game
