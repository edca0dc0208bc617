#pragma once

#include <optional>
#include <string>

#include "engine/core/world.h"

namespace pindlebox {

// What the game carries from scene to scene. It is never saved.
class GameManager {
 public:
  using SpriteName = std::optional<std::string>;

  static GameManager& Instance(engine::World& world) { return world.shared<GameManager>(); }

  // Cream spreading: times finished, and targets hit.
  int Raycast = 0;
  int CountRay = 0;
  SpriteName candy_name;
  // Further candy colours, which no scene chooses yet.
  SpriteName candy_name1;
  SpriteName candy_name2;
  // The designs picked in a decoration scene.
  SpriteName Frontkit_name;
  SpriteName Lipstick_name;
  SpriteName Try_name;
  SpriteName Brush_name;
  SpriteName NailPolish_name;
  SpriteName Kit_name;
  int count = 0;  // bites
  SpriteName stone_name;
  SpriteName mascara_name;
  // The tag of the scene that the loading screen is to load.
  std::optional<std::string> Scene_name;
};

}  // namespace pindlebox
