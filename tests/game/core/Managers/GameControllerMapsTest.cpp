/*
 * Runs the controller's map operations in a MapWorld: opening the next map, switching between
 * opened ones, reading incomes, crediting the other maps and changing the candy. The callback
 * fills the store before the first Step brings the controller up. An operation writes its results
 * to the store and leaves a reload pending; the next Step carries the reload out, and only then
 * does the controller hold the new map. Tests therefore check the store right after the call and
 * the controller one Step later.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/NumberText.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "tests/game/core/Managers/MapWorld.h"

namespace {

using Kind = RecordingAnalytics::Kind;
using game::StrWithMapID;

void StoreDouble(engine::Store& store, const std::string& key, double value) {
  store.SetString(key, engine::FormatG17(value));
}

// Both numbers go through the same suffix helper, so ("Candy_Unlock", 2, 3) becomes
// "Candy_Unlock_2_3".
std::string SlotKey(const char* key, int map, int n) {
  return StrWithMapID(StrWithMapID(key, map), n);
}

// Every seed is a multiple of the new candy value, 3 * 2 = 6. The next map's price, for example,
// is 6 * 420000 = 2520000, and the balance keeps 60000 - 40000 = 20000.
TEST(OpenNewMap, SeedsTheNewMapFromThreeTimesTheLastIncomeAndPaysItsPrice) {
  MapWorld world({.mapID = 1, .maxMapID = 1, .balance = 60000.0}, [](engine::Store& store) {
    StoreDouble(store, "IncomeValue_1", 2.0);
    StoreDouble(store, "Map_Unlock_2", 40000.0);
  });
  // One scripted number for each upgrade price, in the order in which they are drawn. All four are
  // exact as float and as double, so the products below can be compared exactly.
  world.random->floats = {1.5f, 2.25f, 4.75f, 5.5f};
  world.Step();
  world.controller().OpenNewMap();

  EXPECT_TRUE(world.ReloadPending());
  EXPECT_EQ(world.store().GetInt("MaxMapID", 0), 2);
  EXPECT_EQ(world.store().GetInt("MapID", 0), 2);
  EXPECT_EQ(world.balance(), 20000.0);
  const std::vector<std::pair<std::string, double>> seeds{
      {"CandyPartValue_2", 6.0},
      {"Map_Unlock_3", 2520000.0},
      {"AutoSellAmount_2", 36000.0},
      {SlotKey("Candy_Unlock", 2, 2), 5700.0},
      {SlotKey("Candy_Unlock", 2, 3), 165000.0},
      {SlotKey("Slot_Amount", 2, 1), 28800.0},
      {SlotKey("Candy_Amount", 2, 0), 7200.0},
      {SlotKey("WindroseAmount", 2, 1), 28500.0},
      {"Upgrade_AddSpinner_Currency_2", 6.0 * 1.5},
      {"Upgrade_MergeSpinner_Currency_2", 6.0 * 2.25},
      {"Upgrade_AddCapacity_Currency_2", 6.0 * 4.75},
      {"Upgrade_Income_Currency_2", 6.0 * 5.5},
  };
  for (const auto& [key, value] : seeds) EXPECT_EQ(world.Stored(key), value) << key;
  EXPECT_EQ(world.store().GetInt("CandyLevel_2", 0), 1);
  const std::vector<std::pair<float, float>> drawn{
      {1.0f, 2.0f}, {2.0f, 3.0f}, {4.0f, 5.0f}, {5.0f, 6.0f}};
  // The order of the ranges counts too, since it decides which upgrade gets which number.
  EXPECT_EQ(world.random->floatRanges, drawn);
  const auto& calls = world.analytics->calls();
  // back() on an empty list is undefined, so an empty one has to end the test here.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, Kind::LevelFinished);
  // The finished level is the map being left, not the one just opened.
  EXPECT_EQ(calls.back().name, "LevelID_1");
  EXPECT_TRUE(calls.back().complete);
  EXPECT_EQ(calls.back().score, 1);

  // The first load came from building the world, so a total of 2 means exactly one reload.
  world.Step();
  EXPECT_EQ(world.loadCount(), 2);
  EXPECT_EQ(world.controller().mapID, 2);
  EXPECT_EQ(world.controller().maxMapID, 2);
}

TEST(OpenNewMap, FromAnOlderMapUsesTheHighestMapsIncomeAndLandsOnTheNewMap) {
  // Map 3 has never sold, so it counts 1 per second whatever map 1 earns.
  MapWorld world({.mapID = 1, .maxMapID = 3, .balance = 1e12},
                 [](engine::Store& store) { StoreDouble(store, "IncomeValue_1", 100.0); });
  world.Step();
  world.controller().OpenNewMap();
  EXPECT_EQ(world.store().GetInt("MapID", 0), 4);
  // 3 * 1 from map 3; map 1's income of 100 would have given 300. The price of map 5 follows as 3
  // * 420000 = 1260000.
  EXPECT_EQ(world.Stored("CandyPartValue_4"), 3.0);
  EXPECT_EQ(world.Stored("Map_Unlock_5"), 1260000.0);
}

// Map 12 is the last, and its row holds 1e300 so that money cannot be the reason for the refusal.
// A balance equal to the price is enough. In the double click row 120000 would cover 50000 twice,
// so the 70000 left shows that the second click paid nothing.
TEST(OpenNewMap, IsRefusedAtTheLastMapAboveTheBalanceAndWhileAReloadIsPending) {
  struct Case {
    const char* name;
    int maxMapID;
    double balance;
    int clicks;
    int expectedMaxMap;
    double expectedBalance;
  };
  // Map 2 costs 50000.
  const std::vector<Case> cases{
      {"last map", 12, 1e300, 1, 12, 1e300},
      {"poor", 1, 49999.0, 1, 1, 49999.0},
      {"exactly covered", 1, 50000.0, 1, 2, 0.0},
      {"double click", 1, 120000.0, 2, 2, 70000.0},
  };
  for (const Case& c : cases) {
    MapWorld world({.mapID = c.maxMapID, .maxMapID = c.maxMapID, .balance = c.balance},
                   [](engine::Store& store) { StoreDouble(store, "Map_Unlock_2", 50000.0); });
    world.Step();
    for (int i = 0; i < c.clicks; ++i) world.controller().OpenNewMap();
    EXPECT_EQ(world.store().GetInt("MaxMapID", 0), c.expectedMaxMap) << c.name;
    EXPECT_EQ(world.balance(), c.expectedBalance) << c.name;
    world.Step();
    EXPECT_LE(world.controller().maxMapID, 12) << c.name;
  }
}

// Valid targets run from 1 to the highest opened map. A refused operation leaves no reload
// pending, and the Step that follows is then an ordinary frame that must keep the map.
TEST(MapSwitch, ChangeMapAndTheStepsKeepToTheOpenedMaps) {
  struct Case {
    const char* name;
    int mapID;
    int maxMapID;
    void (*operation)(game::GameController&);
    int expectedMap;  // 0: refused, nothing reloads
  };
  const std::vector<Case> cases{
      {"change to an opened map", 3, 3, [](game::GameController& c) { c.ChangeMap(2); }, 2},
      {"change to map 0", 1, 3, [](game::GameController& c) { c.ChangeMap(0); }, 0},
      {"change past the opened maps", 1, 3, [](game::GameController& c) { c.ChangeMap(4); }, 0},
      {"step up", 1, 2, [](game::GameController& c) { c.IncMap(); }, 2},
      {"step up at the highest map", 2, 2, [](game::GameController& c) { c.IncMap(); }, 0},
      {"step down", 2, 2, [](game::GameController& c) { c.DesMap(); }, 1},
      {"step down at map 1", 1, 2, [](game::GameController& c) { c.DesMap(); }, 0},
  };
  for (const Case& c : cases) {
    MapWorld world({.mapID = c.mapID, .maxMapID = c.maxMapID});
    world.Step();
    c.operation(world.controller());
    EXPECT_EQ(world.ReloadPending(), c.expectedMap != 0) << c.name;
    world.Step();
    EXPECT_EQ(world.controller().mapID, c.expectedMap != 0 ? c.expectedMap : c.mapID) << c.name;
  }
}

// Map 3 is open, so the later calls would be valid by themselves; only the pending reload stops
// them. The first choice wins, and the scene loads just once more.
TEST(MapSwitch, ASecondOperationBeforeTheReloadIsIgnored) {
  MapWorld world({.mapID = 1, .maxMapID = 3});
  world.Step();
  world.controller().ChangeMap(2);
  world.controller().ChangeMap(3);
  world.controller().IncMap();
  world.Step();
  EXPECT_EQ(world.controller().mapID, 2);
  EXPECT_EQ(world.loadCount(), 2);
}

// GetMapIncome reads the current map and falls back to 0.1f. FindMaxIncomeMap returns the largest
// income, not a map number, and falls back to 0. It leaves out maps 11 and 12 even when they are
// open and earn more: 5 wins over 2e9.
TEST(MapIncome, ReadersCountMapsWithoutASaleTheirOwnWay) {
  struct Case {
    const char* name;
    std::map<int, double> incomes;
    double mapIncome;
    double maxIncome;
  };
  const std::vector<Case> cases{
      {"no sale anywhere", {}, static_cast<double>(0.1f), 0.0},
      {"maps 11 and 12 are not counted", {{1, 2.5}, {3, 5.0}, {11, 1e9}, {12, 2e9}}, 2.5, 5.0},
      {"a negative income reads as none", {{1, -4.0}, {2, -1.0}}, static_cast<double>(0.1f), 0.0},
  };
  for (const Case& c : cases) {
    MapWorld world({.mapID = 1, .maxMapID = 12}, [&](engine::Store& store) {
      for (const auto& [map, income] : c.incomes) {
        StoreDouble(store, StrWithMapID("IncomeValue", map), income);
      }
    });
    world.Step();
    EXPECT_EQ(world.controller().GetMapIncome(), c.mapIncome) << c.name;
    EXPECT_EQ(world.controller().FindMaxIncomeMap(), c.maxIncome) << c.name;
  }
}

// The current map is left out of the sum: on map 2 the others give 5 + 7 = 12 and its own 100 is
// ignored. An opened map without a sale adds 1, so 4 + 1 = 5 in the last row.
TEST(OtherMapsIncome, IsCreditedEveryTwoSecondsAndFloatsItsSum) {
  struct Case {
    const char* name;
    int mapID;
    int maxMapID;
    std::map<int, double> incomes;
    double gain;
  };
  const std::vector<Case> cases{
      {"one map: nothing to credit", 1, 1, {{1, 50.0}}, 0.0},
      {"the maps around the current one", 2, 3, {{1, 5.0}, {2, 100.0}, {3, 7.0}}, 12.0},
      {"a map without a sale counts 1", 1, 3, {{2, 4.0}}, 5.0},
  };
  for (const Case& c : cases) {
    MapWorld world({.mapID = c.mapID, .maxMapID = c.maxMapID, .balance = 10.0},
                   [&](engine::Store& store) {
                     for (const auto& [map, income] : c.incomes) {
                       StoreDouble(store, StrWithMapID("IncomeValue", map), income);
                     }
                   });
    world.Step();
    // A price written behind the upgrades' back shows once the credit refreshes them.
    StoreDouble(world.store(), StrWithMapID("Upgrade_AddSpinner_Currency", c.mapID), 7.0);
    // Long enough for the first credit and too short for a second one.
    world.StepSeconds(1.05);
    EXPECT_EQ(world.balance(), 10.0 + c.gain) << c.name;
    // The refresh also comes with a single map, where there is nothing to credit and no text
    // floats.
    EXPECT_EQ(world.upgrades().upgrades.front().currency, 7.0) << c.name;
    std::string floating =
        c.maxMapID >= 2 ? game::CurrencyManager::CountToStr(c.gain) + "/s\n" : "";
    EXPECT_EQ(world.incomeText->text(), floating) << c.name;
    if (c.maxMapID >= 2) {
      // The text rises from its resting height of -260 while it shows, then is emptied and put
      // back there before the next credit.
      EXPECT_GT(world.incomeText->object().transform().localPosition().y, -260.0f) << c.name;
    }
    world.StepSeconds(1.3);
    EXPECT_EQ(world.incomeText->text(), "") << c.name;
    EXPECT_FLOAT_EQ(world.incomeText->object().transform().localPosition().y, -260.0f) << c.name;
    // This brings the time to just over three seconds, where the second credit has been paid as
    // well.
    world.StepSeconds(0.7);
    EXPECT_EQ(world.balance(), 10.0 + 2.0 * c.gain) << c.name;
  }
}

TEST(ChangeCandy, PaysTheTablePriceAndRaisesTheCandyOfTheMap) {
  MapWorld world({.mapID = 1, .maxMapID = 1, .balance = 2000.0, .candyLevel = 1});
  world.Step();
  // Set after the first frame and right before the call, so that the frame cannot replace it.
  world.controller().fabric->candyPartValue = 0.5;
  world.controller().ChangeCandy();
  // Going from level 1 to level 2 costs 1500, which leaves 500 of the 2000.
  EXPECT_EQ(world.balance(), 500.0);
  EXPECT_EQ(world.store().GetInt("CandyLevel_1", 0), 2);
  EXPECT_EQ(world.Stored("CandyPartValue_1"), 10.0);
  EXPECT_EQ(world.store().GetFloat("CutTimerBase_1", 0.0f), 1.25f);
  EXPECT_TRUE(world.ReloadPending());
}

// Level 3 is the last, and its balance of 1e30 rules out the price as the reason. The other row
// has a level left to gain but too little money. Neither may pay, raise the level or reload.
TEST(ChangeCandy, IsRefusedAtTheLastCandyLevelAndAboveTheBalance) {
  struct Case {
    int candyLevel;
    double balance;
  };
  for (const Case& c : std::vector<Case>{{3, 1e30}, {2, 299999.0}}) {
    MapWorld world({.mapID = 1, .maxMapID = 1, .balance = c.balance, .candyLevel = c.candyLevel});
    world.Step();
    world.controller().ChangeCandy();
    EXPECT_EQ(world.balance(), c.balance) << c.candyLevel;
    EXPECT_EQ(world.store().GetInt("CandyLevel_1", 0), c.candyLevel);
    EXPECT_FALSE(world.ReloadPending());
  }
}

}  // namespace
