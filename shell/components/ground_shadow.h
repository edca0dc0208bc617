#pragma once

#include "shell/drag_handler.h"

namespace pindlebox {

// A shadow under its parent, which goes while the parent is carried, tipped or hidden.
class GroundShadow : public Script {
 public:
  bool staysAway = false;  // after a drop, for a thing that is dropped in the air over a bowl

  void expose(Bindings& bindings) override { bindings.field("staysAway", staysAway); }
  void check() override {
    owner().get<SpriteRenderer>();
    if (!owner().parent()) throw SceneError("a ground shadow needs a parent to lie under");
  }

 private:
  void animate() override {
    const Object& thing = *owner().parent();
    const auto* handler = thing.find<Draggable>();
    const auto* look = thing.find<SpriteRenderer>();
    const bool upright = std::abs(thing.localRotation.z) < 0.01f;
    // A drop takes the handler away, so a shadow that stays away keeps its last answer.
    if (handler || !staysAway) carried_ = handler && handler->held();
    setShown(owner(), upright && !carried_ && (!look || look->enabled()));
  }

  bool carried_ = false;
};

}  // namespace pindlebox
