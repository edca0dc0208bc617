// Shaping the palette, the brush and the mascara: the ways that the walkthroughs do not take.
#include "engine/core/animation.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class MakeUp : public GameTest {
 protected:
  void grab(std::string_view item) {
    player.settle();
    const Vec2 grip = gripOn(object(item)).value();
    offset_ = grip - at(item);
    game.press(grip);
  }
  void holdOver(std::string_view target, float seconds) {
    game.move(at(target) + offset_);
    game.wait(seconds);
  }
  void letGo() {
    game.release();
    player.settle();
  }
  // A tap whose finger wanders off the button before it lifts: the button then takes the next
  // tap at once, without its rest.
  void slideOff(std::string_view button) {
    game.press(at(button));
    game.wait(0.08f);
    game.move({kStage.left + 0.2f, kStage.bottom + 0.2f});
    game.wait(0.08f);
    game.release();
  }

  std::vector<std::string> handsOnStage() {
    std::vector<std::string> hands;
    world.root().visit([&](const Object& each) {
      const auto* look = each.find<SpriteRenderer>();
      if (look && look->running() && look->sprite && look->sprite->id == "ui/hand" &&
          kStage.contains(each.position())) {
        hands.push_back(each.name);
      }
    });
    return hands;
  }

 private:
  Vec2 offset_{0};
};

using testing::ElementsAre;

TEST_F(MakeUp, ASwipeActsOnceAndALeftOneEndsTheSwiping) {
  playUpTo("TRB_L1_scene9", 1);
  player.settle();
  EXPECT_EQ(timesOf("sound", "complete_sound1") + timesOf("sound", "complete_sound2"), 1);

  const Walkthrough walkthrough = playUpTo("TRB_L1_scene9", 0);
  const Vec2 blue = at("stick-blue");
  player.make(walkthrough.gestures.at(1));
  player.settle();
  EXPECT_FALSE(shown("hand")) << "a right swipe can no longer be made";
  player.make(walkthrough.gestures.at(0));
  player.settle();
  EXPECT_THAT(at("stick-blue"), Near(blue));
  player.make(walkthrough.gestures.at(2));
  player.settle();
  EXPECT_THAT(handsOnStage(), ElementsAre("hand3"));
}

// The press twists twice. A third tap, quick after one that slid off, neither twists it again
// nor sends it off a second time, so the kit's own hint and button come once.
TEST_F(MakeUp, ThePressTwistsTwiceAndNoMore) {
  playUpTo("TRB_L1_scene9", 6);
  const auto wins = [&] {
    return timesOf("sound", "complete_sound1") + timesOf("sound", "complete_sound2");
  };
  player.settle();
  player.tap(at("press"));
  player.settle();
  const long afterOneTwist = wins();
  slideOff("press");
  game.wait(0.2f);
  player.tap(at("press"));
  EXPECT_EQ(wins(), afterOneTwist + 1);
  for (int step = 0; step < stepsIn(2) && !shown("hand7"); ++step) game.step();
  player.tap(at("press-after"));
  player.settle();
  EXPECT_THAT(handsOnStage(), ElementsAre("hand8"));
}

// The upper cut's hint is due 1.1 s after that cut: the lower one may come before or after it.
TEST_F(MakeUp, BothCutsInOneStrokeLeaveNoHintBehind) {
  for (const float beforeTheLowerCut : {0.1f, 1.5f}) {
    SCOPED_TRACE(beforeTheLowerCut);
    playUpTo("TRB_L1_scene10", 0);
    game.recorder.events.clear();
    grab("knife");
    holdOver("line", beforeTheLowerCut);
    holdOver("line1", 0.1f);
    letGo();
    EXPECT_EQ(timesOf("sound", "knife_sound"), 2);
    EXPECT_THAT(handsOnStage(), ElementsAre("hand2"));
  }
}

TEST_F(MakeUp, TheBrushAndItsHintStayAwayOnceTheHeadIsDusted) {
  for (const float dustedBeforeTheDip : {0.0f, 1.5f}) {
    SCOPED_TRACE(dustedBeforeTheDip);
    playUpTo("TRB_L1_scene10", 4);
    grab("brush");
    holdOver("circle-final_rect", dustedBeforeTheDip);
    holdOver("bowl-back_rect", 0.5f);
    holdOver("circle-final_rect", 2);
    letGo();
    EXPECT_FALSE(kStage.contains(at("brush")));
    EXPECT_THAT(handsOnStage(), ElementsAre("hand6"));
  }
}

