#pragma once

#include <filesystem>

#include "engine/core/assets.h"

namespace engine {

// The folder that the build fills, and the index of what is in it.
struct BakedAssets : Assets {
  explicit BakedAssets(std::filesystem::path where);

  // Pixels to a stage unit in the two sizes in which every drawing is baked.
  static constexpr float kNormalDensity = 120;
  static constexpr float kLargeDensity = 200;

  std::filesystem::path fileOf(const Sprite& s, bool large) const {
    return folder / "art" / (s.id + (large ? "@large.png" : ".png"));
  }
  std::filesystem::path fileOf(const Clip& c) const { return folder / "sounds" / (c.id + ".wav"); }

  std::filesystem::path folder;
  // The named colours that drawings and particles share.
  std::map<std::string, std::string, std::less<>> palette;
};

}  // namespace engine
