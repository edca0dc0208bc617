/*
 * Plays a list of sprites as timed coroutines: forwards on its own object, once or in a loop, and
 * backwards once on a named object.
 */
#include "shell/components/blink_animation.h"

#include <algorithm>

namespace pindlebox {

void BlinkAnimation::expose(Bindings& bindings) {
  bindings.field("animArray", animArray);
  bindings.field("loop", loop);
  bindings.method("statCardAnimation", [this] { statCardAnimation(); });
  bindings.methodTakingText("repeatAnimation", [this](const auto& name) { repeatAnimation(name); });
}

// At least one step, or a loop would never give the game back.
Wait BlinkAnimation::oneFrame() const { return seconds(std::max(time, kStepSeconds)); }

Routine BlinkAnimation::forwards() {
  // The waits are inside the inner loop, so repeating an empty list would never suspend.
  do {
    for (const Sprite* frame : animArray) {
      // The wait comes first: at 0.5 seconds a frame, the third sprite appears after 1.5 seconds.
      co_await oneFrame();
      owner().get<SpriteRenderer>().sprite = frame;
    }
  } while (loop && !animArray.empty());
}

// The name is taken by value because the routine outlives the call that started it.
Routine BlinkAnimation::backwards(std::string name) {
  for (auto frame = animArray.rbegin(); frame != animArray.rend(); ++frame) {
    co_await oneFrame();
    sprite(name).sprite = *frame;
  }
}

}  // namespace pindlebox
