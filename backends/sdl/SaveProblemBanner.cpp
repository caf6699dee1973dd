/*
 * Appends a translucent box and a message to the draw list while there is a write problem, and
 * nothing otherwise. It keeps no state between calls, so the banner lasts only as long as the
 * caller keeps passing a problem.
 */
#include "backends/sdl/SaveProblemBanner.h"

#include <algorithm>
#include <string_view>

namespace backends {
namespace {

// The window's logical size: the banner is laid out in these units and scaled to the screen.
constexpr engine::Vec2 kLogicalScreen{450.0f, 975.0f};
constexpr float kHeight = 56.0f;
constexpr engine::Color kBackground{0.0f, 0.0f, 0.0f, 0.85f};

std::string_view KeyOf(engine::WriteProblem problem) {
  switch (problem) {
    case engine::WriteProblem::DiskFull:
      return "Save.CannotSave.DiskFull";
    case engine::WriteProblem::NotWritable:
      return "Save.CannotSave.NotWritable";
    case engine::WriteProblem::Failed:
      break;
  }
  // Shared by Failed and by a value outside the enumerators, so the key is never empty.
  return "Save.CannotSave.Failed";
}

}  // namespace

void SaveProblemBanner::Append(std::optional<engine::WriteProblem> problem,
                               const engine::Localization& localization, engine::DrawList& list) {
  if (!problem) return;
  const engine::Vec2 screen{static_cast<float>(list.width), static_cast<float>(list.height)};
  // The smaller ratio keeps the layout in proportion: a list of 900 by 975 gives min(2, 1) = 1, so
  // the strip is 56 high but still spans all 900.
  const float unit = std::min(screen.x / kLogicalScreen.x, screen.y / kLogicalScreen.y);
  const engine::Rect strip{{0.0f, screen.y - kHeight * unit}, {screen.x, screen.y}};

  engine::ShapeCommand background;
  background.shape = engine::ShapeKind::Box;
  background.center = strip.center();
  background.size = strip.size();
  background.color = kBackground;
  list.commands.push_back(background);

  engine::TextCommand text;
  text.box = {{strip.min.x + 12.0f * unit, strip.min.y}, {strip.max.x - 12.0f * unit, strip.max.y}};
  text.runs = {{localization.GetString("Table", KeyOf(*problem)), engine::Color::White(),
                17.0f * unit, true, false}};
  text.wrap = true;
  list.commands.push_back(std::move(text));
}

}  // namespace backends
