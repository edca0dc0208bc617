/*
 * Turns a press and its release into a unit direction for the left, right and down tests, ignoring
 * presses on an overlay or its descendants.
 */
#include "shell/cooking/swipe_detector.h"

#include <glm/geometric.hpp>

#include "engine/core/world.h"

namespace pindlebox {
namespace {

bool isOverlay(const Object* object) {
  return object && (object->tag == "overlay" || isOverlay(object->parent()));
}

}  // namespace

bool SwipeDetector::watch(World& world) {
  const Pointer& pointer = world.pointer();
  if (pointer.wentDown()) {
    firstPressPos = pointer.position();
    if (isOverlay(pointer.target())) firstPressPos.reset();
  }
  if (!pointer.wentUp() || !firstPressPos) return false;

  // Taking the start point out means that one press gives at most one swipe.
  const Vec2 stroke = pointer.position() - *std::exchange(firstPressPos, std::nullopt);
  // A zero stroke cannot be normalized; kept as zero, it matches no direction. A stroke of (3, -4)
  // becomes (0.6, -0.8), too slanted for any of them.
  currentSwipe = stroke == Vec2(0) ? stroke : glm::normalize(stroke);
  if (down()) world.log().debug("down swipe");
  if (left()) world.log().debug("left swipe");
  if (right()) world.log().debug("right swipe");
  return true;
}

}  // namespace pindlebox
