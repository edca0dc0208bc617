/*
 * Declares the single call that registers the shell's component types.
 */
#pragma once

#include "engine/core/component_types.h"

namespace pindlebox {

void addShellComponents(engine::ComponentTypes& types);

}  // namespace pindlebox
