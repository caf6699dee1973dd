#include "engine/tween/RotateTween.h"

#include <cmath>

namespace engine {
namespace {

float Dot(Quaternion a, Quaternion b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Negated(Quaternion q) {
  return {-q.x, -q.y, -q.z, -q.w};
}

Quaternion Normalized(Quaternion q) {
  float length = std::sqrt(Dot(q, q));
  if (length <= 0.0f) return Quaternion::Identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Spherical interpolation along the shorter arc; t may overshoot, as some easings do.
Quaternion SlerpShortest(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    b = Negated(b);
    cosine = -cosine;
  }
  if (cosine > 0.9995f) {
    return Normalized({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                       a.w + (b.w - a.w) * t});
  }
  float angle = std::acos(cosine);
  float sine = std::sin(angle);
  float wa = std::sin((1.0f - t) * angle) / sine;
  float wb = std::sin(t * angle) / sine;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace

void RotateTween::Begin(SceneObject& target) {
  from_ =
      space_ == Space::World ? target.transform().rotation() : target.transform().localRotation();
}

void RotateTween::Apply(SceneObject& target, float progress) {
  // The end lands exactly on the asked angles, not on an interpolated neighbour of them.
  Quaternion rotation = progress >= 1.0f ? to_ : SlerpShortest(from_, to_, progress);
  if (space_ == Space::World) {
    target.transform().SetRotation(rotation);
  } else {
    target.transform().SetLocalRotation(rotation);
  }
}

}  // namespace engine
