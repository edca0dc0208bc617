#pragma once

#include <filesystem>

#include "engine/core/assets.h"

namespace engine {

// The folder that the build fills, and the index of what is in it.
struct BakedAssets : Assets {
  explicit BakedAssets(std::filesystem::path where);

  std::filesystem::path fileOf(const Sprite& s) const { return folder / "art" / (s.id + ".png"); }
  std::filesystem::path fileOf(const Clip& c) const { return folder / "sounds" / (c.id + ".wav"); }

  std::filesystem::path folder;
  // The named colours that drawings and particles share.
  std::map<std::string, std::string, std::less<>> palette;
};

}  // namespace engine
