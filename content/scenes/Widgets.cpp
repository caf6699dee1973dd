/*
 * Provides the building blocks for scenes: shapes and labels placed in the world, and elements
 * placed on a canvas. Canvas widgets all go through Placed, which adds the child and its
 * RectTransform, and larger widgets are composed from smaller ones: a popup holds a titled panel,
 * which holds a button, which holds an image and a text. Text comes in two kinds, literal or
 * looked up by key. Widgets are returned by reference and belong to the scene tree, so callers
 * keep pointers to them only for wiring.
 */
#include "content/scenes/Widgets.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The place is relative to the anchor, with y upwards: under kTop a negative y moves the element
// down into its parent.
SceneObject& Placed(SceneObject& parent, const std::string& name, const Place& place) {
  SceneObject& object = parent.AddChild(name);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchor(place.anchor);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
  return object;
}

// An empty key adds no LocalizedText, which leaves the text free for code to set.
void Localize(SceneObject& object, const std::string& key) {
  if (!key.empty()) object.AddComponent<engine::LocalizedText>("Table", key);
}

// Keeps 1 - share of each channel and leaves alpha alone: a share of 0.35 turns 0.8 into 0.52. The
// share must lie between 0 and 1, or channels turn negative or brighter.
Color Darker(Color color, float share) {
  return {color.r * (1.0f - share), color.g * (1.0f - share), color.b * (1.0f - share), color.a};
}

}  // namespace

// Returns the same object, so a widget can be built, hidden and stored in one expression.
SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

// Makes a new material on each call. To let several shapes share one, make it once and pass the
// same pointer to each.
MaterialPtr MakeMaterial(Color color, engine::PatternKind pattern, const engine::Shading& shading) {
  auto material = std::make_shared<engine::Material>(color, pattern);
  material->SetShading(shading);
  return material;
}

// The pattern's colour and scale are set after creation, on top of what MakeMaterial prepares.
MaterialPtr MakePatterned(Color color, engine::PatternKind pattern, Color patternColor,
                          float patternScale, const engine::Shading& shading) {
  MaterialPtr material = MakeMaterial(color, pattern, shading);
  material->SetPatternColor(patternColor);
  material->SetPatternScale(patternScale);
  return material;
}

// Adds the renderer to an existing object; MakeShape is the variant that creates a child for it.
engine::ShapeRenderer& AddShape(SceneObject& object, engine::ShapeKind kind, Vec2 size,
                                const MaterialPtr& material, float corner) {
  auto& shape = object.AddComponent<engine::ShapeRenderer>();
  shape.SetShape(kind);
  shape.SetSize(size);
  shape.SetCornerRadius(corner);
  shape.SetSharedMaterial(material);
  return shape;
}

// Places the child by its transform and adds no RectTransform, so it suits the world, not a
// canvas.
SceneObject& MakeShape(SceneObject& parent, const std::string& name, engine::Vec3 place,
                       engine::ShapeKind kind, Vec2 size, const MaterialPtr& material,
                       float corner) {
  SceneObject& object = parent.AddChild(name);
  object.transform().SetLocalPosition(place);
  AddShape(object, kind, size, material, corner);
  return object;
}

// Shows the text as given; MakeWorldText is the variant that takes a localization key.
engine::TextLabel& MakeWorldLabel(SceneObject& parent, const std::string& name, engine::Vec3 place,
                                  const std::string& text, float size, Color color) {
  SceneObject& object = parent.AddChild(name);
  object.transform().SetLocalPosition(place);
  auto& label = object.AddComponent<engine::TextLabel>(text);
  label.SetSize(size);
  label.SetColor(color);
  return label;
}

engine::TextLabel& MakeWorldText(SceneObject& parent, const std::string& name, engine::Vec3 place,
                                 const std::string& key, float size, Color color) {
  engine::TextLabel& label = MakeWorldLabel(parent, name, place, "", size, color);
  Localize(label.object(), key);
  return label;
}

