/*
 * Fills the index of sprites, clips and palette colours from three text files of
 * whitespace-separated records in the baked folder. A file that cannot be opened throws, and
 * reading ends at the first record that does not parse.
 */
#include "engine/scene_file/baked_assets.h"

#include <fstream>

namespace engine {
namespace {

constexpr float kSvgUnitsPerStageUnit = 100;

std::ifstream open(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  return stream;
}

}  // namespace

BakedAssets::BakedAssets(std::filesystem::path where) : folder(std::move(where)) {
  std::string id;
  Vec2 corner, size;
  for (auto index = open(folder / "sprites.txt");
       index >> id >> corner.x >> corner.y >> size.x >> size.y;) {
    corner /= kSvgUnitsPerStageUnit;
    size /= kSvgUnitsPerStageUnit;
    // SVG's y points down.
    sprites[id] = {id, {corner.x, corner.x + size.x, -corner.y - size.y, -corner.y}};
  }
  float seconds = 0;
  for (auto index = open(folder / "sounds.txt"); index >> id >> seconds;) clips[id] = {id, seconds};
  std::string colour;
  for (auto index = open(folder / "palette.txt"); index >> id >> colour;) palette[id] = colour;
}

}  // namespace engine
