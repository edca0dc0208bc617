/*
 * Carries out the verbs by which scripts change a scene. Those that take `Targets` go through
 * `forEach`, which looks the names up and hands each object to a small action; the tween verbs put
 * `tweenEach` on top, which starts one tween per object and sets its ease. No object is remembered
 * between calls. The ids given to `playTween` and `pauseTween` name tweens, not objects, and so
 * have loops of their own.
 */
#include "shell/script.h"

#include "engine/core/animation.h"
#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/particle_system.h"
#include "shell/drag_handler.h"
#include "shell/game_manager.h"
#include "shell/scene_button.h"

namespace pindlebox {

// A `Targets` is built from either an object or names, so one of the two parts does nothing. The
// template can stay in this file because only the verbs here use it; a call from another file
// would not link.
template <class Action>
void Script::forEach(const Targets& targets, const Action& action) const {
  if (targets.object) action(*targets.object);
  for (const Name name : targets.names) {
    if (!name.empty()) action(object(name));
  }
}

template <class Start>
Tween& Script::tweenEach(const Targets& targets, Ease ease, const Start& start) {
  // Stands in when there is no target, as with an empty name, so that callers can still chain
  // `.delay()` on the result. Such calls share it, and it belongs to no object, so nothing should
  // be read back from it.
  static Tween ofNothing;
  Tween* last = &ofNothing;
  // Every tween gets the ease, but a chained `.delay()` reaches the last alone: with {"a", "b"},
  // only b waits.
  forEach(targets, [&](Object& o) { last = &start(world().tweens(), o).ease(ease); });
  return *last;
}

GameManager& Script::game() const { return GameManager::Instance(world()); }

void Script::setShown(const Targets& targets, bool shown) {
  forEach(targets, [&](Object& o) { o.get<SpriteRenderer>().setEnabled(shown); });
}

void Script::setOrder(const Targets& targets, int order) {
  forEach(targets, [&](Object& o) { o.get<SpriteRenderer>().order = order; });
}

void Script::setFlipped(const Targets& targets, bool flipped) {
  forEach(targets, [&](Object& o) { o.get<SpriteRenderer>().flipX = flipped; });
}

void Script::setAlpha(const Targets& targets, float alpha) {
  forEach(targets, [&](Object& o) { o.get<SpriteRenderer>().colour = {1, 1, 1, alpha}; });
}

void Script::addAlpha(const Targets& targets, float step) {
  // The alpha is read per object, so sprites keep their differences: 0.2 and 0.9 with a step of
  // 0.2 become 0.4 and 1.1.
  forEach(targets, [&](Object& o) { setAlpha(o, o.get<SpriteRenderer>().colour.a + step); });
}

void Script::setParent(const Targets& children, Name parent) {
  // Unlike an empty child, an empty parent is not passed over. With no children the parent is not
  // looked up at all.
  forEach(children, [&](Object& o) { o.setParent(object(parent)); });
}

Tween& Script::moveTo(const Targets& targets, Vec2 place, float time, Ease ease) {
  return tweenEach(targets, ease, [&](Tweens& t, Object& o) -> Tween& {
    return t.move(o, {place, 0}, time);
  });
}

Tween& Script::moveToWorldX(const Targets& targets, float x, float time, Ease ease) {
  return tweenEach(targets, ease, [&](Tweens& t, Object& o) -> Tween& {
    return t.moveInWorldAlong(o, Tweens::X, x, time);
  });
}

Tween& Script::turnTo(const Targets& targets, float degrees, float time, Ease ease) {
  // A single angle is the z part; x and y are given as 0, so a tilt about those axes is not kept.
  return turnTo(targets, {0, 0, degrees}, time, ease);
}

Tween& Script::turnTo(const Targets& targets, Vec3 degrees, float time, Ease ease) {
  return tweenEach(targets, ease,
                   [&](Tweens& t, Object& o) -> Tween& { return t.turn(o, degrees, time); });
}

Tween& Script::turnLocallyTo(const Targets& targets, Vec3 degrees, float time, Ease ease) {
  return tweenEach(targets, ease,
                   [&](Tweens& t, Object& o) -> Tween& { return t.turnLocally(o, degrees, time); });
}

Tween& Script::scaleTo(const Targets& targets, float scale, float time, Ease ease) {
  return scaleTo(targets, {scale, scale}, time, ease);
}

Tween& Script::scaleTo(const Targets& targets, Vec2 scale, float time, Ease ease) {
  return tweenEach(targets, ease, [&](Tweens& t, Object& o) -> Tween& {
    return t.scale(o, {scale, 0}, time);
  });
}

Tween& Script::scaleXTo(const Targets& targets, float x, float time, Ease ease) {
  return tweenEach(targets, ease, [&](Tweens& t, Object& o) -> Tween& {
    return t.scaleAlong(o, Tweens::X, x, time);
  });
}

Tween& Script::scaleYTo(const Targets& targets, float y, float time, Ease ease) {
  return tweenEach(targets, ease, [&](Tweens& t, Object& o) -> Tween& {
    return t.scaleAlong(o, Tweens::Y, y, time);
  });
}

Tween& Script::fadeTo(const Targets& targets, float alpha, float time) {
  return tweenEach(targets, Ease::OutQuad,
                   [&](Tweens& t, Object& o) -> Tween& { return t.fade(o, alpha, time); });
}

void Script::fadeEach(std::initializer_list<Fade> fades, float time) {
  // The fades start together. Their tweens are not handed back, so a caller that needs a delay
  // must use `fadeTo`.
  for (const Fade& fade : fades) fadeTo(fade.sprite, fade.alpha, time);
}

void Script::playTween(const Names& ids) {
  for (const Name id : ids) {
    if (!id.empty()) Animation::setPaused(world(), id, false);
  }
}

void Script::pauseTween(const Names& ids) {
  for (const Name id : ids) {
    if (!id.empty()) Animation::setPaused(world(), id, true);
  }
}

void Script::playSound(const Targets& sources) {
  forEach(sources, [](Object& o) { o.get<AudioSource>().play(); });
}

void Script::stopSound(const Targets& sources) {
  forEach(sources, [](Object& o) { o.get<AudioSource>().stop(); });
}

void Script::playParticles(const Targets& systems) {
  forEach(systems, [](Object& o) { o.get<ParticleSystem>().play(); });
}

void Script::stopParticles(const Targets& systems) {
  forEach(systems, [](Object& o) { o.get<ParticleSystem>().stop(); });
}

void Script::enableButton(const Targets& buttons) {
  forEach(buttons, [](Object& o) { o.get<SceneButton>().setEnabled(true); });
}

void Script::disableButton(const Targets& buttons) {
  forEach(buttons, [](Object& o) { o.get<SceneButton>().setEnabled(false); });
}

void Script::reroute(Name button, Name method) {
  // `ActionUp` is left alone, so what the button sends on release does not change.
  object(button).get<SceneButton>().ActionDown = method;
}

void Script::setColliderEnabled(const Targets& targets, bool enabled) {
  forEach(targets, [&](Object& o) { o.get<BoxCollider>().setEnabled(enabled); });
}

void Script::resizeCollider(Name name, Vec2 size) {
  auto& collider = object(name).get<BoxCollider>();
  collider.size = size;
  // A centre kept from the old box would shift the new one off the pivot.
  collider.centre = {0, 0};
}

void Script::withdraw(const Targets& items) {
  forEach(items, [](Object& o) {
    // `find` and a test rather than `get`, so that an item lacking either part can be withdrawn
    // too.
    if (auto* handler = o.find<Draggable>()) handler->remove();
    if (auto* collider = o.find<BoxCollider>()) collider->remove();
  });
}

}  // namespace pindlebox
