#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene_file/scene_library.h"

namespace pindlebox {

inline constexpr char kProgramName[] = "pindlebox";

// Every component that a scene file may name.
engine::ComponentTypes allComponentTypes();

// All that the game is made of, apart from a platform to run on.
struct Content {
  Content();

  engine::BakedAssets assets;
  engine::SceneLibrary scenes;
  nlohmann::json settings;
};

}  // namespace pindlebox
