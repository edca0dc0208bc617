#include "engine/core/box_collider.h"
#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class SpongeAndCandy : public GameTest {
 protected:
  float alpha(std::string_view name) { return sprite(name).colour.a; }
  Rect bounds(std::string_view name) { return sprite(name).bounds(); }
  bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
  }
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
    if (gesture.items.front() != "start") player.tap(at("off-button"));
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
  playUpTo("TRB_L2_scene3", 6);
  for (const char* star : {"STAR-1 (3)", "STAR-1 (2)", "STAR-1 (1)", "STAR-1"}) player.tap(star);
  player.settle();
  EXPECT_EQ(alpha("cake-after"), 1);
  EXPECT_FALSE(shown("STAR-1") || shown("hand6"));
  EXPECT_EQ(buttonMethod(object("ovan-door")), "oven_doorbtn2");
}

// A star counts once: tapped again, it is no second star, and the baking waits for the others.
TEST_F(SpongeAndCandy, EachStarCountsOnce) {
  playUpTo("TRB_L2_scene3", 6);
  for (int tap = 0; tap < 4; ++tap) {
    game.press(at("STAR-1 (1)"));
    game.move(at("STAR-1 (1)") + Vec2(0, 1.2f));  // slid off: no press wait
    game.release();
  }
  player.settle();
  EXPECT_LT(alpha("cake-after"), 1);
  EXPECT_TRUE(shown("STAR-1") && shown("hand6"));
  EXPECT_FALSE(buttonMethod(object("STAR-1 (1)")).has_value());
  for (const char* star : {"STAR-1 (3)", "STAR-1 (2)", "STAR-1"}) player.tap(star);
  player.settle();
  EXPECT_EQ(alpha("cake-after"), 1);
  EXPECT_EQ(buttonMethod(object("ovan-door")), "oven_doorbtn2");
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

// Each opening of the oven answers once: a press slid off the door, which starts no wait, and a tap
// on the open door 0.8 s later open it once. The open door stands wholly on the stage, clear of the
// tin.
TEST_F(SpongeAndCandy, TheDoorOpensOnceEachTimeAndStandsOnTheStageWhenOpen) {
  for (const auto& [before, sound] :
       {std::pair<std::size_t, const char*>(0, "oven_doorsound"), {10, "Finsih_sound"}}) {
    SCOPED_TRACE(sound);
    playUpTo("TRB_L2_scene3", before);
    player.settle();
    const long heard = timesOf("sound", sound);
    const Vec2 door = bounds("ovan-door").centre();
    game.press(door);
    player.glide(door + Vec2(0, -3), 4);  // off the door before letting go
    game.release();
    game.wait(0.8f);
    game.press(bounds("ovan-door").centre());
    game.release();
    player.settle();
    EXPECT_EQ(timesOf("sound", sound), heard + 1);
    EXPECT_TRUE(within(bounds("ovan-door"), kStage));
    EXPECT_FALSE(bounds("ovan-door").overlaps(bounds("bowl-back")));
  }
}

// A door or a dial answers once though it is tapped again before it has done (the first press
// slides off, which starts no wait): the next thing's hand, once heeded, does not come back.
TEST_F(SpongeAndCandy, EachDoorAndDialAnswersOnceAndTheNextHandGoesForGood) {
  struct Twice {
    const char* scene;
    std::size_t gesture;
    const char* item;
    const char* next;
    const char* hint;  // the next thing's
  };
  for (const Twice& twice : {Twice{"TRB_L2_scene3", 3, "button-2", "button", "hand2"},
                             Twice{"TRB_L2_scene3", 4, "button", "start", "hand5"},
                             Twice{"TRB_L2_scene5", 0, "fridge-door", "try", "hand 1"}}) {
    SCOPED_TRACE(twice.item);
    playUpTo(twice.scene, twice.gesture);
    player.settle();
    const Vec2 grip = gripOn(object(twice.item)).value();
    game.press(grip);
    player.glide({grip.x, -4.6f}, 4);  // to the table's edge, off each of them
    game.release();
    game.wait(0.1f);
    game.press(grip);
    game.release();
    player.make({.kind = Gesture::Kind::Tap, .items = {twice.next}, .hurry = true});
    player.settle();
    EXPECT_FALSE(shown(twice.hint));
  }
}

// The tin tapped again the moment it is in, before the door has shut over it (the first press
// slides off, which starts no wait): the door shuts once, and the dials come once.
TEST_F(SpongeAndCandy, TheTinGoesInOnceThoughTappedAgainAsTheDoorShuts) {
  playUpTo("TRB_L2_scene3", 2);
  player.settle();
  const Vec2 tin = at("bowl-back");
  game.press(tin);
  game.move(tin + Vec2(0, 3));
  game.release();
  game.press(tin);
  game.release();
  player.settle();
  EXPECT_EQ(timesOf("sound", "oven_doorsound"), 2);  // opened once, and shut once
}

// Nothing in the oven moves, pulses or lights up before its step: the stars stand still until they
// are tapped, the glow is steady, and the start button is not drawn lit before it is pressed.
TEST_F(SpongeAndCandy, TheOvenLightsOnlyAtItsPressAndItsStarsStandStill) {
  playUpTo("TRB_L2_scene3", 5);
  player.settle();
  bool litBeforeThePress = false;
  world.root().visit([&](const Object& object) {
    const auto* look = object.find<SpriteRenderer>();
    litBeforeThePress = litBeforeThePress || (object.active() && look && look->running() &&
                                              look->sprite->id == "kitchen/oven-button.green");
  });
  EXPECT_FALSE(litBeforeThePress);
  player.tap("start");
  const auto still = [&] {
    std::vector<float> now{sprite("glow").colour.a};
    for (const char* star : {"STAR-1", "STAR-1 (1)", "STAR-1 (2)", "STAR-1 (3)"}) {
      now.insert(now.end(), {at(star).x, at(star).y, object(star).scale().x});
    }
    return now;
  };
  game.wait(0.1f);
  const std::vector<float> first = still();
  for (const float later : {0.25f, 0.4f}) {
    game.wait(later);
    EXPECT_EQ(still(), first);
  }
}

// Where scenes 5 to 7 leave what they made. The steps' places stay; the layout puts them there.
TEST_F(SpongeAndCandy, WhatEachSceneMadeIsLeftWhereItBelongs) {
  // The set clock goes to stand beside the fridge, not on its door.
  playUpTo("TRB_L2_scene5", 5);
  player.settle();
  EXPECT_FALSE(bounds("fridge-door").contains(at("clock")));
  EXPECT_TRUE(within(bounds("clock-face"), kStage));

  // The pieces go back into the tray, which stays on the board.
  playUpTo("TRB_L2_scene6", 5);
  player.settle();
  EXPECT_TRUE(within(bounds("try_rect"), kStage));
  EXPECT_TRUE(within(bounds("mixture final"), bounds("try_rect")));

  // The two rows of stars lie side by side on the cloud, none on another.
  playUpTo("TRB_L2_scene7", 2);
  player.settle();
  std::vector<Vec2> stars{at("star")};
  for (int i = 1; i <= 10; ++i) stars.push_back(at("star (" + std::to_string(i) + ")"));
  for (std::size_t a = 0; a < stars.size(); ++a) {
    EXPECT_TRUE(bounds("cloud").contains(stars[a]));
    for (std::size_t b = a + 1; b < stars.size(); ++b) {
      EXPECT_GT(glm::distance(stars[a], stars[b]), 0.55f) << a << " and " << b;
    }
  }
}

// The tap that finishes scene 5, 6 or 8 plays the ending once, though the child taps again while
// the thing still answers as the Part has it (the first press slides off, which starts no wait).
TEST_F(SpongeAndCandy, TheLastTapPlaysTheEndingOnce) {
  struct Last {
    const char* scene;
    std::size_t gesture;  // whose last tap finishes the scene
    const char* item;
    float again;       // seconds later
    const char* kind;  // of what the ending plays once
    const char* ending;
  };
  for (const Last& last :
       {Last{"TRB_L2_scene5", 5, "fridge-door", 0.15f, "sound", "Complete_sound"},
        Last{"TRB_L2_scene6", 4, "mixture final", 3, "particles", "p2"},
        Last{"TRB_L2_scene8", 3, "moetar", 1.6f, "particles", "p2"}}) {
    SCOPED_TRACE(last.scene);
    const Walkthrough walkthrough = playUpTo(last.scene, last.gesture);
    Gesture allButOne = walkthrough.gestures.at(last.gesture);
    allButOne.times -= 1;
    if (allButOne.times > 0) player.make(allButOne);
    player.settle();
    const long endings = timesOf(last.kind, last.ending);
    const Vec2 grip = gripOn(object(last.item)).value();
    game.press(grip);
    player.glide(grip + Vec2(0, -4), 4);
    game.release();
    game.wait(last.again);
    game.press(object(last.item).get<BoxCollider>().bounds().centre());
    game.release();
    game.wait(5);
    EXPECT_EQ(timesOf(last.kind, last.ending), endings + 1);
  }
}

}  // namespace
}  // namespace pindlebox
