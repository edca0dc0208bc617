#include <ranges>

#include "shell/game_manager.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

class Finishing : public GameTest {
 protected:
  void hurry(const std::string& item) {
    player.make({.kind = Gesture::Kind::Tap, .items = {item}, .hurry = true, .label = item});
  }
  // Next, until the eating scene has dressed the cake.
  void goAndEat() {
    for (const std::string scene = world.sceneName(); world.sceneName() == scene; game.wait(0.3f)) {
      hurry("Next_button");
    }
    game.wait(2.1f);
  }
  std::vector<std::string> onCake(std::string_view copy) {
    std::vector<std::string> designs;
    for (const auto& part : object("FinalKit").children()) {
      if (part->name == copy) designs.emplace_back(part->get<SpriteRenderer>().sprite->name());
    }
    return designs;
  }
};

TEST_F(Finishing, QuickPicksAndSkippedPanelsEndWithTheNewestPicksInPlace) {
  game.load("TRB_L1_scene14");
  for (const char* box : {"box-stars", "box-berries", "box-daisies"}) hurry(box);
  for (int panel = 0; panel < 6; ++panel) hurry("Next_button");
  player.tap("topping-gems");
  player.tap("topping-flowers");
  hurry("topping-cherries");
  hurry("topping-butterflies");
  goAndEat();
  EXPECT_THAT(onCake("cake1(Clone)"), ElementsAre("daisies"));
  EXPECT_THAT(onCake("stone(Clone)"), ElementsAre("gems", "butterflies"));
  EXPECT_THAT(at("cake1(Clone)"), Near({0, 0.03f}));
  EXPECT_THAT(Vec2(object("FinalKit").children().back()->position()), Near({0, 0.03f}));
}

TEST_F(Finishing, BackReopensAPanelAndAPickDuringTheFinaleStillCounts) {
  game.load("TRB_L3_scene8");
  for (const char* item : {"front-ribbon", "Next_button", "lipstick-stars", "back", "front-starry"})
    player.tap(item);
  for (int panel = 0; panel < 5; ++panel) player.tap("Next_button");
  player.tap("tray-doily");
  hurry("Next_button");
  player.tap("tray-petals");
  goAndEat();
  EXPECT_THAT(onCake("Kit_front(Clone)"), ElementsAre("4-starry"));
  EXPECT_THAT(onCake("try(Clone)"), ElementsAre("3-petals"));
  EXPECT_THAT(at("try(Clone)"), Near({0, -1.63f}));
}

// The older of two quick picks goes when its own step ends, not a pick later.
TEST_F(Finishing, TheOlderPickGoesAtTheEndOfItsOwnStep) {
  game.load("TRB_L1_scene14");
  hurry("box-stars");
  hurry("box-berries");
  game.wait(0.44f);  // past the end of the first pick's step, short of the second's
  std::vector<std::string> left;
  for (const auto& pick : object("kit_cointainer").children()) {
    if (!pick->destroyed()) left.emplace_back(pick->get<SpriteRenderer>().sprite->name());
  }
  EXPECT_THAT(left, ElementsAre("berries"));
}

// After the last panel the designs still answer, and a pick brings Next and Back as ever.
TEST_F(Finishing, APickAfterTheLastPanelShowsNextAndBack) {
  const Walkthrough walkthrough = Walkthrough::named("TRB_L3_scene8");
  playUpTo("TRB_L3_scene8", walkthrough.gestures.size() - 2);
  player.settle();
  ASSERT_FALSE(world.findObject("back"));
  player.tap("tray-gold");
  EXPECT_TRUE(world.findObject("Next_button"));
  EXPECT_TRUE(world.findObject("back"));
  player.finish({.scene = walkthrough.scene, .gestures = {walkthrough.gestures.back()}});
  EXPECT_EQ(world.sceneName(), walkthrough.next);
}

// The parts reach the cake in the order of the done test, whatever the order of the panels.
TEST_F(Finishing, TheDoneTestGathersInItsOwnOrder) {
  const std::pair<const char*, std::vector<std::string>> scenes[] = {
      {"TRB_L1_scene14",
       {"cake1(Clone)", "kit2(Clone)", "brush 1(Clone)", "lipstick2(Clone)", "try2(Clone)",
        "mascara(Clone)"}},
      {"TRB_L2_scene23",
       {"cake(Clone)", "kit1(Clone)", "lipstick1(Clone)", "try1(Clone)", "nailpolish1(Clone)"}},
      {"TRB_L3_scene8",
       {"Kit_front(Clone)", "kit(Clone)", "Brush(Clone)", "lipstick(Clone)", "try(Clone)",
        "nailpolish(Clone)"}},
  };
  for (const auto& [scene, order] : scenes) {
    const Walkthrough walkthrough = Walkthrough::named(scene);
    playUpTo(scene, walkthrough.gestures.size() - 2);
    player.settle();
    std::vector<std::string> gathered;
    for (const auto& part : object("FinalKit").children()) {
      if (part->name.ends_with("(Clone)") && part->name != "stone(Clone)")
        gathered.push_back(part->name);
    }
    EXPECT_EQ(gathered, order) << scene;
  }
}

