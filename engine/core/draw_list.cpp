/*
 * Turns the object tree into one frame: collect() empties both lists, lets each running component
 * add its quads, and sorts them from back to front.
 */
#include "engine/core/draw_list.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

void Quad::place(const Rect& box, const Mat4& matrix) {
  const auto at = [&](float x, float y) { return Vec2(matrix * glm::vec4(x, y, 0, 1)); };
  corners = {at(box.left, box.bottom), at(box.right, box.bottom), at(box.right, box.top),
             at(box.left, box.top)};
  // One depth serves the whole quad, even a tilted one: the z of the object's origin.
  depth = matrix[3].z;
}

Rect Quad::bounds() const {
  // Starts from a corner, as an empty Rect would draw the origin into the bounds.
  Rect bounds = Rect::around(corners[0], {0, 0});
  for (const Vec2 corner : corners) bounds = bounds.including(corner);
  return bounds;
}

void DrawList::collect(const Object& root) {
  quads.clear();
  masks.clear();
  root.visit([this](const Object& object) {
    for (const auto& component : object.components()) {
      if (component->running()) component->draw(*this);
    }
  });
  // Stable, so that ties keep the order of the visit. Depth 5 comes before depth 2 within order 0,
  // and order 1 follows both.
  std::ranges::stable_sort(quads, [](const Quad& a, const Quad& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
}

void DrawList::add(const Quad& quad) {
  const Rect bounds = quad.bounds();
  const bool hasArea = bounds.size().x > 0 && bounds.size().y > 0;
  if (quad.colour.a > 0 && hasArea && bounds.overlaps(kStage)) quads.push_back(quad);
}

}  // namespace engine
