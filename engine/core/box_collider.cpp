/*
 * Gives an object a box in the world and reports when a body's box starts to overlap another, if
 * either is a trigger. Enabled colliders list themselves with the world; each body goes through
 * that list in its fixed update and keeps the overlaps in touching_, so that a lasting contact is
 * told once.
 */
#include "engine/core/box_collider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/sprite_renderer.h"
#include "engine/core/world.h"

namespace engine {

void BoxCollider::expose(Bindings& bindings) {
  bindings.field("size", size);
  bindings.field("centre", centre);
  bindings.field("trigger", trigger);
  bindings.field("body", body);
}

Rect BoxCollider::bounds() const {
  if (size) return Rect::around(centre, *size).transformed(owner().matrix());

  const Vec3 scale = owner().scale();
  const Rect point = Rect::around(owner().position(), {0, 0});
  // Otherwise the least size below would give an object scaled to nothing a box that can still be
  // pressed.
  if (scale.x == 0 || scale.y == 0) return point;
  const auto* sprite = owner().find<SpriteRenderer>();
  const Rect covered = sprite ? sprite->bounds() : point;
  // A sprite of 0.5 by 2 gets a box of 0.9 by 2 around the same centre.
  return Rect::around(covered.centre(), glm::max(covered.size(), kLeastSize));
}

void BoxCollider::onEnable() { world().colliders_.push_back(this); }

void BoxCollider::onDisable() {
  std::erase(world().colliders_, this);
  touching_.clear();
}

void BoxCollider::fixedUpdate() {
  if (!body) return;
  const Rect own = bounds();
  std::vector<const BoxCollider*> now;
  for (const BoxCollider* other : world().colliders()) {
    const bool sensing = other != this && (trigger || other->trigger);
    if (sensing && own.overlaps(other->bounds())) now.push_back(other);
  }
  // The loop below works on local lists, since a hook may disable this collider and so clear
  // touching_.
  const auto before = std::exchange(touching_, now);
  for (const BoxCollider* other : now) {
    if (std::ranges::find(before, other) != before.end()) continue;
    tell(owner(), other->owner());
    tell(other->owner(), owner());
  }
}

void BoxCollider::tell(Object& object, Object& other) {
  // Goes through a copy because a hook may add components. Whether one is running is asked at its
  // turn, so a hook can switch off those after it.
  for (const auto& component : std::vector(object.components())) {
    if (component->running()) object.world().guard([&] { component->onTriggerEnter(other); });
  }
}

}  // namespace engine
