/*
 * Indexes a folder of YAML files and builds scenes from them on request. The constructor fills two
 * maps, one from path to file and one from scene name to path, and neither gains entries
 * afterwards. A build looks up the scene's path and hands it to a new SceneBuilder, which can come
 * back through file() for parsed text.
 */
#include "engine/scene_file/scene_library.h"

#include "engine/scene_file/scene_builder.h"

namespace engine {

SceneLibrary::SceneLibrary(const std::filesystem::path& folder, const BakedAssets& assets,
                           ComponentTypes types)
    : assets_(assets), types_(std::move(types)) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".yaml") continue;
    // The folder's a/b.yaml gets the id "a/b", with forward slashes on every platform.
    const std::string id = path.lexically_relative(folder).replace_extension().generic_string();
    files_[id] = {path, nullptr};
    if (path.parent_path().filename() == "common") continue;
    // Scenes are keyed by stem alone, so equal names clash even in different folders.
    if (!scenes_.emplace(path.stem().string(), id).second) {
      throw SceneError("two scene files are named " + inQuotes(path.stem().string()));
    }
  }
}

std::vector<std::string> SceneLibrary::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, id] : scenes_) names.push_back(name);
  return names;
}

const YamlValue& SceneLibrary::file(const std::string& id) {
  const auto found = files_.find(id);
  if (found == files_.end()) throw SceneError("unknown scene file " + inQuotes(id));
  auto& [path, parsed] = found->second;
  // Parsed on first use and then kept, so the returned reference lasts as long as the library.
  if (!parsed) parsed = std::make_shared<const YamlValue>(YamlValue::load(path));
  return *parsed;
}

Resources SceneLibrary::build(std::string_view scene, Object& holder) {
  const auto found = scenes_.find(scene);
  if (found == scenes_.end()) throw SceneError("unknown scene " + inQuotes(scene));
  return SceneBuilder(*this, holder).build(found->second);
}

}  // namespace engine
