/*
 * Describes the offline-income popup as a template whose builder dresses the root as a full-canvas
 * backdrop and then fills it. The OfflineIncomeItem component on the root is the hub: the builder
 * stores in it the picture, the texts and the video button's parts, and both buttons call its
 * methods. It must therefore be added before the parts that are wired to it.
 */
#include "content/scenes/OfflineIncomePopup.h"

#include "content/scenes/RewardWidgets.h"
#include "content/scenes/RewardsLook.h"
#include "engine/ui/Shadow.h"
#include "game/UI/OfflineIncomeItem.h"

namespace content {
namespace {

namespace look = rewards_look;
using engine::SceneObject;

constexpr float kIconSize = 300.0f;
constexpr float kIconY = 350.0f;
// The spinner picture's drum and its slats.
constexpr engine::Vec2 kDrum{210.0f, 120.0f};
constexpr int kSlats = 3;

// Draws the spinner from plain shapes. The popup keeps the drum's image and a sprite name for it,
// while the slats are the drum's children and move with it.
void BuildSpinnerPicture(SceneObject& icon, game::OfflineIncomeItem& popup) {
  engine::Image& drum =
      MakeImage(icon, "SpinnerPicture", {kCentre, {0.0f, -10.0f}, kDrum}, look::kSpinnerDrum);
  popup.spinnerImg = &drum;
  popup.spinnerWood = "rounded";
  for (int i = 0; i < kSlats; ++i) {
    // Gives -34, 0 and 34. Slats 12 high then reach 40 from the centre, inside the drum's half
    // height of 60. The 1.0 centres three slats, so it depends on kSlats.
    const float y = (static_cast<float>(i) - 1.0f) * 34.0f;
    MakeImage(drum.object(), "Slat", {kCentre, {0.0f, y}, {kDrum.x - 30.0f, 12.0f}},
              look::kSpinnerSlat)
        .SetSprite("capsule");
  }
  MakeImage(icon, "Head", {kCentre, {0.0f, 85.0f}, {80.0f, 80.0f}}, look::kCard)
      .SetSprite("circle");
}

void BuildPopup(SceneObject& root) {
  auto& popup = root.AddComponent<game::OfflineIncomeItem>();
  engine::Image& card = MakePanel(root, "Card", {kCentre, {}, look::kOfflineCard});
  SceneObject& face = card.object();

  engine::Image& icon =
      MakeImage(face, "Icon", {kCentre, {0.0f, kIconY}, {kIconSize, kIconSize}}, look::kCollect);
  icon.SetSprite("circle");
  auto& iconShadow = icon.object().AddComponent<engine::Shadow>();
  iconShadow.SetEffectDistance({0.0f, -12.0f});
  popup.bg = &icon;
  BuildSpinnerPicture(icon.object(), popup);

  engine::Text& title = MakeLabel(face, "Title", {kCentre, {0.0f, 130.0f}, {800.0f, 100.0f}}, "",
                                  look::kTitleSize, look::kInk);
  title.SetBold(true);
  popup.offlineText = &title;
  MakeText(face, "Subtitle", {kCentre, {0.0f, 40.0f}, {780.0f, 80.0f}}, "OfflineIncome.Subtitle",
           look::kBodySize, look::kSoftInk)
      .SetWrap(true);
  engine::Text& award = MakeLabel(face, "Award", {kCentre, {0.0f, -80.0f}, {760.0f, 120.0f}}, "",
                                  look::kAmountSize, look::kInk);
  award.SetBold(true);
  popup.awardText = &award;

  engine::Button& collect =
      MakeButton(face, "OfflineIncomeCollect", {kCentre, {0.0f, -240.0f}, {520.0f, 140.0f}},
                 look::kCollect, "OfflineIncome.Collect", look::kHeadingSize);
  OnClick(collect, popup, &game::OfflineIncomeItem::Click);

  engine::Button& video = MakePopupVideoButton(face, "OfflineIncomeVideo",
                                               {kCentre, {0.0f, -410.0f}, {520.0f, 140.0f}}, popup);
  // Centred 10 units in from the button's top right corner, so it sticks out 45 to the right and
  // 25 above. Its text is fixed here and is not taken from the popup.
  engine::Image& badge = MakeImage(video.object(), "Badge",
                                   {{1.0f, 1.0f}, {-10.0f, -10.0f}, {110.0f, 70.0f}}, look::kBadge);
  badge.SetSprite("capsule");
  MakeLabel(badge.object(), "Times", {kCentre, {}, {100.0f, 60.0f}}, "x3", look::kSmallSize,
            look::kWhite)
      .SetBold(true);
}

}  // namespace

engine::Template OfflineIncomePopupTemplate() {
  return engine::Template("OfflineIncomePopup", [](SceneObject& root) {
    DressPopupRoot(root);
    BuildPopup(root);
  });
}

}  // namespace content
