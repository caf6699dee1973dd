/*
 * Checks when the shape cache hands back a kept entry and when it asks for a new one. Find looks a
 * shape up together with the screen size and the shaded flag, and reports through isNew whether
 * the entry has yet to be filled; EndFrame closes the frame and drops entries that it did not look
 * up. The tests therefore depend on the exact order of Find and EndFrame calls.
 */
#include "backends/sdl/ShapeCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using backends::ShapeCache;
using engine::ShapeCommand;

constexpr engine::Vec2 kScreen{450.0f, 975.0f};

// The base that the table of changes works from. Each changed value has to differ from the one
// here or from ShapeCommand's default, or the change would be none: the corner radius goes from 6
// to 7, the pattern scale from 12 to 13.
ShapeCommand Drum() {
  ShapeCommand shape;
  shape.shape = engine::ShapeKind::RoundedBox;
  shape.center = {100.0f, 200.0f};
  shape.size = {128.0f, 47.0f};
  shape.cornerRadius = 6.0f;
  shape.pattern = engine::PatternKind::Stripes;
  shape.patternScale = 12.0f;
  shape.shading.outlineWidth = 2.0f;
  return shape;
}

// Whether the shape has to be made anew in the frame after `Drum()` was drawn.
bool IsNewAfterDrum(const ShapeCommand& shape, engine::Vec2 screen = kScreen, bool shaded = true) {
  ShapeCache cache;
  bool isNew = false;
  cache.Find(Drum(), kScreen, true, isNew);
  cache.EndFrame();
  cache.Find(shape, screen, shaded, isNew);
  return isNew;
}

// Any field that the drawing reads tells two shapes apart: a kept shape is only ever one that
// would be drawn the same.
TEST(ShapeCache, EveryFieldOfAShapeTellsItApart) {
  using Change = std::function<void(ShapeCommand&)>;
  const std::vector<std::pair<std::string, Change>> changes = {
      {"kind", [](ShapeCommand& s) { s.shape = engine::ShapeKind::Capsule; }},
      {"centre x", [](ShapeCommand& s) { s.center.x += 0.25f; }},
      {"centre y", [](ShapeCommand& s) { s.center.y += 0.25f; }},
      {"width", [](ShapeCommand& s) { s.size.x += 1.0f; }},
      {"height", [](ShapeCommand& s) { s.size.y += 1.0f; }},
      {"turn", [](ShapeCommand& s) { s.rotationDegrees = 1.0f; }},
      {"corner radius", [](ShapeCommand& s) { s.cornerRadius = 7.0f; }},
      {"colour", [](ShapeCommand& s) { s.color.g = 0.5f; }},
      {"alpha", [](ShapeCommand& s) { s.color.a = 0.5f; }},
      {"pattern", [](ShapeCommand& s) { s.pattern = engine::PatternKind::Dots; }},
      {"pattern colour", [](ShapeCommand& s) { s.patternColor.b = 0.2f; }},
      {"pattern scale", [](ShapeCommand& s) { s.patternScale = 13.0f; }},
      {"pattern offset", [](ShapeCommand& s) { s.textureOffset.y = 0.1f; }},
      {"fill method",
       [](ShapeCommand& s) { s.fill.method = engine::ShapeFill::Method::Radial360; }},
      {"fill origin", [](ShapeCommand& s) { s.fill.origin = engine::ShapeFill::Origin::Top; }},
      {"fill amount", [](ShapeCommand& s) { s.fill.amount = 0.5f; }},
      {"fill direction", [](ShapeCommand& s) { s.fill.clockwise = false; }},
      {"gradient", [](ShapeCommand& s) { s.shading.gradient = 0.3f; }},
      {"outline width", [](ShapeCommand& s) { s.shading.outlineWidth = 3.0f; }},
      {"outline colour", [](ShapeCommand& s) { s.shading.outlineColor.r = 0.4f; }},
      {"shadow offset", [](ShapeCommand& s) { s.shading.shadowOffset.y = -2.0f; }},
      {"shadow softness", [](ShapeCommand& s) { s.shading.shadowSoftness = 2.0f; }},
      {"shadow colour", [](ShapeCommand& s) { s.shading.shadowColor.a = 0.3f; }},
  };
  // Without this check, a cache that called every shape new would pass the whole loop below.
  EXPECT_FALSE(IsNewAfterDrum(Drum())) << "the same shape is kept";
  for (const auto& [field, change] : changes) {
    ShapeCommand shape = Drum();
    change(shape);
    EXPECT_TRUE(IsNewAfterDrum(shape)) << field;
  }
  EXPECT_TRUE(IsNewAfterDrum(Drum(), {451.0f, 975.0f})) << "another window size";
  EXPECT_TRUE(IsNewAfterDrum(Drum(), kScreen, false)) << "drawn flat";
}

// A shape is kept only while every frame draws it; a shape drawn twice in a frame is one entry.
TEST(ShapeCache, KeepsOnlyWhatTheLastFrameDrew) {
  ShapeCache cache;
  bool isNew = false;
  ShapeCache::Entry& first = cache.Find(Drum(), kScreen, true, isNew);
  EXPECT_TRUE(isNew);
  // Marks the entry, so that finding 42 after EndFrame shows its contents were carried over and
  // not made afresh.
  first.triangles = 42;
  EXPECT_EQ(&cache.Find(Drum(), kScreen, true, isNew), &first);
  EXPECT_FALSE(isNew);
  cache.EndFrame();
  EXPECT_EQ(cache.Find(Drum(), kScreen, true, isNew).triangles, 42);
  EXPECT_FALSE(isNew);
  // The first EndFrame closes the frame that has just found the drum and keeps it; the second
  // closes a frame with no lookups and drops it. The reference `first` must not be used after
  // that.
  cache.EndFrame();
  cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u) << "a frame without the shape forgets it";
  cache.Find(Drum(), kScreen, true, isNew);
  EXPECT_TRUE(isNew);
}

}  // namespace
