/*
 * Wraps yaml-cpp nodes so that reading a value either gives the type asked for or throws a
 * FileError with file and line. load() makes the root, and entries() and items() pass its shared
 * file name on to the values below. The typed readers go through as(), which reports a mismatch by
 * way of fail().
 */
#include "engine/scene_file/yaml_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

YamlValue YamlValue::load(const std::filesystem::path& file) {
  try {
    if (!std::filesystem::is_regular_file(file)) throw YAML::BadFile(file.string());
    return {YAML::LoadFile(file.string()), std::make_shared<const std::string>(file.string())};
  } catch (const YAML::BadFile&) {
    // BadFile is itself a YAML::Exception, so it has to be caught first.
    throw FileError(file.string() + ": cannot be read");
  } catch (const YAML::Exception& failure) {
    // yaml-cpp counts lines from 0.
    throw FileError(fmt::format("{}:{}: {}", file.string(), failure.mark.line + 1, failure.msg));
  }
}

void YamlValue::fail(const std::string& cause) const {
  throw FileError(fmt::format("{}:{}: {}", *file_, node_.Mark().line + 1, cause));
}

void YamlValue::blame(const std::function<void()>& call) const {
  try {
    call();
  } catch (const FileError&) {
    // Already placed by a more exact value further in; going on to the next handler would put a
    // second place in front.
    throw;
  } catch (const SceneError& failure) {
    fail(failure.what());
  }
}

std::vector<YamlValue::Entry> YamlValue::entries() const {
  if (!isMap() && !isEmpty()) fail("expected keys and values");
  std::vector<Entry> entries;
  for (const auto& pair : node_) {
    const YamlValue key(pair.first, file_);
    std::string name = key.text();
    // The complaint points at the second of the two keys.
    if (std::ranges::count(entries, name, &Entry::name)) key.fail(inQuotes(name) + " stands twice");
    entries.push_back({std::move(name), key, {pair.second, file_}});
  }
  return entries;
}

std::vector<YamlValue> YamlValue::items() const {
  if (!isList()) return {*this};
  std::vector<YamlValue> items;
  for (const auto& item : node_) items.push_back({item, file_});
  return items;
}

template <class T>
T YamlValue::as(const char* expected) const {
  T value{};
  if (!YAML::convert<T>::decode(node_, value)) fail(std::string("expected ") + expected);
  return value;
}

std::string YamlValue::text() const { return as<std::string>("a name"); }
bool YamlValue::boolean() const { return as<bool>("true or false"); }
int YamlValue::integer() const { return as<int>("a whole number"); }

float YamlValue::number() const {
  const auto value = as<float>("a number");
  // YAML can spell infinity and not-a-number, as .inf and .nan, and both decode as floats.
  if (!std::isfinite(value)) fail("expected a finite number");
  return value;
}

std::vector<float> YamlValue::numbers(std::size_t least, std::size_t most) const {
  std::vector<float> numbers;
  for (const YamlValue& item : items()) numbers.push_back(item.number());
  if (numbers.size() < least || numbers.size() > most) {
    fail(fmt::format("expected {} to {} numbers", least, most));
  }
  return numbers;
}

Vec2 YamlValue::vec2() const {
  const auto values = numbers(1, 2);
  // A lone 3 gives {3, 3}, as front and back are then the same element; numbers() has ruled out an
  // empty list.
  return {values.front(), values.back()};
}

}  // namespace engine
