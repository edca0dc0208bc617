/*
 * Turns sprites into quads for the draw list, with an optional shadow, and puts masks into a list
 * of their own. localBox() applies fill and flips in the object's space, and the owner's matrix
 * then carries the box into the world.
 */
#include "engine/core/sprite_renderer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

void SpriteRenderer::expose(Bindings& bindings) {
  static constexpr std::array<std::string_view, 4> kMaskings{"none", "inside", "outside", "coat"};
  bindings.field("sprite", sprite);
  bindings.field("order", order);
  bindings.field("colour", colour);
  bindings.field("alpha", colour.a);
  bindings.field("flipX", flipX);
  bindings.field("flipY", flipY);
  bindings.choice("masked", masking, kMaskings);
  bindings.field("castsShadow", castsShadow);
  bindings.field("size", size);
}

// A flip mirrors about the pivot, and leaves the box inside out so that the picture follows.
Rect SpriteRenderer::localBox(float fill) const {
  Rect box = sprite ? sprite->box : Rect::around({0, 0}, size);
  // Cut before the flip, so a flipped picture fills from the right: 0 to 4 at a fill of 0.25
  // becomes 0 to 1, then 0 to -1.
  if (fill < 1) box.right = box.left + box.size().x * fill;
  if (flipX) box = {-box.left, -box.right, box.bottom, box.top};
  if (flipY) box = {box.left, box.right, -box.bottom, -box.top};
  return box;
}

Rect SpriteRenderer::bounds() const {
  // A size that is set overrides the sprite's box. The fill is taken as 1, so bounds do not shrink
  // with it.
  const Rect box = size == Vec2(0) ? localBox(1) : Rect::around({0, 0}, size);
  return box.transformed(owner().matrix());
}

void SpriteRenderer::draw(DrawList& list) const {
  if (!sprite) return;
  Quad quad{.sprite = sprite, .fill = fill_, .colour = colour, .masking = masking, .order = order};
  quad.place(localBox(fill_), owner().matrix());
  list.add(quad);
  if (!castsShadow) return;

  constexpr Vec2 kShadowOffset{0.05f, -0.11f};
  constexpr int kShadowOrder = -50;
  // Shifts corners already in world space, so the shadow falls the same way however the object is
  // turned.
  for (Vec2& corner : quad.corners) corner += kShadowOffset;
  quad.colour = {0.3f, 0.1f, 0.3f, 0.16f * colour.a};
  quad.order = kShadowOrder;
  list.add(quad);
}

// Clamps values set while running, whereas check() throws on one out of range.
void Image::setFillAmount(float amount) { fill_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::expose(Bindings& bindings) {
  SpriteRenderer::expose(bindings);
  bindings.field("fillAmount", fill_);
}

void Image::check() {
  if (fill_ < 0 || fill_ > 1) throw SceneError("fillAmount must lie within 0 to 1");
}

void SpriteMask::draw(DrawList& list) const {
  if (!sprite) return;
  Quad quad{.sprite = sprite};
  quad.place(sprite->box, owner().matrix());
  list.masks.push_back(quad);
}

}  // namespace engine
