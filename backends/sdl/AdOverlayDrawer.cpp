/*
 * Turns the state of the simulated ads into draw commands, and a press into its meaning under that
 * same state. LayoutFor derives the rectangles from the screen size alone, and drawing, press
 * handling and ButtonRect all go through it, so the picture and the pressable areas agree as long
 * as they get the same size. Nothing is kept between calls. Append adds to the end of the list, so
 * the game's own commands must already be in it for the ads to lie on top.
 */
#include "backends/sdl/AdOverlayDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace backends {
namespace {

using engine::AdOverlayKind;
using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::ShapeCommand;
using engine::ShapeKind;
using engine::TextCommand;
using engine::Vec2;

// The window's logical size: the overlay is laid out in these units and scaled to the screen.
constexpr Vec2 kLogicalScreen{450.0f, 975.0f};
// The usual height of a phone banner, in the logical units.
constexpr float kBannerHeight = 50.0f;

constexpr Color kShade{0.06f, 0.05f, 0.12f, 0.9f};
constexpr Color kCard{0.99f, 0.97f, 0.94f, 1.0f};
constexpr Color kInk{0.16f, 0.13f, 0.22f, 1.0f};
constexpr Color kAccent{0.95f, 0.38f, 0.55f, 1.0f};
constexpr Color kTrack{0.88f, 0.84f, 0.86f, 1.0f};
constexpr Color kBanner{0.22f, 0.55f, 0.85f, 1.0f};

// Where the parts of the overlay sit, in screen pixels.
struct Layout {
  // Screen pixels per logical unit; sizes given in logical units are multiplied by it.
  float unit;
  Rect card;
  Rect button;
  Rect bar;
  Rect banner;
};

Rect Around(Vec2 center, Vec2 size) {
  return {{center.x - size.x * 0.5f, center.y - size.y * 0.5f},
          {center.x + size.x * 0.5f, center.y + size.y * 0.5f}};
}

// The smaller of the two ratios is used, so the card fits whatever the screen's shape. At 900x1950
// both ratios are 2: the card is 720x840 pixels around (450, 975), so it spans y 555 to 1395. At
// 900x975 the ratios are 2 and 1, and the unit is 1.
Layout LayoutFor(Vec2 screen) {
  float unit = std::min(screen.x / kLogicalScreen.x, screen.y / kLogicalScreen.y);
  Vec2 middle = screen * 0.5f;
  Layout layout;
  layout.unit = unit;
  layout.card = Around(middle, Vec2{360.0f, 420.0f} * unit);
  // y grows upwards, so min.y is the card's bottom edge. With a unit of 2 and that edge at 555,
  // the button's centre is at y 675 and it spans 611 to 739.
  layout.button = Around({middle.x, layout.card.min.y + 60.0f * unit}, Vec2{200.0f, 64.0f} * unit);
  layout.bar = Around({middle.x, middle.y - 40.0f * unit}, Vec2{280.0f, 18.0f} * unit);
  layout.banner = {{0.0f, 0.0f}, {screen.x, kBannerHeight * unit}};
  return layout;
}

ShapeCommand Shape(ShapeKind kind, const Rect& rect, Color color, float cornerRadius = 0.0f) {
  ShapeCommand shape;
  shape.shape = kind;
  shape.center = rect.center();
  shape.size = rect.size();
  shape.color = color;
  shape.cornerRadius = cornerRadius;
  return shape;
}

TextCommand Label(const Rect& box, std::string text, float size, Color color, bool bold = true) {
  TextCommand label;
  label.box = box;
  label.runs = {{std::move(text), color, size, bold, false}};
  label.wrap = true;
  return label;
}

// Both measures are in logical units, counted down from the card's top edge. With a unit of 2 and
// the top at 1395, a row 30 down and 44 high spans y 1247 to 1335.
Rect Row(const Layout& layout, float fromTop, float height) {
  float top = layout.card.max.y - fromTop * layout.unit;
  return {{layout.card.min.x + 20.0f * layout.unit, top - height * layout.unit},
          {layout.card.max.x - 20.0f * layout.unit, top}};
}

// Rounds up, so 4.2 seconds show as 5 and 0 appears only once no time is left; a negative rest
// also shows 0.
std::string Countdown(float secondsLeft) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft))));
}

void AppendCard(const Layout& layout, const Rect& screen, DrawList& list) {
  list.commands.push_back(Shape(ShapeKind::Box, screen, kShade));
  list.commands.push_back(Shape(ShapeKind::RoundedBox, layout.card, kCard, 28.0f * layout.unit));
}

void AppendButton(const Layout& layout, const std::string& caption, DrawList& list) {
  list.commands.push_back(Shape(ShapeKind::Capsule, layout.button, kAccent));
  list.commands.push_back(Label(layout.button, caption, 26.0f * layout.unit, Color::White()));
}

