/*
 * Begin lays out a path of random offsets, and Apply walks it in equal shares of progress, adding
 * the current offset to the captured local position. Reseeding in Begin makes equal settings and
 * duration give the same path.
 */
#include "engine/tween/ShakePositionTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void ShakePositionTween::Begin(SceneObject& target) {
  start_ = target.transform().localPosition();
  // At least two points, so that one random offset precedes the closing zero: vibrato 10 over 0.5
  // s gives 5, four random and one zero.
  int count = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * duration_));
  std::mt19937 generator(settings_.seed);
  std::uniform_real_distribution<float> anyAngle(0.0f, 360.0f);
  std::uniform_real_distribution<float> turn(-settings_.randomness, settings_.randomness);
  points_.clear();
  float angle = anyAngle(generator);
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) angle = angle - 180.0f + turn(generator);
    // With a count of 5 and fadeOut set, the reaches are 100, 80, 60 and 40 percent of strength.
    float reach = settings_.fadeOut ? settings_.strength * static_cast<float>(count - i) /
                                          static_cast<float>(count)
                                    : settings_.strength;
    Vec3 offset{std::cos(angle * kDegToRad) * reach, std::sin(angle * kDegToRad) * reach, 0.0f};
    if (settings_.snapping) offset = {std::round(offset.x), std::round(offset.y), 0.0f};
    points_.push_back(offset);
  }
  points_.push_back({});
}

void ShakePositionTween::Apply(SceneObject& target, float progress) {
  if (points_.empty()) return;
  // Point 0 is reached after the first segment, starting from the rest position.
  float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points_.size());
  // At progress 1 scaled equals the number of points, one past the last segment, so the index is
  // capped.
  int segment = std::min(static_cast<int>(scaled), static_cast<int>(points_.size()) - 1);
  float within = scaled - static_cast<float>(segment);
  Vec3 from = segment == 0 ? Vec3{} : points_[static_cast<std::size_t>(segment - 1)];
  Vec3 to = points_[static_cast<std::size_t>(segment)];
  if (progress >= 1.0f) {
    target.transform().SetLocalPosition(start_);
    return;
  }
  target.transform().SetLocalPosition(start_ + LerpUnclamped(from, to, within));
}

}  // namespace engine
