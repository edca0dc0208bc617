#pragma once

#include <set>

#include "engine/scene_file/field_reader.h"
#include "engine/scene_file/scene_library.h"

namespace engine {

// Builds one scene. An object is made of layers (its presets, what included files say of it, what
// the scene says), each of which sets what it mentions and leaves the rest.
class SceneBuilder {
 public:
  SceneBuilder(SceneLibrary& library, Object& holder)
      : library_(library), holder_(holder), fields_(library.assets()) {}

  Resources build(const std::string& file);

 private:
  using Entry = YamlValue::Entry;

  void readFile(const std::string& id);
  void readFolders(const YamlValue& folders);
  void readChildren(Object& parent, const YamlValue& children);
  void readObject(Object& object, const YamlValue& description);
  void readPreset(Object& object, const YamlValue& name);
  bool readPlacement(Object& object, const Entry& entry);
  bool readLook(Object& object, const Entry& entry);
  Component& componentOf(Object& object, const std::string& type, const Entry& entry);
  void readComponent(Component& component, const YamlValue& description);
  void readField(Component& component, const Entry& entry);
  Object& childOf(Object& parent, const std::string& key);

  SceneLibrary& library_;
  Object& holder_;
  FieldReader fields_;
  Resources resources_;
  std::set<std::string> filesRead_;
  std::set<std::string> presetsOpen_;
  std::map<std::string, YamlValue> presets_;
  std::multimap<std::string, YamlValue> defaults_;
  std::map<std::pair<Object*, std::string>, Object*> children_;
  std::map<std::pair<Object*, std::string>, Component*> components_;
  std::vector<std::pair<Component*, YamlValue>> mentions_;
};

}  // namespace engine