TEST_F(MakeUp, TheHalvesAskForAnEleventhPatAndThenNoMore) {
  playUpTo("TRB_L1_scene11", 1);
  for (int pat = 0; pat < 11; ++pat) {
    player.settle();
    game.wait(0.5f);
    if (pat == 0) {
      EXPECT_THAT(handsOnStage(), ElementsAre("hand1"));
    } else {
      EXPECT_THAT(handsOnStage(), testing::IsEmpty());
    }
    EXPECT_EQ(timesOf("sound", "End_sound"), 0);
    player.tap(Vec2(0));  // where the line was
  }
  player.tap(Vec2(0));
  player.settle();
  EXPECT_EQ(timesOf("sound", "End_sound"), 1);
  EXPECT_EQ(timesOf("particles", "p2"), 1) << "the finale";
  EXPECT_THAT(handsOnStage(), testing::IsEmpty());
}

// The roll answers as soon as it is on the stage, so a child may split it while it still comes in.
TEST_F(MakeUp, ARollSplitAsItArrivesGetsNoLineOrHintAfterwards) {
  game.load("TRB_L1_scene11");
  game.wait(0.15f);
  ASSERT_GT(at("stick").x, 0.3f) << "still on its way";
  player.tap(at("stick"));
  player.settle();
  EXPECT_FALSE(shown("line"));
  EXPECT_THAT(handsOnStage(), ElementsAre("hand1"));
}

// The line's button is never switched off, yet the roll is split once: a second tap, at once or
// after the pats, brings back neither the hint nor the win sound.
TEST_F(MakeUp, TheRollIsSplitOnlyOnce) {
  const Walkthrough walkthrough = playUpTo("TRB_L1_scene11", 0);
  player.settle();
  const Vec2 line = at("line-button");
  slideOff("line-button");
  player.tap(line);
  player.settle();
  EXPECT_EQ(timesOf("sound", "complete_sound1") + timesOf("sound", "complete_sound2"), 1);
  player.make(walkthrough.gestures.at(1));
  player.settle();
  EXPECT_THAT(handsOnStage(), testing::IsEmpty()) << "after the first pats";
  player.make(walkthrough.gestures.at(2));
  player.settle();
  const long wins = timesOf("sound", "complete_sound1");
  player.tap(line);
  player.settle();
  EXPECT_THAT(handsOnStage(), testing::IsEmpty());
  EXPECT_EQ(timesOf("sound", "complete_sound1"), wins);
}

// The blades stand still until the scissors are first held; from then on they open and shut at
// the animation's own pace, a frame each half second, let go or not.
TEST_F(MakeUp, TheScissorsSnipFromTheFirstHoldOn) {
  playUpTo("TRB_L1_scene12", 3);
  const auto turnsIn = [&](float seconds) {
    int turns = 0;
    const Sprite* frame = sprite("snipping").sprite;
    for (int step = 0; step < stepsIn(seconds); ++step) {
      game.step();
      turns += std::exchange(frame, sprite("snipping").sprite) != sprite("snipping").sprite;
    }
    return turns;
  };
  EXPECT_EQ(turnsIn(1.2f), 0);
  grab("seasior");
  holdOver("brush-shadow", 0);
  EXPECT_EQ(turnsIn(1.2f), 2);
  letGo();
  EXPECT_TRUE(shown("snipping"));
  EXPECT_EQ(turnsIn(1.2f), 2);
}

// A child grips where the fingertip starts and moves as it moves. The box's one hint goes with the
// first part that is picked up, so the other three are put in without one.
TEST_F(MakeUp, FollowingTheHandFillsTheBoxAndPoursEveryBowl) {
  const Walkthrough walkthrough = playUpTo("TRB_L1_scene13", 0);
  for (std::size_t drag = 0; drag < 8; ++drag) {
    player.settle();
    game.wait(1);
    const auto hands = handsOnStage();
    if (drag >= 1 && drag <= 3) {
      EXPECT_THAT(hands, testing::IsEmpty()) << "before drag " << drag;
      player.make(walkthrough.gestures.at(drag));
      continue;
    }
    ASSERT_EQ(hands.size(), 1u) << "before drag " << drag;
    const Vec2 by = object(hands[0]).get<Animation>().by;
    Vec2 start = at(hands[0]);
    for (int step = 0; step < 150; ++step) {
      game.wait(kStepSeconds);
      if (glm::dot(at(hands[0]) - start, by) < 0) start = at(hands[0]);
    }
    game.press(start);
    for (int step = 1; step <= 20; ++step) {
      game.move(start + by * (step / 20.0f));
      game.wait(0.03f);
    }
    game.release();
  }
  player.settle();
  EXPECT_EQ(timesOf("sound", "End_sound"), 1);
}

}  // namespace
}  // namespace pindlebox