void AppendPlayback(const engine::AdOverlay& overlay, float totalSeconds, const Layout& layout,
                    const std::string& title, DrawList& list) {
  float u = layout.unit;
  list.commands.push_back(Label(Row(layout, 30.0f, 44.0f), title, 30.0f * u, kInk));
  if (!overlay.placement.empty()) {
    list.commands.push_back(
        Label(Row(layout, 74.0f, 28.0f), overlay.placement, 20.0f * u, kAccent, false));
  }
  list.commands.push_back(
      Label(Row(layout, 120.0f, 100.0f), Countdown(overlay.secondsLeft), 84.0f * u, kInk));
  // The track goes in first so that the progress bar, which has the same rectangle, covers it from
  // one side as it fills.
  list.commands.push_back(Shape(ShapeKind::Capsule, layout.bar, kTrack));
  ShapeCommand progress = Shape(ShapeKind::Capsule, layout.bar, kAccent);
  progress.fill.method = engine::ShapeFill::Method::Horizontal;
  // With 7.5 of 30 seconds left the bar is filled to 0.75. A total of zero counts as finished,
  // which also avoids dividing by it.
  progress.fill.amount = totalSeconds > 0.0f ? 1.0f - overlay.secondsLeft / totalSeconds : 1.0f;
  list.commands.push_back(progress);
}

void AppendPrivacy(const Layout& layout, DrawList& list) {
  float u = layout.unit;
  list.commands.push_back(Label(Row(layout, 30.0f, 44.0f), "Privacy settings", 30.0f * u, kInk));
  list.commands.push_back(Label(Row(layout, 100.0f, 160.0f),
                                "This build shows no real ads and sends nothing off this "
                                "machine. There is nothing to choose.",
                                21.0f * u, kInk, false));
}

void AppendBanner(const Layout& layout, DrawList& list) {
  list.commands.push_back(Shape(ShapeKind::Box, layout.banner, kBanner));
  list.commands.push_back(
      Label(layout.banner, "Banner ad  \xC2\xB7  simulated", 20.0f * layout.unit, Color::White()));
}

}  // namespace

void AdOverlayDrawer::Append(const engine::SimulatedAdvertising& ads, DrawList& list) {
  Vec2 screen{static_cast<float>(list.width), static_cast<float>(list.height)};
  Layout layout = LayoutFor(screen);
  // The banner is added before the card's shade, so a full-screen overlay dims it along with the
  // game. It is drawn even when no overlay is open.
  if (ads.IsBannerShown()) AppendBanner(layout, list);
  const engine::AdOverlay& overlay = ads.overlay();
  if (overlay.kind == AdOverlayKind::None) return;
  AppendCard(layout, {{0.0f, 0.0f}, screen}, list);
  switch (overlay.kind) {
    case AdOverlayKind::RewardedVideo:
      AppendPlayback(overlay, engine::SimulatedAdvertising::kRewardedVideoSeconds, layout,
                     "Rewarded video", list);
      AppendButton(layout, "Skip", list);
      break;
    case AdOverlayKind::Interstitial:
      AppendPlayback(overlay, engine::SimulatedAdvertising::kInterstitialSeconds, layout,
                     "Advertisement", list);
      AppendButton(layout, "Close", list);
      break;
    case AdOverlayKind::PrivacySettings:
      AppendPrivacy(layout, list);
      AppendButton(layout, "Close", list);
      break;
    case AdOverlayKind::None:
      break;
  }
}

// A full-screen overlay is asked first and takes the whole screen: outside its button a press is
// swallowed, over the banner too. The interstitial's button reads "Close" but gives Skip, as the
// rewarded video's does; only the privacy card gives ClosePrivacy. The point must be in pixels
// with y up, so a position measured from the top has to be flipped by the caller.
AdOverlayDrawer::Press AdOverlayDrawer::PressAt(const engine::SimulatedAdvertising& ads, Vec2 point,
                                                Vec2 screenSize) {
  Layout layout = LayoutFor(screenSize);
  AdOverlayKind kind = ads.overlay().kind;
  if (kind != AdOverlayKind::None) {
    if (!layout.button.Contains(point)) return Press::Swallowed;
    return kind == AdOverlayKind::PrivacySettings ? Press::ClosePrivacy : Press::Skip;
  }
  if (ads.IsBannerShown() && layout.banner.Contains(point)) return Press::Swallowed;
  return Press::PassThrough;
}

// Depends on the size alone and does not tell whether an overlay is showing, so a caller that
// means to press the button must check that separately.
engine::Rect AdOverlayDrawer::ButtonRect(Vec2 screenSize) {
  return LayoutFor(screenSize).button;
}

}  // namespace backends
