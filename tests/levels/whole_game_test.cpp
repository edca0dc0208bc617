/*
 * Plays whole cakes from the level selection scene and back, then checks the recorded scene
 * changes against the expected list. Each run must also leave no FinalKit object and no looping
 * sound, since the next cake starts in the same world. The later tests chain runs in one game, in
 * different orders or broken off halfway, to show that one cake does not disturb another.
 */
#include "shell/scene_names.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class WholeGame : public GameTest {
 protected:
  WholeGame() { game.load(kLevelSelectionScene); }

  // Plays a cake, and expects each of its scenes once and in order, and nothing left behind.
  void play(int cake) {
    const std::map<int, int> kScenes{{1, 15}, {2, 24}, {3, 9}};
    std::vector<std::string> expected;
    for (int scene = 1; scene <= kScenes.at(cake); ++scene) {
      expected.push_back("TRB_L" + std::to_string(cake) + "_scene" + std::to_string(scene));
    }
    expected.emplace_back(kLevelSelectionScene);

    // Scene events of the load and of earlier cakes go first, or a second play in the same game
    // would be compared with both runs.
    std::erase_if(game.recorder.events, [](const auto& event) { return event.kind == "scene"; });
    player.playCake(cake);
    auto visited = game.recorder.namesOf("scene");
    std::erase(visited, kLoadingScene);
    EXPECT_EQ(visited, expected);
    EXPECT_FALSE(world.findObject("FinalKit"));
    EXPECT_THAT(game.recorder.looping, testing::IsEmpty());
  }
};

TEST_F(WholeGame, FirstCake) { play(1); }
TEST_F(WholeGame, SecondCake) { play(2); }
TEST_F(WholeGame, ThirdCake) { play(3); }

TEST_F(WholeGame, TheCakesInEveryOrderInOneRun) {
  std::array order{1, 2, 3};
  // The array starts sorted, so the loop meets all six orders; found turns false when the order
  // wraps round to 1, 2, 3.
  do {
    for (const int cake : order) play(cake);
  } while (std::ranges::next_permutation(order).found);
}

TEST_F(WholeGame, EverySceneCanBeLeftMidwayForAnotherCake) {
  for (const std::string& name : Walkthrough::allNames()) {
    if (!name.starts_with("TRB_L") || name.find("_scene") == std::string::npos) continue;
    SCOPED_TRACE(name);
    // The half is rounded down: of 7 gestures 3 are played.
    playUpTo(name, Walkthrough::named(name).gestures.size() / 2);
    for (const char* button : {"home", "pop-up-button"}) {
      player.make({.kind = Gesture::Kind::Tap, .items = {button}, .hurry = true, .label = button});
      game.wait(1);
    }
    player.arrive();
    ASSERT_EQ(world.sceneName(), kLevelSelectionScene);
    EXPECT_FALSE(world.findObject("FinalKit"));
    EXPECT_THAT(game.recorder.looping, testing::IsEmpty());
  }
  play(1);
}

}  // namespace
}  // namespace pindlebox
