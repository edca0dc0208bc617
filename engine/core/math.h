#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Colour = glm::vec4;

inline constexpr Colour kWhite{1, 1, 1, 1};

// An upright rectangle, y up.
struct Rect {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;

  static Rect around(Vec2 centre, Vec2 size);

  Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  Vec2 size() const { return {right - left, top - bottom}; }

  // Strictly: a point on an edge is outside.
  bool contains(Vec2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
  bool overlaps(const Rect& r) const {
    return left < r.right && r.left < right && bottom < r.top && r.bottom < top;
  }
  Rect including(Vec2 point) const;
  // The upright rectangle around this one once it is transformed.
  Rect transformed(const Mat4& matrix) const;
};

// What the one fixed camera sees.
inline constexpr Rect kStage{.left = -10.0f / 3, .right = 10.0f / 3, .bottom = -5, .top = 5};

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

// The number of whole steps that covers a duration.
int stepsIn(float seconds);

// Turns about z, then x, then y.
Quat fromDegrees(Vec3 degrees);

}  // namespace engine
