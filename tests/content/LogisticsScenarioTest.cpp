/*
 * Plays two long stretches of the real game scene frame by frame: sold boxes that pile up and
 * leave on the truck, and a bought windrose whose wind boost reaches the line and runs out.
 * LogisticsWorld puts the services together, fills the store and then loads the scene, so the
 * starting values have to be in the store before the load. The tests raise the button events
 * directly and read the outcome from the store and from the game's static instances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/logistics/FillTruckButton.h"
#include "game/logistics/Truck.h"
#include "game/logistics/WarehouseBoxes.h"
#include "game/logistics/WindrosePlacer.h"
#include "tests/support/RemoteConfigWith.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real game scene of a later start, with the truck and the windrose switched on.
class LogisticsWorld {
 public:
  explicit LogisticsWorld(double balance) {
    engine::Services services;
    services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
    auto scripted = std::make_unique<ScriptedAds>();
    scripted->finishOnUpdate = true;
    services.ads = std::move(scripted);
    services.remoteConfig =
        testing_support::RemoteConfigWith({{"truckEnabled", true}, {"windroseEnabled", true}});
    auto store = std::make_unique<engine::Store>();
    store->SetInt("IsFirstStart", 0);
    // The windrose's first-unlock pan has run.
    store->SetInt("MoveCameraFirstUnlock", 1);
    services.store = std::move(store);
    test.emplace(std::move(services));
    // The call takes no store, so it has to wait until the engine holding the services exists, and
    // it has to come before LoadNow for the scene to start with this balance.
    game::WriteStoredDouble("Currency", balance);
    content::RegisterScenes(test->engine().scenes());
    test->engine().scenes().LoadNow(content::kGameSceneIndex);
  }

  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      engine::GetInput().BeginFrame();
      test->engine().Step(kFrame);
    }
  }
  void PanTo(float x) {
    engine::SceneObject* camera = engine::GetScene().FindByTag(engine::Camera::kMainCameraTag);
    engine::Vec3 at = camera->transform().position();
    camera->transform().SetPosition({x, at.y, at.z});
  }
  int Sold() { return engine::GetStore().GetInt("SellBoxCount", 0); }
  double Balance() { return game::CurrencyManager::instance->count; }

  // Optional because the constructor body has to fill in the services before the engine can be
  // built from them.
  std::optional<testing_support::TestEngine> test;
};

TEST(LogisticsScenario, SoldBoxesStackUpAndTheHeldButtonLoadsAndSendsTheTruck) {
  LogisticsWorld world(0.0);
  world.Step();
  // A box of the starting line fills in about 16 s.
  for (int frame = 0; frame < 3600 * 6 && world.Sold() < 20; ++frame) world.Step();
  // The loop stops after 21600 frames, 360 s, while twenty boxes at about 16 s take about 320 s,
  // so a stalled line fails here instead of hanging the test.
  ASSERT_EQ(world.Sold(), 20);
  // The last closed box lands after the lid's lift and slam and its flight.
  world.Step(120);
  EXPECT_EQ(engine::GetStore().GetInt("StackedBox_1"), 20);
  EXPECT_EQ(game::WarehouseBoxes::instance->c, 20);

  world.PanTo(5.0f);
  world.Step();
  auto* fill = engine::GetScene().FindObjectOfType<game::FillTruckButton>();
  ASSERT_NE(fill, nullptr) << "the fill button shows at the truck";
  game::Truck& truck = *game::WarehouseBoxes::instance->truck;
  fill->object().GetComponent<engine::Button>()->onPointerDown.Invoke();
  // No pointer-up is sent until the truck has gone, so the button counts as held; 600 frames limit
  // the wait to 10 s.
  for (int frame = 0; frame < 600 && !truck.disable; ++frame) world.Step();
  ASSERT_TRUE(truck.disable) << "loaded to its limit and sent";
  fill->object().GetComponent<engine::Button>()->onPointerUp.Invoke();
  // Of the 20 stacked boxes 15 have left with the truck.
  EXPECT_EQ(engine::GetStore().GetInt("StackedBox_1"), 5);
  EXPECT_EQ(engine::GetStore().GetInt("TruckBox_1"), 0);
}

TEST(LogisticsScenario, TheUnlockButtonBuysTheWindroseAndItsWindSpeedsTheLine) {
  LogisticsWorld world(1000.0);
  world.PanTo(-11.0f);
  world.Step(2);
  auto* windrose = engine::GetScene().FindObjectOfType<game::WindrosePlacer>();
  ASSERT_NE(windrose, nullptr);
  engine::SceneObject* unlock = windrose->unlockButton.get();
  ASSERT_TRUE(unlock != nullptr && unlock->activeSelf());
  engine::Button* press = unlock->GetComponent<engine::Button>();
  ASSERT_TRUE(press->interactable());
  // Invoking the event bypasses the pointer, so whether the button could be pressed is asserted
  // first.
  press->onClick.Invoke();
  EXPECT_EQ(engine::GetStore().GetInt("WindroseLevel_1"), 1);
  world.Step();
  EXPECT_TRUE(game::GameController::instance->windBoost);
  // The controller hands the boost to the line first thing in its next frame.
  world.Step();
  EXPECT_TRUE(game::GameController::instance->fabric->windBoost);
  // 2700 frames are 45 s, by which time the boost must have run out.
  world.Step(45 * 60);
  EXPECT_FALSE(game::GameController::instance->windBoost);
}

}  // namespace
