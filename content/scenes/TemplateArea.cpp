/*
 * Builds the level header, the win, fail and bonus panels, the coin effect template and the
 * leaderboard, and wires them to the game's components. BuildTemplateArea is the entry: the header
 * goes on the interface object it is given, the end panels on a canvas of their own. The panel
 * builders create elements, add the game component and store pointers to the parts in its fields,
 * while the UIManager receives the header looks, both end panels and the coin template. The end
 * panels and the parts they point to start inactive.
 */
#include "content/scenes/TemplateArea.h"

#include <fmt/format.h>
#include <memory>
#include <string>

#include "content/Leaderboard.h"
#include "content/Theme.h"
#include "content/scenes/Widgets.h"
#include "engine/anim/IntFieldAnimator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/template/BonusPanel.h"
#include "game/template/CurrencyUIEffect.h"
#include "game/template/FailPanel.h"
#include "game/template/LevelManager.h"
#include "game/template/LevelPanelBoxes.h"
#include "game/template/LevelPanelProgressBar.h"
#include "game/template/LevelPanelText.h"
#include "game/template/WinPanel.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

using namespace theme;

// The level boxes' colours by state: Default, Completed, Active, Reward.
const std::vector<Color> kLevelBoxColors{kPanel, kMint, kSky, kGold};

// The header sits in the top bar under the balance, between the map label on the left and the
// world rank on the right.
constexpr Vec2 kHeaderAt{0.0f, -206.0f};
// Five boxes at the spacing below span 4 * 60 + 50 = 290 units, which just fits the 300-unit width
// of the header.
constexpr float kLevelBoxSize = 50.0f;
// Measured from centre to centre, so neighbouring boxes are 10 units apart.
constexpr float kLevelBoxGap = 60.0f;

// Above the game's interface (0) and below the rank popup.
constexpr int kLevelEndSortOrder = 20;

// The bonus multiplier runs 1 to 5 and back, a step every 0.25 s.
const std::vector<engine::IntFieldAnimator::Key> kMultiplierCurve{
    {0.0f, 1},  {0.25f, 2}, {0.5f, 3},  {0.75f, 4}, {1.0f, 5},
    {1.25f, 4}, {1.5f, 3},  {1.75f, 2}, {2.0f, 1}};

// Takes the key without its prefix: "Bonus" becomes "Template.Bonus". An empty key would still
// become "Template." and be localized, so text that code fills in is made with MakeLabel instead.
engine::Text& TemplateLabel(SceneObject& parent, const std::string& name, const Place& place,
                            const std::string& key, float size, Color color) {
  return MakeText(parent, name, place, "Template." + key, size, color);
}

// The caption key gets the same prefix as in TemplateLabel; click listeners are left to the
// caller.
engine::Button& TemplateButton(SceneObject& parent, const std::string& name, const Place& place,
                               Color color, const std::string& key) {
  return MakeButton(parent, name, place, color, "Template." + key, kButtonText);
}

// Builds one box and returns its component, so that the caller can store it in a list or a named
// field. The number starts empty and both marks start hidden; LevelBox holds pointers to them. The
// active mark is a bar 3 units under the box: the box ends at -25 and the bar spans -28 to -34.
game::LevelBox& MakeLevelBox(SceneObject& parent, const std::string& name, Vec2 at) {
  engine::Image& face =
      MakeImage(parent, name, {kCentre, at, {kLevelBoxSize, kLevelBoxSize}}, kWhite);
  face.SetSprite("rounded");
  auto& box = face.object().AddComponent<game::LevelBox>();
  box.colors = kLevelBoxColors;
  box.activeEffect = &Hidden(
      MakeImage(face.object(), "Active", {kCentre, {0.0f, -31.0f}, {38.0f, 6.0f}}, kPink).object());
  box.activeEffect->GetComponent<engine::Image>()->SetSprite("capsule");
  // Spans 9 to 29 on both axes, so it overhangs the box's top right corner by 4 units.
  box.rewardImage =
      &Hidden(MakeImage(face.object(), "Reward", {kCentre, {19.0f, 19.0f}, {20.0f, 20.0f}}, kGold)
                  .object());
  box.rewardImage->GetComponent<engine::Image>()->SetSprite("circle");
  box.levelText =
      &MakeLabel(face.object(), "Number", {kCentre, {0.0f, 0.0f}, {44.0f, 40.0f}}, "", 26.0f, kInk);
  box.levelText->SetBold(true);
  return box;
}

