/*
 * Drives the splash, the menu, the cake choice and the loading screen as a player would, then
 * compares what the world and the recorder hold with what should have happened. Most tests load a
 * scene, tap or let time pass, and look at scene names, looping sounds, links or log lines. The
 * advert tests read the log, and each reading empties it, so a test that wants only later lines
 * first reads once and drops the result. The save file test stands apart: it runs two games in
 * turn on one folder in memory.
 */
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
  // One character for each dot of a row and then the bar in tenths, so "**.6" is two dots lit and
  // a bar at 0.6. The bar is rounded, since a float such as 0.7 times ten need not be exactly 7.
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
  // The four looks above took 0.8 s, so this one comes at 3.5 s. The full picture must still stand
  // then, and the very next step must open the menu.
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
  // The first half of the pair is left open, but there must be exactly one pair: music started
  // again by the second visit to the menu would show as another.
  EXPECT_THAT(game.recorder.looping, ElementsAre(testing::Pair(testing::_, "music")));
}

// The switch is not stored: a later visit shows it as the scene has it, while the music stays off.
TEST_F(Menus, MusicSwitchedOffStaysOffThoughTheNextVisitShowsTheSwitchOn) {
  game.load("TRB_Splash");
  player.tap("Play");
  player.tap("music-switch");
  player.tap("home");
  game.wait(1);
  player.tap("Play");
  game.wait(3);
  // An assertion, because the switch looked up next belongs to this scene, and in another one the
  // lookups would tell nothing about it.
  ASSERT_EQ(world.sceneName(), "TRB_Level_selection");
  EXPECT_TRUE(shown("sound") && !shown("sound-off"));
  EXPECT_THAT(game.recorder.looping, IsEmpty());
}

// Only a game started past the splash lacks the music: its switch then changes nothing.
TEST_F(Menus, TheMusicSwitchWithNoMusicChangesNothing) {
  game.load("TRB_Level_selection");
  player.tap("music-switch");
  EXPECT_TRUE(shown("sound") && !shown("sound-off"));
}

// The logo stands still and nothing but the backdrop twinkles: a child would take a bobbing logo or
// a glittering cake for something to tap.
TEST_F(Menus, TheLogoStandsStillAndOnlyTheBackdropTwinkles) {
  for (const char* scene : {"TRB_Splash", "TRB_MainMenu"}) {
    SCOPED_TRACE(scene);
    game.load(scene);
    // Drops what was recorded while the scene loaded and during the scene before, so that only
    // bursts from the looks below count.
    game.recorder.events.clear();
    const Vec2 logo = at("logo");
    // Ten looks 0.2 s apart take 2 s, which ends before the splash gives way to the menu at about
    // 3.5 s.
    for (int look = 0; look < 10; ++look) {
      game.wait(0.2f);
      EXPECT_THAT(at("logo"), Near(logo));
    }
    std::vector<std::string> bursts = game.recorder.namesOf("particles");
    std::erase(bursts, "twinkles");
    EXPECT_THAT(bursts, IsEmpty());
  }
}

// Both kits are tapped before the loading screen comes up. The second choice must replace the
// first without opening that screen twice, hence the count of one.
TEST_F(Menus, TheLastCakeChosenIsTheOneThatLoads) {
  game.load("TRB_Level_selection");
  player.settle();
  player.tap(at("kit-1"));
  player.tap(at("kit-3"));
  game.wait(3);
  EXPECT_EQ(world.sceneName(), "TRB_L3_scene1");
  EXPECT_EQ(timesOf("scene", "TRB_Loading"), 1);
}

// With adverts on, so that the ad layer's log tells which advert was asked for.
class MenusWithAdverts : public GameTest {
 protected:
  // The setting goes through the base class into the game's own constructor, so it is in place
  // before a test loads its first scene.
  MenusWithAdverts() : GameTest({.settings = {{"ads", {{"stopShowingAds", false}}}}}) {}