TEST_F(Finishing, NamesLeftFromAnotherCakeAreSkipped) {
  GameManager& state = GameManager::Instance(world);
  state.stone_name = state.Kit_name = state.Try_name = "of another cake";
  for (const auto& [scene, first] :
       {std::pair("TRB_L1_scene14", "box-stars"), {"TRB_L2_scene23", "case-coral"}}) {
    game.load(scene);
    player.tap(first);
    goAndEat();
    object("FinalKit").destroy();
  }
}

TEST_F(Finishing, BitesCutTheCakeAndEatAgainMakesItWhole) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene24", 0);
  const Vec2 spot(1.5f, -1);
  const Colour whole = game.pixelAt(spot);
  player.tap(Vec2(2.3f, 0));
  EXPECT_EQ(GameManager::Instance(world).count, 0);
  for (int bite = 0; bite < 11; ++bite) player.tap(spot - Vec2(0.6f, 0));
  player.tap(Vec2(-2, 2));
  game.wait(5);
  EXPECT_NE(game.pixelAt(spot), whole);
  EXPECT_EQ(timesOf("particles", "p1"), 2);  // once in each of the two scenes

  player.tap("EatAgain");
  EXPECT_EQ(game.pixelAt(spot), whole);
  player.finish(walkthrough);
  EXPECT_FALSE(world.findObject("FinalKit"));
}

// Ten bites in one place leave the rest of the box standing: nothing sweeps it away.
TEST_F(Finishing, TheTenthBiteLeavesTheCakeAsTheBitesLeftIt) {
  game.load("TRB_L1_scene15");
  const Vec2 corner(-1.6f, 2.4f);
  const Colour wall = game.pixelAt(corner);
  playUpTo("TRB_L1_scene15", 0);
  game.wait(2.1f);
  ASSERT_NE(game.pixelAt(corner), wall);
  for (int bite = 0; bite < 10; ++bite) player.tap(Vec2(1, -1));
  game.wait(8);
  EXPECT_EQ(GameManager::Instance(world).count, 10);
  EXPECT_NE(game.pixelAt(corner), wall);
}

// Where bites side by side used to leave a scrap of lid or outline standing between them.
TEST_F(Finishing, NoScrapHangsBetweenTheBites) {
  const struct {
    const char* scene;
    std::size_t bites;
    std::vector<Vec2> gaps;
  } cases[] = {
      {"TRB_L2_scene24", 6, {{-0.77f, 1.65f}, {0.7f, 1.63f}, {-0.9f, 2.88f}}},
  };
  for (const auto& [scene, bites, gaps] : cases) {
    game.load(scene);  // with no cake
    std::vector<Colour> wall;
    for (const Vec2 gap : gaps) wall.push_back(game.pixelAt(gap));
    playUpTo(scene, bites);
    game.wait(2);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      EXPECT_EQ(game.pixelAt(gaps[i]), wall[i])
          << scene << " at " << gaps[i].x << ", " << gaps[i].y;
    }
    object("FinalKit").destroy();
  }
}

