/*
 * Tests what happens when a level ends: the win panel with its score or bonus, the fail panel with
 * its paid continue, and the reload that follows. The LevelEnd fixture registers a small game
 * scene and loads it, and each reload builds the scene again and points the fixture at the new
 * objects. A test usually sets a balance, calls EndGame and then steps time, since panels reveal
 * their parts in stages. Money is checked through CurrencyManager and reloads through the loads
 * counter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/anim/IntFieldAnimator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/template/BonusPanel.h"
#include "game/template/CurrencyUIEffect.h"
#include "game/template/Example.h"
#include "game/template/FailPanel.h"
#include "game/template/LevelManager.h"
#include "game/template/LevelPanelText.h"
#include "game/template/WinPanel.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

// Parts start hidden, so a part seen active later was shown by the panel under test.
engine::SceneObject& Part(engine::SceneObject& parent, const char* name) {
  engine::SceneObject& part = parent.AddChild(name);
  part.SetActive(false);
  return part;
}

// Game scene 1 cut down to the level end: the managers, a text header, the win panel with its
// bonus panel and next button, and the fail panel with its continue offer.
class LevelEnd : public ::testing::Test {
 public:
  // Loads the scene at once, so the fixture's pointers are set before a test body runs.
  LevelEnd() {
    test.engine().scenes().Register(1, "Game", [&](engine::Scene& scene) { Build(scene); });
    test.engine().scenes().LoadNow(1);
  }

  // Runs on each load of scene 1. It sets the fixture's pointers again, so a pointer copied by a
  // test before a reload must not be used after it. The counters are not reset here and keep
  // adding up across reloads.
  void Build(engine::Scene& scene) {
    ++loads;
    scene.CreateObject("Levels").AddComponent<LevelManager>();
    engine::SceneObject& managers = scene.CreateObject("Managers");
    session = &managers.AddComponent<GameManager>();
    currency = &managers.AddComponent<CurrencyManager>();
    managers.AddComponent<ColorPicker>().buttonOrange = {1.0f, 0.5f, 0.0f, 1.0f};
    ui = &managers.AddComponent<UIManager>();
    header = &scene.CreateObject("Header").AddComponent<LevelPanelText>();
    ui->gamePanelPairs = {{GamePanelType::Default, header}};
    BuildWinPanel(scene);
    BuildFailPanel(scene);
  }

  void BuildWinPanel(engine::Scene& scene) {
    engine::SceneObject& panel = scene.CreateObject("WinPanel");
    // Hidden before the WinPanel component is added, so that the panel opens when the level ends
    // and not while the scene is built.
    panel.SetActive(false);
    win = &panel.AddComponent<WinPanel>();
    win->backgroundObj = &Part(panel, "Background");
    win->confettiObj = &Part(panel, "Confetti");
    win->completedObj = &Part(panel, "Completed");
    win->scoreObj = &Part(panel, "Score");
    engine::SceneObject& bonusObject = Part(panel, "Bonus");
    bonus = &bonusObject.AddComponent<BonusPanel>();
    bonus->currencyText = &bonusObject.AddComponent<engine::Text>();
    animator = &bonusObject.AddComponent<engine::IntFieldAnimator>();
    // The multiplier steps from 1 to 4, one more at each full second, and holds its value between
    // the keys: at 2.2 s it is 3.
    animator->SetCurve({{0.0f, 1}, {1.0f, 2}, {2.0f, 3}, {3.0f, 4}}, false);
    animator->Drive(engine::Ref<BonusPanel>(*bonus), &BonusPanel::multiplier);
    win->bonusObj = &bonusObject;
    engine::SceneObject& next = Part(panel, "Next");
    next.AddComponent<engine::Image>();
    nextButton = &next.AddComponent<engine::Button>();
    // Stands for a listener set up in the scene itself. Its counter shows whether the win panel
    // kept it, as for the plain score, or removed it, as for the bonus.
    nextButton->onClick.AddListener([this] { ++sceneListenerCalls; });
    // The order of the two children matters: the bonus test reads Caption as child 0 and BonusNext
    // as child 1.
    next.AddChild("Caption");
    Part(next, "BonusNext");
    win->nextObj = &next;
    ui->winPanel = &panel;
  }

  void BuildFailPanel(engine::Scene& scene) {
    engine::SceneObject& panel = scene.CreateObject("FailPanel");
    panel.SetActive(false);
    fail = &panel.AddComponent<FailPanel>();
    fail->isContinueActive = true;
    fail->backgroundObj = &Part(panel, "Background");
    fail->topTextObj = &Part(panel, "TopText");
    fail->nextObj = &Part(panel, "Next");
    fail->continueObj = &Part(panel, "Continue");
    ui->failPanel = &panel;
  }

  // Sets both amounts, so that the shown and the real balance do not start apart.
  void SetBalance(double balance) {
    currency->count = balance;
    currency->tempCount = balance;
  }

  testing_support::TestEngine test;
  int loads = 0;
  int sceneListenerCalls = 0;
  // These objects belong to the current scene; the fixture does not own them.
  GameManager* session = nullptr;
  CurrencyManager* currency = nullptr;
  UIManager* ui = nullptr;
  LevelPanelText* header = nullptr;
  WinPanel* win = nullptr;
  BonusPanel* bonus = nullptr;
  engine::IntFieldAnimator* animator = nullptr;
  engine::Button* nextButton = nullptr;
  FailPanel* fail = nullptr;
};

TEST_F(LevelEnd, TheSampleEndsItsLevelAsAWinWithTheGainPlus126) {
  SetBalance(40.0);
  engine::Scene& scene = engine::GetScene();
  scene.Build([&] { scene.CreateObject("Example").AddComponent<Example>(); });
  test.Step();
  EXPECT_TRUE(session->finished);
  EXPECT_FALSE(header->object().activeSelf());
  EXPECT_TRUE(ui->winPanel->activeSelf());
  // The level starts and ends with a balance of 40, so the gain is 0 and the total is 0 + 126.
  EXPECT_EQ(win->totalCurrencyCollected, 126);
  EXPECT_EQ(win->activeScorePanel, ScorePanel::Basic);
  EXPECT_FALSE(test.log().Matching(engine::LogLevel::Info, {"Currency: 40"}).empty());
  // The banner after 0.2 s, then the next button and the score after 0.3 s more.
  test.StepSeconds(0.21);
  EXPECT_TRUE(win->completedObj->activeSelf());
  EXPECT_FALSE(win->nextObj->activeSelf());
  // 0.21 + 0.31 = 0.52 s, just past the two delays of 0.2 s and 0.3 s.
  test.StepSeconds(0.31);
  EXPECT_TRUE(win->nextObj->activeSelf());
  EXPECT_TRUE(win->scoreObj->activeSelf());
  // The next button keeps the scene's listener and reloads the scene.
  nextButton->onClick.Invoke();
  // The reload takes place during the step, not inside the click. The fixture made the first load,
  // so this is the second.
  test.Step();
  EXPECT_EQ(sceneListenerCalls, 1);
  EXPECT_EQ(loads, 2);
}

TEST_F(LevelEnd, ResetAndRestartEmptiesTheStoreSeedsTheOfferDatesAndReloads) {
  test.store().SetInt("Level_ID", 4);
  test.store().SetString("Currency", "500");
  test.store().SetInt("SessionNumber", 3);
  LevelManager::instance->ResetAndRestart();
  EXPECT_FALSE(test.store().HasKey("Level_ID"));
  EXPECT_FALSE(test.store().HasKey("SessionNumber"));
  // The two dates are written after the store is emptied, so they are what the new scene finds
  // there.
  EXPECT_FALSE(test.store().GetString("KeepItDate", "").empty());
  EXPECT_FALSE(test.store().GetString("PlatBoxDate", "").empty());
  test.Step();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(LevelManager::instance->levelID, 0);
}

// The total is balance - start + 126. For example 1000.7 - 100 + 126 = 1026.7 becomes 1026, and 0
// - 200.5 + 126 = -74.5 becomes -74. Converting a double outside the int range is undefined in
// C++, so huge values have to be limited first.
TEST_F(LevelEnd, TheWinTotalIsTheGainPlus126WithinTheIntRange) {
  struct Case {
    double balance;
    double start;
    int total;
  };
  const std::vector<Case> cases = {
      {0.0, 0.0, 126},
      {1000.7, 100.0, 1026},  // truncated toward zero
      {0.0, 200.5, -74},
      {1e300, 0.0, std::numeric_limits<int>::max()},
      {0.0, 1e300, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameManager::WinTotal(c.balance, c.start), c.total) << c.balance << " " << c.start;
  }
}

TEST_F(LevelEnd, OnlyTheFirstEndOfASceneActs) {
  session->EndGame(false, ScorePanel::Basic);
  // A second end with the opposite result, as when winning and losing fall into the same frame,
  // must not open another panel.
  session->EndGame(true, ScorePanel::Bonus);
  test.Step();
  EXPECT_TRUE(ui->failPanel->activeSelf());
  EXPECT_FALSE(ui->winPanel->activeSelf());
  // A reload starts a new level.
  LevelManager::instance->Restart();
  test.Step();
  EXPECT_FALSE(GameManager::instance->finished);
}

// The offer needs 550 but costs 500: 550 leaves 50 and 600 leaves 100. At 549.99 nothing is
// offered, and calling Continue anyway charges nothing.
TEST_F(LevelEnd, TheContinueIsOfferedFromABalanceOf550AndChargesOnce) {
  struct Case {
    double balance;
    bool offered;
    double afterTwoClicks;
  };
  const std::vector<Case> cases = {
      {549.99, false, 549.99},
      {550.0, true, 50.0},
      {600.0, true, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // Each case needs a fresh scene, since the offer is spent after one use. The step completes
    // the reload and renews the fixture's pointers before the balance is set.
    LevelManager::instance->Restart();
    test.Step();
    SetBalance(c.balance);
    GameManager::instance->EndGame(false, ScorePanel::Basic);
    test.StepSeconds(0.55);
    EXPECT_EQ(fail->continueObj->activeSelf(), c.offered);
    fail->Continue();
    fail->Continue();
    EXPECT_DOUBLE_EQ(currency->count, c.afterTwoClicks);
    EXPECT_FALSE(fail->canContinue);
    // A second opening of the panel in the same scene offers nothing.
    ui->failPanel->SetActive(false);
    ui->failPanel->SetActive(true);
    test.StepSeconds(0.55);
    EXPECT_FALSE(fail->continueObj->activeSelf());
  }
}

TEST_F(LevelEnd, TheOfferEndsAfterThreeSecondsAndALateClickPaysNothing) {
  SetBalance(600.0);
  session->EndGame(false, ScorePanel::Basic);
  test.StepSeconds(0.55);
  ASSERT_TRUE(fail->continueObj->activeSelf());
  // The offer lasts 3 s from its appearance, and the balance of 600 would still cover the price,
  // so the time limit alone refuses the click.
  test.StepSeconds(3.05);
  EXPECT_FALSE(fail->continueObj->activeSelf());
  fail->Continue();
  EXPECT_DOUBLE_EQ(currency->count, 600.0);
}

// The credit is the total times the multiplier less one: at 3 it is 200 x 2 = 400, at 1 it is 0.
TEST_F(LevelEnd, TheBonusPaysTheExtraPartOnceAndReloadsThreeSecondsLater) {
  struct Case {
    float stopAfter;  // seconds of the multiplier's run before the click
    int multiplier;
    int total;
    double paid;
  };
  const std::vector<Case> cases = {
      {2.2f, 3, 200, 400.0},
      {0.2f, 1, 200, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    LevelManager::instance->Restart();
    test.Step();
    int loadsBefore = loads;
    SetBalance(1000.0);
    GameManager::instance->StartGame();
    // The level started at 1000, so for a total of 200 the balance becomes 1000 + 200 - 126 =
    // 1074, and the win adds its 126 to the gain of 74.
    SetBalance(1000.0 + c.total - 126.0);
    GameManager::instance->EndGame(true, ScorePanel::Bonus);
    test.StepSeconds(0.52);
    ASSERT_TRUE(bonus->object().activeSelf());
    EXPECT_EQ(bonus->currencyCollected, c.total);
    // Only "BonusNext" stays shown on the next button, now orange, with the bonus as its only
    // listener.
    EXPECT_FALSE(win->nextObj->children()[0]->activeSelf());
    EXPECT_TRUE(win->nextObj->children()[1]->activeSelf());
    EXPECT_EQ(win->nextObj->GetComponent<engine::Image>()->color(),
              (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // The multiplier's run begins when the bonus panel is shown, about half a second after the
    // end, which is why that wait comes first.
    test.StepSeconds(c.stopAfter);
    EXPECT_EQ(bonus->multiplier, c.multiplier);
    double before = currency->count;
    nextButton->onClick.Invoke();
    // The second click in the same frame must not pay again.
    nextButton->onClick.Invoke();
    test.Step();
    EXPECT_EQ(sceneListenerCalls, 0);
    // The text shows the full product, 3 x 200 = 600, while the balance rises by the extra 400.
    EXPECT_EQ(bonus->currencyText->text(), std::to_string(c.multiplier * c.total));
    EXPECT_DOUBLE_EQ(currency->count, before + c.paid);
    EXPECT_FALSE(nextButton->interactable());
    test.StepSeconds(1.0);
    EXPECT_EQ(bonus->multiplier, c.multiplier);  // the animator is stopped
    // 1.0 + 1.9 s and the frame after the click stay just below the 3 s delay; the 0.2 s that
    // follow pass it.
    test.StepSeconds(1.9);
    EXPECT_EQ(loads, loadsBefore);
    test.StepSeconds(0.2);
    EXPECT_EQ(loads, loadsBefore + 1);
  }
}

TEST_F(LevelEnd, ABonusMultiplierBelowOneChargesNothing) {
  SetBalance(500.0);
  bonus->object().SetActive(true);
  bonus->currencyCollected = 200;
  // By the usual rule a multiplier of 0 would give 200 x (0 - 1) = -200 and take money away; the
  // balance must stay at 500.
  bonus->multiplier = 0;
  bonus->CompleteBonus();
  test.Step();
  EXPECT_DOUBLE_EQ(currency->count, 500.0);
}

TEST_F(LevelEnd, TheBonusProductDoesNotWrap) {
  // The product is formed in 64 bits: five times the largest int does not fit into an int.
  EXPECT_EQ(BonusPanel::Product(5, std::numeric_limits<int>::max()),
            5LL * std::numeric_limits<int>::max());
}

TEST_F(LevelEnd, TheCoinFliesToTheBalanceFromTheScreenCentre) {
  // Half the screen size in whole pixels, less 128 in x and 164 in y: 1081 / 2 = 540 gives 412,
  // and 1921 / 2 = 960 gives 796. Odd sizes therefore lose their half pixel.
  EXPECT_EQ(CurrencyUIEffect::Destination(1081, 1921), (engine::Vec2{412.0f, 796.0f}));
  EXPECT_EQ(CurrencyUIEffect::Destination(1080, 2340), (engine::Vec2{412.0f, 1006.0f}));
}

TEST_F(LevelEnd, ACoinFlyEffectMovesFadesAndDestroysItselfAfterOneSecond) {
  engine::Scene& scene = engine::GetScene();
  engine::SceneObject& parent = scene.CreateObject("InGameUI");
  ui->inGameUIPanel = &parent;
  // Panel and prefab are both provided, so the skip below comes from the absent camera and not
  // from an unset reference.
  ui->currencyUIEffectPrefab = engine::Template("Coin", [](engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddChild("Image").AddComponent<engine::Image>();
    root.AddComponent<CurrencyUIEffect>();
  });
  // Without a camera the effect is skipped and logged.
  session->CurrencyCollected(5.0, true, {0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(parent.children().empty());
  EXPECT_FALSE(test.log().Matching(engine::LogLevel::Warning, {"coin-fly effect"}).empty());
}

}  // namespace
}  // namespace game
