/*
 * Gives reward popups their dimmed root and their video button, whose icon and amount go back to
 * the caller so that a popup can change them later.
 */
#include "content/scenes/RewardWidgets.h"

#include "content/scenes/RewardsLook.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace look = rewards_look;

void DressPopupRoot(engine::SceneObject& root) {
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetAnchor({0.5f, 0.5f});
  rect.SetSizeDelta(kCanvasSize);
  auto& dim = root.AddComponent<engine::Image>();
  dim.SetColor(look::kBackdrop);
  dim.SetRaycastTarget(true);
}

engine::Button& MakeVideoButton(engine::SceneObject& parent, const std::string& name,
                                const Place& place, engine::Image*& icon, engine::Text*& amount) {
  engine::Button& button = MakeButton(parent, name, place, look::kVideo, "", look::kBodySize);
  engine::SceneObject& face = button.object();
  // Everything on the face scales with the button's height: at 140 the icon is 70 wide and centred
  // 70 from the left edge, and the amount moves 42 to the right.
  const float iconSize = place.size.y * 0.5f;
  icon = &MakeImage(face, "VideoIcon", {{0.0f, 0.5f}, {iconSize, 0.0f}, {iconSize, iconSize}},
                    look::kVideoIcon);
  icon->SetSprite(look::kVideoSprite);
  MakeLabel(icon->object(), "Play", {{0.5f, 0.5f}, {4.0f, 0.0f}, {iconSize, iconSize}}, "\u25B6",
            iconSize * 0.55f, look::kVideo);
  // May be null; the caller then receives null too.
  amount = face.GetComponentInChildren<engine::Text>(true);
  if (amount != nullptr) {
    amount->object().transform().SetLocalPosition({iconSize * 0.6f, 0.0f, 0.0f});
    amount->SetFontSize(look::kHeadingSize);
  }
  return button;
}

}  // namespace content
