/*
 * Carries an object with the pointer from press to release, calling hooks for derived handlers on
 * the way, and gives those handlers helpers for limiting the movement and for rubbing layers in or
 * out.
 */
#include "shell/drag_handler.h"

#include <algorithm>

#include "engine/core/box_collider.h"

namespace pindlebox {

void Draggable::awake() { owner().require<BoxCollider>(); }

void Draggable::onPress() {
  Object& item = owner();
  held_ = true;
  // Keeps the grabbed point under the pointer, so the item does not jump to centre on it.
  offset = item.position() - Vec3(world().pointer().position(), 0);
  ActionDownEvent();
  // Caught on its way in, or on a tray that is, it must not go back to a spot half off the stage.
  pos = world().tweens().destinationOf(item).value_or(item.localPosition);
  // The position to return to is local to this parent. Remembering the parent lets the release
  // find the right spot even if the tray has moved meanwhile.
  tray_ = item.parent() ? ObjectRef(*item.parent()) : ObjectRef();
  if (playsSounds) playSound("up_sound");
  pressed();
}

void Draggable::onDrag() {
  const Vec3 position = Vec3(world().pointer().position(), 0) + offset;
  owner().setPosition(position);
  position_ = position;
  ActionMoveEvent();
  dragged();
}

void Draggable::onRelease() {
  // Runs before the item snaps back, so it still sees where the item was dropped; released() runs
  // after.
  ActionUpEvent();
  if (snapsBack) owner().setPosition(tray_ ? Vec3(tray_->matrix() * glm::vec4(pos, 1)) : pos);
  if (playsSounds) playSound("down_sound");
  letGo();
  released();
}

void Draggable::onDeactivate() { letGo(); }

void Draggable::letGo() {
  held_ = false;
  // Emptied as it is read, so a deactivation after a release does not stop the sound twice.
  if (const ObjectRef sound = std::exchange(heldSound_, {})) stopSound(*sound);
}

void Draggable::playWhileHeld(Name sound) {
  heldSound_ = object(sound);
  playSound(sound);
}

bool Draggable::is(const Names& names) const {
  return std::ranges::find(names, name()) != names.end();
}

void Draggable::clampTo(const Rect& box) {
  // Works from the last dragged position, not from the object's present one.
  const Vec2 clamped{std::min(std::max(position_.x, box.left), box.right),
                     std::max(std::min(position_.y, box.top), box.bottom)};
  if (clamped != position_) owner().setPosition({clamped, 0});
}

bool Draggable::rub(const Rub& how) {
  constexpr float kAlphaStep = 0.01f;
  constexpr float kBarStep = 0.0099f;
  if (!inside(how.target)) return false;

  // With no layers singled out to watch, all of them are, and the first to finish ends the
  // rubbing.
  const bool watchesAll = how.watchReveal.size() + how.watchCover.size() == 0;
  const auto revealed = [this](Name layer) { return alpha(layer) >= 1; };
  const auto covered = [this](Name layer) { return alpha(layer) <= 0; };
  if (std::ranges::any_of(watchesAll ? how.reveal : how.watchReveal, revealed) ||
      std::ranges::any_of(watchesAll ? how.cover : how.watchCover, covered)) {
    return true;
  }

  // A layer needs about 100 calls to go from clear to opaque, in which time b grows by 0.99.
  addAlpha(how.reveal, kAlphaStep);
  addAlpha(how.cover, -kAlphaStep);
  playParticles(how.particles);
  if (!how.bar.empty()) {
    b += kBarStep;
    if (object(how.bar).localScale.x < 1) scaleXTo(how.bar, b, 0);
  }
  return false;
}

}  // namespace pindlebox
