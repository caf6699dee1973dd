/*
 * Draws a skin card of the shop and turns a click on it into a choice. The first frame puts the
 * card's picture in place; after that OnFrame compares the subclass's ChosenId with the card's own
 * id and calls Draw when the answer differs from the look last drawn. Click stores the choice
 * through Choose and draws nothing itself, so the old and the new chosen card both change look in
 * their own next OnFrame.
 */
#include "game/UI/SkinUnlockObj.h"

#include "game/UI/RewardPopup.h"
#include "game/UI/SkinTier.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

struct TierLook {
  const char* label;
  engine::Color text;
  engine::Color background;
  engine::Color shadow;
};

// A type outside the three tiers gets the Basic look, because Basic leaves the switch for the same
// shared return. The label is a localization key, not the text shown.
TierLook LookOf(int type, const ColorPicker& palette) {
  switch (static_cast<SkinTier>(type)) {
    case SkinTier::Epic:
      return {"Shop.Epic", palette.skinEpicText, palette.skinEpic, palette.skinEpicShadow};
    case SkinTier::Legend:
      return {"Shop.Legend", palette.skinLegendText, palette.skinLegend, palette.skinLegendShadow};
    case SkinTier::Basic:
      break;
  }
  return {"Shop.Basic", palette.skinBasicText, palette.skinBasic, palette.skinBasicShadow};
}

void Show(const engine::Ref<engine::Image>& graphic, bool shown) {
  if (engine::Image* image = graphic.get()) image->object().SetActive(shown);
}

void Show(const engine::Ref<engine::Text>& graphic, bool shown) {
  if (engine::Text* text = graphic.get()) text->object().SetActive(shown);
}

}  // namespace

void SkinUnlockObj::OnFirstFrame() {
  engine::Image* picture = image.get();
  if (picture == nullptr || _level < 0 || _level >= static_cast<int>(portres.size())) return;
  // An id outside the list, or an empty entry, leaves the card without a picture: with five
  // entries, ids 0 to 4 can draw.
  if (portres[static_cast<std::size_t>(_level)]) {
    portres[static_cast<std::size_t>(_level)].Instantiate(object().scene(), &picture->object());
  }
}

void SkinUnlockObj::Click() {
  // Checked at the click itself, not by last frame's look.
  if (ChosenId() == _level) return;
  Choose();
}

void SkinUnlockObj::OnFrame() {
  isActive = ChosenId() == _level;
  // drawnActive_ starts empty and so equals neither true nor false, which makes the first frame
  // draw.
  if (drawnActive_ != isActive) Draw();
}

void SkinUnlockObj::Draw() {
  drawnActive_ = isActive;
  const ColorPicker* palette = ColorPicker::instance.get();
  if (palette == nullptr) return;
  const TierLook tier = LookOf(type, *palette);
  engine::Text* label = typeText.get();
  if (label != nullptr) {
    label->SetText(LocalizedText(tier.label));
    label->SetColor(tier.text);
  }
  SetBackground(tier.background);
  if (engine::Shadow* drop = shadow.get()) drop->SetEffectColor(tier.shadow);
  if (engine::Image* picture = image.get()) picture->SetColor(kWhite);
  // The tier colours are already set, so the active look just overrides background, shadow and
  // label colour. A card that stops being active gets its tier colours back by skipping this
  // branch.
  if (isActive) {
    SetBackground(palette->skinActive);
    if (engine::Shadow* drop = shadow.get()) drop->SetEffectColor(palette->skinActiveShadow);
    if (label != nullptr) label->SetColor(kWhite);
  } else if (engine::Text* use = amountText.get()) {
    use->SetText(LocalizedText("Shop.Use"));
    use->SetColor(kBlack);
  }
  Show(activeIcon, isActive);
  Show(amountText, !isActive);
  game::Show(activeFrame, isActive);
  game::Show(bgLinesDark, false);
  Show(lockedIcon, false);
}

void SkinUnlockObj::SetBackground(engine::Color color) {
  if (engine::Image* back = bgImage.get()) back->SetColor(color);
  if (!ColoursTypeBackground()) return;
  if (engine::Image* back = typeBG.get()) back->SetColor(color);
}

}  // namespace game
