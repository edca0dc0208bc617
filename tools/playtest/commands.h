#pragma once

#include "tools/playtest/headless_game.h"

namespace pindlebox {

// Carries out one line of playtest's input. What cannot be obeyed is answered {"error": "..."}.
nlohmann::json obey(HeadlessGame& game, const std::string& line);

}  // namespace pindlebox
