#pragma once

#include "engine/core/bindings.h"
#include "engine/scene_file/baked_assets.h"
#include "engine/scene_file/yaml_value.h"

namespace engine {

// Turns the values of a scene file into the fields of components.
class FieldReader {
 public:
  explicit FieldReader(const BakedAssets& assets) : assets_(assets) {}

  void read(const YamlValue& value, const Bindings::Slot& slot);
  // References wait until every object exists, since a file may name one before it makes it.
  void resolveReferences(const Object& holder);

  // One number turns about z.
  static Vec3 degrees(const YamlValue& value);

 private:
  void into(const YamlValue& value, bool& field) { field = value.boolean(); }
  void into(const YamlValue& value, int& field) { field = value.integer(); }
  void into(const YamlValue& value, float& field) { field = value.number(); }
  void into(const YamlValue& value, std::string& field) { field = value.text(); }
  void into(const YamlValue& value, Vec2& field) { field = value.vec2(); }
  void into(const YamlValue& value, Vec3& field) { field = degrees(value); }
  void into(const YamlValue& value, Range& field) { field = {value.vec2().x, value.vec2().y}; }
  void into(const YamlValue& value, Colour& field);
  void into(const YamlValue& value, const Sprite*& field);
  void into(const YamlValue& value, const Clip*& field);
  void into(const YamlValue& value, ObjectRef& field);
  template <class T>
  void into(const YamlValue& value, std::optional<T>& field);
  template <class T>
  void into(const YamlValue& value, std::vector<T>& field);

  const BakedAssets& assets_;
  // By field, so that a later layer replaces what a preset said.
  std::map<ObjectRef*, YamlValue> references_;
};

}  // namespace engine
