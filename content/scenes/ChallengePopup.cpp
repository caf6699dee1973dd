/*
 * Builds the card for a reached challenge: a fixed trophy and heading, then a title and a collect
 * button whose texts start empty. BuildPopup adds the Achivement component first, because the
 * later steps store the title and the button's caption in it and bind both buttons to it. The
 * template holds this recipe and runs it on the root of an instance.
 */
#include "content/scenes/ChallengePopup.h"

#include "content/scenes/RewardWidgets.h"
#include "content/scenes/RewardsLook.h"
#include "game/UI/Achivement.h"

namespace content {
namespace {

namespace look = rewards_look;
using engine::SceneObject;

// A trophy: a cup on a stem and a base.
void BuildTrophy(SceneObject& face) {
  SceneObject& trophy = MakeElement(face, "Trophy", {kCentre, {0.0f, 300.0f}, {260.0f, 260.0f}});
  MakeImage(trophy, "Glow", {kCentre, {}, {260.0f, 260.0f}}, {1.0f, 0.95f, 0.7f, 1.0f})
      .SetSprite("circle");
  MakeImage(trophy, "Cup", {kCentre, {0.0f, 30.0f}, {150.0f, 130.0f}}, look::kTrophy)
      .SetSprite("rounded");
  // The parts overlap by 10 units so that no gap shows: the cup ends at 30 - 65 = -35, the stem
  // spans -25 to -85, and the base starts at -75.
  MakeImage(trophy, "Stem", {kCentre, {0.0f, -55.0f}, {34.0f, 60.0f}}, look::kTrophy);
  MakeImage(trophy, "Base", {kCentre, {0.0f, -90.0f}, {120.0f, 30.0f}}, look::kTrophy)
      .SetSprite("rounded");
}

void BuildPopup(SceneObject& root) {
  auto& popup = root.AddComponent<game::Achivement>();
  SceneObject& face = MakePanel(root, "Card", {kCentre, {}, look::kChallengeCard}).object();
  BuildTrophy(face);
  MakeText(face, "Heading", {kCentre, {0.0f, 110.0f}, {800.0f, 90.0f}}, "PopUpComplete.Heading",
           look::kHeadingSize, look::kBadge)
      .SetBold(true);
  engine::Text& title = MakeLabel(face, "Title", {kCentre, {0.0f, 20.0f}, {800.0f, 90.0f}}, "",
                                  look::kHeadingSize, look::kInk);
  popup.achievementText = &title;
  engine::Button& collect =
      MakeButton(face, "ChallengeCollect", {kCentre, {0.0f, -170.0f}, {620.0f, 140.0f}},
                 look::kCollect, "", look::kHeadingSize);
  // MakeButton returns the button alone, so its caption is looked up among the children.
  popup.buttonText = collect.object().GetComponentInChildren<engine::Text>(true);
  OnClick(collect, popup, &game::Achivement::Click);
  MakePopupVideoButton(face, "ChallengeVideo", {kCentre, {0.0f, -340.0f}, {620.0f, 140.0f}}, popup);
}

}  // namespace

engine::Template ChallengePopupTemplate() {
  return engine::Template("ChallengePopup", [](SceneObject& root) {
    DressPopupRoot(root);
    BuildPopup(root);
  });
}

}  // namespace content
