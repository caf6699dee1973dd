/*
 * Checks how menu clicks switch panels and badges, how the bottom menu is scaled at start-up, and
 * what a second manager does. A scene builder creates the controller, the manager and one hidden
 * object per panel or badge, wires them together and steps the engine once. The click tests then
 * set which objects are visible, call a handler and compare the complete visible set, so an
 * unexpected change to any registered object fails too. The scale tests reuse the same scene with
 * other screen sizes.
 */
#include "game/UI/UIManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "tests/support/RemoteConfigWith.h"
#include "tests/support/TestEngine.h"

namespace {

using game::UIManager;
using Shown = std::set<std::string>;

// The manager and the controller, with the six panels and the four badges it switches.
class PanelScene {
 public:
  // The switches and the screen size go into the services before the engine exists, so they are
  // already in place when the scene is built and takes its first step.
  explicit PanelScene(testing_support::RemoteFields switches = {},
                      engine::Vec2 screen = {1080.0f, 2340.0f}) {
    engine::Services services;
    services.remoteConfig = testing_support::RemoteConfigWith(switches);
    services.device = std::make_unique<engine::Device>();
    services.device->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The engine takes over the services here, so everything in them has to be filled in above
    // this line. This late construction is why the member is an optional.
    test.emplace(std::move(services));
    test->LoadScene([this](engine::Scene& scene) { Build(scene); });
    test->Step();
  }

  // Shows exactly the named objects.
  void ShowOnly(const Shown& names) {
    // Every registered object gets an explicit state, so whatever a previous click left visible is
    // hidden unless it is named. A name that was never registered has no effect.
    for (auto& [name, object] : objects) object->SetActive(names.count(name) > 0);
  }
  Shown ShownObjects() const {
    Shown shown;
    for (const auto& [name, object] : objects) {
      if (object->activeSelf()) shown.insert(name);
    }
    return shown;
  }

  // The engine owns the scene and its objects; the raw pointers below are only borrowed and hold
  // no longer than that scene does.
  std::optional<testing_support::TestEngine> test;
  UIManager* manager = nullptr;
  game::GameController* controller = nullptr;
  engine::SceneObject* bottomMenu = nullptr;
  engine::SceneObject* shopButton = nullptr;
  // Keyed by the names used in the expected sets. The bottom menu and the shop button are not
  // entered here, so they never show up in a comparison.
  std::map<std::string, engine::SceneObject*> objects;

