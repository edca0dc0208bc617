/*
 * Turns a tilted object once at the start and holds a dragged "bg" on one line, within 2.49 of
 * centre.
 */
#include "shell/spare/small_components.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace pindlebox {

void Tilt::start() { owner().localRotation *= fromDegrees({0, 0, degrees()}); }

void DragSelection::dragged() {
  constexpr float kReach = 2.49f;
  if (!is("bg")) return;
  Vec3& at = owner().localPosition;
  at = {std::clamp(at.x, -kReach, kReach), 1.06f, 0};
}

}  // namespace pindlebox
