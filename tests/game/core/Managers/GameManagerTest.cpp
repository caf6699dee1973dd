/*
 * Checks the session's play-time counter, its interstitial requests, its currency collection and
 * its delayed scene refresh. The fixture registers a scene builder and loads it at once; a reload
 * runs the same builder again and replaces the controller and manager references, while the store,
 * the log and the scripted ads live on in the engine. Tests that depend on exact times use frames
 * of 0.125 s, which add up without rounding error.
 */
#include "game/core/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using engine::LogLevel;

// The game scene's session and currency managers, with scripted ads.
class Session : public ::testing::Test {
 public:
  // WithScriptedAds writes to `ads` while `test` is being initialised, so `ads` has to stay
  // declared before `test`; declared after it, its nullptr initialiser would wipe the pointer.
  Session() : test(WithScriptedAds()) {
    test.engine().scenes().Register(1, "Game", [&](engine::Scene& scene) { Build(scene); });
    test.engine().scenes().LoadNow(1);
  }

  engine::Services WithScriptedAds() {
    engine::Services services;
    auto scripted = std::make_unique<ScriptedAds>();
    // The engine takes ownership in the next line; the raw pointer is kept for the tests.
    ads = scripted.get();
    services.ads = std::move(scripted);
    return services;
  }

  void Build(engine::Scene& scene) {
    ++loads;
    controller = &scene.CreateObject("GameController").AddComponent<GameController>();
    manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
  }

  // The -1 tells a counter that was not stored yet from a stored 0.
  int ElapsedTime() { return test.store().GetInt("ElapsedTime", -1); }

  ScriptedAds* ads = nullptr;
  testing_support::TestEngine test;
  engine::Ref<GameController> controller;
  engine::Ref<GameManager> manager;
  int loads = 0;
};

// The countdown must fall below 0 before 2 is added, and it restarts at a full 2 s without
// carrying the excess over. That is why the 5 s frame adds 2, and why the two 1 s frames after it
// stop at exactly 0 and need the 0.01 s frame. The rows share one session, so their order matters.
TEST_F(Session, PlayTimeGrowsByTwoAfterEachFullTwoSecondCountdown) {
  struct Case {
    int frames;
    float frameSeconds;
    int elapsedTime;
  };
  // From a fresh store, each row running on from the one before.
  const std::vector<Case> cases = {
      {0, 1.0f / 60.0f, -1},                  // nothing is stored before the first step
      {600, 1.0f / 60.0f, 8},                 // 10 s: steps at about 2, 4, 6 and 8 s
      {5, 1.0f / 60.0f, 10},                  // the fifth countdown has passed
      {1, 5.0f, 12},                          // a frame longer than 2 s adds only 2
      {1, 1.0f, 12},          {1, 1.0f, 12},  // 2 s exactly: the countdown is at 0, not below
      {1, 0.01f, 14},
  };
  EXPECT_EQ(GameManager::ElapsedTimeFromStart(), 0);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    test.Step(cases[i].frames, cases[i].frameSeconds);
    EXPECT_EQ(ElapsedTime(), cases[i].elapsedTime) << "row " << i;
  }
  EXPECT_EQ(GameManager::ElapsedTimeFromStart(), 14);
}

// The 3 s hold one countdown. Adding 2 to the limit minus 1 would overflow by one, so the count
// stops at the limit.
TEST_F(Session, AStoredCountNearTheIntLimitStopsThere) {
  test.store().SetInt("ElapsedTime", std::numeric_limits<int>::max() - 1);
  test.Step(2, 1.5f);
  EXPECT_EQ(ElapsedTime(), std::numeric_limits<int>::max());
}

TEST_F(Session, ASceneReloadStartsANewCountdown) {
  test.StepSeconds(1.5, 0.125f);
  test.engine().scenes().Load(1);
  test.Step(1, 0.125f);
  EXPECT_EQ(loads, 2);
  test.StepSeconds(1.5, 0.125f);
  EXPECT_EQ(ElapsedTime(), -1) << "the 1.5 s before the reload are not counted";
  // Now 1.5 + 0.625 = 2.125 s have passed since the reload, enough for one countdown.
  test.StepSeconds(0.625, 0.125f);
  EXPECT_EQ(ElapsedTime(), 2);
}

TEST_F(Session, TheInterstitialRequestIsSkippedDuringAWindBoostAndPacedOtherwise) {
  controller->windBoost = true;
  manager->ShowInterstitial();
  EXPECT_TRUE(ads->interstitialRequests.empty());

  controller->windBoost = false;
  manager->ShowInterstitial();
  manager->ShowInterstitial();
  ASSERT_EQ(ads->interstitialRequests.size(), 2u) << "every sale asks; the service paces";
  EXPECT_FALSE(ads->interstitialRequests[0].ignorePacing);

  ads->FinishInterstitial(true);
  // A failed interstitial is logged as completed too, hence two matches.
  ads->FinishInterstitial(false);
  EXPECT_EQ(test.log().Matching(LogLevel::Info, {"Interstitial completed"}).size(), 2u);
}

// The ads service outlives the scene, so the answer arrives after the manager that asked has been
// replaced.
TEST_F(Session, AnInterstitialThatEndsAfterASceneReloadIsDropped) {
  manager->ShowInterstitial();
  test.engine().scenes().Load(1);
  test.Step();
  ads->FinishInterstitial(true);
  EXPECT_TRUE(test.log().Matching(LogLevel::Info, {"Interstitial completed"}).empty());
}

TEST_F(Session, CurrencyCollectedAddsThroughTheCurrencyManager) {
  std::vector<engine::Vec3> effects;
  manager->currencyCollectedEffect = [&](engine::Vec3 at) { effects.push_back(at); };
  manager->CurrencyCollected(12.5, false, {1.0f, 2.0f, 3.0f});
  // Collecting zero is accepted and leaves the balance as it was.
  manager->CurrencyCollected(0.0, false, {});
  EXPECT_EQ(CurrencyManager::instance->GetCount(), 12.5);
  EXPECT_EQ(test.store().GetString("Currency"), "12.5");
  EXPECT_TRUE(effects.empty());
  manager->CurrencyCollected(1.0, true, {1.0f, 2.0f, 3.0f});
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].y, 2.0f);
}

// 39 frames of 0.125 s make 4.875 s; the 40th reaches 5 s and the reload happens within that same
// step.
TEST_F(Session, RefreshSceneReloadsTheGameSceneAfterFiveSeconds) {
  manager->RefreshScene();
  test.StepSeconds(4.875, 0.125f);
  EXPECT_EQ(loads, 1);
  test.Step(1, 0.125f);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(test.engine().scenes().activeIndex(), 1);
}

}  // namespace
}  // namespace game
