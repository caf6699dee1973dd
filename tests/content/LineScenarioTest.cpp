#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace {

using game::BoxType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kPlaySeconds = 120.0;

// The real game scene of a later start: the store already says the first start is over.
class LaterStartWorld {
 public:
  LaterStartWorld() {
    engine::Services services;
    services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
    auto scripted = std::make_unique<ScriptedAds>();
    scripted->finishOnUpdate = true;
    services.ads = std::move(scripted);
    auto store = std::make_unique<engine::Store>();
    store->SetInt("IsFirstStart", 0);
    services.store = std::move(store);
    test.emplace(std::move(services));
    content::RegisterScenes(test->engine().scenes());
    test->engine().scenes().LoadNow(content::kGameSceneIndex);
  }

  void Step() {
    engine::GetInput().BeginFrame();
    test->engine().Step(kFrame);
  }

  game::Fabric& Line() { return *game::GameController::instance->fabric; }
  double Balance() { return game::CurrencyManager::instance->count; }
  int Sold() { return engine::GetStore().GetInt("SellBoxCount", 0); }

  std::optional<testing_support::TestEngine> test;
};

// What a full box of the starting line holds: ten parts of the first candy, added one by one.
double FullBoxValue(const game::Fabric& line) {
  double value = 0.0;
  for (int part = 0; part < line._partLimit; ++part) value += line.candyPartValue;
  return value;
}

TEST(LineScenario, ALaterStartSellsBoxesAndTheBalanceGrowsByWhatTheSalesCredit) {
  LaterStartWorld world;
  world.Step();
  game::Fabric& line = world.Line();
  ASSERT_TRUE(line.started) << "a later start runs the line from its first frame";
  ASSERT_EQ(line.GetCandyCount(), 1);
  const double balanceAtStart = world.Balance();

  int sales = 0;
  int bonusSales = 0;
  double credited = 0.0;
  for (int frame = 1; frame < static_cast<int>(kPlaySeconds / kFrame); ++frame) {
    const BoxType selling = line.currentBoxType;
    const double before = world.Balance();
    const int soldBefore = world.Sold();
    world.Step();
    const double gained = world.Balance() - before;
    if (world.Sold() == soldBefore) {
      ASSERT_EQ(gained, 0.0) << "only a sale changes the balance, frame " << frame;
      continue;
    }
    ASSERT_EQ(world.Sold(), soldBefore + 1) << "one sale per frame at most";
    double expected = FullBoxValue(line) * (selling == BoxType::Bonus ? 2.0 : 1.0);
    ASSERT_DOUBLE_EQ(gained, expected) << "sale " << sales + 1;
    ++sales;
    bonusSales += selling == BoxType::Bonus ? 1 : 0;
    credited += gained;
  }

  RecordProperty("BoxesSold", sales);
  RecordProperty("BonusBoxesSold", bonusSales);
  // One box every ten cuts of 1.5 s, plus the box change.
  EXPECT_GE(sales, 6);
  EXPECT_EQ(world.Sold(), sales);
  EXPECT_EQ(line.boxCount, sales);
  EXPECT_DOUBLE_EQ(world.Balance() - balanceAtStart, credited);
  EXPECT_DOUBLE_EQ(game::ReadStoredDouble("IncomeValue_1", -1.0), line.GetCalcValueWithoutBoost());
  EXPECT_TRUE(line.boxes.front()->activeSelf());
}

}  // namespace
