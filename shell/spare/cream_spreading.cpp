/*
 * Spreads cream while the pointer is held: one component moves the knife, one paints blobs and one
 * counts the colliders passed. The count lives in the game manager's `CountRay`, and its `Raycast`
 * marks the end. `finish` raises `Raycast` from 0, after which `fixedUpdate` takes no more hits.
 */
#include "shell/spare/cream_spreading.h"

#include <glm/common.hpp>

#include "engine/core/box_collider.h"
#include "shell/game_manager.h"

namespace pindlebox {
namespace {

constexpr Name kBlobHolder = "cream-blobs";

Object* underHeldPointer(World& world) {
  return world.pointer().held() ? objectAt(world, world.pointer().position()) : nullptr;
}

}  // namespace

void FollowMouse::update() {
  if (!world().pointer().held()) return;
  const Vec2 mousePosition = world().pointer().position();
  // Covers 0.3 of the remaining way per update: from 0 towards 10 it reaches 3, then 5.1.
  owner().setPosition({glm::mix(Vec2(owner().position()), mousePosition, moveSpeed), 0});
}

void RaycastCheck6::awake() { owner().require<BoxCollider>(); }

void RaycastCheck6::update() {
  if (!underHeldPointer(world())) return;
  // All blobs go under one holder, so that `finish` can clear them as its children.
  setParent(world().copy(object("DPM"), world().pointer().position()), kBlobHolder);
}

void RayCastCount::start() {
  owner().tag = "bee";
  owner().name = "ColliderContainer";
}

void RayCastCount::fixedUpdate() {
  Object* hit = game().Raycast == 0 ? underHeldPointer(world()) : nullptr;
  if (!hit || hit->tag != "bee") return;
  hit->get<BoxCollider>().remove();
  debug(std::to_string(game().CountRay) + "ray");
  // Tested before the increment: counting from 0, the 13th hit sees 12 and the 14th sees 13, which
  // ends the work.
  if (game().CountRay > 12) finish();
  ++game().CountRay;
  hit->destroy();
}

void RayCastCount::finish() {
  object("Cream1").get<RaycastCheck6>().setEnabled(false);
  setColliderEnabled("Cream1", false);
  object("ColliderContainer").destroy();
  hide("Cake1");
  for (const auto& blob : object(kBlobHolder).children()) blob->destroy();
  debug(++game().Raycast);
  object("Knife").get<FollowMouse>().setEnabled(false);
  moveTo("Knife", {1.58f, -0.21f}, 0.3f);
  debug("Quantity Matched");
}

}  // namespace pindlebox
