#pragma once

#include <map>
#include <string>

#include "engine/core/platform.h"

namespace engine {

// Integers kept by key from one run to the next. Trouble with the file is logged, never thrown.
class StoredSettings {
 public:
  static constexpr std::string_view kFile = "stored-settings.json";

  StoredSettings(DataFolder& folder, Log& log);

  int get(const std::string& key, int fallback = 0) const;
  void set(const std::string& key, int value);

 private:
  void read();

  DataFolder& folder_;
  Log& log_;
  std::map<std::string, int> values_;
};

}  // namespace engine
