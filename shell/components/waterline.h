#pragma once

#include <algorithm>

#include "engine/core/particle_system.h"
#include "shell/script.h"

namespace pindlebox {

// Keeps the liquid in a glass level while the glass tilts. The liquid is a child of the glass,
// pivoted on its surface and masked by the inside of the glass.
class Waterline : public Script {
 public:
  ObjectRef lip;     // the surface sinks with it, once it is the lower of the two
  ObjectRef stream;  // while its particles play, the level falls
  float drain = 0;   // by so many units a second

  void expose(Bindings& bindings) override {
    bindings.field("lip", lip);
    bindings.field("stream", stream);
    bindings.field("drain", drain);
  }
  void check() override {
    if (!owner().parent() || !lip)
      throw SceneError("a waterline needs a lip, and a glass as parent");
    if (stream) stream->get<ParticleSystem>();
  }

 private:
  void start() override { height_ = owner().position().y - glass().y; }

  void animate() override {
    if (stream && stream->get<ParticleSystem>().isPlaying()) height_ -= drain / kStepsPerSecond;
    owner().setRotation({1, 0, 0, 0});
    owner().setPosition({glass().x, std::min(glass().y + height_, lip->position().y), glass().z});
  }

  Vec3 glass() const { return owner().parent()->position(); }

  float height_ = 0;  // of the surface above the glass's pivot, while that stands upright
};

}  // namespace pindlebox
