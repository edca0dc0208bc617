/*
 * Turns a pointer press into a swelling, sounds, messages to the target and events. `update`
 * starts `press`, a routine that runs across frames until the pointer is let go and the closing
 * wait is over; `buttonDown` keeps a second one from starting meanwhile. `press`, `scale` and
 * `onDeactivate` share `baseScale_` and `swollen_`, from which the resting size is restored.
 */
#include "shell/scene_button.h"

#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/world.h"

namespace pindlebox {

void SceneButton::expose(Bindings& bindings) {
  bindings.field("ActionDown", ActionDown);
  bindings.field("ActionUp", ActionUp);
  bindings.field("targetObject", targetObject);
  bindings.field("itemNumber", itemNumber);
  bindings.field("buttonDownSound", buttonDownSound);
  bindings.field("buttonUpSound", buttonUpSound);
  bindings.field("buttonPressedSound", buttonPressedSound);
  bindings.field("targetScale", targetScale);
  bindings.field("scaleTime", scaleTime);
  bindings.field("pressedWaitTime", pressedWaitTime);
}

void SceneButton::check() {
  if (!targetObject) return;
  if (!ActionDown.empty()) targetObject->checkUnderstands(ActionDown);
  if (!ActionUp.empty()) targetObject->checkUnderstands(ActionUp, upArgument());
}

void SceneButton::start() { owner().require<BoxCollider>(); }

void SceneButton::update() {
  const Pointer& pointer = world().pointer();
  if (!buttonDown && pointer.wentDown() && pointer.target() == &owner()) run(press());
}

// A button that closes its own pop-up never sees the release, and would grow with every use.
void SceneButton::onDeactivate() {
  if (std::exchange(swollen_, false)) owner().localScale = baseScale_;
}

Routine SceneButton::press() {
  buttonDown = true;
  // Taken only at rest. Measured while swollen, a resting scale of 1 would be read as 1.1, and the
  // next swell would reach 1.21.
  if (!swollen_) baseScale_ = owner().localScale;
  // `ActionDown` waits for the swell to end. A tap let go before then skips the loop below with
  // `held` still true, and so counts as a release over the button.
  co_await scale(1, targetScale);
  play(buttonDownSound);
  send(ActionDown, {});
  ButtonDownEvent(*this);

  bool held = true;
  while (world().pointer().held()) {
    // True once per crossing of the edge, so sliding off shrinks the button and sliding back
    // swells it again.
    if (held != pointerIsOver()) {
      held = !held;
      co_await scale(held ? 1 : targetScale, held ? targetScale : 1);
      play(held ? buttonDownSound : buttonUpSound);
      (held ? ButtonDownEvent : ButtonUpEvent)(*this);
    }
    if (held) ButtonAutoFireEvent(*this);
    co_await nextFrame();
  }

  if (held) {
    co_await scale(targetScale, 1);
    play(buttonPressedSound);
    send(ActionUp, upArgument());
    ButtonUpEvent(*this);
    ButtonPressedEvent(*this);
    // The method just sent may have switched this object off. Otherwise `buttonDown` stays set
    // during the wait, which holds off a quick second press.
    if (owner().active()) co_await realSeconds(pressedWaitTime);
  }
  buttonDown = false;
}

Routine SceneButton::scale(float from, float to) {
  if (targetScale == 1 || !owner().active()) co_return;
  // Set before the first step, so that a deactivation half way still restores the base scale.
  swollen_ = true;
  const int steps = stepsIn(scaleTime);
  for (int step = 0; step < steps; ++step) {
    // With 4 steps from 1 to 1.1 the loop shows 1, 1.025, 1.05 and 1.075; the exact end is set
    // after it.
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    owner().localScale = baseScale_ * (from + (to - from) * share);
    co_await nextFrame();
  }
  owner().localScale = baseScale_ * to;
  swollen_ = to != 1;
}

bool SceneButton::pointerIsOver() const {
  const auto* collider = owner().find<BoxCollider>();
  return collider && collider->running() &&
         collider->bounds().contains(world().pointer().position());
}

void SceneButton::play(const Clip* clip) {
  if (clip) owner().require<AudioSource>().playOneShot(*clip);
}

// The name comes by value, since the method may re-route this very button.
void SceneButton::send(std::string method, const Argument& argument) {
  if (!targetObject || method.empty()) return;
  world().guard([&] { targetObject->send(method, argument); });
}

}  // namespace pindlebox
