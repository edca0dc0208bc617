/*
 * Turns a press and its release into a message to the target. The press enlarges the object and
 * keeps its resting scale; the release restores it, and sends only if the pointer is still over
 * the box.
 */
#include "engine/core/button.h"

#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/world.h"

namespace engine {

void Button::expose(Bindings& bindings) {
  bindings.field("method", method);
  bindings.field("target", target);
  bindings.field("text", text);
  bindings.field("sound", sound);
}

void Button::check() {
  if (!target) throw SceneError("a Button needs a target");
  target->checkUnderstands(method, argument());
}

void Button::awake() { owner().require<BoxCollider>(); }

void Button::onPress() {
  constexpr float kPressedScale = 1.08f;
  world().selected = owner();
  restingScale_ = owner().localScale;
  owner().localScale *= kPressedScale;
}

void Button::onRelease() {
  // Asked before spring(), so the enlarged box counts: a width of 1 is tested as 1.08.
  const bool over = owner().get<BoxCollider>().bounds().contains(world().pointer().position());
  spring();
  if (!over) return;
  if (sound) owner().require<AudioSource>().playOneShot(*sound);
  target->send(method, argument());
}

// The exchange empties restingScale_, so a second call, as when the button is disabled after a
// release, changes nothing.
void Button::spring() {
  if (const auto scale = std::exchange(restingScale_, std::nullopt)) owner().localScale = *scale;
}

}  // namespace engine
