#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quaternion AxisAngle(Vec3 axis, float degrees) {
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// Keeps an angle in [0, 360), as Euler angles read back.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 359.9995f) wrapped = 0.0f;
  return wrapped;
}

// The sine of the x angle of y * x * z, the rotation matrix entry that isolates it.
float SinEulerX(const Quaternion& q) {
  return std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
}

}  // namespace

Quaternion operator*(Quaternion a, Quaternion b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::FromEuler(Vec3 degrees) {
  // Most turns are about one axis (a spinner's every frame): a zero angle's factor is the
  // identity, and leaving it out saves its sine and its product.
  Quaternion turned = degrees.y != 0.0f ? AxisAngle({0, 1, 0}, degrees.y) : Identity();
  if (degrees.x != 0.0f) turned = turned * AxisAngle({1, 0, 0}, degrees.x);
  if (degrees.z != 0.0f) turned = turned * AxisAngle({0, 0, 1}, degrees.z);
  return turned;
}

float Quaternion::EulerX() const {
  return Wrap360(std::asin(SinEulerX(*this)) * kRadToDeg);
}

Vec3 Quaternion::ToEuler() const {
  // Inverse of y * x * z: read the rotation matrix entries that isolate each angle.
  float sinX = SinEulerX(*this);
  float ex = std::asin(sinX);
  float ey;
  float ez;
  if (std::abs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0.0f;
  }
  return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
  Quaternion p{v.x, v.y, v.z, 0.0f};
  Quaternion r = (*this) * p * Inverse();
  return {r.x, r.y, r.z};
}

}  // namespace engine
