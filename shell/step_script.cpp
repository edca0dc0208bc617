/*
 * Supplies the steps that a cake's scenes share, written as routines that start tweens, sounds and
 * particles and then wait by the clock. Nothing here waits for a tween itself, so the given delays
 * alone decide what overlaps. Next leaves the scene at once, or through the tag stored in the game
 * manager.
 */
#include "shell/step_script.h"

#include <algorithm>

#include "shell/game_manager.h"
#include "shell/scene_names.h"

namespace pindlebox {

void StepScript::expose(Bindings& bindings) {
  bindings.method("Next_btn", [this] { Next_btn(); });
  bind(bindings);
}

void StepScript::win_sound_play() {
  // The upper bound is exclusive: with winSounds at 3, range(1, 4) picks complete_sound1 to
  // complete_sound3.
  playSound("complete_sound" + std::to_string(world().random().range(1, setup_.winSounds + 1)));
}

void StepScript::Next_btn() { setup_.tag.empty() ? loadScene(setup_.next) : run(Wait_Next()); }

Routine StepScript::Wait_Next() {
  game().Scene_name = setup_.tag;
  co_await seconds(0.2f);
  loadScene(setup_.next.empty() ? kLoadingScene : setup_.next);
}

Routine StepScript::pour(Pour how) {
  co_await seconds(how.beforeTilt);
  turnTo(how.container, {how.tiltX, 0, how.tilt}, how.tiltTime);
  co_await seconds(how.beforeFlow);
  playParticles(how.particles);
  playSound(how.sound);
  scaleTo(how.drains, 0, how.fillTime, Ease::Linear);
  scaleTo(how.fills, 1, how.fillTime, Ease::Linear);
  co_await seconds(how.flowTime);
  stopParticles(how.particles);
  stopSound(how.sound);
  win_sound_play();
  playParticles(how.burst);
}

Routine StepScript::putAway(PutAway how) {
  co_await seconds(how.beforeTurn);
  turnTo(how.container, 0, how.turnTime);
  co_await seconds(how.beforeMove);
  moveTo(how.container, how.to, how.moveTime);
  co_await seconds(how.after);
}

void StepScript::crossFade(const Names& reveal, const Names& cover, float step) {
  // Both tests pass before either list changes, so the layers stay in step; one sprite at its
  // limit stops all of them.
  if (std::ranges::all_of(reveal, [this](Name layer) { return alpha(layer) < 1; }) &&
      std::ranges::all_of(cover, [this](Name layer) { return alpha(layer) > 0; })) {
    addAlpha(reveal, step);
    addAlpha(cover, -step);
  }
}

void StepScript::effectTap(const EffectTap& tap) {
  pauseTween(tap.tween);
  hide(tap.hint);
  playSound(tap.sound);
  playParticles(tap.particles);
  scaleXTo(tap.bar, object(tap.bar).localScale.x + 0.25f, 0.2f, tap.ease);
  hide(tap.sparkle);
}

Routine StepScript::finale(Finale how) {
  confetti();
  co_await seconds(how.wait);
  // Without a full target, only the world x is given.
  if (how.to) {
    moveTo(how.button, *how.to, how.time, how.ease);
  } else {
    moveToWorldX(how.button, how.worldX, how.time, how.ease);
  }
}

}  // namespace pindlebox
