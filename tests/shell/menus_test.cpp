#include "shell/game_manager.h"
#include "shell/save/game_data.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Menus = GameTest;

TEST_F(Menus, TheSplashLightsItsDotsRowByRowAndThenOpensTheMenu) {
  const auto picture = [&] {
    std::string dots;
    for (const char* dot : {"dot-1", "dot-2", "dot-3"}) dots += shown(dot) ? '*' : '.';
    return dots + std::to_string(std::lround(object("Loading").get<Image>().fillAmount() * 10));
  };
  game.load("TRB_Splash");
  for (const char* expected : {"*..6", "**.6", "***6", "*..7"}) {
    EXPECT_EQ(picture(), expected);
    game.wait(0.2f);
  }
  game.wait(2.7f);
  EXPECT_EQ(picture(), "***10");
  game.step();
  EXPECT_EQ(world.sceneName(), "TRB_MainMenu");
}

TEST_F(Menus, LeadToTheCakesAndBackWithOneMusicThatTheSwitchStops) {
  game.load("TRB_Splash");
  player.tap("Play");
  player.tap("music-switch");
  EXPECT_THAT(game.recorder.looping, IsEmpty());
  EXPECT_TRUE(shown("sound-off") && !shown("sound"));
  player.tap("music-switch");
  player.tap("home");
  game.wait(1);
  EXPECT_THAT(game.recorder.namesOf("scene"),
              ElementsAre("TRB_Splash", "TRB_MainMenu", "TRB_Loading", "TRB_Level_selection",
                          "TRB_MainMenu"));
  EXPECT_THAT(game.recorder.looping, ElementsAre(testing::Pair(testing::_, "music")));
}

TEST_F(Menus, TheLoadingScreenKnowsEveryTagAndStandsOnAnyOther) {
  std::map<std::string, std::string> routes{{"selection", "TRB_Level_selection"},
                                            {"Pindlebox_cake1", "TRB_L1_scene1"},
                                            {"Pindlebox_cake2", "TRB_L2_scene1"},
                                            {"Pindlebox_cake3", "TRB_L3_scene1"},
                                            {"L1_scene2", "TRB_Loading"}};
  const std::map<int, std::vector<int>> kTagged{
      {1, {3, 7, 9, 11, 13}}, {2, {3, 5, 7, 9, 11, 14, 16, 19, 21}}, {3, {3, 5, 7}}};
  for (const auto& [level, numbers] : kTagged) {
    for (const int number : numbers) {
      const std::string tag = 'L' + std::to_string(level) + "_scene" + std::to_string(number);
      routes[tag] = "TRB_" + tag;
    }
  }
  for (const auto& [tag, scene] : routes) {
    GameManager::Instance(world).Scene_name = tag;
    game.load("TRB_Loading");
    game.wait(3);
    EXPECT_EQ(world.sceneName(), scene);
  }
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("unknown scene tag \"L1_scene2\"")));
}

TEST_F(Menus, LinksOpenAndTheNoAdsFlagShowsOnTheNextVisit) {
  game.load("TRB_MainMenu");
  for (const char* button : {"rate", "privacy", "more-games", "no-ads", "confirm"})
    player.tap(button);
  EXPECT_THAT(game.recorder.namesOf("link"),
              ElementsAre(testing::EndsWith("?id=com.example.pindleboxcakes"), HasSubstr("privacy"),
                          HasSubstr("developer")));
  EXPECT_FALSE(gripOn(object("Play")));
  player.tap("close");
  EXPECT_TRUE(gripOn(object("Play")));
  EXPECT_TRUE(shown("Remove"));
  EXPECT_EQ(world.stored().get("REMOVE_ADS"), 0);

  game.load("TRB_MainMenu");
  EXPECT_TRUE(shown("Restore") && !shown("Remove"));
}

TEST_F(Menus, TheExitPopUpShieldsTheSceneAndLeavesOnlyOnYes) {
  game.load("TRB_L1_scene2");
  player.tap("home");
  game.step();
  EXPECT_FALSE(gripOn(object("spoon")));
  player.tap("no-button-pop-up");
  player.settle();
  EXPECT_TRUE(gripOn(object("spoon")));
  player.tap("home");
  player.tap("pop-up-button");
  EXPECT_EQ(world.sceneName(), "TRB_Level_selection");
}

TEST(SaveFile, IsMadeWhenMissingKeptWhenSavedAndMovedAsideWhenBad) {
  MemoryFolder folder;
  {
    HeadlessGame first({.data = &folder});
    GameDataManager& manager = GameDataManager::Instance(first.world);
    EXPECT_THAT(first.recorder.lines, Contains("File path memory/GameData.json is invalid"));
    EXPECT_EQ(folder.read("GameData.json"),
              "{\n    \"coins\": 100,\n    \"unlockedLevels\": 1\n}\n");
    manager.gameData.coins = 5;
    manager.SaveProgress();
  }
  HeadlessGame game({.data = &folder});
  GameDataManager& manager = GameDataManager::Instance(game.world);
  EXPECT_EQ(manager.gameData, (GameData{5, 1}));

  for (const char* bad : {"{\"coins\": 5", "[]", "{\"coins\": 1.5}", "{\"coins\": 4294967296}"}) {
    folder.files = {{"GameData.json", bad}};
    manager.LoadProgress();
    EXPECT_EQ(manager.gameData, GameData());
    EXPECT_THAT(folder.files, ElementsAre(testing::Pair("GameData.json.corrupt", bad)));
  }
  EXPECT_EQ(game.errors().size(), 4);
}

}  // namespace
}  // namespace pindlebox
