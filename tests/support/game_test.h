#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/sprite_renderer.h"
#include "tools/playtest/player.h"

namespace pindlebox {

// A fresh game with a player at it. An error in the log fails the test, unless the test takes it.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const HeadlessGame::Options& options = {}) : game(options) {}

  void TearDown() override { EXPECT_THAT(game.errors(), testing::IsEmpty()); }

  std::vector<std::string> takeErrors() {
    auto errors = game.errors();
    std::erase_if(game.recorder.events, [](const auto& event) { return event.kind == "error"; });
    return errors;
  }
  // Loads a walkthrough's scene and makes its first so many gestures.
  Walkthrough playUpTo(const std::string& name, std::size_t gestures) {
    Walkthrough walkthrough = Walkthrough::named(name);
    player.begin(walkthrough);
    for (std::size_t i = 0; i < gestures; ++i) player.make(walkthrough.gestures.at(i));
    return walkthrough;
  }

  Object& object(std::string_view name) { return world.object(name); }
  SpriteRenderer& sprite(std::string_view name) { return object(name).get<SpriteRenderer>(); }
  bool shown(std::string_view name) { return sprite(name).enabled(); }
  Vec2 at(std::string_view name) { return object(name).position(); }
  // How often that sound, particle system or scene was started.
  long timesOf(std::string_view kind, std::string_view name) const {
    return std::ranges::count(game.recorder.namesOf(kind), name);
  }

  HeadlessGame game;
  World& world = game.world;
  Player player{game};
};

inline auto Near(Vec2 expected, float within = 1e-3f) {
  return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(expected.x, within)),
                        testing::Field("y", &Vec2::y, testing::FloatNear(expected.y, within)));
}

}  // namespace pindlebox