// A bite is a mouthful where the child taps: two low ones leave most of the cake standing, and
// ten spread over it leave little of it on the plate. The plate itself is not eaten: the cake is
// what the bites can take.
TEST_F(Finishing, TwoLowBitesLeaveMostOfTheCakeAndTenSpreadLeaveLittle) {
  std::vector<Vec2> spots;
  for (float y = -2.3f; y < 2.95f; y += 0.2f) {
    for (float x = -2.1f; x < 2.2f; x += 0.2f) spots.emplace_back(x, y);
  }
  std::vector<Vec2> upper;
  for (float y = 0.5f; y < 2.95f; y += 0.02f) {
    for (float x = -2.1f; x < 2.2f; x += 0.02f) upper.emplace_back(x, y);
  }
  const auto bite = [&](const std::vector<Vec2>& taps) {
    for (const Vec2 tap : taps) player.tap(tap);
    game.wait(12);  // the finale's confetti has gone
    return game.pixelsAt(spots);
  };
  for (const char* scene : {"TRB_L1_scene15", "TRB_L2_scene24", "TRB_L3_scene9"}) {
    playUpTo(scene, 0);
    game.wait(2.1f);
    const std::vector<Colour> whole = game.pixelsAt(spots);
    const std::vector<Colour> twoLow = bite({{0, 0.3f}, {-1.2f, -1}});
    std::vector<Vec2> everywhere;
    for (float y = -2.3f; y < 2.95f; y += 0.4f) {
      for (float x = -2.1f; x < 2.25f; x += 0.4f) everywhere.emplace_back(x, y);
    }
    const std::vector<Colour> plate = bite(everywhere);
    const std::vector<Colour> lidGone = game.pixelsAt(upper);
    player.tap("EatAgain");
    game.wait(2.1f);
    const std::vector<Colour> tenSpread = bite({{-1.5f, 2.5f},
                                                {0, 2.5f},
                                                {1.5f, 2.5f},
                                                {-1.5f, 1},
                                                {0, 1},
                                                {1.5f, 1},
                                                {-1.5f, -1},
                                                {0, -1},
                                                {1.5f, -1},
                                                {0, -2}});
    // Above the plate, not a speck of the lid is left between those bites.
    const std::vector<Colour> lidNow = game.pixelsAt(upper);
    EXPECT_EQ(std::ranges::count_if(std::views::iota(0u, upper.size()),
                                    [&](std::size_t i) { return lidNow[i] != lidGone[i]; }),
              0)
        << scene;
    const auto count = [&](auto&& which) {
      return std::ranges::count_if(std::views::iota(0u, spots.size()), which);
    };
    const auto cake = count([&](std::size_t i) { return whole[i] != plate[i]; });
    const auto leftOfTwo =
        count([&](std::size_t i) { return whole[i] != plate[i] && twoLow[i] == whole[i]; });
    const auto leftOfTen =
        count([&](std::size_t i) { return whole[i] != plate[i] && tenSpread[i] != plate[i]; });
    EXPECT_GT(leftOfTwo * 5, cake * 3) << scene << ": " << leftOfTwo << " of " << cake;
    EXPECT_LT(leftOfTen * 7, cake) << scene << ": " << leftOfTen << " of " << cake;
    object("FinalKit").destroy();
  }
}

// Next is a button of the interface: it answers every tap, however quick the last one was.
TEST_F(Finishing, NextAnswersTwoQuickTaps) {
  for (const auto& [scene, third] : {std::pair("TRB_L1_scene14", "lipstick-panel"),
                                     {"TRB_L2_scene23", "lipstick-panel"},
                                     {"TRB_L3_scene8", "brush-panel"}}) {
    playUpTo(scene, 1);
    player.settle();
    const Vec2 next = *gripOn(object("Next_button"));
    player.tap(next);
    player.tap(next);
    player.settle();
    EXPECT_TRUE(world.findObject(third)) << scene;
  }
}

// A pick just before the way on still greets the child while the scene is on show, and goes to
// the eating scene as it landed, before any re-dressing there.
TEST_F(Finishing, APickJustBeforeTheWayOnStillBurstsAndIsEaten) {
  for (const auto& [scene, design, burst, copy, eaten] :
       {std::tuple("TRB_L1_scene14", "topping-gems", "particles", "stone(Clone)", "gems"),
        {"TRB_L2_scene23", "plate-sunburst", "particles1", "try1(Clone)", "sunburst"},
        {"TRB_L3_scene8", "tray-gold", "Bubbles1", "try(Clone)", "1-gold"}}) {
    const Walkthrough walkthrough = playUpTo(scene, Walkthrough::named(scene).gestures.size() - 2);
    player.settle();
    const std::size_t from = game.recorder.events.size();
    hurry(design);
    game.wait(0.1f);
    player.tap(*gripOn(object("Next_button")));
    game.wait(1);
    ASSERT_EQ(world.sceneName(), walkthrough.next);
    std::vector<std::string> beforeTheLoad;
    for (std::size_t i = from; i < game.recorder.events.size(); ++i) {
      const auto& event = game.recorder.events[i];
      if (event.kind == "scene") break;
      beforeTheLoad.push_back(event.name);
    }
    EXPECT_THAT(beforeTheLoad, Contains(burst)) << scene;
    EXPECT_THAT(beforeTheLoad, Contains(MatchesRegex("complete_sound[123]"))) << scene;
    EXPECT_THAT(onCake(copy), Contains(eaten)) << scene;
    object("FinalKit").destroy();
  }
}

