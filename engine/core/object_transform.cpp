/*
 * Converts an object's position, rotation and scale between its own space and the world's by
 * recursion up the parents. The setters write local fields only, and world values are worked out
 * anew on each call. parent() is null just below the root, so the root's own transform never
 * counts there.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {
namespace {

// Divides axis by axis, and answers with `whereFlat` on an axis whose divisor is zero.
Vec3 divide(Vec3 value, Vec3 by, Vec3 whereFlat) {
  constexpr float kFlat = 1e-6f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(by[axis]) > kFlat) whereFlat[axis] = value[axis] / by[axis];
  }
  return whereFlat;
}

}  // namespace

Mat4 Object::localMatrix() const {
  Mat4 local = glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = glm::vec4(localPosition, 1);
  return local;
}

Mat4 Object::matrix() const { return parent() ? parent_->matrix() * localMatrix() : localMatrix(); }

Vec3 Object::position() const {
  return parent() ? Vec3(parent_->matrix() * glm::vec4(localPosition, 1)) : localPosition;
}

Quat Object::rotation() const {
  return parent() ? parent_->rotation() * localRotation : localRotation;
}

Vec3 Object::scale() const { return parent() ? parent_->scale() * localScale : localScale; }

Vec3 Object::toLocal(Vec3 point, Vec3 whereFlat) const {
  // Where a parent is flat, its step answers with this object's localPosition, so the difference
  // below is 0 on that axis.
  if (parent()) point = parent_->toLocal(point, localPosition);
  return divide(glm::inverse(localRotation) * (point - localPosition), localScale, whereFlat);
}

void Object::setPosition(Vec3 position) {
  localPosition = parent() ? parent_->toLocal(position, localPosition) : position;
}

void Object::setRotation(Quat rotation) {
  localRotation = parent() ? glm::inverse(parent_->rotation()) * rotation : rotation;
}

void Object::setParent(Object& parent) {
  if (parent.isWithin(*this)) throw SceneError(inQuotes(name) + " cannot be its own descendant");
  // World values are read before the move, because they run through the old parent. A world scale
  // of 6 under a parent of scale 2 becomes a local 3.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  localScale = divide(scale(), parent.scale(), localScale);
  moveUnder(parent);
  setPosition(worldPosition);
  setRotation(worldRotation);
  refresh();
}

}  // namespace engine