// Builds three looks of the header in the same place, so more than one active at a time would
// overlap. None is deactivated here: gamePanelType names the look in use and gamePanelPairs maps
// each type to its component.
void BuildHeader(SceneObject& interface, game::UIManager& ui) {
  Place header{kTop, kHeaderAt, {300.0f, 60.0f}};
  SceneObject& boxesObject = MakeElement(interface, "LevelHeaderBoxes", header);
  auto& boxes = boxesObject.AddComponent<game::LevelPanelBoxes>();
  for (int k = 0; k < 5; ++k) {
    // Centres the row on the header: k from 0 to 4 gives x of -120, -60, 0, 60 and 120.
    Vec2 at{(static_cast<float>(k) - 2.0f) * kLevelBoxGap, 0.0f};
    boxes.levelBoxes.emplace_back(MakeLevelBox(boxesObject, "LevelBox " + std::to_string(k), at));
  }

  SceneObject& barObject = MakeElement(interface, "LevelHeaderBar", header);
  auto& bar = barObject.AddComponent<game::LevelPanelProgressBar>();
  MakeImage(barObject, "Track", {kCentre, {0.0f, 0.0f}, {160.0f, 14.0f}}, kPanel)
      .SetSprite("capsule");
  // The track reaches 80 units either side of the centre and a box is 25 from centre to edge, so
  // at 105 the boxes touch the ends of the track.
  bar.levelBox1 = &MakeLevelBox(barObject, "LevelBox 1", {-105.0f, 0.0f});
  bar.levelBox2 = &MakeLevelBox(barObject, "LevelBox 2", {105.0f, 0.0f});

  SceneObject& textObject = MakeElement(interface, "LevelHeaderText", header);
  auto& text = textObject.AddComponent<game::LevelPanelText>();
  text.levelText = &MakeLabel(textObject, "LevelText", {kCentre, {0.0f, 0.0f}, {300.0f, 56.0f}}, "",
                              36.0f, kInkOnDark);
  text.levelText->SetBold(true);

  // The row of five boxes: it shows where the level stands in its group and the reward ahead.
  ui.gamePanelType = game::GamePanelType::Boxes;
  // Each look needs its entry here to be reachable by its type; a new look needs a new pair.
  ui.gamePanelPairs = {{game::GamePanelType::Boxes, &boxes},
                       {game::GamePanelType::ProgressBar, &bar},
                       {game::GamePanelType::Default, &text}};
}

void BuildConfetti(SceneObject& confetti) {
  const Color colors[] = {kPink, kSky, kLemon, kMint, kGrape};
  for (int i = 0; i < 24; ++i) {
    // A fixed scatter over the upper half, so every win looks the same.
    float x = static_cast<float>((i * 367) % 1000) - 500.0f;
    // The multipliers share no factor with their moduli, so no x or y repeats within the 24
    // pieces. Piece 2 gets x = 734 - 500 = 234 and y = 1222 % 900 + 150 = 472. The ranges are -500
    // to 499 and 150 to 1049.
    float y = static_cast<float>((i * 611) % 900) + 150.0f;
    MakeImage(confetti, "Piece",
              {kCentre, {x, y}, {28.0f, 16.0f + static_cast<float>(i % 3) * 8.0f}}, colors[i % 5])
        .SetSprite("rounded");
  }
}