  // The scene indexes of the adverts asked for since the last call.
  std::set<int> advertsAsked() {
    // A set, so an advert asked for twice counts once. The log is swapped for an empty one, which
    // is what makes the next call see newer lines only.
    std::set<int> indexes;
    for (const std::string& line : std::exchange(game.recorder.lines, {})) {
      const auto at = line.find("at scene index ");
      // The searched text is 15 characters long, so the number starts there. The conversion stops
      // at the first character that is no digit: "at scene index 1, x" gives 1.
      if (at != std::string::npos) indexes.insert(std::stoi(line.substr(at + 15)));
    }
    return indexes;
  }
};

// A tag is left in the game manager before the loading scene starts, and that scene turns it into
// an advert and a scene to load. The last two rows are unknown tags: they ask for no advert, stay
// on the loading screen and log an error each. Tags must match in case, as "trb_l1_scene3" shows.
TEST_F(MenusWithAdverts, EveryTagAsksForItsAdvertAndLoadsItsSceneAndAnyOtherStands) {
  struct Route {
    const char* tag;
    std::set<int> advert;
    const char* scene;
  };
  const Route kRoutes[]{
      {"Pindlebox_cake1", {0}, "TRB_L1_scene1"}, {"Pindlebox_cake2", {0}, "TRB_L2_scene1"},
      {"Pindlebox_cake3", {0}, "TRB_L3_scene1"}, {"selection", {0}, "TRB_Level_selection"},
      {"L1_scene9", {0}, "TRB_L1_scene9"},       {"L2_scene11", {1}, "TRB_L2_scene11"},
      {"L2_scene9", {1}, "TRB_L2_scene9"},       {"L3_scene7", {1}, "TRB_L3_scene7"},
      {"L1_scene7", {1}, "TRB_L1_scene7"},       {"L1_scene11", {1}, "TRB_L1_scene11"},
      {"L1_scene3", {1}, "TRB_L1_scene3"},       {"L2_scene16", {1}, "TRB_L2_scene16"},
      {"L2_scene14", {0}, "TRB_L2_scene14"},     {"L2_scene19", {1}, "TRB_L2_scene19"},
      {"L2_scene21", {0}, "TRB_L2_scene21"},     {"L3_scene5", {0}, "TRB_L3_scene5"},
      {"L2_scene5", {0}, "TRB_L2_scene5"},       {"L2_scene3", {1}, "TRB_L2_scene3"},
      {"L1_scene13", {0}, "TRB_L1_scene13"},     {"L2_scene7", {0}, "TRB_L2_scene7"},
      {"L3_scene3", {1}, "TRB_L3_scene3"},       {"L1_scene2", {}, "TRB_Loading"},
      {"trb_l1_scene3", {}, "TRB_Loading"},
  };
  for (const auto& [tag, advert, scene] : kRoutes) {
    GameManager::Instance(world).Scene_name = tag;
    game.load("TRB_Loading");
    // Empties the log of what the load itself wrote, so that the check below sees only the wait.
    advertsAsked();
    game.wait(8);
    EXPECT_EQ(advertsAsked(), advert) << tag;
    EXPECT_EQ(world.sceneName(), scene);
  }
  // The two errors are expected and must be taken out here, or the fixture would fail the test for
  // them when it ends.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("unknown scene tag \"L1_scene2\""),
                                        HasSubstr("unknown scene tag \"trb_l1_scene3\"")));
}

// Four rows of five dots, each dot a wait of 0.07 s, which the steps make five of a sixtieth.
TEST_F(MenusWithAdverts, TheLoadingScreenAsksForItsAdvertAfterItsBarAndLoadsAFifthOfASecondLater) {
  GameManager::Instance(world).Scene_name = "L1_scene3";
  game.load("TRB_Loading");
  advertsAsked();
  // Twenty dots of five steps make 100 steps, about 1.67 s, and a pause of 0.2 s follows. One step
  // is held back, so the advert must be missing now and be there after the next step.
  game.wait(20 * 5 * kStepSeconds + 0.2f - kStepSeconds);
  EXPECT_THAT(advertsAsked(), IsEmpty());
  game.step();
  EXPECT_THAT(advertsAsked(), ElementsAre(1));
  // No network has started yet, so no advert holds the game. A load happens in the next step.
  game.wait(0.2f);
  EXPECT_EQ(world.sceneName(), "TRB_Loading");
  game.step();
  EXPECT_EQ(world.sceneName(), "TRB_L1_scene3");
}

