/*
 * Declares one registration function for the whole level and one for each of its scenes, numbered
 * 1 to 24. All take the same ComponentTypes by reference and add to it, so the caller keeps
 * ownership of it.
 */
#pragma once

#include "engine/core/component_types.h"

namespace pindlebox::level2 {

// Registers the step scripts and drag handlers of the cake's scenes.
void addComponents(engine::ComponentTypes& types);

// A scene's classes can stay private to its source, with this function as the way in. A new scene
// needs a declaration here and a call in addComponents.
void addScene1(engine::ComponentTypes& types);
void addScene2(engine::ComponentTypes& types);
void addScene3(engine::ComponentTypes& types);
void addScene4(engine::ComponentTypes& types);
void addScene5(engine::ComponentTypes& types);
void addScene6(engine::ComponentTypes& types);
void addScene7(engine::ComponentTypes& types);
void addScene8(engine::ComponentTypes& types);
void addScene9(engine::ComponentTypes& types);
void addScene10(engine::ComponentTypes& types);
void addScene11(engine::ComponentTypes& types);
void addScene12(engine::ComponentTypes& types);
void addScene13(engine::ComponentTypes& types);
void addScene14(engine::ComponentTypes& types);
void addScene15(engine::ComponentTypes& types);
void addScene16(engine::ComponentTypes& types);
void addScene17(engine::ComponentTypes& types);
void addScene18(engine::ComponentTypes& types);
void addScene19(engine::ComponentTypes& types);
void addScene20(engine::ComponentTypes& types);
void addScene21(engine::ComponentTypes& types);
void addScene22(engine::ComponentTypes& types);
void addScene23(engine::ComponentTypes& types);
void addScene24(engine::ComponentTypes& types);

}  // namespace pindlebox::level2
