/*
 * Turns YAML into JSON settings and lays a second file over them. Reading guesses each scalar's
 * kind from its text, while overriding takes the kind from the setting already there. Both walk
 * the tree recursively through YamlValue, whose complaints carry file and line.
 */
#include "engine/scene_file/settings_file.h"

#include "engine/scene_file/yaml_value.h"

namespace engine {
namespace {

using nlohmann::json;

json toJson(const YamlValue& value) {
  if (value.isList()) {
    json list = json::array();
    for (const YamlValue& item : value.items()) list.push_back(toJson(item));
    return list;
  }
  if (value.isMap() || value.isEmpty()) {
    json map = json::object();
    for (const auto& entry : value.entries()) map[entry.name] = toJson(entry.value);
    return map;
  }
  // Text that is not JSON parses to a discarded value, neither number nor boolean, and so stays a
  // string. Thus 12 becomes a number, but "12" in quotes and plain abc become strings.
  const json plain = json::parse(value.text(), nullptr, /*allow_exceptions=*/false);
  return !value.isQuoted() && (plain.is_number() || plain.is_boolean()) ? plain
                                                                        : json(value.text());
}

void layOver(json& setting, const YamlValue& value) {
  if (setting.is_object()) {
    for (const auto& entry : value.entries()) {
      if (!setting.contains(entry.name)) entry.failUnknown("setting");
      layOver(setting[entry.name], entry.value);
    }
  } else if (setting.is_array()) {
    if (!value.isList()) value.fail("expected a list");
    // The old list is kept aside as the pattern: with [{a: 1, b: 2}] shipped, an item {a: 5}
    // becomes {a: 5, b: 2}.
    const json shipped = std::exchange(setting, json::array());
    for (const YamlValue& item : value.items()) {
      setting.push_back(shipped.empty() ? toJson(item) : shipped.front());
      layOver(setting.back(), item);
    }
  } else if (setting.is_boolean()) {
    setting = value.boolean();
  } else if (setting.is_number_integer()) {
    // Tested before is_number(), which also holds for integers: a shipped 1 refuses 1.5.
    setting = value.integer();
  } else if (setting.is_number()) {
    setting = value.number();
  } else {
    setting = value.text();
  }
}

}  // namespace

json readSettings(const std::filesystem::path& file) { return toJson(YamlValue::load(file)); }

void overrideSettings(json& settings, const std::filesystem::path& file) {
  layOver(settings, YamlValue::load(file));
}

}  // namespace engine