// Adds the hidden bonus panel under the win panel and stores it in win.bonusObj, so the WinPanel
// component must exist before this call.
void BuildBonusPanel(SceneObject& panel, game::WinPanel& win) {
  SceneObject& bonusObject =
      Hidden(MakeElement(panel, "BonusPanel", {kCentre, {0.0f, -120.0f}, {860.0f, 420.0f}}));
  MakePanel(bonusObject, "Back", {kCentre, {0.0f, 0.0f}, {860.0f, 420.0f}});
  TemplateLabel(bonusObject, "Title", {kTop, {0.0f, -60.0f}, {760.0f, 70.0f}}, "Bonus", 52.0f,
                kInk);
  for (int m = 1; m <= 5; ++m) {
    const std::string multiplier = fmt::format("x{}", m);
    // Badges stand 150 apart around x3: x1 is at -300 and x5 at 300. At 130 wide they leave 20
    // units between them.
    MakeBadge(bonusObject, multiplier,
              {kCentre, {(static_cast<float>(m) - 3.0f) * 150.0f, 20.0f}, {130.0f, 80.0f}},
              multiplier, m % 2 == 0 ? kSky : kOrange);
  }
  auto& bonus = bonusObject.AddComponent<game::BonusPanel>();
  bonus.currencyText = &MakeLabel(bonusObject, "BonusAmount",
                                  {kCentre, {0.0f, -130.0f}, {700.0f, 90.0f}}, "", 72.0f, kInk);
  bonus.currencyText->SetBold(true);
  // The animator writes straight into BonusPanel::multiplier through the member pointer, so that
  // field must keep a type its integer keys can drive. The curve's values match the badges x1 to
  // x5 above; change both together.
  auto& animator = bonusObject.AddComponent<engine::IntFieldAnimator>();
  animator.SetCurve(kMultiplierCurve, true);
  animator.Drive(engine::Ref<game::BonusPanel>(bonus), &game::BonusPanel::multiplier);
  win.bonusObj = &bonusObject;
}

// The panel and each part stored in WinPanel are hidden separately. Activating the panel alone
// therefore shows nothing: each part has to be switched on as well.
void BuildWinPanel(SceneObject& canvas, game::UIManager& ui) {
  SceneObject& panel =
      Hidden(MakeElement(canvas, "WinPanel", {kCentre, {0.0f, 0.0f}, kCanvasSize}));
  auto& win = panel.AddComponent<game::WinPanel>();
  // Covers the whole canvas and is a raycast target, so it takes part in pointer hits as well as
  // dimming the view.
  win.backgroundObj = &Hidden(
      MakeImage(panel, "Background", {kCentre, {0.0f, 0.0f}, kCanvasSize}, kDim, true).object());
  SceneObject& confetti =
      Hidden(MakeElement(panel, "Confetti", {kCentre, {0.0f, 0.0f}, kCanvasSize}));
  BuildConfetti(confetti);
  win.confettiObj = &confetti;
  engine::Text& completed =
      TemplateLabel(panel, "LevelCompleted", {kCentre, {0.0f, 420.0f}, {960.0f, 150.0f}},
                    "Completed", 96.0f, kLemon);
  completed.SetBold(true);
  win.completedObj = &Hidden(completed.object());
  SceneObject& score =
      Hidden(MakeElement(panel, "ScorePanel", {kCentre, {0.0f, 100.0f}, {760.0f, 220.0f}}));
  MakePanel(score, "Back", {kCentre, {0.0f, 0.0f}, {760.0f, 220.0f}});
  TemplateLabel(score, "WellDone", {kCentre, {0.0f, 0.0f}, {700.0f, 100.0f}}, "Score", 64.0f, kInk);
  win.scoreObj = &score;
  BuildBonusPanel(panel, win);
  // Holds two captions: the usual one from MakeButton and an inactive one named by WinPanel's own
  // constant, so both sides agree on the name.
  engine::Button& next = TemplateButton(
      panel, "NextButton", {kCentre, {0.0f, -700.0f}, {520.0f, 150.0f}}, kMint, "Next");
  // The bonus variant shows only this caption on the next button.
  TemplateLabel(next.object(), game::WinPanel::kBonusNextName,
                {kCentre, {0.0f, 0.0f}, {480.0f, 130.0f}}, "BonusNext", 44.0f, kInk)
      .object()
      .SetActive(false);
  win.nextObj = &Hidden(next.object());
  ui.winPanel = &panel;
}

