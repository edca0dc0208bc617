#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class SpongeAndCandy : public GameTest {
 protected:
  float alpha(std::string_view name) { return sprite(name).colour.a; }
  // Taps one spot every half second, whatever is there by then.
  void drum(Vec2 spot, int taps) {
    for (int i = 0; i < taps; ++i) {
      player.tap(spot);
      game.wait(0.3f);
    }
  }
};

TEST_F(SpongeAndCandy, BeatingLandsThreeHeartsOnTheBarAndLeavesOnlyBatter) {
  playUpTo("TRB_L2_scene1", 6);
  player.settle();
  for (const char* heart : {"heart", "heart (1)", "heart (2)"}) {
    EXPECT_EQ(object(heart).parent(), &object("bar-back")) << heart;
  }
  EXPECT_THAT(Vec2(object("heart (2)").localPosition), Near({1.35f, -0.0152f}));
  for (const char* layer :
       {"milk", "flour", "sugar-in-bowl", "egg_bowl", "better-bowl", "mixture-1", "mixture-2"}) {
    EXPECT_EQ(alpha(layer), 0) << layer;
  }
  EXPECT_EQ(alpha("final_mixture"), 1);
}

TEST_F(SpongeAndCandy, TheOvenStartsOnlyInItsTurnAndOnlyOnce) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene3", 0);
  for (const Gesture& gesture : walkthrough.gestures) {
    player.settle();
    if (gesture.items.front() == "Next_button") break;
    if (gesture.items.front() != "start") player.tap(at("on-button"));
    EXPECT_EQ(gripOn(object("start")).has_value(), gesture.items.front() == "start");
    player.make(gesture);
  }
  EXPECT_EQ(timesOf("sound", "oven_sound"), 1);
}

TEST_F(SpongeAndCandy, HurriedTapsOnTheDoorAndTheTinLeaveTheOvenToBeFinished) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene3", 0);
  const auto hurry = [&](const char* item, int taps, float apart) {
    player.settle();
    for (int tap = 0; tap < taps; ++tap) {
      game.press(at(item));
      game.release();
      game.wait(apart);
    }
  };
  hurry("ovan-door", 3, 0.3f);
  hurry("bowl-back", 4, 0.35f);
  // The door opened once, and shut once over the tin, which took the later taps.
  EXPECT_EQ(timesOf("sound", "oven_doorsound"), 2);
  player.rescue(walkthrough);
  EXPECT_EQ(timesOf("scene", "TRB_L2_scene4"), 1);
}

TEST_F(SpongeAndCandy, HurriedTapsOnTheFridgeAndTheTrayLeaveTheClockToBeTurned) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene5", 0);
  player.settle();
  for (const char* item : {"fridge-door", "fridge-door", "fridge-door", "try", "try", "try"}) {
    game.press(at(item));
    game.release();
    game.wait(0.35f);
  }
  // The door opened once, the tray went in once, and no hint is left pointing at either.
  EXPECT_EQ(timesOf("sound", "fridge-door"), 1);
  EXPECT_EQ(timesOf("sound", "sound"), 1);
  player.settle();
  EXPECT_FALSE(shown("hand 1") || shown("hand 2") || shown("hand"));
  player.rescue(walkthrough);
  EXPECT_EQ(timesOf("sound", "Nedl_sound"), 4);
  EXPECT_EQ(timesOf("scene", "TRB_L2_scene6"), 1);
}

TEST_F(SpongeAndCandy, TheSpongeIsDoneWhicheverStarsAreTapped) {
  const std::vector<std::vector<std::string>> orders{
      {"STAR-1 (3)", "STAR-1 (2)", "STAR-1 (1)", "STAR-1"},
      {"STAR-1 (1)", "STAR-1 (1)", "STAR-1 (1)", "STAR-1 (1)"},
  };
  for (const auto& order : orders) {
    playUpTo("TRB_L2_scene3", 6);
    for (const std::string& star : order) player.tap(star);
    player.settle();
    EXPECT_EQ(alpha("cake-after"), 1);
    EXPECT_FALSE(shown("STAR-1") || shown("hand6"));
    EXPECT_EQ(buttonMethod(object("ovan-door")), "oven_doorbtn2");
  }
}

TEST_F(SpongeAndCandy, TheSpoonSlidesOnlySidewaysAtTheOneHeightWhereItStirs) {
  playUpTo("TRB_L2_scene4", 2);
  player.settle();
  game.press(at("spoon"));
  for (const auto& [to, held] : {std::pair(Vec2(3, 2), Vec2(0.644f, -0.31f)),
                                 {Vec2(-3, -4), Vec2(-0.87f, -0.31f)},
                                 {Vec2(0, 3), Vec2(0, -0.31f)}}) {
    game.move(to);
    EXPECT_THAT(at("spoon"), Near(held));
  }
  game.release();
}

TEST_F(SpongeAndCandy, ExtraTapsOnThePressLeaveNoHintBehind) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene6", 2);
  player.settle();
  drum(at("desing"), 4);
  Gesture trim = walkthrough.gestures.at(3);
  trim.hurry = true;
  player.make(trim);
  player.settle();
  EXPECT_FALSE(shown("hand"));
  EXPECT_TRUE(shown("hand1"));
  // The knife came once, and went once its work was done.
  EXPECT_THAT(Vec2(object("Knife").localPosition), Near({4.24f, 0.15f}));
  EXPECT_EQ(timesOf("particles", "sparkles (2)"), 1);
}

TEST_F(SpongeAndCandy, ATwiceTappedBagIsOfferedOnceAndADropPipesOneRope) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene2", 1);
  player.settle();
  drum(at("cone-front"), 2);
  ASSERT_EQ(timesOf("particles", "sparkles (1)"), 2);
  Gesture pipe = walkthrough.gestures.at(2);
  pipe.hurry = true;
  pipe.times = 1;
  player.make(pipe);
  // While the first rope is piped the bag can be neither picked up nor pointed at.
  game.wait(0.6f);
  EXPECT_EQ(object("comoplete-cone").find<Draggable>(), nullptr);
  EXPECT_FALSE(shown("hand (1)"));
  player.settle();
  EXPECT_EQ(object("1").localScale.x, 1);
  EXPECT_EQ(object("1 (1)").localScale.x, 0);
}

TEST_F(SpongeAndCandy, ASwipeToTheLeftCountsOnlyAfterOneToTheRight) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene7", 0);
  player.make(walkthrough.gestures.at(1));
  player.make(walkthrough.gestures.at(0));
  player.settle();
  EXPECT_FALSE(shown("doted-line"));
  EXPECT_TRUE(shown("doted-line (3)"));
  EXPECT_EQ(timesOf("particles", "p1"), 0);
}

}  // namespace
}  // namespace pindlebox
