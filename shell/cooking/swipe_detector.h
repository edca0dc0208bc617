#pragma once

#include <cmath>

#include "shell/names.h"

namespace pindlebox {

// Tells which way the pointer last travelled between a press and its release. The answer stands
// until the next release, so a scene closes a direction's gate once it has taken that swipe.
class SwipeDetector {
 public:
  // Call it in every step in which the scene listens. True in the step in which a swipe ends.
  bool watch(World& world);

  bool left() const { return currentSwipe.x < 0 && level(); }
  bool right() const { return currentSwipe.x > 0 && level(); }
  bool down() const { return currentSwipe.y < 0 && std::abs(currentSwipe.x) < 0.5f; }

 private:
  bool level() const { return currentSwipe.y > -0.5f && currentSwipe.y < 0.5f; }

  // Unset if the detector did not see the press, or a pop-up took it.
  std::optional<Vec2> firstPressPos;
  Vec2 currentSwipe{0};
};

}  // namespace pindlebox
