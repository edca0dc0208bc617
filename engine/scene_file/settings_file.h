#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

// Both throw a FileError that names file and line.
nlohmann::json readSettings(const std::filesystem::path& file);

// Lays a user's file over the shipped settings. It may only set what they have, with a value of
// the same kind; a list replaces the shipped list, and its items are shaped like that one's first.
void overrideSettings(nlohmann::json& settings, const std::filesystem::path& file);

}  // namespace engine
