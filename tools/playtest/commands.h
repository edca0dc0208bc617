#pragma once

#include "tools/playtest/headless_game.h"

namespace pindlebox {

// How `finish` plays a walkthrough.
struct PlayStyle {
  // A scene that has a walkthrough of this variant is loaded with its stored settings, and
  // finished its way.
  std::string variant;
  bool hurried = false;  // each gesture the moment its item answers it
};

// Carries out one line of playtest's input. What cannot be obeyed is answered {"error": "..."}.
nlohmann::json obey(HeadlessGame& game, const std::string& line, const PlayStyle& style = {});

}  // namespace pindlebox
