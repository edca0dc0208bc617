#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Sprite {
  std::string id;  // its path under assets/art: "kitchen/bowl-front.pink"
  Rect box;        // in stage units around the pivot

  std::string_view name() const { return std::string_view(id).substr(id.rfind('/') + 1); }
};

struct Clip {
  std::string id;
  float seconds = 0;
};

// What the build has baked. Only the host ever touches the pixels and samples.
struct Assets {
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, Clip, std::less<>> clips;

  // These throw a SceneError for an unknown id.
  const Sprite& sprite(std::string_view id) const;
  const Clip& clip(std::string_view id) const;
};

}  // namespace engine