SceneObject& MakeWorldCoin(SceneObject& parent, const std::string& name, engine::Vec3 place,
                          float diameter) {
  engine::Shading rim = theme::kSolid;
  rim.outlineWidth = diameter * 0.1f;
  rim.outlineColor = theme::kGoldEdge;
  SceneObject& coin = MakeShape(parent, name, place, engine::ShapeKind::Circle,
                                {diameter, diameter}, MakeMaterial(theme::kGold, {}, rim));
  // The small negative z puts the symbol just in front of the coin's face. As a child it moves
  // with the coin.
  MakeWorldLabel(coin, "Symbol", {0.0f, 0.0f, -0.01f}, "$", diameter * 0.7f, theme::kGoldEdge);
  return coin;
}

// The reference resolution is kCanvasSize, which is why an element of that size, centred, covers
// the whole canvas.
SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  SceneObject& object = scene.CreateObject(name);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetReferenceResolution(kCanvasSize);
  canvas.SetSortOrder(sortOrder);
  return object;
}

SceneObject& MakeElement(SceneObject& parent, const std::string& name, const Place& place) {
  return Placed(parent, name, place);
}

engine::Image& MakeImage(SceneObject& parent, const std::string& name, const Place& place,
                         Color color, bool raycast) {
  auto& image = Placed(parent, name, place).AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(raycast);
  return image;
}

// Labels are not raycast targets, so a caption does not take the pointer from the button under it.
// Auto-size is switched on; a caller that needs a fixed font size must turn it off, as
// MakeHintArrow does.
engine::Text& MakeLabel(SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, Color color) {
  auto& label = Placed(parent, name, place).AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetRaycastTarget(false);
  label.SetAutoSize(true);
  return label;
}

// Starts empty and leaves the wording to LocalizedText. With an empty key it stays empty until
// code sets it.
engine::Text& MakeText(SceneObject& parent, const std::string& name, const Place& place,
                       const std::string& key, float fontSize, Color color) {
  engine::Text& label = MakeLabel(parent, name, place, "", fontSize, color);
  Localize(label.object(), key);
  return label;
}

// A raycast target, unlike the plain images behind rows, badges and sliders, which leave that
// argument out.
engine::Image& MakePanel(SceneObject& parent, const std::string& name, const Place& place,
                         Color color) {
  engine::Image& back = MakeImage(parent, name, place, color, true);
  back.SetSprite("rounded");
  back.SetShading(theme::kPanelLight);
  return back;
}

// Stacks a title strip, a close button and an empty body on a panel. Callers put their content in
// frame.body, whose size follows from the panel's. The close button gets no listener here.
PanelFrame MakeTitledPanel(SceneObject& parent, const std::string& name, const Place& place,
                           const std::string& titleKey, Color titleColor) {
  PanelFrame frame;
  engine::Image& back = MakePanel(parent, name, place);
  frame.root = &back.object();
  const float width = place.size.x;
  engine::Image& strip =
      MakeImage(back.object(), "TitleStrip",
                {kTop, {0.0f, -theme::kTitleHeight * 0.5f - theme::kGap},
                 {width - 2.0f * theme::kGap, theme::kTitleHeight}},
                titleColor);
  strip.SetSprite("rounded");
  strip.SetShading(theme::kRaised);
  // The centred title leaves one and a half close-button widths free on each side, so it clears
  // the button in the corner by half a width.
  frame.title = &MakeText(strip.object(), "Title",
                          {kCentre, {0.0f, 0.0f}, {width - 3.0f * theme::kCloseSize, 90.0f}},
                          titleKey, theme::kTitleText, theme::kInkOnDark);
  frame.title->SetBold(true);
  // Half its size in from both edges puts it flush in the top right corner.
  frame.close = &MakeButton(back.object(), "CloseButton",
                            {kTopRight, {-theme::kCloseSize * 0.5f, -theme::kCloseSize * 0.5f},
                             {theme::kCloseSize, theme::kCloseSize}},
                            theme::kWarn, "");
  frame.close->object().GetComponent<engine::Image>()->SetSprite("circle");
  // MakeButton creates a caption even for an empty key, so this lookup finds one; the cross is
  // then written into it.
  engine::Text* cross = frame.close->object().GetComponentInChildren<engine::Text>();
  cross->SetText("\u2716");
  cross->SetColor(theme::kInkOnDark);
  // Height taken by the strip with a gap above and below. Were the title 100 and the gap 20, a
  // panel 1000 high would give top = 140 and a body 840 high centred 430 above the bottom edge, so
  // spanning 10 to 850, under a strip that starts at 880.
  const float top = theme::kTitleHeight + 2.0f * theme::kGap;
  frame.body = &MakeElement(back.object(), "Body",
                            {kBottom, {0.0f, (place.size.y - top) * 0.5f},
                             {width - 2.0f * theme::kGap, place.size.y - top - theme::kGap}});
  return frame;
}