// Bites on both sides and one below leave the lid standing on nothing: it goes with the last of
// them, and the cake under the bites stays.
TEST_F(Finishing, WhatABiteLeavesStandingOnNothingFalls) {
  game.load("TRB_L2_scene24");
  const std::vector<Vec2> spots{{0, 2.5f}, {0, -1.4f}};
  const std::vector<Colour> wall = game.pixelsAt(spots);
  playUpTo("TRB_L2_scene24", 0);
  game.wait(2.1f);
  player.tap(Vec2(-1.4f, 1));
  player.tap(Vec2(1.4f, 1));
  game.wait(1);
  EXPECT_NE(game.pixelsAt(spots)[0], wall[0]);
  player.tap(Vec2(0, 0));
  game.wait(1);
  const std::vector<Colour> now = game.pixelsAt(spots);
  EXPECT_EQ(now[0], wall[0]);
  EXPECT_NE(now[1], wall[1]);
}

// Presses that slide off the way on skip its wait; still the eating scene comes once, with the
// cake.
TEST_F(Finishing, TheWayOnPressedAgainLoadsTheEatingSceneOnce) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene23", 10);
  player.settle();
  const Vec2 next = *gripOn(object("Next_button"));
  for (int press = 0; press < 3; ++press) {
    game.press(next);
    game.wait(0.03f);
    game.move({0, 0});
    game.release();
    game.wait(0.03f);
  }
  game.wait(1);
  EXPECT_EQ(timesOf("scene", walkthrough.next), 1);
  EXPECT_TRUE(world.findObject("cake(Clone)"));
}

// The box comes on the platter that it was built on, and keeps it to the table if no plate is
// chosen.
TEST_F(Finishing, TheFirstCakeKeepsItsPlatterUntilAPlateIsChosen) {
  const Vec2 rim(-2.35f, -1);
  game.load("TRB_L1_scene15");  // with no cake
  const Colour floor = game.pixelAt(rim);
  game.load("TRB_L1_scene14");
  EXPECT_NE(game.pixelAt(rim), floor);
  hurry("box-stars");
  for (int panel = 0; panel < 7; ++panel) hurry("Next_button");
  goAndEat();
  EXPECT_NE(game.pixelAt(rim), floor);
}

// A panel passed without a pick leaves the part as the child made it, and the cake is eaten so.
TEST_F(Finishing, APanelPassedWithoutAPickCarriesWhatTheChildMade) {
  const struct {
    const char* scene;
    const char* firstPick;  // which brings Next
    int panels;
    std::vector<const char*> made;
  } cases[] = {
      {"TRB_L1_scene14",
       "box-stars",
       7,
       {"home-made-mascara", "home-made-lipsticks", "home-made-brush", "home-made-palette",
        "home-made-platter"}},
      {"TRB_L2_scene23", "case-coral", 5, {"home-made-polish", "home-made-palette", "first-plate"}},
  };
  for (const auto& [scene, firstPick, panels, made] : cases) {
    game.load(scene);
    hurry(firstPick);
    for (int panel = 0; panel < panels; ++panel) hurry("Next_button");
    goAndEat();
    ASSERT_NE(world.sceneName(), scene);
    for (const char* part : made) {
      const Object* found = world.findObject(part);
      EXPECT_TRUE(found && found->parent() == &object("FinalKit")) << scene << ": " << part;
    }
    object("FinalKit").destroy();
  }
}

TEST_F(Finishing, TheExitPopUpLeavesNoCakeBehind) {
  for (const char* scene : {"TRB_L1_scene15", "TRB_L2_scene24", "TRB_L3_scene9"}) {
    playUpTo(scene, 2);
    for (const char* item : {"home", "no-button-pop-up", "home", "pop-up-button"}) player.tap(item);
    game.wait(4);
    EXPECT_EQ(world.sceneName(), "TRB_Level_selection");
    EXPECT_FALSE(world.findObject("FinalKit")) << scene;
  }
}

TEST_F(Finishing, TheThirdCakeComesInTheColoursChosen) {
  world.stored().set("color", 1);
  world.stored().set("colors", 2);
  playUpTo("TRB_L3_scene8", 2);
  player.tap("lipstick-glitter");
  goAndEat();
  EXPECT_EQ(sprite("cream").sprite->name(), "kit-cream.blue");
  EXPECT_THAT(onCake("lipstick(Clone)"), ElementsAre("1-glitter.green"));
}

}  // namespace
}  // namespace pindlebox
