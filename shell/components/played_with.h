#pragma once

#include "engine/core/audio_source.h"
#include "engine/core/particle_system.h"
#include "shell/script.h"

namespace pindlebox {

// Plays its object's sound and particles when another's sprite is shown: the roar of a flame, or
// the crumbs of a blow.
class PlayedWith : public Script {
 public:
  ObjectRef leader;

  void expose(Bindings& bindings) override { bindings.field("leader", leader); }
  void check() override { leader->get<SpriteRenderer>(); }

 private:
  void animate() override {
    const bool shown = leader && leader->get<SpriteRenderer>().enabled();
    if (std::exchange(wasShown_, shown) || !shown) return;
    if (auto* sound = owner().find<AudioSource>(); sound && sound->clip) sound->play();
    if (auto* particles = owner().find<ParticleSystem>()) particles->play();
  }

  bool wasShown_ = false;
};

}  // namespace pindlebox
