#pragma once

#include "engine/core/component_types.h"

namespace pindlebox::level3 {

// Registers the step scripts and drag handlers of the cake's scenes.
void addComponents(engine::ComponentTypes& types);

void addScene1(engine::ComponentTypes& types);
void addScene2(engine::ComponentTypes& types);
void addScene3(engine::ComponentTypes& types);
void addScene4(engine::ComponentTypes& types);
void addScene5(engine::ComponentTypes& types);
void addScene6(engine::ComponentTypes& types);
void addScene7(engine::ComponentTypes& types);
void addScene8(engine::ComponentTypes& types);
void addScene9(engine::ComponentTypes& types);

// Variants of the first two scenes, which only the scenes in assets/scenes/spare carry.
void addSpareMixing(engine::ComponentTypes& types);
void addSpareAssembly(engine::ComponentTypes& types);

}  // namespace pindlebox::level3
