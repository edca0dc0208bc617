/*
 * Declares the one call that adds the ad components to a registry.
 */
#pragma once

#include "engine/core/component_types.h"

namespace TavrinoxStudio {

void addAdComponents(engine::ComponentTypes& types);

}  // namespace TavrinoxStudio
