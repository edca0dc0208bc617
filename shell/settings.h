#pragma once

#include <string>

#include "engine/core/world.h"

namespace pindlebox {

// The pages that the game can open, from the settings file.
std::string rateLink(const engine::World& world);
std::string privacyLink(const engine::World& world);
std::string moreGamesLink(const engine::World& world);

}  // namespace pindlebox
