#include <cstdlib>
#include <set>

#include "tests/support/game_test.h"
#include "tools/playtest/restless_child.h"

namespace pindlebox {
namespace {

using testing::IsEmpty;

std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

std::vector<std::string> leadingSomewhere() {
  auto names = Walkthrough::allNames();
  std::erase(names, "TRB_Loading");  // needs a tag; its own test goes through them all
  return names;
}

std::vector<std::string> levelWalkthroughs() {
  auto names = Walkthrough::allNames();
  std::erase_if(names, [](const auto& name) { return name.find("_scene") == std::string::npos; });
  return names;
}

int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Props that wait beside the stage, or have left it, and yet show at its edge.
void notePeepers(const World& world, std::set<std::string>& peepers) {
  constexpr float kClearMargin = 0.08f;  // around the ink of a drawing
  const Rect seen = Rect::around({0, 0}, kStage.size() - 2 * kClearMargin);
  world.root().visit([&](const Object& object) {
    const auto* look = object.find<SpriteRenderer>();
    if (!look || !look->sprite || !look->running() || look->colour.a <= 0) return;
    if (look->masking == Masking::Inside) return;  // its bounds say nothing of what shows
    const Rect bounds = look->bounds();
    const bool scenery = look->sprite->id.starts_with("scenery/");
    if (!scenery && !kStage.contains(bounds.centre()) && bounds.overlaps(seen)) {
      peepers.insert(object.name);
    }
  });
}

class Scene : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Scene, IsFinishedByItsWalkthrough) {
  const Walkthrough walkthrough = Walkthrough::named(GetParam());
  player.begin(walkthrough);
  ASSERT_EQ(world.sceneName(), walkthrough.scene);

  // The last look before the scene is left: no pour or tool may still be sounding.
  std::map<int, std::string> sounding;
  game.afterStep = [&] {
    if (world.sceneName() == walkthrough.scene) sounding = game.recorder.looping;
  };
  std::set<std::string> peepers;
  player.onMoment = [&](const std::string& moment) {
    if (moment.starts_with("before") && world.tweens().idle()) notePeepers(world, peepers);
  };
  player.finish(walkthrough);
  player.arrive();
  EXPECT_THAT(peepers, IsEmpty());
  EXPECT_EQ(world.sceneName(), walkthrough.next);
  std::erase_if(sounding, [](const auto& voice) { return voice.second == "music"; });
  EXPECT_THAT(sounding, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, Scene, testing::ValuesIn(leadingSomewhere()), testName);

class Restless : public testing::TestWithParam<std::string> {};

// SEEDS and FIRST_SEED in the environment make it a longer search, or repeat one find.
TEST_P(Restless, ChildCanStillFinish) {
  const Walkthrough walkthrough = Walkthrough::named(GetParam());
  const int first = fromEnvironment("FIRST_SEED", 1);
  for (int seed = first; seed < first + fromEnvironment("SEEDS", 4); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    HeadlessGame game({.seed = static_cast<std::uint64_t>(seed)});
    Player player(game);
    player.begin(walkthrough);
    const int loaded = game.world.scenesLoaded();
    RestlessChild(game, walkthrough, seed).play();
    try {
      if (game.world.scenesLoaded() == loaded) player.rescue(walkthrough);
    } catch (const std::runtime_error& stuck) {
      const auto picture = testing::TempDir() + GetParam() + "-stuck.png";
      game.shot(picture);
      FAIL() << stuck.what() << "; see " << picture;
    }
    ASSERT_THAT(game.errors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Restless, testing::ValuesIn(levelWalkthroughs()), testName);

}  // namespace
}  // namespace pindlebox
