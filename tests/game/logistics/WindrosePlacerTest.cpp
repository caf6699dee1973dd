/*
 * Tests the windrose, a wind boost that is bought in levels and runs in a cycle of wind, charging
 * and ready. BuyWindrose raises the level, SetActivate starts a wind, and a finished video skips
 * the charge. The phase comes from two stored dates, the end of the wind and the end of the
 * charge, and stepping the world carries it to the controller, the propeller and the buttons.
 * World prepares the level, balance and camera; tests that need stored dates or an unspent camera
 * pan build their world themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/logistics/LogisticsWorld.h"

namespace {

using engine::TimeSpan;
using game::WindrosePlacer;
using logistics_test::kWindrosePrice;
using logistics_test::LogisticsOptions;
using logistics_test::LogisticsWorld;

// The camera shows the windrose.
constexpr float kWindroseViewX = -9.0f;

// A level of 0 leaves the key unset, so the windrose starts locked.
struct WindroseSetup {
  int level = 0;
  bool enabled = true;
  double balance = 0.0;
  float cameraX = kWindroseViewX;
  std::function<void(game::GameController&)> configure = nullptr;
};

// Level and switches go in before the world is built, balance and camera before its first step.
// Events from that step are cleared, so tests see what their own calls log.
std::unique_ptr<LogisticsWorld> World(const WindroseSetup& setup = {}) {
  LogisticsOptions options;
  options.windroseEnabled = setup.enabled;
  if (setup.level > 0) options.store->SetInt("WindroseLevel_1", setup.level);
  // The first-unlock pan has run, unless a test asks for it.
  options.store->SetInt("MoveCameraFirstUnlock", 1);
  options.configure = setup.configure;
  auto world = std::make_unique<LogisticsWorld>(std::move(options));
  world->currency().count = setup.balance;
  world->SetCameraX(setup.cameraX);
  world->Step();
  world->analytics->Clear();
  return world;
}

// Offsets are in seconds from now, negative for the past. Call it before the first step, so that
// the scene starts in the phase these dates describe.
void StoreDates(LogisticsWorld& world, double finishFromNow, double chargeFromNow) {
  engine::DateTime now = world.test().clock().Now();
  game::WriteStoredDate("WindroseActiveFinishDate_1", now + TimeSpan::FromSeconds(finishFromNow));
  game::WriteStoredDate("WindroseChargeNextDate_1", now + TimeSpan::FromSeconds(chargeFromNow));
}

// Returns -1 when the property is absent, which cannot match a level. std::get throws if the value
// is not an int.
int IntProperty(const RecordingAnalytics::Call& call, const std::string& name) {
  for (const auto& [key, value] : call.properties) {
    if (key == name) return std::get<int>(value);
  }
  return -1;
}

TEST(WindrosePlacer, BuysLevelOneOnlyBelowTheBalanceAndStartsItsFirstWind) {
  auto world = World({.balance = kWindrosePrice});
  world->windrose->BuyWindrose();
  EXPECT_EQ(world->windrose->windroseLevel, 0) << "a balance equal to the price is not enough";
  EXPECT_TRUE(world->analytics->EventNames().empty());

  // One above the price is enough, and leaves exactly 1 after the purchase.
  world->currency().count = kWindrosePrice + 1.0;
  world->windrose->BuyWindrose();
  EXPECT_EQ(world->windrose->windroseLevel, 1);
  EXPECT_EQ(world->store().GetInt("WindroseLevel_1"), 1);
  EXPECT_DOUBLE_EQ(world->currency().count, 1.0);
  EXPECT_EQ(world->analytics->EventNames(),
            (std::vector<std::string>{"Windrose_Buy", "Windrose_Activate"}));
  // Both events carry the level after the purchase, 1, not the 0 from before it.
  for (const auto& call : world->analytics->calls()) {
    EXPECT_EQ(IntProperty(call, "WindroseLevel"), 1) << call.name;
  }
  EXPECT_TRUE(world->windrose->wrModel->activeSelf());
  EXPECT_FALSE(world->windrose->wrPassiveModel->activeSelf());
  EXPECT_FLOAT_EQ(world->windrose->wrModel->transform().localScale().x, 0.75f);

  world->Step();
  EXPECT_TRUE(world->controller().windBoost);
  EXPECT_EQ(world->controller().windBoostLevel, 1);
  EXPECT_FLOAT_EQ(world->propeller->speed, 500.0f);
  world->Wait(45.0);
  EXPECT_FALSE(world->controller().windBoost) << "45 s of wind";
  // The charge has just begun, so the gauge shows 0; the percent sign stands before the number.
  EXPECT_EQ(world->chargingText->text(), "%0");
}

TEST(WindrosePlacer, AStoredPriceBelowZeroReadsAsTheTablesPrice) {
  LogisticsOptions options;
  // Taken as it stands, a price of -50 would lie below the balance of 100, and subtracting it
  // would raise the balance to 150. The table's price is above 100, so nothing is bought.
  options.store->SetString("WindroseAmount_1_1", "-50");
  options.store->SetInt("MoveCameraFirstUnlock", 1);
  LogisticsWorld world(std::move(options));
  world.currency().count = 100.0;
  world.Step();
  world.windrose->BuyWindrose();
  EXPECT_EQ(world.windrose->windroseLevel, 0) << "no purchase pays the player";
  EXPECT_DOUBLE_EQ(world.currency().count, 100.0);
}

TEST(WindrosePlacer, TheLevelUpStopsAtFourAndTheButtonsFollowTheLevel) {
  struct Case {
    int level;
    bool unlockShown;
    bool buyShown;
  };
  for (const Case& c : std::vector<Case>{{0, true, false}, {1, false, true}, {3, false, true},
                                         {4, false, false}}) {
    SCOPED_TRACE(c.level);
    // The balance is far above the prices, so the level alone decides whether the purchase goes
    // through.
    auto world = World({.level = c.level, .balance = 1e12});
    world->Step();
    EXPECT_EQ(world->windrose->unlockButton->activeSelf(), c.unlockShown);
    EXPECT_EQ(world->windrose->buyButton->activeSelf(), c.buyShown);
    world->windrose->BuyWindrose();
    // Level 3 goes to 4, and level 4 stays at 4.
    EXPECT_EQ(world->windrose->windroseLevel, std::min(c.level + 1, 4));
    world->SetCameraX(-5.0f);
    world->Step();
    EXPECT_FALSE(world->windrose->unlockButton->activeSelf()) << "only at the windrose view";
    EXPECT_FALSE(world->windrose->buyButton->activeSelf());
  }
}

// The signs of the offsets select the phase. With the finish ahead the wind blows; with the finish
// past and the charge date ahead it charges; with both past it is ready to start.
TEST(WindrosePlacer, ThePhaseFollowsTheTwoDates) {
  struct Case {
    const char* phase;
    double finish;
    double charge;
    bool wind;
    bool active;
    bool gauge;
    bool ready;
  };
  for (const Case& c : std::vector<Case>{{"active", 20.0, 335.0, true, true, false, false},
                                         {"charging", -10.0, 100.0, false, false, true, false},
                                         {"ready", -400.0, -40.0, false, false, false, true}}) {
    SCOPED_TRACE(c.phase);
    LogisticsOptions options;
    options.store->SetInt("WindroseLevel_1", 2);
    options.store->SetInt("MoveCameraFirstUnlock", 1);
    LogisticsWorld world(std::move(options));
    StoreDates(world, c.finish, c.charge);
    world.SetCameraX(kWindroseViewX);
    world.Step(2);
    EXPECT_EQ(world.controller().windBoost, c.wind);
    EXPECT_EQ(world.windrose->wrActive->activeSelf(), c.active);
    EXPECT_EQ(world.windrose->windObj->activeSelf(), c.active);
    EXPECT_EQ(world.windrose->chargingSlider->activeSelf(), c.gauge);
    EXPECT_EQ(world.windrose->wrReady->activeSelf(), c.ready);
    EXPECT_EQ(world.windrose->activateButton->activeSelf(), c.ready);
    // Level 2 turns the propeller at 640 during the wind; in the two other phases it idles at 5.
    EXPECT_FLOAT_EQ(world.propeller->speed, c.active ? 640.0f : 5.0f);
  }
}

TEST(WindrosePlacer, AnUnlockedWindroseWithoutDatesIsReady) {
  auto world = World({.level = 1});
  world->Step();
  EXPECT_TRUE(world->windrose->wrReady->activeSelf());
  EXPECT_FALSE(world->controller().windBoost);
  EXPECT_EQ(world->incomeText->text(), "+25% Windrose.Income");
  // Dates that were not stored are filled in as past ones, here a wind that ended 300 s ago, so
  // the windrose counts as charged.
  auto finished = game::ReadStoredDate("WindroseActiveFinishDate_1");
  ASSERT_TRUE(finished.has_value());
  EXPECT_NEAR((world->test().clock().Now() - *finished).TotalSeconds(), 300.0, 0.1);

  // An unreadable date counts as none.
  LogisticsOptions options;
  options.store->SetInt("WindroseLevel_1", 1);
  options.store->SetString("WindroseChargeNextDate_1", "soon");
  LogisticsWorld garbled(std::move(options));
  garbled.Step(2);
  EXPECT_TRUE(garbled.windrose->IsCharged());
  // The unreadable text is also replaced in the store, so it does not have to be handled again on
  // the next start.
  EXPECT_NE(garbled.store().GetString("WindroseChargeNextDate_1"), "soon");
}

// The percentage is the elapsed part of the charge divided by a hundredth of its length, cut to a
// whole number and held within 0 to 100. At -157.4 s, 157.6 / 3.15 = 50.03 gives 50. At -157.5 s
// the quotient would be exactly 50, but the float 3.15 is slightly too large, so the result is 49.
TEST(WindrosePlacer, TheGaugeCountsTheChargeInWholePercent) {
  struct Case {
    double secondsSinceChargeDate;
    int chargeSeconds;
    int percent;
  };
  for (const Case& c : std::vector<Case>{{-315.0, 315, 0},
                                         {-157.4, 315, 50},
                                         {-157.5, 315, 49},
                                         {-0.01, 315, 99},
                                         // The float divisor 3.15 leaves the end itself short.
                                         {0.0, 315, 99},
                                         {0.5, 315, 100},
                                         {-900.0, 315, 0},
                                         {50.0, 315, 100},
                                         {-0.5, 1, 50}}) {
    EXPECT_EQ(WindrosePlacer::ChargePercent(c.secondsSinceChargeDate, c.chargeSeconds), c.percent)
        << c.secondsSinceChargeDate << " of " << c.chargeSeconds;
  }
}

TEST(WindrosePlacer, PhasesOfNoLengthLastASecond) {
  auto world = World({.level = 1, .configure = [](game::GameController& controller) {
                        // A configured length of 0 is raised to 1 s, which also keeps the charge
                        // length usable as a divisor.
                        controller.amountConfig.windroseActiveSeconds = 0;
                        controller.amountConfig.windroseChargeSeconds = 0;
                      }});
  EXPECT_EQ(world->windrose->activeSeconds, 1);
  EXPECT_EQ(world->windrose->chargeSeconds, 1);
  world->windrose->SetActivate();
  world->Step();
  EXPECT_TRUE(world->controller().windBoost);
  world->Wait(1.1);
  EXPECT_FALSE(world->controller().windBoost);
  EXPECT_TRUE(world->windrose->chargingSlider->activeSelf());
  // 1.1 + 1.0 = 2.1 s, past one second of wind and one of charge.
  world->Wait(1.0);
  EXPECT_TRUE(world->windrose->wrReady->activeSelf());
}

TEST(WindrosePlacer, TheInstantChargeVideoStartsANewWindAtOnce) {
  LogisticsOptions options;
  options.store->SetInt("WindroseLevel_1", 3);
  options.store->SetInt("MoveCameraFirstUnlock", 1);
  LogisticsWorld world(std::move(options));
  // The wind ended 20 s ago and 200 s of charge remain, so the scene starts charging.
  StoreDates(world, -20.0, 200.0);
  world.SetCameraX(kWindroseViewX);
  world.Step(2);
  world.analytics->Clear();
  EXPECT_TRUE(world.windrose->instantChargeButton->activeSelf());
  world.windrose->Click();
  world.ads->FinishRewarded(false);
  world.Step();
  EXPECT_FALSE(world.controller().windBoost) << "a failed video changes nothing";
  world.windrose->Click();
  world.ads->FinishRewarded(true);
  // The claim is logged before the activation, and the failed video has logged neither.
  EXPECT_EQ(world.analytics->EventNames(),
            (std::vector<std::string>{"RV_Claimed_WindroseCharge", "Windrose_Activate"}));
  world.Step();
  EXPECT_TRUE(world.controller().windBoost);
  EXPECT_EQ(world.controller().windBoostLevel, 3);
  // The bar is nearly full because the new wind is one frame old.
  EXPECT_NEAR(world.activeBar->value(), 1.0f, 0.01f);
}

TEST(WindrosePlacer, ALevelBoughtDuringTheWindRaisesItWithoutLengtheningIt) {
  auto world = World({.level = 2, .balance = 1e12});
  world->windrose->SetActivate();
  world->Wait(10.0);
  world->windrose->BuyWindrose();
  world->Step();
  // The new level's speed applies during the running wind: 780 at level 3, up from 640 at level 2.
  EXPECT_FLOAT_EQ(world->propeller->speed, 780.0f);
  EXPECT_EQ(world->controller().windBoostLevel, 3);
  // 10 s before the purchase and 35 s after it make the 45 s of one wind. Had the purchase started
  // it anew, it would still be blowing here.
  world->Wait(35.0);
  EXPECT_FALSE(world->controller().windBoost);
}

TEST(WindrosePlacer, SwitchedOffTheWindroseHidesAndNeverBlows) {
  auto world = World({.level = 4, .enabled = false});
  // Even a direct call to start the wind must have no effect, and the stored level 4 must not
  // reach the controller.
  world->windrose->SetActivate();
  world->Step(3);
  EXPECT_FALSE(world->windrose->object().activeSelf());
  EXPECT_FALSE(world->controller().windBoost);
  EXPECT_EQ(world->controller().windBoostLevel, 0);
}

TEST(WindrosePlacer, TheFirstAffordableUnlockPansToTheWindroseOnce) {
  // Not built through World, which marks the first-unlock pan as already run.
  LogisticsOptions options;
  LogisticsWorld world(std::move(options));
  world.SetCameraX(logistics_test::kLineViewX);
  world.Step();
  EXPECT_EQ(world.store().GetInt("MoveCameraFirstUnlock", 0), 0);
  world.currency().count = kWindrosePrice + 0.5;
  world.Step();
  // The flag is stored in the frame the pan starts, so it cannot start a second time while still
  // moving.
  EXPECT_EQ(world.store().GetInt("MoveCameraFirstUnlock", 0), 1);
  world.Wait(1.1);
  EXPECT_FLOAT_EQ(world.CameraX(), -11.0f);
  world.SetCameraX(logistics_test::kLineViewX);
  // The balance still covers the price, so the stored flag is what keeps the camera in place.
  world.Wait(1.1);
  EXPECT_FLOAT_EQ(world.CameraX(), logistics_test::kLineViewX) << "once";
}

TEST(WindrosePlacer, TheSlideHintShowsOnItsTimeAndHidesAtTheWindrose) {
  auto world = World({.cameraX = logistics_test::kLineViewX});
  // The hint is due at about 100 s, while the camera stays at the line.
  world->Wait(100.1);
  EXPECT_TRUE(world->windrose->windroseSlide->activeSelf());
  world->SetCameraX(kWindroseViewX);
  world->Step();
  EXPECT_FALSE(world->windrose->windroseSlide->activeSelf());
  EXPECT_EQ(world->store().GetInt("SlideTutShowed", 0), 1);
}

TEST(UnlockWindroseButton, ShowsTheNextLevelsPriceAndPressesOnlyBelowTheBalance) {
  auto world = World({.balance = kWindrosePrice});
  world->Step();
  EXPECT_EQ(world->unlockPriceText->text(), game::CurrencyManager::CountToStr(kWindrosePrice));
  EXPECT_FALSE(world->unlockButton->interactable());
  world->currency().count = kWindrosePrice + 1.0;
  world->Step();
  EXPECT_TRUE(world->unlockButton->interactable());
  world->windrose->BuyWindrose();
  // Stored while the scene is running: the button picks up the price of the next level, 2, on the
  // following step.
  game::WriteStoredDouble("WindroseAmount_1_2", 1234.0);
  world->Step();
  EXPECT_EQ(world->unlockPriceText->text(), game::CurrencyManager::CountToStr(1234.0));
}

TEST(Propeller, TurnsAboutItsOwnAxisAtItsSpeed) {
  auto world = World();
  auto& fan = engine::GetScene().CreateObject("Fan").AddComponent<game::Propeller>();
  fan.speed = 90.0f;
  world->Step(30);
  // 30 frames of 1/60 s are half a second, and 90 degrees per second x 0.5 s = 45 degrees.
  EXPECT_NEAR(fan.transform().localEulerAngles().y, 45.0f, 0.01f);
}

}  // namespace
