/*
 * Turns the canvases of a scene into shape and text commands in screen pixels. Append picks and
 * sorts the root canvases, AppendTree walks each one depth first, and AppendGraphic turns a
 * graphic into commands, with its placement already mapped to the screen. Since later commands
 * paint over earlier ones, the order of the walk is the order of layering: a parent lies under its
 * children, and an earlier sibling under a later one. The helpers at the top hold the colour rules
 * and the translation from interface enums to draw list enums.
 */
#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/render/BandedSprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Of the shorter side: the corner of a sprite that has no outline of its own.
constexpr float kSoftCornerShare = 0.12f;
constexpr float kRoundedCornerShare = 0.25f;
// How far a disabled button's colour goes towards its own grey.
constexpr float kDisabledGreying = 0.6f;

struct SpriteOutline {
  ShapeKind shape;
  float cornerShare;
};

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Matches without regard to case, so "Circle" and "circle" give the same outline. The corner share
// is a fraction of the shorter side, which ImageShape turns into a radius.
SpriteOutline OutlineOf(std::string_view sprite) {
  if (sprite.empty()) return {ShapeKind::Box, 0.0f};
  std::string name = Lowercase(sprite);
  if (name == "circle") return {ShapeKind::Circle, 0.0f};
  if (name == "rounded") return {ShapeKind::RoundedBox, kRoundedCornerShare};
  if (name == "capsule") return {ShapeKind::Capsule, 0.0f};
  if (name == "triangle") return {ShapeKind::Triangle, 0.0f};
  return {ShapeKind::RoundedBox, kSoftCornerShare};
}

ShapeFill FillOf(const Image& image) {
  // An image that is not of the filled type keeps the default fill, which paints the whole shape
  // whatever its fill amount says.
  if (image.type() != Image::Type::Filled) return {};
  ShapeFill fill;
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      fill.method = ShapeFill::Method::Horizontal;
      break;
    case Image::FillMethod::Vertical:
      fill.method = ShapeFill::Method::Vertical;
      break;
    case Image::FillMethod::Radial360:
      fill.method = ShapeFill::Method::Radial360;
      break;
  }
  // The cast below carries the origin over by number, so both enums must list their origins in the
  // same order; the assert compares Top.
  static_assert(static_cast<int>(Image::FillOrigin::Top) ==
                static_cast<int>(ShapeFill::Origin::Top));
  fill.origin = static_cast<ShapeFill::Origin>(image.fillOrigin());
  fill.amount = image.fillAmount();
  fill.clockwise = image.fillClockwise();
  return fill;
}

TextCommand::Horizontal HorizontalOf(Text::HorizontalAlignment alignment) {
  switch (alignment) {
    case Text::HorizontalAlignment::Left:
      return TextCommand::Horizontal::Left;
    case Text::HorizontalAlignment::Right:
      return TextCommand::Horizontal::Right;
    case Text::HorizontalAlignment::Center:
      break;
  }
  return TextCommand::Horizontal::Center;
}

TextCommand::Vertical VerticalOf(Text::VerticalAlignment alignment) {
  switch (alignment) {
    case Text::VerticalAlignment::Top:
      return TextCommand::Vertical::Top;
    case Text::VerticalAlignment::Bottom:
      return TextCommand::Vertical::Bottom;
    case Text::VerticalAlignment::Middle:
      break;
  }
  return TextCommand::Vertical::Middle;
}

// Moves a colour 60% of the way to its own brightness and keeps its alpha. Pure red has a grey of
// 0.3, so its red goes from 1 to 0.58 and its green and blue from 0 to 0.18.
Color Greyed(Color color) {
  float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  Color target{grey, grey, grey, color.a};
  return Lerp(color, target, kDisabledGreying);
}

