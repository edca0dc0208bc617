#pragma once

#include <algorithm>

#include "shell/script.h"

namespace pindlebox {

// Keeps the liquid in a glass level while the glass tilts. The liquid is a child of the glass,
// pivoted on its surface and masked by the inside of the glass.
class Waterline : public Script {
 public:
  ObjectRef lip;  // the surface sinks with it, once it is the lower of the two

  void expose(Bindings& bindings) override { bindings.field("lip", lip); }

 private:
  void start() override { height_ = owner().position().y - glass().y; }

  void animate() override {
    owner().setRotation({1, 0, 0, 0});
    owner().setPosition({glass().x, std::min(glass().y + height_, lip->position().y), glass().z});
  }

  Vec3 glass() const { return owner().parent()->position(); }

  float height_ = 0;
};

}  // namespace pindlebox
