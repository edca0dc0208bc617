/*
 * Registers the engine's own components under the names that scene files use for them. Names are
 * matched exactly, so changing one here breaks the scenes that use it, and adding a name twice
 * keeps the later type.
 */
#include "engine/core/component_types.h"

#include "engine/core/animation.h"
#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/button.h"
#include "engine/core/label.h"
#include "engine/core/particle_system.h"
#include "engine/core/sprite_renderer.h"

namespace engine {

void addEngineComponents(ComponentTypes& types) {
  types.add<Animation>("Animation");
  types.add<AudioSource>("AudioSource");
  types.add<BoxCollider>("BoxCollider");
  types.add<Button>("Button");
  types.add<Image>("Image");
  types.add<Label>("Label");
  types.add<ParticleSystem>("ParticleSystem");
  types.add<SpriteMask>("SpriteMask");
  types.add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