bool IsDisabledButtonGraphic(const Graphic& graphic) {
  const Button* button = graphic.object().GetComponent<Button>();
  if (button == nullptr || !button->IsActiveAndEnabled()) return false;
  Graphic* target = button->targetGraphic().get();
  // A button with no explicit target tints the graphic that GetComponent returns for its object,
  // so other graphics there are left alone.
  bool tintsThis = target == &graphic ||
                   (target == nullptr && graphic.object().GetComponent<Graphic>() == &graphic);
  return tintsThis && button->state() == Button::State::Disabled;
}

Color ShadowColor(const Shadow& shadow, Color graphicColor) {
  Color color = shadow.effectColor();
  if (shadow.useGraphicAlpha()) color.a *= graphicColor.a;
  return color;
}

// Makes a command into a flat silhouette for a shadow: a shape loses its pattern and shading but
// keeps its outline and fill. Each text run takes the shadow's hue and multiplies the alphas, so a
// run at half alpha casts a shadow half as strong.
void Recolor(DrawCommand& command, Color color) {
  if (auto* shape = std::get_if<ShapeCommand>(&command)) {
    shape->color = color;
    shape->pattern = PatternKind::None;
    shape->shading = {};
  } else if (auto* text = std::get_if<TextCommand>(&command)) {
    for (TextRun& run : text->runs) run.color = {color.r, color.g, color.b, color.a * run.color.a};
  }
}

void Offset(DrawCommand& command, Vec2 by) {
  if (auto* shape = std::get_if<ShapeCommand>(&command)) {
    shape->center = shape->center + by;
  } else if (auto* text = std::get_if<TextCommand>(&command)) {
    // Both corners move by the same amount, so the box keeps its size and the text is laid out as
    // before.
    text->box = {text->box.min + by, text->box.max + by};
  }
}

Color Times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void CanvasDrawer::Append(const Scene& scene, DrawList& list) const {
  std::vector<const Canvas*> roots;
  for (const Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
    // Only a canvas that is its own root starts a walk. A nested canvas is reached through its
    // root's children, and starting from it as well would paint it twice.
    if (canvas->enabled() && Canvas::RootOf(canvas->object()) == canvas) roots.push_back(canvas);
  }
  // The sort has to be stable: canvases with equal sort orders keep the order in which the scene
  // listed them.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder() < b->sortOrder();
  });
  for (const Canvas* root : roots) AppendTree(root->object(), root->MappingFor(screenSize_), list);
}

void CanvasDrawer::AppendTree(const SceneObject& object, const Canvas::ScreenMapping& mapping,
                              DrawList& list) const {
  // Returning here drops the whole subtree, which is why testing the object's own flag is enough
  // further down. A disabled graphic, in contrast, hides only itself and its children are still
  // visited.
  if (!object.activeSelf()) return;
  const Graphic* graphic = object.GetComponent<Graphic>();
  if (graphic != nullptr && graphic->enabled()) {
    if (std::optional<Rect> rect = RectTransform::CanvasRectOf(object)) {
      // The corners go through the canvas mapping, while lengths such as font sizes and shadow
      // distances use one scale, taken from the vertical axis.
      Placement placement{{mapping.ToScreen(rect->min), mapping.ToScreen(rect->max)},
                          mapping.scale * RectTransform::CanvasScaleOf(object).y};
      AppendGraphic(*graphic, placement, list);
    }
  }
  for (const auto& child : object.children()) AppendTree(*child, mapping, list);
}

void CanvasDrawer::AppendGraphic(const Graphic& graphic, const Placement& placement,
                                 DrawList& list) const {
  DrawCommand command;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    // A see-through image still catches the pointer but paints nothing.
    if (image->drawColor().a <= 0.0f) return;
    // The registry is asked first and with the name exactly as given, case included, so a
    // registered name takes precedence over a built-in outline of the same name.
    if (const BandedSprite* banded = BandedSprite::Find(image->sprite())) {
      AppendBands(*image, *banded, placement, list);
      return;
    }
    command = ImageShape(*image, placement);
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    command = TextBlock(*text, placement);
  } else {
    return;
  }
  const Shadow* shadow = graphic.object().GetComponent<Shadow>();
  if (shadow != nullptr && shadow->enabled()) {
    // The shadow starts as a full copy, so it has the same size, fill and text runs as its
    // graphic. It is added to the list first and so lies underneath.
    DrawCommand copy = command;
    Recolor(copy, ShadowColor(*shadow, graphic.drawColor()));
    Offset(copy, shadow->effectDistance() * placement.scale);
    list.commands.push_back(std::move(copy));
  }
  list.commands.push_back(std::move(command));
}

