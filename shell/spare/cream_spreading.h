// Spreading cream with a knife. It can be finished once in a run of the game.
#pragma once

#include "shell/script.h"

namespace pindlebox {

// On the knife: eases towards the pointer while that is held.
class FollowMouse : public Component {
  void update() override;

  static constexpr float moveSpeed = 0.3f;
};

// On the cream: paints a blob in every step in which the held pointer is over any collider.
class RaycastCheck6 : public Script {
  void awake() override;
  void update() override;
};

// Counts the "bee" colliders that the pointer passes over; the fourteenth ends the spreading.
class RayCastCount : public Script {
  void start() override;
  void fixedUpdate() override;
  void finish();
};

}  // namespace pindlebox
