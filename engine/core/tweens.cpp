/*
 * Moves properties of objects towards targets in whole steps. The public starters hand `add` a
 * getter and a setter, which it wraps in a closure of two stages: the first reads the start value,
 * the second writes a blend of start and target. `Tweens::advance` then steps the list in order of
 * starting and erases each tween that reports its end. A returned reference stays good while other
 * tweens are added, since a list does not move its elements, but not after its own tween is
 * erased.
 */
#include "engine/core/tweens.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/sprite_renderer.h"

namespace engine {
namespace {

template <class Value>
Value between(Value from, Value to, float progress) {
  // The target is returned as it is at the end, because the sum can miss it by a rounding error.
  return progress == 1 ? to : from + (to - from) * progress;
}

Quat between(Quat from, Quat to, float progress) { return glm::slerp(from, to, progress); }

}  // namespace

bool Tween::advance() {
  Object* object = object_.get();
  if (!object) return false;
  // A delay counts up from below zero. After a delay of 3 steps, step_ goes through -2, -1 and 0
  // without a write, and the fourth advance makes the first one.
  if (++step_ <= 0) return true;
  // Reached only once the delay is over, so the start value includes whatever moved the object in
  // the meantime.
  if (!write_) write_ = begin_(*object);
  write_(*object, eased(ease_, static_cast<float>(step_) / static_cast<float>(steps_)));
  if (step_ < steps_) return true;
  // Back to 0 and not to the negative count, so the delay comes before the first run only. With
  // runs_ at 2, the first end leaves 1 and goes on; the second leaves 0 and finishes.
  step_ = 0;
  return --runs_ > 0;
}

template <class Value, class Get, class Set>
Tween& Tweens::add(Object& object, Value target, float seconds, Get get, Set set) {
  Tween& tween = tweens_.emplace_back();
  tween.object_ = object;
  // At least one step, which keeps the division in `Tween::advance` away from zero and lets a very
  // short tween reach its target in a single step.
  tween.steps_ = std::max(1, stepsIn(seconds));
  tween.begin_ = [=](Object& first) -> Tween::Write {
    const Value start = get(first);
    return [=](Object& o, float progress) { set(o, between(start, target, progress)); };
  };
  return tween;
}

Tween& Tweens::move(Object& object, Vec3 local, float seconds) {
  Tween& tween = add(
      object, local, seconds, [](Object& o) { return o.localPosition; },
      [](Object& o, Vec3 value) { o.localPosition = value; });
  tween.destination_ = local;
  return tween;
}

Tween& Tweens::moveAlong(Object& object, Axis axis, float local, float seconds) {
  return add(
      object, local, seconds, [axis](Object& o) { return o.localPosition[axis]; },
      [axis](Object& o, float value) { o.localPosition[axis] = value; });
}

Tween& Tweens::moveInWorld(Object& object, Vec3 position, float seconds) {
  return add(
      object, position, seconds, [](Object& o) { return o.position(); },
      [](Object& o, Vec3 value) { o.setPosition(value); });
}

Tween& Tweens::moveInWorldAlong(Object& object, Axis axis, float position, float seconds) {
  return add(
      object, position, seconds, [axis](Object& o) { return o.position()[axis]; },
      [axis](Object& o, float value) {
        // The position is read afresh at each step, so the other axes keep what anything else has
        // done to them.
        Vec3 moved = o.position();
        moved[axis] = value;
        o.setPosition(moved);
      });
}

Tween& Tweens::turn(Object& object, Vec3 degrees, float seconds) {
  return add(
      object, fromDegrees(degrees), seconds, [](Object& o) { return o.rotation(); },
      [](Object& o, Quat value) { o.setRotation(value); });
}

Tween& Tweens::turnLocally(Object& object, Vec3 degrees, float seconds) {
  return add(
      object, fromDegrees(degrees), seconds, [](Object& o) { return o.localRotation; },
      [](Object& o, Quat value) { o.localRotation = value; });
}

Tween& Tweens::scale(Object& object, Vec3 scale, float seconds) {
  return add(
      object, scale, seconds, [](Object& o) { return o.localScale; },
      [](Object& o, Vec3 value) { o.localScale = value; });
}

Tween& Tweens::scaleAlong(Object& object, Axis axis, float scale, float seconds) {
  return add(
      object, scale, seconds, [axis](Object& o) { return o.localScale[axis]; },
      [axis](Object& o, float value) { o.localScale[axis] = value; });
}

Tween& Tweens::fade(Object& object, float alpha, float seconds) {
  // Looked up once, here. Without a renderer the tween writes nothing, but it still runs out its
  // steps and keeps `idle` false until then.
  const Ref<SpriteRenderer> sprite = object.get<SpriteRenderer>();
  return add(
      object, alpha, seconds, [sprite](Object&) { return sprite ? sprite->colour.a : 0; },
      [sprite](Object&, float value) {
        if (sprite) sprite->colour.a = value;
      });
}

void Tweens::cancel(const Object& object) {
  tweens_.remove_if([&](const Tween& tween) { return tween.object_.get() == &object; });
}

std::optional<Vec3> Tweens::destinationOf(const Object& object) const {
  std::optional<Vec3> newest;
  for (const Tween& tween : tweens_) {
    // Later entries overwrite earlier ones, so the newest `move` wins. The other starters set no
    // destination and are passed over.
    if (tween.destination_ && tween.object_.get() == &object) newest = tween.destination_;
  }
  return newest;
}

void Tweens::advance() {
  for (auto tween = tweens_.begin(); tween != tweens_.end();) {
    tween = tween->advance() ? std::next(tween) : tweens_.erase(tween);
  }
}

}  // namespace engine
