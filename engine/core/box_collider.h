#pragma once

#include "engine/core/component.h"

namespace engine {

// Where an object can be pressed or touched.
class BoxCollider : public Component {
 public:
  // What a small finger can hit.
  static constexpr float kLeastSize = 0.9f;

  // In the object's own space. Without one the box covers the sprite, and at least kLeastSize.
  std::optional<Vec2> size;
  Vec2 centre{0};
  bool trigger = false;
  // Looks for the triggers that it enters, and tells both objects' components.
  bool body = false;

  // Upright, in the world.
  Rect bounds() const;

  void expose(Bindings& bindings) override;

 private:
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  static void tell(Object& object, Object& other);

  std::vector<const BoxCollider*> touching_;
};

}  // namespace engine
