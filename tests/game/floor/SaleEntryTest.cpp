/*
 * Plays the sale of a box from each way in: the sell call with its ad, the direct sale, the line's
 * own sale of a full box, and the popup of a platinum box. The tests start a running line with a
 * chosen cut period, set the box's value or type, and compare the money, the stored count of sales
 * and the button's lock. The last tests hang a price button on the test canvas and check its text,
 * colour and shake against flags set by hand on the line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/floor/SellBoxButton.h"
#include "game/logistics/PlatinumBoxItem.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using game::BoxType;
using game::CurrencyManager;
using line_test::kFrame;
using line_test::LineOptions;
using line_test::LineWorld;

// The cut period is stored before the world is built, and one frame is played so that the scene
// has started when the test gets it.
std::unique_ptr<LineWorld> RunningLine(float cutTimerBase = 0.5f) {
  LineOptions options;
  options.store->SetFloat("CutTimerBase_1", cutTimerBase);
  auto world = std::make_unique<LineWorld>(std::move(options));
  world->Step();
  return world;
}

std::vector<game::PlatinumBoxItem*> PlatPopups(LineWorld& world) {
  return world.scene().FindObjectsOfType<game::PlatinumBoxItem>(true);
}

// The box and the line each hold the type, and the tests need both to agree: a box marked alone
// would leave the line treating the front as the type it had before.
void MakePlatinumFront(LineWorld& world) {
  world.box(0).SetSpecial(BoxType::Plat);
  world.fabric().currentBoxType = BoxType::Plat;
}

// Frames until the line's part count reaches the limit, at most `seconds`.
bool FillTheBox(LineWorld& world, double seconds = 20.0) {
  // The flag is read before each step, so the caller gets control in the very frame in which the
  // box filled, before anything that happens a frame later. The check after the loop covers the
  // last step.
  for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
    if (world.fabric().fullWarn) return true;
    world.Step();
  }
  return world.fabric().fullWarn;
}

TEST(SaleEntry, ANormalBoxAsksForAnInterstitialOutsideTheWindAndSellsAtOnce) {
  struct Case {
    bool wind;
    std::size_t requests;
  };
  for (const Case& c : std::vector<Case>{{false, 1}, {true, 0}}) {
    SCOPED_TRACE(c.wind ? "wind" : "calm");
    auto world = RunningLine();
    world->controller().windBoost = c.wind;
    world->fabric().boxValue = 2.0;
    // A difference is compared, so the test does not depend on the money the world starts with.
    double before = world->currency().count;
    // No frame is played after this call, so the expectations below see only what the call itself
    // did.
    world->controller().SellBox(world->sellButton);
    EXPECT_EQ(world->ads->interstitialRequests.size(), c.requests);
    EXPECT_DOUBLE_EQ(world->currency().count - before, 2.0) << "the sale does not wait for the ad";
    EXPECT_EQ(world->store().GetInt("SellBoxCount"), 1);
  }
}

TEST(SaleEntry, TheDirectSaleLocksTheButtonForOneAndThreeQuarterSecondsAndStoresTheIncome) {
  auto world = RunningLine(0.75f);
  game::Fabric& line = world->fabric();
  line.candyPartValue = 0.3;
  world->controller().SellBoxDirectly(world->sellButton);
  EXPECT_FALSE(world->sellButton->interactable());
  // The period is divided as a float and widened afterwards. With 0.3 a part and a cut every 0.75
  // s the income is about 0.4, but a division in double would differ in the last digits and fail
  // the exact comparison.
  EXPECT_DOUBLE_EQ(game::ReadStoredDouble("IncomeValue_1", 0.0),
                   0.3 * static_cast<double>(1.0f / 0.75f));
  // The two waits, 1.7 and then 1.8 s in all, enclose the lock of 1.75 s.
  world->Wait(1.7);
  EXPECT_FALSE(world->sellButton->interactable());
  world->Wait(0.1);
  EXPECT_TRUE(world->sellButton->interactable());
}

TEST(SaleEntry, AFullBoxIsSoldEvenWhileTheButtonIsLocked) {
  auto world = RunningLine(0.1f);
  world->controller().SellBoxDirectly(world->sellButton);
  int sold = world->store().GetInt("SellBoxCount");
  // Ten cuts after the 0.3 s box change: the next box is full before the button unlocks.
  world->Wait(1.5);
  // Ten cuts at 0.1 s and the 0.3 s change make about 1.3 s, so at 1.5 s the second sale is done
  // while the lock of 1.75 s still holds.
  EXPECT_FALSE(world->sellButton->interactable());
  EXPECT_EQ(world->store().GetInt("SellBoxCount"), sold + 1);
}

TEST(PlatinumEntry, ThePopupSellsTheBoxAtItsPlainValueInTheNextFrameUntilItIsBuilt) {
  auto world = RunningLine(0.1f);
  game::Fabric& line = world->fabric();
  MakePlatinumFront(*world);
  double before = world->currency().count;

  // The line fills the platinum box: the full box opens the popup and waits.
  ASSERT_TRUE(FillTheBox(*world));
  // Read before the next step, because that step sells the box.
  double full = line.boxValue;
  std::vector<game::PlatinumBoxItem*> popups = PlatPopups(*world);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_DOUBLE_EQ(popups.front()->award, full);
  EXPECT_EQ(popups.front()->object().parent(), world->canvas);
  EXPECT_EQ(world->ads->buttonsShown, (std::vector<std::string>{"PlatinumBox"}));
  // A platinum box goes to the popup in place of the interstitial, and neither the money nor the
  // button moves until the popup is done.
  EXPECT_TRUE(world->ads->interstitialRequests.empty());
  EXPECT_FALSE(world->sellButton->interactable());
  EXPECT_DOUBLE_EQ(world->currency().count, before);

  // Sold as after a failed video: the plain value, and the line goes on.
  world->Step();
  EXPECT_DOUBLE_EQ(world->currency().count - before, full);
  EXPECT_EQ(world->store().GetInt("SellBoxCount"), 1);
  EXPECT_FALSE(line.fullWarn);
  EXPECT_FALSE(line.fullWarning->activeSelf());
  // The popup sells in one frame and is gone from the scene by the next.
  world->Step();
  EXPECT_TRUE(PlatPopups(*world).empty()) << "the popup has closed";
  world->Wait(1.8);
  EXPECT_TRUE(world->sellButton->interactable());
}

TEST(PlatinumEntry, TheLineKeepsSellingWithThePlatinumSwitchOn) {
  LineOptions options;
  options.switches = {{"platBoxEnabled", true}};
  options.store->SetFloat("CutTimerBase_1", 0.1f);
  LineWorld world(std::move(options));
  world.ads->rewardedAvailable = true;
  // Every box drawn is a platinum one: the last one is long ago at each draw.
  game::WriteStoredDate("PlatBoxDate", world.test().clock().Now() - engine::TimeSpan::FromDays(1));
  // The first frame comes after the old date is written, so the scene already starts with it.
  world.Step();
  int platinum = 0;
  for (int second = 0; second < 20; ++second) {
    world.Wait(1.0);
    // Counts seconds that end with a platinum box in front, not boxes, so one box may be counted
    // twice; the test needs just one.
    if (world.fabric().currentBoxType == BoxType::Plat) ++platinum;
    // Written again after each second so that a draw in the next one finds the last platinum box a
    // day old.
    game::WriteStoredDate("PlatBoxDate",
                          world.test().clock().Now() - engine::TimeSpan::FromDays(1));
  }
  EXPECT_GT(platinum, 0) << "platinum boxes came to the front";
  EXPECT_GE(world.store().GetInt("SellBoxCount"), 5) << "and the line sold on past them";
  // A full warning while the line moves would mean that it went on without the sale.
  EXPECT_FALSE(world.fabric().fullWarning->activeSelf() && world.fabric().move);
}

// The view of the sell button, on the test canvas.
struct ButtonView {
  // Wires the view by hand as a child of the canvas. The pointers own nothing and must not be used
  // after the world is gone.
  explicit ButtonView(LineWorld& world) {
    engine::SceneObject& face = world.canvas->AddChild("SellView");
    button = &face.AddComponent<engine::Button>();
    price = &face.AddChild("Price").AddComponent<engine::Text>();
    view = &face.AddComponent<game::SellBoxButton>();
    view->fabric = &world.fabric();
    view->button = button;
    view->amountText = price;
  }
  engine::Button* button;
  engine::Text* price;
  game::SellBoxButton* view;
};

TEST(SellBoxButton, ShowsThePriceAndColourOfTheFrontBox) {
  struct Case {
    BoxType type;
    bool full;
    double price;
    engine::Color color;
  };
  // The divisors differ, with 255 for the blue of platColor and 256 elsewhere; keep them as they
  // stand, since the colours are compared with EXPECT_EQ.
  const engine::Color fullColor{5.0f / 256.0f, 207.0f / 256.0f, 0.0f, 1.0f};
  const engine::Color platColor{50.0f / 256.0f, 236.0f / 256.0f, 134.0f / 255.0f, 1.0f};
  const engine::Color plainColor{255.0f / 256.0f, 241.0f / 256.0f, 0.0f, 1.0f};
  // The box value of 2 is shown once for a basic box, doubled for a bonus box and five times for a
  // platinum one. A full box changes the colour even for platinum, but not the price.
  const std::vector<Case> cases{
      {BoxType::Basic, false, 2.0, plainColor}, {BoxType::Bonus, false, 4.0, plainColor},
      {BoxType::Plat, false, 10.0, platColor},  {BoxType::Basic, true, 2.0, fullColor},
      {BoxType::Plat, true, 10.0, fullColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.full ? " full" : ""));
    auto world = RunningLine();
    // The line is held still so that the type, value and full flag set below are still there when
    // the view reads them.
    world->fabric().started = false;
    ButtonView face(*world);
    world->fabric().currentBoxType = c.type;
    world->fabric().boxValue = 2.0;
    world->fabric().fullWarn = c.full;
    engine::ColorBlock before = face.button->colors();
    world->Step();
    EXPECT_EQ(face.price->text(), CurrencyManager::CountToStr(c.price));
    EXPECT_EQ(face.button->colors().normalColor, c.color);
    EXPECT_EQ(face.button->colors().pressedColor, before.pressedColor) << "the other colours stay";
  }
}

TEST(SellBoxButton, ShakesWhileTheBoxIsFullAndComesBackToItsPlace) {
  auto world = RunningLine();
  world->fabric().started = false;
  ButtonView face(*world);
  engine::Transform& place = face.view->object().transform();
  // A place away from the origin, so that a return to zero cannot pass for a return to the start.
  place.SetLocalPosition({380.0f, 640.0f, 0.0f});
  world->fabric().fullWarn = true;
  world->Step(10);
  EXPECT_TRUE(face.view->shake);
  float moved =
      std::abs(place.localPosition().x - 380.0f) + std::abs(place.localPosition().y - 640.0f);
  EXPECT_GT(moved, 0.0f);
  EXPECT_LE(moved, 7.5f) << "within the strength of 5 on each axis";
  // A frame that finds the box no longer full clears the flag; the shake still ends in place.
  world->fabric().fullWarn = false;
  world->Step();
  EXPECT_FALSE(face.view->shake);
  world->Wait(1.5);
  // The shake must end on the starting point itself; a small remainder would add up and move the
  // button a little with each full box.
  EXPECT_EQ(place.localPosition(), (engine::Vec3{380.0f, 640.0f, 0.0f}));
  // The next full box starts a new shake.
  world->fabric().fullWarn = true;
  world->Step();
  EXPECT_TRUE(face.view->shake);
}

}  // namespace
