#pragma once

#include "tools/playtest/headless_game.h"

namespace pindlebox {

// Carries out one line of playtest's input. What cannot be obeyed is answered {"error": "..."}.
// A scene that has a walkthrough of that variant is loaded with its stored settings, and finished
// its way.
nlohmann::json obey(HeadlessGame& game, const std::string& line, const std::string& variant = {});

}  // namespace pindlebox
