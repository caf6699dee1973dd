/*
 * Tests the skin shop from its panel down to single cards: tier colours, choosing a skin,
 * switching tabs, and the banner that offers a skin for a rewarded video. ShopWorld builds the
 * panel hidden and runs one frame, so a test seeds the store through the options before
 * construction and sets the random script before Open. Clicks and video results are fed in by
 * direct calls. Their effects are read from the store, the controller and the recorded analytics,
 * while changes of look are checked after a further Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/UI/BladeSkinUnlockObj.h"
#include "game/UI/CharSkinUnlockObj.h"
#include "game/UI/ShopHandler.h"
#include "game/UI/SkinTier.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/GameController.h"
#include "tests/support/world/GameWorld.h"

namespace {

using engine::Color;
using game::GameController;
using game::SkinTier;

// kSceneTypeBG matches no palette colour, so a type background that still has it was left
// untouched by the card.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kSceneTypeBG{0.5f, 0.5f, 0.5f, 1.0f};

// Each entry has its own value so that a mix-up shows. Basic uses the red channel, epic green and
// legend blue, with 0.1 for the background, 0.2 for the shadow and 0.3 for the text; the active
// pair mixes red and green.
void SetPalette(game::ColorPicker& palette) {
  palette.skinBasic = {0.1f, 0.0f, 0.0f, 1.0f};
  palette.skinBasicShadow = {0.2f, 0.0f, 0.0f, 1.0f};
  palette.skinBasicText = {0.3f, 0.0f, 0.0f, 1.0f};
  palette.skinEpic = {0.0f, 0.1f, 0.0f, 1.0f};
  palette.skinEpicShadow = {0.0f, 0.2f, 0.0f, 1.0f};
  palette.skinEpicText = {0.0f, 0.3f, 0.0f, 1.0f};
  palette.skinLegend = {0.0f, 0.0f, 0.1f, 1.0f};
  palette.skinLegendShadow = {0.0f, 0.0f, 0.2f, 1.0f};
  palette.skinLegendText = {0.0f, 0.0f, 0.3f, 1.0f};
  palette.skinActive = {0.4f, 0.4f, 0.0f, 1.0f};
  palette.skinActiveShadow = {0.5f, 0.5f, 0.0f, 1.0f};
}

// By default the banner's switch is on and a video is available, so a plain ShopWorld can show the
// banner. A test that assigns switches replaces this list as a whole.
struct ShopOptions : testing_support::WorldOptions {
  ShopOptions() {
    line = testing_support::LineParts::None;
    switches = {{"unlockSkinWithRVEnabled", true}};
  }
  bool videoAvailable = true;
};

// The shop panel on the shared world's controller, hidden until the test opens it: two tab
// buttons, a page of nine character cards (tiers basic, epic, legend in turn) and a page of
// three blade cards, and the banner. The controller has no spinners; the draws come from a
// script.
class ShopWorld : public testing_support::GameWorld {
 public:
  // The flag is copied out before the other constructor moves the options into the base.
  explicit ShopWorld(ShopOptions options = {})
      : ShopWorld(options.videoAvailable, std::move(options)) {}

  // Activating the panel is not enough for the checks; the Step gives the handler and the cards a
  // frame in which to draw themselves.
  void Open() {
    panel->SetActive(true);
    Step();
  }
  void Close() { panel->SetActive(false); }
  bool BannerShown() const { return shop->unlockSkinBanner->activeSelf(); }

  // These pointers refer to objects living in the scene. In both vectors the index equals the
  // card's id, so chars[5] is the card for skin 5.
  engine::SceneObject* panel = nullptr;
  game::ShopHandler* shop = nullptr;
  std::vector<game::CharSkinUnlockObj*> chars;
  std::vector<game::BladeSkinUnlockObj*> blades;

 private:
  // The frame run here passes with the panel still hidden, so the shop's first visible frame is
  // the one in Open.
  ShopWorld(bool videoAvailable, ShopOptions&& options) : GameWorld(std::move(options)) {
    ads->rewardedAvailable = videoAvailable;
    Build(scene());
    Step();
  }

  void Build(engine::Scene& scene) {
    SetPalette(scene.CreateObject("Palette").AddComponent<game::ColorPicker>());
    panel = &scene.CreateObject("ShopPanel");
    // Deactivated before the handler and the cards are added, so that Open is the first time they
    // become active.
    panel->SetActive(false);
    shop = &panel->AddComponent<game::ShopHandler>();
    engine::SceneObject& skinsTab = panel->AddChild("SkinsTab");
    skinsTab.AddComponent<engine::Button>();
    shop->skinsButtonObj = &skinsTab;
    engine::SceneObject& bladesTab = panel->AddChild("BladesTab");
    bladesTab.AddComponent<engine::Button>();
    shop->bladesButtonObj = &bladesTab;
    shop->skinsBaseObj = &panel->AddChild("Skins");
    shop->bladesBaseObj = &panel->AddChild("Blades");
    shop->unlockSkinBanner = &panel->AddChild("Banner");
    for (int id = 0; id < GameController::kCharSkinCount; ++id) {
      chars.push_back(&AddCard<game::CharSkinUnlockObj>(*shop->skinsBaseObj, id));
    }
    for (int id = 0; id < GameController::kBladeSkinCount; ++id) {
      blades.push_back(&AddCard<game::BladeSkinUnlockObj>(*shop->bladesBaseObj, id));
    }
  }

  // Works for both card types because they share the field names used below.
  template <class Card>
  Card& AddCard(engine::SceneObject& page, int id) {
    engine::SceneObject& holder = page.AddChild("Card " + std::to_string(id));
    auto& card = holder.AddComponent<Card>();
    card._level = id;
    // Ids 0, 3 and 6 get tier 0, ids 1, 4 and 7 tier 1, and ids 2, 5 and 8 tier 2; blade 1 is
    // therefore an epic card.
    card.type = id % 3;
    auto image = [&holder](const char* name) {
      return &holder.AddChild(name).template AddComponent<engine::Image>();
    };
    card.image = image("Picture");
    card.bgImage = image("Back");
    card.typeBG = image("TypeBack");
    card.typeBG->SetColor(kSceneTypeBG);
    card.activeIcon = image("ActiveIcon");
    card.lockedIcon = image("LockedIcon");
    card.typeText = &holder.AddChild("Type").AddComponent<engine::Text>();
    card.amountText = &holder.AddChild("Use").AddComponent<engine::Text>();
    card.shadow = &card.bgImage->object().template AddComponent<engine::Shadow>();
    card.activeFrame = &holder.AddChild("ActiveFrame");
    card.bgLinesDark = &holder.AddChild("LinesDark");
    card.button = &holder.AddComponent<engine::Button>();
    // The picture of each skin is a named child, so the test can tell which one was drawn.
    for (int skin = 0; skin < 9; ++skin) {
      // The builder is empty because the name alone identifies the portrait. Blade cards get nine
      // as well, though there are fewer blades than that.
      card.portres.emplace_back("Portrait " + std::to_string(skin), [](engine::SceneObject&) {});
    }
    return card;
  }
};

// The tiers table is indexed by the card's type, and the chosen card departs from its tier in
// text, background and shadow colour.
TEST(SkinCard, ShowsItsTierAndMarksTheChosenSkin) {
  struct Expected {
    const char* label;
    Color text;
    Color background;
    Color shadow;
  };
  ShopWorld world;
  world.Open();
  game::ColorPicker& palette = *game::ColorPicker::instance;
  const std::vector<Expected> tiers{
      {"Shop.Basic", palette.skinBasicText, palette.skinBasic, palette.skinBasicShadow},
      {"Shop.Epic", palette.skinEpicText, palette.skinEpic, palette.skinEpicShadow},
      {"Shop.Legend", palette.skinLegendText, palette.skinLegend, palette.skinLegendShadow},
  };
  for (game::CharSkinUnlockObj* card : world.chars) {
    SCOPED_TRACE(card->_level);
    const Expected& tier = tiers[static_cast<std::size_t>(card->type)];
    // No skin has been stored, so the choice falls on id 0.
    const bool chosen = card->_level == 0;
    EXPECT_EQ(card->isActive, chosen);
    EXPECT_EQ(card->typeText->text(), tier.label);
    EXPECT_EQ(card->typeText->color(), chosen ? kWhite : tier.text);
    EXPECT_EQ(card->bgImage->color(), chosen ? palette.skinActive : tier.background);
    EXPECT_EQ(card->typeBG->color(), chosen ? palette.skinActive : tier.background);
    EXPECT_EQ(card->shadow->effectColor(), chosen ? palette.skinActiveShadow : tier.shadow);
    EXPECT_EQ(card->activeIcon->object().activeSelf(), chosen);
    EXPECT_EQ(card->activeFrame->activeSelf(), chosen);
    EXPECT_EQ(card->amountText->object().activeSelf(), !chosen);
    if (!chosen) {
      EXPECT_EQ(card->amountText->text(), "Shop.Use");
      EXPECT_EQ(card->amountText->color(), kBlack);
    }
    EXPECT_FALSE(card->lockedIcon->object().activeSelf());
    EXPECT_FALSE(card->bgLinesDark->activeSelf());
    EXPECT_EQ(card->image->color(), kWhite);
    // A fatal check, because front() on an empty list of children would be undefined. Exactly one
    // child also means that the portrait was not drawn twice.
    ASSERT_EQ(card->image->object().children().size(), 1u);
    EXPECT_EQ(card->image->object().children().front()->name(),
              "Portrait " + std::to_string(card->_level));
  }
  // Blade cards are checked only after their page has been opened and given a frame.
  world.shop->BladesButtonClick();
  world.Step();
  game::BladeSkinUnlockObj& blade = *world.blades[1];
  EXPECT_EQ(blade.bgImage->color(), palette.skinEpic);
  EXPECT_EQ(blade.typeBG->color(), kSceneTypeBG) << "a blade card keeps its tier background";
}

TEST(SkinCard, AClickOnAnotherCardSwitchesTheSkinAndOnTheChosenOneDoesNothing) {
  ShopWorld world;
  world.Open();
  world.chars[0]->Click();
  // HasKey is used because GetInt with a default of 0 could not tell a missing key from a stored
  // id 0.
  EXPECT_FALSE(world.store().HasKey("SpinCharSkinID"));
  // The store and the controller change during the click itself, whereas the cards' look waits for
  // the next frame.
  world.chars[5]->Click();
  EXPECT_EQ(world.store().GetInt("SpinCharSkinID", 0), 5);
  EXPECT_EQ(world.controller().spinCharSkinID, 5);
  EXPECT_TRUE(world.chars[0]->isActive) << "the look moves on the next frame";
  world.Step();
  EXPECT_FALSE(world.chars[0]->isActive);
  EXPECT_TRUE(world.chars[5]->isActive);
  EXPECT_EQ(world.chars[0]->amountText->text(), "Shop.Use");

  // The blades page is still closed at this point; the click is called on the card directly and
  // does not depend on its tab being open.
  world.blades[2]->Click();
  EXPECT_EQ(world.store().GetInt("BladeSkinID", 0), 2);
  EXPECT_EQ(world.controller().bladeSkinID, 2);
}

// Covers an id above the range and one below it. The first card is only a fallback for display:
// the stored 42 is still there at the end.
TEST(SkinCard, AChosenIdOutOfRangeMarksTheFirstCard) {
  ShopOptions options;
  // Seeded before the world exists, because its constructor already builds the controller and runs
  // a frame.
  options.store->SetInt("SpinCharSkinID", 42);
  options.store->SetInt("BladeSkinID", -1);
  ShopWorld world(std::move(options));
  world.Open();
  EXPECT_TRUE(world.chars[0]->isActive);
  world.shop->BladesButtonClick();
  world.Step();
  EXPECT_TRUE(world.blades[0]->isActive);
  EXPECT_EQ(world.store().GetInt("SpinCharSkinID", 0), 42);
}

// Leaves the shop on the blades tab, closes it and opens it again, to show that the last tab is
// not remembered.
TEST(Shop, EveryOpeningStartsOnTheCharacterTab) {
  ShopWorld world;
  world.Open();
  // The button of the open tab is the one that cannot be pressed, so the two buttons are expected
  // to be opposite at each stage.
  auto interactable = [](engine::SceneObject* tab) {
    return tab->GetComponent<engine::Button>()->interactable();
  };
  EXPECT_TRUE(world.shop->skinsBaseObj->activeSelf());
  EXPECT_FALSE(world.shop->bladesBaseObj->activeSelf());
  EXPECT_FALSE(interactable(world.shop->skinsButtonObj.get()));
  EXPECT_TRUE(interactable(world.shop->bladesButtonObj.get()));
  world.shop->BladesButtonClick();
  EXPECT_FALSE(world.shop->skinsBaseObj->activeSelf());
  EXPECT_TRUE(world.shop->bladesBaseObj->activeSelf());
  EXPECT_TRUE(interactable(world.shop->skinsButtonObj.get()));
  EXPECT_FALSE(interactable(world.shop->bladesButtonObj.get()));
  world.Close();
  world.Open();
  EXPECT_TRUE(world.shop->skinsBaseObj->activeSelf());
  EXPECT_FALSE(world.shop->bladesBaseObj->activeSelf());
}

// The first row meets all three conditions and each later row breaks exactly one, so a failing row
// points to the condition that was ignored.
TEST(ShopBanner, ShowsOnlyWithTheSwitchAVideoAndASkinToOffer) {
  struct Case {
    const char* name;
    bool switchOn;
    bool video;
    bool allOwned;
    bool shown;
  };
  const std::vector<Case> cases{
      {"switch, video and a skin", true, true, false, true},
      {"switch off", false, true, false, false},
      {"no video", true, false, false, false},
      {"nothing left to offer", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopOptions options;
    options.switches = {{"unlockSkinWithRVEnabled", c.switchOn}};
    options.videoAvailable = c.video;
    if (c.allOwned) {
      // State 2 means owned; giving it to all nine skins leaves no candidate.
      for (int id = 0; id < 9; ++id) options.store->SetInt(GameController::CharSkinStateKey(id), 2);
    }
    ShopWorld world(std::move(options));
    world.Open();
    EXPECT_EQ(world.BannerShown(), c.shown);
    // The id is -1 only when nothing is left to offer. With the switch off or no video the banner
    // is hidden, yet the id is something other than -1.
    EXPECT_EQ(world.shop->unlockSkinID == -1, c.allOwned);
  }
}

TEST(ShopBanner, DrawsOneOfTheSkinsNotYetOwned) {
  ShopOptions options;
  // Seeded states: 0 owned, 1 and 2 buyable; 4 owned too.
  for (auto [id, state] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {2, 1}, {4, 2}}) {
    options.store->SetInt(GameController::CharSkinStateKey(id), state);
  }
  ShopWorld world(std::move(options));
  // Set after construction and before Open, so the draw made on opening is the one that takes this
  // value.
  world.random->ints = {3};
  world.Open();
  ASSERT_FALSE(world.random->intRanges.empty());
  // Nine skins less the two owned ones leave seven candidates, and the upper bound is exclusive,
  // hence 0 to 7. Index 3 in the ascending list is skin 5; a buyable skin counts as a candidate
  // just like a locked one.
  EXPECT_EQ(world.random->intRanges.back(), (std::pair<int, int>{0, 7}));
  EXPECT_EQ(world.shop->unlockSkinID, 5) << "candidates 1, 2, 3, 5, 6, 7, 8";
}

// Both cases draw skin 1 and differ only in its state beforehand. From {2, 1, 1, 0, ...} skin 1
// becomes owned and the first locked skin, 3, becomes buyable, which leaves 4 as the next to
// unlock. From {2, 0, 1, 0, ...} only skin 1 changes, and 3 stays the next.
TEST(ShopBanner, AWatchedVideoOwnsTheDrawnSkinAndHidesTheBannerUntilReopened) {
  struct Case {
    const char* name;
    int drawnState;
    std::vector<int> after;
    int nextToUnlock;
  };
  const std::vector<Case> cases{
      {"a buyable skin makes the next locked one buyable", 1, {2, 2, 1, 1, 0, 0, 0, 0, 0}, 4},
      {"a locked skin changes no other", 0, {2, 2, 1, 0, 0, 0, 0, 0, 0}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopOptions options;
    for (auto [id, state] : std::vector<std::pair<int, int>>{{0, 2}, {1, c.drawnState}, {2, 1}}) {
      options.store->SetInt(GameController::CharSkinStateKey(id), state);
    }
    ShopWorld world(std::move(options));
    // Skin 0 is owned, so index 0 of the candidates is skin 1.
    world.random->ints = {0};
    world.Open();
    ASSERT_EQ(world.shop->unlockSkinID, 1);
    // Drops the events recorded while the shop was opening, so the count of two below covers the
    // video alone.
    world.analytics->Clear();
    world.shop->UnlockSkinRV();
    // A second press while the first video is pending must not queue another; the pending count
    // stays at one.
    world.shop->UnlockSkinRV();
    EXPECT_EQ(world.ads->PendingRewarded(), 1u);
    ASSERT_TRUE(world.ads->FinishRewarded(true));
    std::vector<int> states;
    // The default of 0 lets skins without a stored key count as locked, so the whole list can be
    // compared at once.
    for (int id = 0; id < 9; ++id) {
      states.push_back(world.store().GetInt(GameController::CharSkinStateKey(id), 0));
    }
    EXPECT_EQ(states, c.after);
    EXPECT_EQ(world.controller().spinCharSkinIDNextToUnlock, c.nextToUnlock);
    EXPECT_EQ(world.store().GetInt("SpinCharSkinID", 0), 0) << "the free skin is not worn";
    const std::string cohort = "Default";
    ASSERT_EQ(world.analytics->calls().size(), 2u);
    EXPECT_EQ(world.analytics->calls()[0].name, "CharSkin_Claim");
    EXPECT_EQ(world.analytics->calls()[0].properties,
              (engine::AnalyticsProperties{{"Map", 1},
                                           {"SkinID", 1},
                                           {"IsFree", true},
                                           {"ElapsedTime", 0},
                                           {"CohortName", cohort}}));
    EXPECT_EQ(world.analytics->calls()[1].name, "RV_Claimed_CharSkin");
    EXPECT_EQ(world.analytics->calls()[1].properties,
              (engine::AnalyticsProperties{
                  {"Map", 1}, {"Award", 1}, {"ElapsedTime", 0}, {"CohortName", cohort}}));
    world.Step();
    EXPECT_FALSE(world.BannerShown()) << "while further videos are available";
    // The callback is called by hand after the real result has been handled, and the event count
    // must not grow.
    world.shop->UnlockSkinRewardedVideoCompleteCallback(true);
    EXPECT_EQ(world.analytics->calls().size(), 2u) << "a late result grants nothing";
    world.Close();
    // Reopening brings the banner back because other skins are still not owned.
    world.Open();
    EXPECT_TRUE(world.BannerShown());
  }
}

TEST(ShopBanner, AFailedVideoGrantsNothing) {
  ShopWorld world;
  world.Open();
  world.shop->UnlockSkinRV();
  ASSERT_TRUE(world.ads->FinishRewarded(false));
  // Checking for keys instead of values also catches a state that was written but left at 0.
  for (int id = 0; id < 9; ++id) {
    EXPECT_FALSE(world.store().HasKey(GameController::CharSkinStateKey(id)));
  }
  EXPECT_TRUE(world.analytics->EventNames().empty() ||
              world.analytics->LastEvent("CharSkin_Claim") == nullptr);
  // Unlike after a watched video, the banner survives the next frame, so the offer stays open.
  world.Step();
  EXPECT_TRUE(world.BannerShown());
}

}  // namespace