// Like the win panel, hides the root and every stored part, so each needs its own activation.
void BuildFailPanel(SceneObject& canvas, game::UIManager& ui) {
  SceneObject& panel =
      Hidden(MakeElement(canvas, "FailPanel", {kCentre, {0.0f, 0.0f}, kCanvasSize}));
  auto& fail = panel.AddComponent<game::FailPanel>();
  // The paid continue is offered: this is the flow's one purchase.
  fail.isContinueActive = true;
  fail.backgroundObj = &Hidden(
      MakeImage(panel, "Background", {kCentre, {0.0f, 0.0f}, kCanvasSize}, kDim, true).object());
  engine::Text& heading = TemplateLabel(
      panel, "LevelFailed", {kCentre, {0.0f, 420.0f}, {960.0f, 150.0f}}, "Failed", 96.0f, kPink);
  heading.SetBold(true);
  fail.topTextObj = &Hidden(heading.object());
  engine::Button& retry = TemplateButton(
      panel, "RetryButton", {kCentre, {0.0f, -700.0f}, {520.0f, 150.0f}}, kSky, "Retry");
  // Looks up the level manager at the moment of the click, so it need not exist while the scene is
  // built; without one the click does nothing.
  retry.onClick.AddListener([] {
    if (game::LevelManager* levels = game::LevelManager::instance.get()) levels->Restart();
  });
  // In this panel nextObj is the retry button.
  fail.nextObj = &Hidden(retry.object());
  engine::Button& resume = TemplateButton(
      panel, "ContinueButton", {kCentre, {0.0f, -120.0f}, {640.0f, 160.0f}}, kLemon, "Continue");
  // The handler captures an engine::Ref and tests it before use, not a plain reference to the
  // component.
  resume.onClick.AddListener(
      [target = engine::Ref<game::FailPanel>(fail)] {
        if (game::FailPanel* offer = target.get()) offer->Continue();
      },
      engine::Ref<engine::Component>(fail));
  fail.continueObj = &Hidden(resume.object());
  ui.failPanel = &panel;
}

// A gold coin; the template's root is the effect.
engine::Template CoinTemplate() {
  // The builder captures nothing, so it depends on no object of this scene. It adds the root's
  // RectTransform itself, because the root does not come from MakeElement, which would add one.
  return engine::Template("CurrencyUIEffect", [](SceneObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({90.0f, 90.0f});
    MakeImage(root, "Coin", {kCentre, {0.0f, 0.0f}, {90.0f, 90.0f}}, kGold).SetSprite("circle");
    root.AddComponent<game::CurrencyUIEffect>();
  });
}

}  // namespace

// The canvas must exist before the win and fail panels, which are its children.
void BuildTemplateArea(engine::Scene& scene, SceneObject& interface, game::UIManager& ui) {
  BuildHeader(interface, ui);
  SceneObject& canvas = MakeCanvas(scene, "LevelEnd", kLevelEndSortOrder);
  // A bare full-size element with no graphic, left active while the end panels are hidden.
  ui.inGameUIPanel = &MakeElement(canvas, "InGameUI", {kCentre, {0.0f, 0.0f}, kCanvasSize});
  ui.currencyUIEffectPrefab = CoinTemplate();
  BuildWinPanel(canvas, ui);
  BuildFailPanel(canvas, ui);
  BuildLeaderboard(scene);
}

}  // namespace content
