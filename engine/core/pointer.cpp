/*
 * Queues what the host reports and plays it back to components one change per step. takeEvents()
 * turns the queue into this step's state, and callBack() passes that state to the components that
 * were running on the pressed object. finger_ changes as reports arrive but held_ only as they are
 * taken, so the two can differ for some steps.
 */
#include "engine/core/pointer.h"

#include <cmath>
#include <tuple>

#include "engine/core/box_collider.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/world.h"

namespace engine {

void Pointer::press(Vec2 position, Finger finger) {
  if (finger_) return;
  finger_ = finger;
  events_.push_back({Event::Press, position});
}

void Pointer::move(Vec2 position, Finger finger) {
  // With no finger down, only the mouse may move the pointer.
  if (finger != finger_.value_or(kMouse)) return;
  // Successive moves merge into the latest, so a drag does not lag behind; a press or release
  // between them keeps its place.
  if (!events_.empty() && events_.back().kind == Event::Move) events_.pop_back();
  events_.push_back({Event::Move, position});
}

void Pointer::release(Finger finger) {
  if (finger_ == finger) releaseAny();
}

void Pointer::releaseAny() {
  if (std::exchange(finger_, std::nullopt)) events_.push_back({Event::Release});
}

void Pointer::takeEvents() {
  wentDown_ = wentUp_ = false;
  while (!events_.empty()) {
    const Event event = events_.front();
    events_.pop_front();
    if (event.kind != Event::Release) position_ = event.position;
    if (event.kind == Event::Move && !held_) continue;  // hovering costs no step
    wentDown_ = event.kind == Event::Press;
    wentUp_ = event.kind == Event::Release;
    held_ = !wentUp_;
    return;
  }
}

void Pointer::callBack(World& world) {
  const auto tell = [&](void (Component::*hook)()) {
    for (const auto& each : pressed_) {
      if (each && each->running() && !each->removed()) world.guard([&] { (*each.*hook)(); });
    }
  };
  if (wentDown_) {
    target_ = {};
    if (Object* hit = objectAt(world, position_)) {
      target_ = *hit;
      for (const auto& each : hit->components()) {
        if (each->running()) pressed_.emplace_back(*each);
      }
    }
    tell(&Component::onPress);
  }
  // held_ is already true in the step of the press, so onDrag follows onPress at once.
  if (held_) tell(&Component::onDrag);
  if (wentUp_) {
    tell(&Component::onRelease);
    pressed_.clear();
  }
}

Object* objectAt(const World& world, Vec2 point) {
  if (!kStage.contains(point)) return nullptr;
  const auto rank = [](const Object& object) {
    constexpr float kSameDepth = 0.01f;
    const auto* sprite = object.find<SpriteRenderer>();
    // Smaller z is nearer. Depths are rounded to hundredths, so 0.004 and 0 tie and the next
    // criteria decide.
    const long nearness = -std::lround(object.position().z / kSameDepth);
    return std::tuple(nearness, object.handlesPointer(), sprite ? sprite->order : 0);
  };
  Object* best = nullptr;
  for (const BoxCollider* collider : world.colliders()) {
    if (!collider->bounds().contains(point)) continue;
    // On a full tie the later collider wins.
    if (!best || rank(collider->owner()) >= rank(*best)) best = &collider->owner();
  }
  return best;
}

}  // namespace engine