void CanvasDrawer::AppendBands(const Image& image, const BandedSprite& sprite,
                               const Placement& placement, DrawList& list) {
  // Leaving early also keeps the divisions by the band count below from dividing by zero.
  if (sprite.bands.empty()) return;
  Rect rect = placement.screenRect;
  Vec2 size{std::abs(rect.width()), std::abs(rect.height())};
  bool sideBySide = sprite.direction == BandedSprite::Direction::Vertical;
  float count = static_cast<float>(sprite.bands.size());
  Vec2 band = sideBySide ? Vec2{size.x / count, size.y} : Vec2{size.x, size.y / count};
  // Bands run from the left or from the top, and y points up, so stacked bands subtract from the
  // top edge. Three side by side bands in a box 300 wide starting at x = 0 are 100 wide each, with
  // centres at 50, 150 and 250.
  Vec2 topLeft{rect.center().x - size.x / 2.0f, rect.center().y + size.y / 2.0f};
  for (std::size_t i = 0; i < sprite.bands.size(); ++i) {
    float at = static_cast<float>(i) + 0.5f;
    ShapeCommand shape;
    shape.shape = ShapeKind::Box;
    shape.center = sideBySide ? Vec2{topLeft.x + band.x * at, rect.center().y}
                              : Vec2{rect.center().x, topLeft.y - band.y * at};
    shape.size = band;
    shape.color = Times(sprite.bands[i], image.drawColor());
    list.commands.push_back(DrawCommand{shape});
  }
}

ShapeCommand CanvasDrawer::ImageShape(const Image& image, const Placement& placement) {
  SpriteOutline outline = OutlineOf(image.sprite());
  Rect rect = placement.screenRect;
  ShapeCommand shape;
  shape.shape = outline.shape;
  shape.center = rect.center();
  shape.size = {std::abs(rect.width()), std::abs(rect.height())};
  // Only circles honour the aspect here: a 120 by 80 rect gives an 80 by 80 circle about the same
  // centre. This comes before the corner radius, which is taken from the final size.
  if (image.preserveAspect() && outline.shape == ShapeKind::Circle) {
    float side = std::min(shape.size.x, shape.size.y);
    shape.size = {side, side};
  }
  // A "rounded" image of 200 by 80 gets a radius of 0.25 * 80 = 20 pixels.
  shape.cornerRadius = outline.cornerShare * std::min(shape.size.x, shape.size.y);
  shape.color = image.drawColor();
  if (IsDisabledButtonGraphic(image)) shape.color = Greyed(shape.color);
  shape.fill = FillOf(image);
  shape.shading = image.shading().Scaled(placement.scale);
  return shape;
}

TextCommand CanvasDrawer::TextBlock(const Text& text, const Placement& placement) {
  TextCommand block;
  block.box = placement.screenRect;
  // The block holds its own runs, so the scaling and tinting below leave the text component
  // unchanged.
  block.runs = text.Runs();
  for (TextRun& run : block.runs) {
    run.size *= placement.scale;
    run.color = Times(run.color, text.tint());
  }
  block.horizontal = HorizontalOf(text.horizontalAlignment());
  block.vertical = VerticalOf(text.verticalAlignment());
  block.wrap = text.wrap();
  block.autoSize = text.autoSize();
  // Scaled like the runs, so that shrinking to fit compares sizes in the same pixels.
  block.minSize = text.minFontSize() * placement.scale;
  return block;
}

}  // namespace engine
