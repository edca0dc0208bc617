/*
 * Builds the links that the shell can open from the platform settings, read afresh at each call.
 */
#include "shell/settings.h"

#include <nlohmann/json.hpp>

namespace pindlebox {
namespace {

std::string setting(const engine::World& world, const char* group, const char* key) {
  return world.platform().settings.at(group).at(key);
}

}  // namespace

std::string rateLink(const engine::World& world) {
  // Joined without a separator, so the first entry must bring its own.
  return setting(world, "links", "rate") + setting(world, "application", "identifier");
}

std::string privacyLink(const engine::World& world) { return setting(world, "links", "privacy"); }

std::string moreGamesLink(const engine::World& world) {
  return setting(world, "links", "moreGames");
}

}  // namespace pindlebox
