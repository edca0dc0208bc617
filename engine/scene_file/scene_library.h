#pragma once

#include <filesystem>

#include "engine/core/world.h"
#include "engine/scene_file/baked_assets.h"

namespace engine {

class YamlValue;

// The scene files under one folder. A scene is named after its file; files in a folder called
// "common" are only there to be included. docs/scene-files.md describes the format.
class SceneLibrary : public SceneSource {
 public:
  SceneLibrary(const std::filesystem::path& folder, const BakedAssets& assets,
               ComponentTypes types);

  const BakedAssets& assets() const override { return assets_; }
  const ComponentTypes& types() const override { return types_; }
  bool has(std::string_view scene) const override { return scenes_.contains(scene); }
  Resources build(std::string_view scene, Object& holder) override;

  std::vector<std::string> sceneNames() const;
  // By its path under the folder, without ".yaml".
  const YamlValue& file(const std::string& id);

 private:
  struct File {
    std::filesystem::path path;
    std::shared_ptr<const YamlValue> parsed;
  };

  const BakedAssets& assets_;
  ComponentTypes types_;
  std::map<std::string, File> files_;
  std::map<std::string, std::string, std::less<>> scenes_;
};

}  // namespace engine
