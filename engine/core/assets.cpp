/*
 * Finds baked sprites and sounds by id; an unknown id ends in an exception, so callers need no
 * null check. The reference stays valid until its map entry is erased.
 */
#include "engine/core/assets.h"

#include "engine/core/scene_error.h"

namespace engine {

const Sprite& Assets::sprite(std::string_view id) const {
  const auto found = sprites.find(id);
  if (found == sprites.end()) throw SceneError("unknown sprite " + inQuotes(id));
  return found->second;
}

const Clip& Assets::clip(std::string_view id) const {
  const auto found = clips.find(id);
  if (found == clips.end()) throw SceneError("unknown sound " + inQuotes(id));
  return found->second;
}

}  // namespace engine
