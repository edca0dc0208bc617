#pragma once

#include "engine/core/component.h"
#include "engine/core/draw_list.h"

namespace engine {

// Shows a sprite. Switching the component off hides it, and leaves the object's children alone.
class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  int order = 0;
  Colour colour = kWhite;
  bool flipX = false;
  bool flipY = false;
  Masking masking = Masking::None;
  // For a thing seen from above: its own shape, faint and a little lower, under all props.
  bool castsShadow = false;
  // Bounds about the pivot, in place of the sprite's: an unseen or a more generous drop target.
  Vec2 size{0};

  // In the world, shown or not.
  Rect bounds() const;

  void expose(Bindings& bindings) override;
  void draw(DrawList& list) const override;

 protected:
  float fill_ = 1;

 private:
  Rect localBox(float fill) const;
};

// A sprite of the interface, which can show only its left part.
class Image : public SpriteRenderer {
 public:
  float fillAmount() const { return fill_; }
  // Kept within 0 to 1.
  void setFillAmount(float amount);

  void expose(Bindings& bindings) override;
  void check() override;
};

// Is not drawn; its shape decides where masked sprites are.
class SpriteMask : public Component {
 public:
  const Sprite* sprite = nullptr;

  void expose(Bindings& bindings) override { bindings.field("sprite", sprite); }
  void draw(DrawList& list) const override;
};

}  // namespace engine
