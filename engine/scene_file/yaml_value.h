#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_error.h"

namespace engine {

// A fault whose message already names its file and line.
class FileError : public SceneError {
 public:
  using SceneError::SceneError;
};

// A YAML node that knows its file, so that every complaint can say where to look.
class YamlValue {
 public:
  struct Entry;

  static YamlValue load(const std::filesystem::path& file);

  [[noreturn]] void fail(const std::string& cause) const;
  // Runs a call, and gives a SceneError out of it this value's place.
  void blame(const std::function<void()>& call) const;

  bool isMap() const { return node_.IsMap(); }
  bool isList() const { return node_.IsSequence(); }
  bool isEmpty() const { return node_.IsNull(); }
  bool isQuoted() const { return node_.Tag() == "!"; }

  // In the file's order. An empty value counts as an empty map.
  std::vector<Entry> entries() const;
  // A single value counts as a list of one.
  std::vector<YamlValue> items() const;

  std::string text() const;
  bool boolean() const;
  int integer() const;
  float number() const;
  std::vector<float> numbers(std::size_t least, std::size_t most) const;
  // One number stands for both.
  Vec2 vec2() const;

 private:
  YamlValue(const YAML::Node& node, std::shared_ptr<const std::string> file)
      : node_(node), file_(std::move(file)) {}

  template <class T>
  T as(const char* expected) const;

  // Const because assigning a YAML::Node would write into the document.
  const YAML::Node node_;
  std::shared_ptr<const std::string> file_;
};

struct YamlValue::Entry {
  std::string name;
  YamlValue key;
  YamlValue value;

  [[noreturn]] void failUnknown(const std::string& what = "key") const {
    key.fail("unknown " + what + ' ' + inQuotes(name));
  }
};

}  // namespace engine
