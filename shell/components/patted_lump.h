#pragma once

#include <algorithm>

#include "engine/core/particle_system.h"
#include "shell/script.h"

namespace pindlebox {

// A lump of fondant that a script fades away pat by pat. This makes the fade look like kneading:
// each pat squashes the lump and leaves it nearer the shape of what it turns into.
class PattedLump : public Script {
 public:
  Vec2 becomes{1};  // its scale once it has faded
  ObjectRef solid;  // a twin that keeps it from turning see-through until the last pats
  ObjectRef puff;   // particles for each pat

  void expose(Bindings& bindings) override {
    bindings.field("becomes", becomes);
    bindings.field("solid", solid);
    bindings.field("puff", puff);
  }
  void check() override {
    owner().get<SpriteRenderer>();
    solid->get<SpriteRenderer>();
    puff->get<ParticleSystem>();
  }

 private:
  void start() override { whole_ = owner().localScale; }

  void animate() override {
    const float left = std::clamp(owner().get<SpriteRenderer>().colour.a, 0.0f, 1.0f);
    if (left == left_) return;
    left_ = left;
    const Vec2 shape = glm::mix(becomes, whole_, left);
    owner().localScale = {shape * kSquashed, 1};
    scaleTo(owner(), shape, 0.25f);
    fadeTo(*solid, std::min(left / kSolidDownTo, 1.0f), 0.25f);
    playParticles(*puff);
  }

  static constexpr Vec2 kSquashed{1.14f, 0.78f};
  static constexpr float kSolidDownTo = 0.2f;

  Vec2 whole_{1};
  float left_ = 1;  // its alpha after the last pat
};

}  // namespace pindlebox
