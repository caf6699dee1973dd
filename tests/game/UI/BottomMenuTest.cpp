/*
 * Checks where the bottom menu puts its upgrade buttons and which sell button it hands to the
 * fabric, depending on one remote configuration flag. BottomPanel builds an engine with that flag,
 * a scene with the menu and its buttons, and runs one step so that the layout is done when a test
 * reads it. The tests compare anchored positions, active states and the fabric's chosen sell
 * button for the default layout, the basic one and a position list that is too short.
 */
#include "game/UI/BottomMenu.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/Fabric.h"
#include "tests/support/RemoteConfigWith.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vec2;

// The bottom panel's four upgrade buttons at a stray place, both sell buttons shown, and
// five positions.
class BottomPanel {
 public:
  explicit BottomPanel(bool basicBottomPanel, std::size_t positions = 5)
      : positionCount_(positions) {
    engine::Services services;
    // The flag goes into the services before the engine is made from them, which is why test is an
    // optional that is filled in here and not a plain member.
    services.remoteConfig =
        testing_support::RemoteConfigWith({{"basicBottomPanel", basicBottomPanel}});
    test.emplace(std::move(services));
    test->LoadScene([this](engine::Scene& scene) { Build(scene); });
    test->Step();
  }

  Vec2 PositionOf(engine::SceneObject* button) const {
    return button->GetComponent<engine::RectTransform>()->anchoredPosition();
  }

  // Owns the engine and with it the scene; the raw pointers below refer to objects in that scene
  // and are set by Build.
  std::optional<testing_support::TestEngine> test;
  game::Fabric* fabric = nullptr;
  engine::SceneObject* add = nullptr;
  engine::SceneObject* merge = nullptr;
  engine::SceneObject* capacity = nullptr;
  engine::SceneObject* income = nullptr;
  engine::SceneObject* sellBig = nullptr;
  engine::SceneObject* sellTop = nullptr;

 private:
  std::size_t positionCount_;

  void Build(engine::Scene& scene) {
    scene.CreateObject("GameController").AddComponent<game::GameController>();
    fabric = &scene.CreateObject("Fabric").AddComponent<game::Fabric>();
    auto& menu = scene.CreateObject("BottomPanel").AddComponent<game::BottomMenu>();
    menu.positions = {
        {-400.0f, 0.0f}, {-130.0f, 0.0f}, {130.0f, 0.0f}, {400.0f, 0.0f}, {0.0f, 50.0f}};
    // Cuts the list from its end: with 2 positions just the places at -400 and -130 remain.
    menu.positions.resize(positionCount_);
    auto button = [&](const char* name) {
      engine::SceneObject& object = menu.object().AddChild(name);
      // (999, 999) is in no entry of the position list, so a button still there was not moved by
      // the menu.
      object.AddComponent<engine::RectTransform>().SetAnchoredPosition({999.0f, 999.0f});
      return &object;
    };
    add = button("Add");
    merge = button("Merge");
    capacity = button("Capacity");
    income = button("Income");
    sellBig = button("SellBig");
    sellTop = button("SellTop");
    // The fabric gets the Button components while the menu gets the objects that carry them. The
    // menu can then switch the fabric's sell button and hide the object of the other one.
    fabric->sellButtonBig = &sellBig->AddComponent<engine::Button>();
    fabric->sellButtonTop = &sellTop->AddComponent<engine::Button>();
    menu.addButton = add;
    menu.mergeButton = merge;
    menu.capacityButton = capacity;
    menu.incomeButton = income;
    menu.sellBig = sellBig;
    menu.sellTop = sellTop;
    menu.fabric = fabric;
  }
};

TEST(BottomMenuLayout, TheDefaultLayoutUsesTheFirstFourPlacesAndTheBigSellButton) {
  BottomPanel panel(false);
  // The buttons take the places in list order: add 0, merge 1, capacity 2 and income 3.
  EXPECT_EQ(panel.PositionOf(panel.add), (Vec2{-400.0f, 0.0f}));
  EXPECT_EQ(panel.PositionOf(panel.merge), (Vec2{-130.0f, 0.0f}));
  EXPECT_EQ(panel.PositionOf(panel.capacity), (Vec2{130.0f, 0.0f}));
  EXPECT_EQ(panel.PositionOf(panel.income), (Vec2{400.0f, 0.0f}));
  EXPECT_TRUE(panel.income->activeSelf());
  EXPECT_EQ(panel.fabric->sellButton.get(), panel.fabric->sellButtonBig.get());
  EXPECT_TRUE(panel.sellBig->activeSelf());
  // The upper sell button keeps the state the scene gave it.
  EXPECT_TRUE(panel.sellTop->activeSelf());
}

TEST(BottomMenuLayout, TheBasicLayoutHidesIncomeAndSellsFromTheTop) {
  BottomPanel panel(true);
  // Here add takes place 1, merge place 4 and capacity place 3; places 0 and 2 stay empty. Income
  // is hidden and keeps its stray position.
  EXPECT_EQ(panel.PositionOf(panel.add), (Vec2{-130.0f, 0.0f}));
  EXPECT_EQ(panel.PositionOf(panel.merge), (Vec2{0.0f, 50.0f}));
  EXPECT_EQ(panel.PositionOf(panel.capacity), (Vec2{400.0f, 0.0f}));
  EXPECT_FALSE(panel.income->activeSelf());
  EXPECT_EQ(panel.PositionOf(panel.income), (Vec2{999.0f, 999.0f}));
  EXPECT_EQ(panel.fabric->sellButton.get(), panel.fabric->sellButtonTop.get());
  EXPECT_FALSE(panel.sellBig->activeSelf());
  EXPECT_TRUE(panel.sellTop->activeSelf());
}

TEST(BottomMenuLayout, AMissingPlaceLeavesItsButtonWhereItIsAndSaysSoOnce) {
  BottomPanel panel(false, 2);
  EXPECT_EQ(panel.PositionOf(panel.add), (Vec2{-400.0f, 0.0f}));
  EXPECT_EQ(panel.PositionOf(panel.merge), (Vec2{-130.0f, 0.0f}));
  // Places 2 and 3 are missing, so two buttons stay put, yet the log must hold a single warning
  // for both.
  EXPECT_EQ(panel.PositionOf(panel.capacity), (Vec2{999.0f, 999.0f}));
  EXPECT_EQ(panel.PositionOf(panel.income), (Vec2{999.0f, 999.0f}));
  EXPECT_EQ(panel.test->log().Matching(engine::LogLevel::Warning, {"bottom menu"}).size(), 1u);
}

}  // namespace