// The rewarded videos are asked for 0.7 s into the splash, and only then is the layer made.
TEST_F(MenusWithAdverts, TheSplashAsksForRewardedVideosAfterSevenTenthsOfASecond) {
  // Each call empties the log, so a true answer means that the request was logged since the call
  // before.
  const auto asked = [&] {
    return std::ranges::any_of(std::exchange(game.recorder.lines, {}), [](const std::string& line) {
      return line.find("Trying to caching ad networks") != std::string::npos;
    });
  };
  game.load("TRB_Splash");
  // The request must fall within the two steps that end at 0.7 s: the first look comes just before
  // them, the second just after.
  game.wait(0.7f - 2 * kStepSeconds);
  EXPECT_FALSE(asked());
  game.wait(2 * kStepSeconds);
  EXPECT_TRUE(asked());
}

TEST_F(MenusWithAdverts, HomeAsksForTheSecondAdvertBeforeTheMenu) {
  game.load("TRB_Level_selection");
  player.tap("home");
  EXPECT_THAT(advertsAsked(), ElementsAre(1));
  game.wait(4);
  EXPECT_EQ(world.sceneName(), "TRB_MainMenu");
}

TEST_F(Menus, LinksOpenAndTheNoAdsFlagShowsOnTheNextVisit) {
  game.load("TRB_MainMenu");
  for (const char* button : {"rate", "privacy", "more-games", "no-ads", "confirm"})
    player.tap(button);
  // Five buttons were tapped but three links are expected, since neither of the last two opens
  // one.
  EXPECT_THAT(game.recorder.namesOf("link"),
              ElementsAre(testing::EndsWith("?id=com.example.pindleboxcakes"), HasSubstr("privacy"),
                          HasSubstr("developer")));
  EXPECT_FALSE(gripOn(object("Play")));
  player.tap("close");
  EXPECT_TRUE(gripOn(object("Play")));
  EXPECT_TRUE(shown("Remove"));
  // Confirming stores the flag, here with the value 0, but leaves the button on screen as it was.
  // Only loading the menu again swaps Remove for Restore.
  EXPECT_EQ(world.stored().get("REMOVE_ADS"), 0);

  game.load("TRB_MainMenu");
  EXPECT_TRUE(shown("Restore") && !shown("Remove"));
}

// While the pop-up is open the spoon beneath it cannot be gripped, and refusing gives it back. The
// last check follows its tap without a wait, so the scene must have changed by the time the tap
// returns.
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
  // Outlives both games. The first one ends with its block, so the second can know of the 5 coins
  // only from this folder.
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

  // Text cut off, a list instead of an object, a fraction, and 2 to the power of 32, which is one
  // more than 32 bits can hold. For each, the manager falls back to the default data and the bad
  // text is kept unchanged under the new name, with no fresh save file beside it.
  for (const char* bad : {"{\"coins\": 5", "[]", "{\"coins\": 1.5}", "{\"coins\": 4294967296}"}) {
    folder.files = {{"GameData.json", bad}};
    manager.LoadProgress();
    EXPECT_EQ(manager.gameData, GameData());
    EXPECT_THAT(folder.files, ElementsAre(testing::Pair("GameData.json.corrupt", bad)));
  }
  // One error for each bad text. This test does not use the fixture, so nothing else looks at the
  // errors.
  EXPECT_EQ(game.errors().size(), 4);
}

}  // namespace
}  // namespace pindlebox
