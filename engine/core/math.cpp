/*
 * Builds upright rectangles and converts durations to steps and angles to rotations.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Rect Rect::around(Vec2 centre, Vec2 size) {
  // A negative size, as from a mirrored object, still gives left below right.
  const Vec2 half = glm::abs(size) / 2.0f;
  return {centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y};
}

Rect Rect::including(Vec2 p) const {
  return {std::min(left, p.x), std::max(right, p.x), std::min(bottom, p.y), std::max(top, p.y)};
}

Rect Rect::transformed(const Mat4& matrix) const {
  const auto corner = [&](float x, float y) { return Vec2(matrix * glm::vec4(x, y, 0, 1)); };
  return around(corner(left, bottom), {0, 0})
      .including(corner(right, bottom))
      .including(corner(right, top))
      .including(corner(left, top));
}

int stepsIn(float seconds) {
  // 0.3f is a hair over 18 steps, and must not become 19.
  constexpr float kRounding = 0.001f;
  // A begun step counts as a whole one: 0.31 s is 18.6 steps and gives 19, while 0 s gives 0.
  return static_cast<int>(std::ceil(seconds * kStepsPerSecond - kRounding));
}

Quat fromDegrees(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  // The rightmost factor acts first, so the order of the factors matters as soon as two angles are
  // set.
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

}  // namespace engine
