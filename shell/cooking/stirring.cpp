/*
 * Counts a tool's sideways sweeps while counting is on, and flips the mixture until mix_helper
 * says that the tool has been let go.
 */
#include "shell/cooking/stirring.h"

#include <cmath>

namespace pindlebox {

bool StirCounter::sweeps() {
  if (!on) return false;
  const Vec3 position = obj->position();
  if (std::abs(position.x - LastPos.x) <= threshold) return false;
  // Moved only when a sweep counts, so small steps add up: two of 0.25 the same way make one
  // sweep.
  LastPos = position;
  ++a;
  return true;
}

void StirringScript::update() {
  if (stir.sweeps()) swept(stir.a);
}

void StirringScript::grabTool() {
  // Must be cleared first, or mix_drag would start nothing.
  mix_helper = false;
  mix_drag();
}

void StirringScript::mix_drag() {
  if (!mix_helper) run(mix_anim());
}

Routine StirringScript::mix_anim(Names mixture) {
  // The flag is read only after both flips, so a round that has begun ends with the mixture
  // unflipped.
  do {
    co_await seconds(0.2f);
    setFlipped(mixture, true);
    co_await seconds(0.2f);
    setFlipped(mixture, false);
  } while (!mix_helper);
}

void StirringScript::endStirring(StirCounter& counter) {
  counter.on = false;
  mix_helper = true;
  withdraw(*counter.obj);
}

}  // namespace pindlebox
