/*
 * Checks the progress panel, which shows the next thing to buy, either a candy or a factory,
 * together with its price, a slider and buttons. Each test builds a map world from a starting
 * state, writes prices into the store before play begins, steps so that the panel is drawn and
 * then reads texts and visibility. The last test sets the candy level directly to check the
 * upgrade hint and the hiding of a finished panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/NumberText.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "tests/game/core/Managers/MapWorld.h"

namespace {

using game::CurrencyManager;

// The store keeps these prices as text. Seventeen significant digits are enough to read back
// exactly the same double.
void StoreDouble(engine::Store& store, const std::string& key, double value) {
  store.SetString(key, engine::FormatG17(value));
}

TEST(ProgressPanel, TheNextCandyIsOfferedOnlyOnceTheBalanceIsAboveItsPrice) {
  struct Case {
    double balance;
    bool offered;
    float slider;
  };
  // At a price of 1000, a balance of 400 fills the slider to 0.4, and exactly 1000 fills it
  // without offering the candy; only 1000.5 does. The slider value of the offered row is not
  // compared.
  for (const Case& c :
       std::vector<Case>{{400.0, false, 0.4f}, {1000.0, false, 1.0f}, {1000.5, true, 0.0f}}) {
    // On map 2 with candy level 1 the next candy is the second, so its price goes under
    // Candy_Unlock_2_2.
    MapWorld world({.mapID = 2, .maxMapID = 2, .balance = c.balance, .candyLevel = 1},
                   [](engine::Store& store) { StoreDouble(store, "Candy_Unlock_2_2", 1000.0); });
    world.Step();
    EXPECT_EQ(world.nextCandyText->text(), "UI.NextCandy");
    EXPECT_EQ(world.candyNeedText->text(), CurrencyManager::CountToStr(1000.0));
    EXPECT_EQ(world.changeCandyButton->activeSelf(), c.offered) << c.balance;
    EXPECT_EQ(world.candyArrow->activeSelf(), c.offered) << c.balance;
    if (!c.offered) {
      EXPECT_FLOAT_EQ(world.candyNeedSlider->value(), c.slider) << c.balance;
    }
    // The black-candies hint belongs to map 1.
    EXPECT_FALSE(world.blackCandies->activeSelf());
  }
}

TEST(ProgressPanel, APriceOfZeroOrLessShowsTheSliderFull) {
  // Balance and price are both zero, and dividing them would give NaN, so the panel must fill the
  // slider without dividing. The candy is still not offered, as zero is not above zero.
  MapWorld world({.mapID = 2, .maxMapID = 2, .balance = 0.0, .candyLevel = 1},
                 [](engine::Store& store) { StoreDouble(store, "Candy_Unlock_2_2", 0.0); });
  world.Step();
  EXPECT_FLOAT_EQ(world.candyNeedSlider->value(), 1.0f);
  EXPECT_FALSE(world.changeCandyButton->activeSelf());
}

TEST(ProgressPanel, OnTheFirstStartTheAffordableCandyBringsBackTheHiddenButtonsOnce) {
  // Hides the two menu buttons on the controller, so that their later appearance can only come
  // from the panel.
  auto hideMenuButtons = [](game::GameController& controller) {
    game::Show(controller.candiesButton, false);
    game::Show(controller.upgradesButton, false);
  };
  MapWorld world(
      {.mapID = 1, .maxMapID = 1, .candyLevel = 1, .firstStart = true},
      [](engine::Store& store) { StoreDouble(store, "Candy_Unlock_1_2", 100.0); }, hideMenuButtons);
  world.Step();
  // Checked before the money arrives, or the buttons could have been visible all along.
  EXPECT_FALSE(world.upgradesButton->activeSelf());
  // Adding 200 lifts the balance above the price of 100, so the next step makes the offer.
  world.currency().Add(200.0);
  world.Step();
  for (engine::SceneObject* shown : {world.changeCandyButton, world.candyArrow, world.candiesButton,
                                     world.blackCandies, world.upgradesButton}) {
    EXPECT_TRUE(shown->activeSelf()) << shown->name();
  }
  // This stored flag is what makes the hint a one-time event.
  EXPECT_EQ(world.store().GetInt("ShowCandiesBlack", 0), 1);

  // Loads the same map again with the flag now set: the candy is still offered, but the
  // black-candies hint and the upgrades button do not come back.
  world.controller().ChangeMap(1);
  world.Step(2);
  EXPECT_TRUE(world.changeCandyButton->activeSelf());
  EXPECT_FALSE(world.blackCandies->activeSelf());
  EXPECT_FALSE(world.upgradesButton->activeSelf());
}

TEST(ProgressPanel, TheNextFactoryFollowsTheLastCandyOrTheCombinedUpgrade) {
  struct Case {
    const char* name;
    int mapID;
    int maxMapID;
    int candyLevel;
    bool combineUpgrade;
    double balance;
    bool offered;
    bool arrow;
  };
  // A factory follows candy level 3, or already level 1 with the combined upgrade. As with
  // candies, the balance must be above the price: 6000 is enough for 5000, but 5000 is not and
  // only fills the slider. The arrow depends on the number of open maps as well: it shows with
  // five and no longer with six, although the button is offered in both.
  const std::vector<Case> cases{
      {"last candy, affordable", 1, 1, 3, false, 6000.0, true, true},
      {"combined upgrade, affordable", 1, 1, 1, true, 6000.0, true, true},
      {"exactly the price", 1, 1, 3, false, 5000.0, false, false},
      {"six maps: no arrow", 6, 6, 3, false, 6000.0, true, false},
      {"five maps: arrow", 5, 5, 3, false, 6000.0, true, true},
  };
  for (const Case& c : cases) {
    testing_support::RemoteFields switches;
    if (c.combineUpgrade) switches.push_back({"combineUpgrade", true});
    MapWorld world({.mapID = c.mapID,
                    .maxMapID = c.maxMapID,
                    .balance = c.balance,
                    .candyLevel = c.candyLevel,
                    .switches = switches},
                   [&](engine::Store& store) {
                     // The price belongs to the first map not yet open, counted from the highest
                     // open map: with one map open it is stored for map 2.
                     StoreDouble(store, game::StrWithMapID("Map_Unlock", c.maxMapID + 1), 5000.0);
                   });
    world.Step();
    EXPECT_EQ(world.nextCandyText->text(), "UI.NextFactory") << c.name;
    EXPECT_EQ(world.candyNeedText->text(), CurrencyManager::CountToStr(5000.0)) << c.name;
    EXPECT_EQ(world.changeMapButton->activeSelf(), c.offered) << c.name;
    EXPECT_EQ(world.factoryArrow->activeSelf(), c.arrow) << c.name;
    EXPECT_FALSE(world.changeCandyButton->activeSelf()) << c.name;
    if (!c.offered) {
      EXPECT_FLOAT_EQ(world.candyNeedSlider->value(), static_cast<float>(c.balance / 5000.0));
    }
  }
}

TEST(ProgressPanel, WithEveryFactoryOpenNoFactoryPriceIsShown) {
  // All twelve maps are open while the player stands on map 3. The huge balance would cover any
  // price, so the hidden button shows that there is nothing left to sell; the heading stays and
  // the price is blank.
  MapWorld world({.mapID = 3,
                  .maxMapID = 12,
                  .balance = 1e30,
                  .candyLevel = 1,
                  .switches = {{"combineUpgrade", true}}});
  world.Step();
  EXPECT_TRUE(world.progressPanel->activeSelf());
  EXPECT_EQ(world.nextCandyText->text(), "UI.NextFactory");
  EXPECT_EQ(world.candyNeedText->text(), "");
  EXPECT_FALSE(world.changeMapButton->activeSelf());
}

TEST(CandyLevel, TheUpgradeHintShowsOnceOnMapOneAndTheFinishedPanelHides) {
  struct Case {
    const char* name;
    int mapID;
    int maxMapID;
    int level;
    bool hintDone;
    bool arrow;
    bool panel;
  };
  // The hint needs map 1, candy level 2 and no earlier showing. The panel hides only when the last
  // candy and the last factory are both reached: level 3 with eleven maps keeps it, with twelve it
  // goes.
  const std::vector<Case> cases{
      {"map 1, level 2", 1, 1, 2, false, true, true},
      {"map 1, level 2, hint done", 1, 1, 2, true, false, true},
      {"map 2, level 2", 2, 2, 2, false, false, true},
      {"last candy, eleven maps", 11, 11, 3, false, false, true},
      {"last candy, twelve maps", 12, 12, 3, false, false, false},
  };
  for (const Case& c : cases) {
    MapWorld world({.mapID = c.mapID, .maxMapID = c.maxMapID, .candyLevel = 1},
                   [&](engine::Store& store) {
                     if (c.hintDone) store.SetInt("UpgradeTut", 1);
                     // After level 2 the third candy is next, so its price of 777 is the one the
                     // panel must show.
                     StoreDouble(store, game::StrWithMapID("Candy_Unlock", c.mapID) + "_3", 777.0);
                   });
    world.Step();
    // No step follows, so the hint, the panel and the price text must be updated within this call.
    world.controller().SetCandyLevel(c.level);
    EXPECT_EQ(world.controller().candyLevel, c.level) << c.name;
    EXPECT_EQ(world.upgradeArrow->activeSelf(), c.arrow) << c.name;
    EXPECT_EQ(world.progressPanel->activeSelf(), c.panel) << c.name;
    // Only level 2 leaves a next candy to price. The hint flag ends up set on map 1, whether just
    // now or beforehand, and stays unset on other maps.
    if (c.level == 2) {
      EXPECT_EQ(world.store().GetInt("UpgradeTut", 0), c.mapID == 1 ? 1 : 0) << c.name;
      EXPECT_EQ(world.candyNeedText->text(), CurrencyManager::CountToStr(777.0)) << c.name;
    }
  }
}

}  // namespace
