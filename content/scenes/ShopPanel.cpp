/*
 * Builds the skin shop: two tabs, a free-skin banner and one page of cards for each tab, with a
 * single ShopHandler on the panel's root receiving the tab and banner clicks. Skin tables supply
 * both the number of cards and the portrait templates, so the position of a skin in its table is
 * also its card id. BuildCard is shared by both pages and fills the public fields of whichever
 * card component it is given. The handler must exist before the tabs and banner are wired, and it
 * gets its page pointers last.
 */
#include "content/scenes/ShopPanel.h"

#include <string>
#include <vector>

#include "content/SkinLooks.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/RewardWidgets.h"
#include "content/scenes/RewardsLook.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "game/UI/BladeSkinUnlockObj.h"
#include "game/UI/CharSkinUnlockObj.h"
#include "game/UI/ShopHandler.h"

namespace content {
namespace {

namespace look = rewards_look;
using engine::SceneObject;
using engine::Vec2;

constexpr float kPicture = 150.0f;
constexpr Vec2 kPageSize{960.0f, 1000.0f};
// Of the picture: the head's diameter, and how far below the centre it sits so its headwear
// fits.
constexpr float kHeadShare = 0.5f;
constexpr float kHeadDrop = 0.1f;
// The card pages fill the body under the tabs and the banner.
constexpr float kPagesY = -110.0f;

// There is no default case, so a compiler that checks enum switches can point out a newly added
// shape. Box leaves the switch and shares the final return.
const char* SpriteOf(engine::ShapeKind shape) {
  switch (shape) {
    case engine::ShapeKind::RoundedBox:
      return "rounded";
    case engine::ShapeKind::Circle:
      return "circle";
    case engine::ShapeKind::Triangle:
      return "triangle";
    case engine::ShapeKind::Capsule:
      return "capsule";
    case engine::ShapeKind::Box:
      break;
  }
  return "";
}

// Part offsets and sizes are fractions of the unit, which lets one part list serve any picture
// size. With a unit of 75, a part 0.4 wide is drawn 30 wide.
void AddParts(SceneObject& picture, const std::vector<SkinPart>& parts, Vec2 origin, float unit) {
  for (const SkinPart& part : parts) {
    MakeImage(picture, "Part", {kCentre, origin + part.offset * unit, part.size * unit}, part.color)
        .SetSprite(SpriteOf(part.shape));
  }
}

// The picture of each character skin, drawn from the same parts as the floor's characters.
std::vector<engine::Template> CharacterPortraits() {
  std::vector<engine::Template> portraits;
  for (const CharacterSkinLook& skin : CharacterSkinLooks()) {
    // The builder keeps a reference to the table entry and is stored in the cards, outliving this
    // loop. CharacterSkinLooks() must therefore return a lasting table whose entries do not move.
    portraits.emplace_back(std::string(skin.name), [&skin](SceneObject& root) {
      const float head = kPicture * kHeadShare;
      // With a picture of 150 the head is 75 across and its centre lies 15 below the middle.
      const Vec2 centre{0.0f, -kPicture * kHeadDrop};
      auto& rect = root.AddComponent<engine::RectTransform>();
      rect.SetSizeDelta({kPicture, kPicture});
      MakeImage(root, "Head", {kCentre, centre, {head, head}}, skin.head).SetSprite("circle");
      for (float side : {-1.0f, 1.0f}) {
        // The side factor mirrors the eye about the head's centre, and both offset and size scale
        // with the head, as the headwear does.
        const Vec2 eye = centre + Vec2{side * kEyeOffset.x, kEyeOffset.y} * head;
        MakeImage(root, "Eye", {kCentre, eye, Vec2{kEyeSize, kEyeSize} * head}, theme::kEye)
            .SetSprite("circle");
      }
      AddParts(root, skin.parts, centre, head);
    });
  }
  return portraits;
}

// Blades have no head to hang parts on, so the parts are centred and scaled to four fifths of the
// picture: a unit of 120. As with the characters, the builders refer to entries of a table that
// has to last.
std::vector<engine::Template> BladePortraits() {
  std::vector<engine::Template> portraits;
  for (const BladeSkinLook& blade : BladeSkinLooks()) {
    portraits.emplace_back(std::string(blade.name), [&blade](SceneObject& root) {
      auto& rect = root.AddComponent<engine::RectTransform>();
      rect.SetSizeDelta({kPicture, kPicture});
      AddParts(root, blade.parts, {}, kPicture * 0.8f);
    });
  }
  return portraits;
}

// Card must be a component with these public fields and a Click method; a missing one fails to
// compile. Siblings made later are drawn over earlier ones, so the order of the blocks below is
// the layering of the card.
template <class Card>
Card& BuildCard(SceneObject& page, const std::string& name, Vec2 at, int id, game::SkinTier tier,
                std::vector<engine::Template> portraits) {
  SceneObject& holder = MakeElement(page, name, {kCentre, at, look::kSkinCard});
  auto& card = holder.AddComponent<Card>();
  card._level = id;
  card.type = static_cast<int>(tier);
  // The list came in by value, so this card owns its copy. It holds the portraits of the whole
  // table, not just the one for its id.
  card.portres = std::move(portraits);
  // The frame is 24 larger than the card in both directions and lies behind it, so only a rim of
  // 12 shows on each side.
  engine::Image& frame =
      MakeImage(holder, "ActiveFrame", {kCentre, {}, look::kSkinCard + Vec2{24.0f, 24.0f}},
                look::kActiveFrame);
  frame.SetSprite("rounded");
  frame.object().SetActive(false);
  card.activeFrame = &frame.object();
  engine::Image& back =
      MakeImage(holder, "Back", {kCentre, {}, look::kSkinCard}, look::kCard, true);
  back.SetSprite("rounded");
  card.bgImage = &back;
  auto& shadow = back.object().AddComponent<engine::Shadow>();
  shadow.SetEffectDistance({0.0f, -10.0f});
  card.shadow = &shadow;
  // Black at a quarter opacity, made after the back and before the badge, picture and texts, so it
  // darkens the card's face but leaves those readable.
  engine::Image& lines =
      MakeImage(holder, "LinesDark", {kCentre, {}, look::kSkinCard}, {0.0f, 0.0f, 0.0f, 0.25f});
  lines.SetSprite("rounded");
  lines.object().SetActive(false);
  card.bgLinesDark = &lines.object();
  engine::Image& typeBack =
      MakeImage(holder, "TypeBack", {{0.5f, 1.0f}, {0.0f, -42.0f}, {220.0f, 56.0f}}, look::kCard);
  typeBack.SetSprite("capsule");
  card.typeBG = &typeBack;
  engine::Text& type = MakeLabel(typeBack.object(), "Type", {kCentre, {}, {200.0f, 50.0f}}, "",
                                 look::kSmallSize, look::kInk);
  type.SetBold(true);
  card.typeText = &type;
  engine::Image& picture =
      MakeImage(holder, "Picture", {kCentre, {}, {kPicture, kPicture}}, look::kWhite);
  picture.SetSprite("circle");
  card.image = &picture;
  engine::Text& use = MakeLabel(holder, "Use", {{0.5f, 0.0f}, {0.0f, 44.0f}, {240.0f, 60.0f}}, "",
                                look::kBodySize, look::kInk);
  use.SetBold(true);
  card.amountText = &use;
  // The check mark takes the same spot as the "Use" text, so the two are not meant to be seen
  // together.
  engine::Image& active =
      MakeImage(holder, "ActiveIcon", {{0.5f, 0.0f}, {0.0f, 44.0f}, {68.0f, 68.0f}}, look::kCheck);
  active.SetSprite("circle");
  MakeLabel(active.object(), "Mark", {kCentre, {}, {68.0f, 68.0f}}, "\u2713", look::kBodySize,
            look::kWhite)
      .SetBold(true);
  card.activeIcon = &active;
  engine::Image& locked = MakeImage(
      holder, "LockedIcon", {{1.0f, 1.0f}, {-40.0f, -40.0f}, {50.0f, 50.0f}}, look::kSoftInk);
  locked.object().SetActive(false);
  card.lockedIcon = &locked;
  // The button sits on the holder, which has no image of its own, so the back serves as its target
  // graphic.
  auto& button = holder.AddComponent<engine::Button>();
  button.SetTargetGraphic(&back);
  card.button = &button;
  OnClick(button, card, &Card::Click);
  return card;
}

SceneObject& BuildSkinsPage(SceneObject& panel) {
  SceneObject& page = MakeElement(panel, "ShopSkins", {kCentre, {0.0f, kPagesY}, kPageSize});
  const std::vector<engine::Template> portraits = CharacterPortraits();
  const auto& skins = CharacterSkinLooks();
  const float stepX = look::kSkinCard.x + look::kSkinCardGap;
  const float stepY = look::kSkinCard.y + look::kSkinCardGap;
  for (int id = 0; id < static_cast<int>(skins.size()); ++id) {
    // Ids fill three columns from the top left, centred on the page. Id 5 gives column 1 and row
    // 0, the right end of the middle row; an id of 9 or more would fall below the grid.
    const Vec2 at{static_cast<float>(id % 3 - 1) * stepX, static_cast<float>(1 - id / 3) * stepY};
    BuildCard<game::CharSkinUnlockObj>(page, "CharSkinCard " + std::to_string(id), at, id,
                                       skins[static_cast<std::size_t>(id)].tier, portraits);
  }
  return page;
}

SceneObject& BuildBladesPage(SceneObject& panel) {
  SceneObject& page = MakeElement(panel, "ShopBlades", {kCentre, {0.0f, kPagesY}, kPageSize});
  const std::vector<engine::Template> portraits = BladePortraits();
  const auto& blades = BladeSkinLooks();
  const float stepX = look::kSkinCard.x + look::kSkinCardGap;
  for (int id = 0; id < static_cast<int>(blades.size()); ++id) {
    // A single row level with the top row of the skins page, so the cards stay at the same height
    // when the tabs switch. Subtracting 1 centres the row for exactly three blades.
    const Vec2 at{static_cast<float>(id - 1) * stepX, look::kSkinCard.y + look::kSkinCardGap};
    BuildCard<game::BladeSkinUnlockObj>(page, "BladeSkinCard " + std::to_string(id), at, id,
                                        blades[static_cast<std::size_t>(id)].tier, portraits);
  }
  // Both pages cover the same area, so this one starts hidden and the skins page is the one first
  // seen.
  page.SetActive(false);
  return page;
}

SceneObject& BuildBanner(SceneObject& panel, game::ShopHandler& shop) {
  engine::Image& banner = MakeImage(panel, "ShopFreeSkinBanner",
                                    {kTop, {0.0f, -210.0f}, {960.0f, 140.0f}}, look::kBanner, true);
  banner.SetSprite("rounded");
  SceneObject& face = banner.object();
  engine::Text& free = MakeText(face, "FreeSkin", {{0.0f, 0.5f}, {280.0f, 26.0f}, {520.0f, 64.0f}},
                                "Shop.FreeSkin", look::kHeadingSize, look::kWhite);
  free.SetBold(true);
  MakeText(face, "WatchVideo", {{0.0f, 0.5f}, {280.0f, -32.0f}, {520.0f, 52.0f}}, "Shop.WatchVideo",
           look::kSmallSize, look::kWhite)
      .SetWrap(true);
  engine::Image* icon = nullptr;
  engine::Text* amount = nullptr;
  engine::Button& video = MakeVideoButton(
      face, "ShopFreeSkinVideo", {{1.0f, 0.5f}, {-170.0f, 0.0f}, {280.0f, 104.0f}}, icon, amount);
  // MakeVideoButton reports its parts through the two pointers. The amount text may stay null,
  // hence the check; the icon is received only because the call requires it.
  if (amount != nullptr) amount->object().AddComponent<engine::LocalizedText>("Table", "Shop.Free");
  OnClick(video, shop, &game::ShopHandler::UnlockSkinRV);
  return face;
}

}  // namespace

SceneObject& BuildShopPanel(SceneObject& canvas) {
  MenuPanel menu = MakeMenuPanel(canvas, "ShopPanel", "Menu.Shop", theme::kLemon);
  SceneObject& body = menu.body;
  // Created before the widgets because the tabs and the banner bind their clicks to it.
  auto& shop = menu.root.AddComponent<game::ShopHandler>();
  engine::Button& skinsTab =
      MakeButton(body, "ShopSkinsTab", {kTop, {-240.0f, -60.0f}, {440.0f, 110.0f}}, look::kTab,
                 "Shop.Characters", look::kBodySize);
  engine::Button& bladesTab =
      MakeButton(body, "ShopBladesTab", {kTop, {240.0f, -60.0f}, {440.0f, 110.0f}}, look::kTab,
                 "Shop.Blades", look::kBodySize);
  shop.skinsButtonObj = &skinsTab.object();
  shop.bladesButtonObj = &bladesTab.object();
  OnClick(skinsTab, shop, &game::ShopHandler::SkinsButtonClick);
  OnClick(bladesTab, shop, &game::ShopHandler::BladesButtonClick);
  shop.unlockSkinBanner = &BuildBanner(body, shop);
  shop.skinsBaseObj = &BuildSkinsPage(body);
  shop.bladesBaseObj = &BuildBladesPage(body);
  return menu.root;
}

}  // namespace content
