#include "tests/support/scratch_scenes.h"
#include "tools/playtest/commands.h"

namespace pindlebox {
namespace {

using nlohmann::json;
using Playtest = GameTest;

TEST_F(Playtest, AnswersWhatItCannotObeyWithAnError) {
  for (const char* line : {"", "dance", "load ../settings", "wait soon", "wait -1", "press 1",
                           "move 1 2 3", "move 3e38 0", "shot /nonexistent/a.png", "finish"}) {
    EXPECT_TRUE(obey(game, line).contains("error")) << line;
  }
}

TEST_F(Playtest, DescribesTheSceneAndFinishesItFromHalfway) {
  const auto described = [&](const char* name) {
    const json objects = obey(game, "look").at("objects");
    return *std::ranges::find(objects, name, [](const json& each) { return each.at("name"); });
  };
  for (const char* line : {"load TRB_L1_scene1", "wait 1", "press -0.26 2.51"}) obey(game, line);
  EXPECT_EQ(described("cake").at("drag"), true);
  for (const char* line : {"move 0 -1", "release", "wait 2"}) obey(game, line);
  EXPECT_EQ(described("cake").at("collider"), nullptr);
  EXPECT_EQ(described("cake").at("y"), -1.194);
  EXPECT_EQ(described("pack-front").at("button"), "corn_cap");
  EXPECT_EQ(obey(game, "events").at("events").back().at("name"), "up_sound");
  EXPECT_EQ(obey(game, "events").at("events"), json::array());

  const TemporaryFolder folder;
  EXPECT_EQ(obey(game, "finish " + folder.path.string()).at("scene"), "TRB_L1_scene2");
  EXPECT_FALSE(std::filesystem::is_empty(folder.path));
}

TEST_F(Playtest, FinishesATouchedSplashAndFromBehindAPopUp) {
  const std::tuple<std::string, Vec2, const char*> kCases[]{
      {"TRB_Splash", {0, 0}, "TRB_MainMenu"},
      {"TRB_MainMenu", {2.75f, -4.4f}, "TRB_Loading"},
      {"TRB_L1_scene1", {-2.72f, 4.4f}, "TRB_L1_scene2"},
  };
  for (const auto& [scene, touch, next] : kCases) {
    obey(game, "load " + scene);
    player.tap(touch);
    EXPECT_EQ(obey(game, "finish"), json({{"scene", next}}));
  }
}

TEST_F(Playtest, AJumpLeavesNoSecondMusicAndNoCakeBehind) {
  for (const char* line : {"load TRB_Splash", "load TRB_Splash", "load TRB_L2_scene23", "finish",
                           "load TRB_L2_scene24"}) {
    obey(game, line);
  }
  EXPECT_EQ(game.recorder.looping.size(), 1);
  EXPECT_TRUE(world.findObject("FinalKit"));
  obey(game, "load TRB_MainMenu");
  EXPECT_FALSE(world.findObject("FinalKit"));
}

TEST(Determinism, OneSeedAndOneListOfGesturesMakeOneRun) {
  const auto run = [](std::uint64_t seed) {
    HeadlessGame game({.seed = seed});
    obey(game, "load TRB_L1_scene2");
    obey(game, "finish");
    return obey(game, "events");
  };
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

}  // namespace
}  // namespace pindlebox