// The given name goes to the full-canvas dim layer; the panel inside is called "Panel".
PanelFrame MakePopupFrame(SceneObject& canvas, const std::string& name, Vec2 size,
                          const std::string& titleKey, Color titleColor) {
  engine::Image& dim = MakeImage(canvas, name, {kCentre, {}, kCanvasSize}, theme::kDim, true);
  PanelFrame frame = MakeTitledPanel(dim.object(), "Panel", {kCentre, {}, size}, titleKey, titleColor);
  // Replaces the panel with the dim layer as root, so that hiding or showing the root covers both.
  frame.root = &dim.object();
  return frame;
}

// The face is both the raycast target and the button's target graphic. The caption child is
// created whatever the key, and other code fetches it to restyle or fill it, so it must stay.
engine::Button& MakeButton(SceneObject& parent, const std::string& name, const Place& place,
                           Color color, const std::string& captionKey, float fontSize) {
  engine::Image& face = MakeImage(parent, name, place, color, true);
  face.SetSprite("rounded");
  face.SetShading(theme::kRaised);
  auto& button = face.object().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  Place inside{kCentre, {0.0f, 0.0f}, {place.size.x - 24.0f, place.size.y - 12.0f}};
  MakeText(face.object(), "Caption", inside, captionKey, fontSize, theme::kInk).SetBold(true);
  return button;
}

engine::Button& MakeIconButton(SceneObject& parent, const std::string& name, const Place& place,
                               Color color, Icon icon, const std::string& captionKey,
                               float fontSize) {
  engine::Button& button = MakeButton(parent, name, place, color, captionKey, fontSize);
  // The icon is limited by the button's height less a gap above and below, and by 1.3 times the
  // standard icon size.
  const float side = std::min(place.size.y - 2.0f * theme::kGap, theme::kIconSize * 1.3f);
  // The icon has a text of its own for its symbol. The lookup below relies on meeting the caption,
  // which was created earlier, first.
  MakeIcon(button.object(), "Icon", {kLeft, {theme::kGap + side * 0.5f, 0.0f}, {side, side}},
           icon);
  // The caption takes the room right of the icon.
  engine::Text* caption = button.object().GetComponentInChildren<engine::Text>();
  auto* rect = caption->object().GetComponent<engine::RectTransform>();
  // Three gaps: before the icon, after it, and at the right edge. With width 400, side 100 and gap
  // 20 the room is 240, from -60 to 180, whose centre is 60 = (100 + 20) / 2, the x set below.
  const float room = place.size.x - side - 3.0f * theme::kGap;
  rect->SetAnchoredPosition({(side + theme::kGap) * 0.5f, 0.0f});
  rect->SetSizeDelta({room, place.size.y - 12.0f});
  return button;
}

engine::Image& MakeRow(SceneObject& parent, const std::string& name, const Place& place,
                       Color color) {
  engine::Image& row = MakeImage(parent, name, place, color);
  row.SetSprite("rounded");
  // The edge is the row's own colour darkened by 35 percent, so it suits whatever colour is
  // passed.
  row.SetShading({0.25f, 4.0f, Darker(color, 0.35f), {0.0f, -6.0f}, 4.0f, {0.1f, 0.0f, 0.15f, 0.25f}});
  return row;
}

