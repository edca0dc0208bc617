/*
 * Decides step by step whether a hint sprite shows, and where. An update first latches the signs
 * that begin and end the cue, then looks for an item that would answer the gesture, and counts the
 * unbroken run of steps in which there is one. When the run reaches the patience, the hint is
 * placed at the item and shown; a step without such an item resets the count and hides it.
 */
#include "shell/components/cue.h"

#include <algorithm>

#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "shell/drag_handler.h"

namespace pindlebox {
namespace {

bool isShown(const ObjectRef& hint) { return hint && hint->get<SpriteRenderer>().enabled(); }

bool isShownOrHeard(const ObjectRef& sign) {
  const auto* sound = sign ? sign->find<AudioSource>() : nullptr;
  // Playing counts only for a sign that has a sound and no sprite; where there is a sprite, that
  // decides.
  return sound && !sign->find<SpriteRenderer>() ? sound->isPlaying() : isShown(sign);
}

// It can be seen, it is on the stage, and something on it would answer that gesture.
bool isWaiting(const Object& item, Cue::Gesture gesture) {
  const auto* look = item.find<SpriteRenderer>();
  // A disabled renderer rules an item out only if it has a sprite, so a tap area with no picture
  // can still be waiting.
  if (look && look->sprite && !look->enabled()) return false;
  const auto* collider = item.find<BoxCollider>();
  if (!collider || !collider->running() || !kStage.contains(item.position())) return false;
  const auto waits = [&](const auto& component) {
    const auto takes =
        dynamic_cast<Draggable*>(component.get()) ? Cue::Gesture::Drag : Cue::Gesture::Tap;
    return component->running() && component->handlesPointer() &&
           (gesture == Cue::Gesture::Any || gesture == takes);
  };
  return std::ranges::any_of(item.components(), waits);
}

}  // namespace

void Cue::expose(Bindings& bindings) {
  static constexpr std::array<std::string_view, 3> kGestures{"any", "drag", "tap"};
  bindings.field("items", items);
  bindings.field("unless", unless);
  bindings.field("after", after);
  bindings.field("until", until);
  bindings.field("within", within);
  bindings.field("offset", offset);
  bindings.choice("gesture", gesture, kGestures);
  bindings.field("patience", patience);
}

void Cue::check() {
  owner().get<SpriteRenderer>();
  for (const ObjectRef& hint : unless) hint->get<SpriteRenderer>();
  if (within) within->get<SpriteRenderer>();
  for (const ObjectRef& sign : {after, until}) {
    if (sign && !sign->find<AudioSource>()) sign->get<SpriteRenderer>();
  }
}

Object* Cue::waitingItem() const {
  if (!begun_ || over_ || world().pointer().held()) return nullptr;
  if (std::ranges::any_of(unless, isShown)) return nullptr;
  for (const ObjectRef& item : items) {
    if (!item || !isWaiting(*item, gesture)) continue;
    if (within && !within->get<SpriteRenderer>().bounds().contains(item->position())) continue;
    const bool onItsWay = world().tweens().destinationOf(*item).has_value();
    // An item still moving ends the search, so the hint waits for it instead of pointing at a
    // later one.
    return onItsWay ? nullptr : item.get();
  }
  return nullptr;
}

void Cue::update() {
  begun_ = begun_ || !after || isShownOrHeard(after);
  over_ = over_ || isShownOrHeard(until);
  // At least one step: with a due count of 0, the hint would show even when nothing is waiting.
  const int due = std::max(1, stepsIn(patience));
  const Object* item = waitingItem();
  stepsWaited_ = item ? stepsWaited_ + 1 : 0;
  if (stepsWaited_ == due) owner().setPosition({Vec2(item->position()) + offset, 0});
  setShown(owner(), stepsWaited_ >= due);
}

}  // namespace pindlebox