 private:
  void Build(engine::Scene& scene) {
    controller = &scene.CreateObject("GameController").AddComponent<game::GameController>();
    manager = &scene.CreateObject("UI").AddComponent<UIManager>();
    // Creates an object that starts hidden, records it under its name and returns it for wiring,
    // so one call both fills a field and makes the object visible to the comparisons.
    auto make = [&](const std::string& name) {
      engine::SceneObject& object = scene.CreateObject(name);
      object.SetActive(false);
      objects[name] = &object;
      return &object;
    };
    manager->challengesObj = make("challenges");
    manager->candiesObj = make("candies");
    manager->shopObj = make("shop");
    manager->factoriesObj = make("factories");
    manager->slotsObj = make("slots");
    manager->tasksObj = make("tasks");
    manager->upgradeArrow = make("upgradeArrow");
    manager->blackCandies = make("blackCandies");
    manager->newTaskObj = make("newTask");
    // This badge hangs on the controller, not on the manager, so the tasks click has to reach
    // through the controller to hide it.
    controller->taskCompletedObj = make("taskCompleted");
    bottomMenu = &scene.CreateObject("BottomMenu");
    manager->bottomMenu = bottomMenu;
    shopButton = &scene.CreateObject("ShopButton");
    // Starts hidden so that finding it active later proves that start-up showed it.
    shopButton->SetActive(false);
    manager->shopButton = shopButton;
  }
};

struct ClickCase {
  const char* name;
  Shown before;
  // A member pointer lets one test body drive every click handler.
  void (UIManager::*click)();
  Shown after;
};

class PanelClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(PanelClicks, FlipTheirPanelAndCloseTheOthersOnlyWhenOpening) {
  const ClickCase& c = GetParam();
  PanelScene world;
  world.ShowOnly(c.before);
  (world.manager->*c.click)();
  EXPECT_EQ(world.ShownObjects(), c.after);
}

// The six panel names and, below, the four badge names must match the keys given to the scene
// objects, or the before and after sets would not describe the scene.
const Shown kAllPanels{"challenges", "candies", "shop", "factories", "slots", "tasks"};
const Shown kAllBadges{"upgradeArrow", "blackCandies", "newTask", "taskCompleted"};

// Every panel but one, and the extra objects.
Shown AllBut(const std::string& panel, const Shown& extra) {
  // For example, leaving out "candies" and adding all the badges gives five panels plus four
  // badges, nine names in all.
  Shown all = kAllPanels;
  all.erase(panel);
  all.insert(extra.begin(), extra.end());
  return all;
}

// Opening a panel closes the others, except that challenges leave the shop open. Closing one
// touches no other panel: from slots and shop, a slots click leaves the shop. Badges follow their
// own rules: candies hide the black candies only when opening, while slots hide the arrow and
// tasks hide their two badges in both directions. The case name becomes part of the test name, so
// it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    UIManager, PanelClicks,
    testing::Values(
        ClickCase{"CandiesClosesTheShop", {"shop"}, &UIManager::CandiesMenuClick, {"candies"}},
        ClickCase{"ChallengesLeaveTheShopOpen",
                  {"shop", "candies"},
                  &UIManager::ChallengesMenuClick,
                  {"shop", "challenges"}},
        ClickCase{"ASecondClickClosesOnlyItsPanel",
                  {"slots", "shop"},
                  &UIManager::SlotsMenuClick,
                  {"shop"}},
        ClickCase{"TasksCloseTheCandies", {"candies"}, &UIManager::TasksMenuClick, {"tasks"}},
        ClickCase{"ClosingTasksLeavesTheSlotsOpen",
                  {"tasks", "slots"},
                  &UIManager::TasksMenuClick,
                  {"slots"}},
        ClickCase{"CandiesOpeningHidesTheBlackCandies",
                  AllBut("candies", kAllBadges),
                  &UIManager::CandiesMenuClick,
                  {"candies", "upgradeArrow", "newTask", "taskCompleted"}},
        ClickCase{"CandiesClosingKeepsTheBlackCandies",
                  {"candies", "blackCandies"},
                  &UIManager::CandiesMenuClick,
                  {"blackCandies"}},
        ClickCase{"SlotsHideTheArrowEvenWhenClosing",
                  {"slots", "upgradeArrow"},
                  &UIManager::SlotsMenuClick,
                  {}},
        ClickCase{"TasksHideBothBadgesEvenWhenClosing",
                  {"tasks", "newTask", "taskCompleted"},
                  &UIManager::TasksMenuClick,
                  {}},
        ClickCase{"ShopClosesAllButItself",
                  AllBut("shop", kAllBadges),
                  &UIManager::ShopMenuClick,
                  {"shop", "upgradeArrow", "blackCandies", "newTask", "taskCompleted"}},
        ClickCase{"FactoriesCloseAllOthers",
                  {"challenges", "candies", "shop", "slots", "tasks"},
                  &UIManager::FactoriesMenuClick,
                  {"factories"}},
        ClickCase{"ClosingAPanelLeavesTheOthers",
                  kAllPanels,
                  &UIManager::FactoriesMenuClick,
                  {"challenges", "candies", "shop", "slots", "tasks"}},
        ClickCase{"ChallengesCloseAllButTheShop",
                  {"candies", "factories", "slots", "tasks", "shop"},
                  &UIManager::ChallengesMenuClick,
                  {"challenges", "shop"}}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST(UIManagerTaskOrChallenge, OpensChallengesByDefaultAndTasksWithHourlyTasks) {
  {
    // The block ends this world before the next is built. The manager registers in a static
    // instance and a second one destroys its own object, so the two worlds should not overlap.
    PanelScene byDefault;
    byDefault.ShowOnly({"newTask", "taskCompleted"});
    byDefault.manager->TaskOrChaClick();
    EXPECT_EQ(byDefault.ShownObjects(), (Shown{"challenges", "newTask", "taskCompleted"}));
    // The second click takes the closing path, and the task badges stay up because the challenges
    // handler leaves them alone.
    byDefault.manager->TaskOrChaClick();
    EXPECT_EQ(byDefault.ShownObjects(), (Shown{"newTask", "taskCompleted"}));
  }

  PanelScene withTasks({{"hourlyTasks", true}});
  // Challenges start open here, so the result shows both that the tasks panel closes them and that
  // the two badges go away.
  withTasks.ShowOnly({"newTask", "taskCompleted", "challenges"});
  withTasks.manager->TaskOrChaClick();
  EXPECT_EQ(withTasks.ShownObjects(), (Shown{"tasks"}));
}

struct ScaleCase {
  int width;
  int height;
  float scale;
};

class BottomMenuScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(BottomMenuScale, FollowsTheScreenAspectAndShowsTheShopButton) {
  const ScaleCase& c = GetParam();
  // The helper is checked alone first, then through a real scene, so a wrong formula can be told
  // from a scale that was never applied.
  EXPECT_FLOAT_EQ(UIManager::BottomMenuScale(c.width, c.height), c.scale);
  PanelScene world({}, {static_cast<float>(c.width), static_cast<float>(c.height)});
  // The scale is computed in single precision, exactly as the helper does.
  float s = UIManager::BottomMenuScale(c.width, c.height);
  EXPECT_EQ(world.bottomMenu->transform().localScale(), (engine::Vec3{s, s, s}));
  EXPECT_TRUE(world.shopButton->activeSelf());
}

// The first three rows fit 1.4 minus width divided by height: 1080 / 1920 is 0.5625, which gives
// 0.8375, and 1536 / 2048 is 0.75, which gives 0.65. A height of zero cannot be divided by and
// expects a scale of 1.
INSTANTIATE_TEST_SUITE_P(UIManager, BottomMenuScale,
                         testing::Values(ScaleCase{1080, 1920, 0.8375f},
                                         ScaleCase{1080, 2400, 0.95f}, ScaleCase{1536, 2048, 0.65f},
                                         ScaleCase{1080, 0, 1.0f}));

TEST(UIManagerRegistration, ASecondManagerDestroysItsOwnObject) {
  PanelScene world;
  engine::SceneObject& copy = engine::GetScene().CreateObject("Copy");
  copy.AddComponent<UIManager>();
  // No step is taken after adding the component, so the request must come from registration
  // itself, and the object still exists to be asked.
  EXPECT_TRUE(copy.IsDestroyRequested());
  EXPECT_EQ(UIManager::instance.get(), world.manager);
}

}  // namespace