// Returns the label, not the capsule behind it, so callers can change the text later. The font is
// 0.7 of the height: 56 for a badge 80 high.
engine::Text& MakeBadge(SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, Color color, Color ink) {
  engine::Image& back = MakeImage(parent, name, place, color);
  back.SetSprite("capsule");
  back.SetShading(theme::kRaised.Scaled(0.5f));
  engine::Text& label =
      MakeLabel(back.object(), "Text", {kCentre, {}, {place.size.x - 16.0f, place.size.y}}, text,
                place.size.y * 0.7f, ink);
  label.SetBold(true);
  return label;
}

// The slider component sits on the track, and the bar is its child, made at the track's full size
// and handed over as the fill.
engine::Slider& MakeSlider(SceneObject& parent, const std::string& name, const Place& place,
                           Color track, Color fill, float minimum, float maximum) {
  engine::Image& back = MakeImage(parent, name, place, track);
  back.SetSprite("capsule");
  back.SetShading(theme::kInset);
  engine::Image& bar =
      MakeImage(back.object(), "Fill", {kCentre, {0.0f, 0.0f}, place.size}, fill);
  bar.SetSprite("capsule");
  bar.SetShading(theme::kBarLight);
  auto& slider = back.object().AddComponent<engine::Slider>();
  slider.SetMinValue(minimum);
  slider.SetMaxValue(maximum);
  slider.SetFillRect(&bar);
  return slider;
}

// Starts hidden and returns the object, so the caller can switch it on. With auto-size off, the
// glyph keeps the height of the place as its font size.
SceneObject& MakeHintArrow(SceneObject& parent, const std::string& name, const Place& place) {
  engine::Text& arrow = MakeLabel(parent, name, place, "\u25BC", place.size.y, theme::kHintArrow);
  arrow.SetAutoSize(false);
  arrow.object().SetActive(false);
  return arrow.object();
}

namespace {

// The symbol must point at a string literal or other lasting text, since only the pointer is kept.
struct IconLook {
  Color face;
  const char* symbol;
};

// Has no default case, so compilers that check enum switches can report an icon without a look. A
// value outside the cases gets a gold face with "?".
IconLook LookOf(Icon icon) {
  switch (icon) {
    case Icon::Coin:
      return {theme::kGold, "$"};
    case Icon::Bolt:
      return {theme::kOrange, "\u26A1"};
    case Icon::Tap:
      return {theme::kPink, "\u261D"};
    case Icon::Candy:
      return {theme::kPink, "\u2756"};
    case Icon::Upgrade:
      return {theme::kMint, "\u2B06"};
    case Icon::Factory:
      return {theme::kGrape, "\u2302"};
    case Icon::Star:
      return {theme::kLemon, "\u2605"};
    case Icon::Gear:
      return {theme::kSky, "\u2699"};
    case Icon::Check:
      return {theme::kMint, "\u2714"};
  }
  return {theme::kGold, "?"};
}

}  // namespace

// Always square: the side is the place's height, and its width is ignored.
SceneObject& MakeIcon(SceneObject& parent, const std::string& name, const Place& place, Icon icon) {
  IconLook look = LookOf(icon);
  const float side = place.size.y;
  engine::Image& face = MakeImage(parent, name, {place.anchor, place.position, {side, side}}, look.face);
  face.SetSprite("circle");
  // A coin's rim is darker gold; the other icons take a darker edge of their own colour.
  Color edge = icon == Icon::Coin ? theme::kGoldEdge : Darker(look.face, 0.3f);
  // Every length scales with the side. For a side of 100 they are 9, -6 and 5, and the symbol
  // below gets a font size of 62.
  face.SetShading({0.6f, side * 0.09f, edge, {0.0f, -side * 0.06f}, side * 0.05f,
                   {0.1f, 0.0f, 0.15f, 0.35f}});
  engine::Text& symbol =
      MakeLabel(face.object(), "Symbol", {kCentre, {0.0f, side * 0.02f}, {side, side}},
                look.symbol, side * 0.62f, icon == Icon::Coin ? theme::kGoldEdge : theme::kWhite);
  symbol.SetBold(true);
  return face.object();
}

}  // namespace content
