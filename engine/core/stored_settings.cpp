/*
 * Loads a JSON object of integers into a map once, at construction, and answers `get` from that
 * map alone. `set` changes the map first and then writes all of it back, so when saving fails the
 * new value still holds for the rest of the run.
 */
#include "engine/core/stored_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

StoredSettings::StoredSettings(DataFolder& folder, Log& log) : folder_(folder), log_(log) {
  try {
    read();
  } catch (const std::runtime_error& failure) {
    log_.warning(std::string("The stored settings cannot be read: ") + failure.what());
  }
}

void StoredSettings::read() {
  const auto text = folder_.read(kFile);
  if (!text) return;
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // counts as corrupt. One value such as 1.5 is enough to reject the whole file.
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  const auto isInteger = [](const nlohmann::json& value) { return value.is_number_integer(); };
  if (json.is_object() && std::all_of(json.begin(), json.end(), isInteger)) {
    json.get_to(values_);
  } else {
    log_.warning(folder_.pathOf(kFile) + " is corrupt; moving it aside");
    folder_.moveAside(kFile);
  }
}

int StoredSettings::get(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void StoredSettings::set(const std::string& key, int value) {
  values_[key] = value;
  try {
    folder_.write(kFile, nlohmann::json(values_).dump(2) + '\n');
  } catch (const std::runtime_error& failure) {
    log_.warning(std::string("The stored settings cannot be saved: ") + failure.what());
  }
}

}  // namespace engine
