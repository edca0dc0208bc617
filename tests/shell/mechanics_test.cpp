/*
 * Tries the mechanics of play one at a time in small scenes written out here: buttons, drags,
 * rubbing, stirring, pouring, taps, swipes and blinking. Touches are simulated through game and
 * player, and what reaches Cook is added to its done list, whether by a bound message, a sweep or
 * a CookDrag that drops its object. takeDone empties that list, so each expectation covers what
 * came since the last one, and the order of steps within a test matters.
 */
#include "engine/core/box_collider.h"
#include "shell/cooking/stirring.h"
#include "shell/cooking/swipe_detector.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"
#include "shell/scene_button.h"
#include "tests/support/scratch_scenes.h"

namespace pindlebox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Cook : public StirringScript {
 public:
  Cook() : StirringScript({.winSounds = 2}, "batter") {}

  using StirringScript::crossFade;
  using StirringScript::effectTap;
  using StirringScript::pour;
  using StirringScript::stir;

  std::vector<std::string> done;
  SwipeDetector swipe;
  bool listening = true;  // the swipe's gate

 private:
  void bind(Bindings& bindings) override {
    StirringScript::bind(bindings);
    bindings.method("down", [this] { done.push_back("down"); });
    bindings.method("other", [this] { done.push_back("other"); });
    bindings.methodTakingInt("up",
                             [this](int item) { done.push_back("up " + std::to_string(item)); });
  }
  void update() override {
    StirringScript::update();
    if (listening) swipe.watch(world());
  }
  void swept(int a) override {
    done.push_back("sweep " + std::to_string(a));
    // The third sweep ends the stirring from within the callback, so a further stroke must not be
    // reported.
    if (a == 3) endStirring();
  }
};

class CookDrag : public DragHandler<Cook> {
  void pressed() override {
    if (!is("spoon")) return;
    playWhileHeld("noise");
    script().grabTool();
  }
  void dragged() override {
    // drop ends the drag while the finger is still down and hands back the script, so the object
    // stays where it is and is recorded once.
    if (is("jug") && inside(Rect{1, 2, 1, 2})) drop().done.push_back("jug");
    if (is("spoon")) clampTo({-1, 1, -3.5f, -2.5f});
    if (is("brush") &&
        rub({.target = "cake", .reveal = "cake", .cover = "batter", .bar = "fill"})) {
      drop().done.push_back("brush");
    }
  }
};

class Mechanics : public ScratchTest {
 protected:
  Mechanics() {
    // Both types must be registered before load, because the scene text names them.
    scenes.componentTypes.add<Cook>("Cook");
    scenes.componentTypes.add<CookDrag>("CookDrag");
    // The cake starts at alpha 0 and the fill at a width of 0, so their values read directly as
    // progress. The jug has no place given and stands at the origin, and the cup takes its place
    // from the tray.
    load(R"(
include: common/cooking
objects:
  script: {Cook: {obj: spoon}}
  knob: {at: [2, 3], SceneButton: {ActionDown: down, ActionUp: up, itemNumber: 7}}
  bell:
    at: [2.5, -1.5]
    SceneButton: {ActionDown: down, ActionUp: other, buttonPressedSound: button, targetScale: 1}
  jug: {CookDrag: }
  spoon: {at: [0, -3], CookDrag: }
  brush: {at: [-2, 0], CookDrag: }
  cake: {at: [-2, 2], size: 1, alpha: 0}
  batter: {size: 1}
  fill: {scale: [0, 1]}
  noise: {sound: {clip: stir, loop: true}}
  sparkles: {like: sparkles}
  tray: {at: [2, 1], children: {cup: {CookDrag: }}}
)");
  }

  Cook& cook() { return world.component<Cook>(); }
  std::vector<std::string> takeDone() { return std::exchange(cook().done, {}); }
};

TEST_F(Mechanics, AButtonSwellsSendsBothMessagesAndRests) {
  game.press({2, 3});
  EXPECT_THAT(takeDone(), IsEmpty());
  game.wait(0.05f);
  EXPECT_THAT(takeDone(), ElementsAre("down"));
  EXPECT_FLOAT_EQ(object("knob").localScale.x, 1.1f);

  // The reroute replaces the down message alone: the release still sends up with itemNumber 7. The
  // tap 0.05 seconds later comes too soon to send anything, so no "other" is heard.
  cook().reroute("knob", "other");
  game.release();
  game.wait(0.05f);
  player.tap(Vec2(2, 3));
  EXPECT_THAT(takeDone(), ElementsAre("up 7"));
  EXPECT_EQ(object("knob").localScale.x, 1);

  game.wait(0.3f);
  game.press({2, 3});
  // Disabling a button under the finger lets the press already begun send both of its messages;
  // the tap a second later adds none.
  cook().disableButton("knob");
  game.release();
  game.wait(1);
  player.tap(Vec2(2, 3));
  EXPECT_THAT(takeDone(), ElementsAre("other", "up 7"));
}

TEST_F(Mechanics, AButtonThatDoesNotSwellSendsAtOnceAndOneWithNothingToSendStillSounds) {
  // With a targetScale of 1 there is no swelling to wait for, so the message is there before any
  // time passes.
  game.press({2.5f, -1.5f});
  EXPECT_THAT(takeDone(), ElementsAre("down"));
  game.release();
  EXPECT_THAT(takeDone(), ElementsAre("other"));

  game.wait(0.3f);
  cook().reroute("bell", "");
  player.tap(Vec2(2.5f, -1.5f));
  EXPECT_THAT(takeDone(), ElementsAre("other"));

  game.wait(0.3f);
  // Without a target no message goes out, yet the sound still plays: one press and two taps make
  // three.
  object("bell").get<SceneButton>().targetObject = {};
  player.tap(Vec2(2.5f, -1.5f));
  EXPECT_THAT(takeDone(), IsEmpty());
  EXPECT_EQ(timesOf("sound", "button"), 3);
}

TEST_F(Mechanics, SlidingOffAButtonTakesBackTheRelease) {
  int downs = 0;
  object("knob").get<SceneButton>().ButtonDownEvent.add([&](SceneButton&) { ++downs; });
  game.press({2, 3});
  // Off, on and off again: coming back raises the down event a second time but does not send the
  // down message again, and a release off the button sends no up.
  for (const float y : {0, 3, 0}) {
    game.wait(0.2f);
    game.move({2, y});
  }
  game.wait(0.2f);
  game.release();
  game.wait(0.2f);
  EXPECT_THAT(takeDone(), ElementsAre("down"));
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(object("knob").localScale.x, 1);
}

TEST_F(Mechanics, ADragSnapsBackOnTheEdgeAndDropsInside) {
  game.press({0.25f, 0});
  // The jug was gripped 0.25 to the right of its centre and keeps that offset, so it reaches x =
  // 1, exactly on the edge of the rectangle. The edge does not count as inside, and the jug goes
  // back.
  game.move({1.25f, 1.5f});
  game.release();
  EXPECT_THAT(at("jug"), Near({0, 0}));

  game.press({0, 0});
  game.move({1.5f, 1.5f});
  EXPECT_FALSE(object("jug").find<BoxCollider>());
  // A handler that comes back under the finger has not been pressed.
  cook().offer<CookDrag>("jug");
  game.move({0, 0});
  game.release();
  EXPECT_THAT(at("jug"), Near({1.5f, 1.5f}));
  EXPECT_THAT(takeDone(), ElementsAre("jug"));
  EXPECT_EQ(timesOf("sound", "down_sound"), 1);
  EXPECT_TRUE(gripOn(object("jug")));
}

// Put back where it was picked up, it would stay half way in, or hang where its tray has left.
TEST_F(Mechanics, AThingCaughtOnItsWayOrOnAMovingTrayGoesBackToItsPlace) {
  // The jug is caught as its move begins, so its place is the end of that move, not the point
  // where the finger took it.
  cook().moveTo("jug", {0, 3}, 0.5f);
  game.press({0, 0});
  game.wait(1);
  game.release();
  EXPECT_THAT(at("jug"), Near({0, 3}));

  // The cup's place is relative to its tray: the tray moves 0.5 to the right during the hold, and
  // so does the place the cup returns to.
  cook().moveTo("tray", {2.5f, 1}, 0.5f);
  game.press({2, 1});
  game.wait(1);
  game.release();
  EXPECT_THAT(at("cup"), Near({2.5f, 1}));
}

TEST_F(Mechanics, RubbingKeepsItsProgressAndEndsOnlyInsideTheTarget) {
  game.press({-2, 0});
  game.move({-2, 2});
  game.wait(49 * kStepSeconds);
  game.release();
  game.press({-2, 0});
  // Three seconds held away from the cake add nothing, and letting go took nothing away. Back on
  // the cake, the rubbing resumes from half and ends between 0.8 and 0.9 seconds later.
  game.wait(3);
  EXPECT_NEAR(sprite("cake").colour.a, 0.5f, 1e-4);
  EXPECT_NEAR(object("fill").localScale.x, 0.495f, 1e-4);
  game.move({-2, 2});
  game.wait(0.8f);
  EXPECT_THAT(takeDone(), IsEmpty());
  game.wait(0.1f);
  EXPECT_THAT(takeDone(), ElementsAre("brush"));
}

TEST_F(Mechanics, EachSweepCountsOnceAndTheLastSilencesTheHeldTool) {
  cook().stir.on = true;
  game.press({0, -3});
  // These moves lead to the right without turning back, so they make one sweep. The last goes
  // beyond the limits on both axes, and the spoon is held at their corner, (1, -3.5).
  for (const Vec2 to : {Vec2(0, 0), Vec2(0.3f, -3), Vec2(0.6f, -3), Vec2(3, -5)}) {
    game.move(to);
    game.wait(0.15f);
  }
  EXPECT_THAT(takeDone(), ElementsAre("sweep 1"));
  EXPECT_THAT(at("spoon"), Near({1, -3.5f}));
  EXPECT_TRUE(sprite("batter").flipX);
  EXPECT_EQ(game.recorder.looping.size(), 1);

  // Three turns give only two more sweeps, because the third sweep ends the stirring, which also
  // stops the held sound and turns the batter back.
  for (const float x : {-1, 1, -1}) game.move({x, -3});
  game.wait(1);
  EXPECT_THAT(takeDone(), ElementsAre("sweep 2", "sweep 3"));
  EXPECT_THAT(game.recorder.looping, IsEmpty());
  EXPECT_FALSE(sprite("batter").flipX);
  EXPECT_TRUE(world.scheduler().idle());
}

TEST_F(Mechanics, APourFlowsForTwoSecondsWhileTheFillGoesOnGrowing) {
  cook().run(cook().pour({.container = "jug", .tilt = 80, .sound = "noise", .fills = "fill"}));
  game.wait(0.75f);
  EXPECT_THAT(game.recorder.looping, IsEmpty());
  // The sound still loops at 2.75 seconds and has stopped by 2.8, so the flow ends within that
  // last 0.05. The bar is then near 0.8, still short of full.
  game.wait(2);
  EXPECT_EQ(game.recorder.looping.size(), 1);
  game.wait(0.05f);
  EXPECT_THAT(game.recorder.looping, IsEmpty());
  EXPECT_EQ(timesOf("particles", "sparkles"), 1);
  EXPECT_NEAR(object("fill").localScale.x, 0.8f, 0.01);
}

TEST_F(Mechanics, TheWinSoundIsOneOfTheScenesOwn) {
  for (int i = 0; i < 50; ++i) cook().win_sound_play();
  const auto heard = game.recorder.namesOf("sound");
  // The set folds repeats and sorts the names, so the check fails if either sound never came up or
  // a third one did.
  EXPECT_THAT(std::set(heard.begin(), heard.end()),
              ElementsAre("complete_sound1", "complete_sound2"));
}

TEST_F(Mechanics, TapsStepALayerUpToItsLimitAndABarByQuarters) {
  TapCounter counter(3);
  using enum TapCounter::Tap;
  // The fourth tap is past the counter's limit but still fades and fills. The alpha goes 0.5, 1
  // and then stays at 1, while the bar needs all four quarters to reach 1.
  for (const auto expected : {Early, Early, Last, Spare}) {
    EXPECT_EQ(counter.tap(), expected);
    cook().crossFade("cake", "batter", 0.5f);
    cook().effectTap({.bar = "fill"});
    game.wait(0.2f);
  }
  EXPECT_EQ(sprite("cake").colour.a, 1);
  EXPECT_EQ(object("fill").localScale.x, 1);
}

TEST_F(Mechanics, ASwipeIsLevelAndNotOnAPopUp) {
  const auto swipe = [&](Vec2 by) {
    game.press({0, 4});
    game.move(Vec2(0, 4) + by);
    game.release();
    return cook().swipe.right() - cook().swipe.left();
  };
  // One down for two across still counts as a swipe to the right, while one down for one across
  // counts as neither.
  EXPECT_EQ(swipe({2, -1}), 1);
  EXPECT_EQ(swipe({0, 0}), 0);
  EXPECT_EQ(swipe({-2, 0}), -1);
  EXPECT_EQ(swipe({1, -1}), 0);
  // Pressed before the gate opened, a stroke to the left must not be read from the last press.
  cook().listening = false;
  game.press({4, 4});
  cook().listening = true;
  game.move({2, 4});
  game.release();
  EXPECT_EQ(cook().swipe.right() - cook().swipe.left(), 0);
  player.tap("home");
  EXPECT_EQ(swipe({2, 0}), 0);
}

using Blinking = ScratchTest;

TEST_F(Blinking, LoopsThroughBeingSwitchedOffRunsBackwardsOnceAndEndsWithNoFrames) {
  load(R"(
objects:
  a: {size: 1, BlinkAnimation: {animArray: [fx/dot, fx/star, fx/heart], loop: true}}
  b: {size: 1}
  empty: {BlinkAnimation: {loop: true}})");
  // Switching the component off must not stop its loop. The message then has it play the same
  // frames on b, from last to first.
  object("a").components().back()->setEnabled(false);
  object("a").send("repeatAnimation", "b");
  std::vector<std::string> frames;
  for (int i = 0; i < 4; ++i) {
    game.wait(0.5f);
    frames.push_back(std::string(sprite("a").sprite->name()) + ' ' +
                     std::string(sprite("b").sprite->name()));
  }
  // Each entry pairs a with b: a wraps round to dot after heart, while b reaches dot on the third
  // sample and rests there. The object named empty loops over no frames at all, which must do no
  // harm.
  EXPECT_THAT(frames, ElementsAre("dot heart", "star star", "heart dot", "dot dot"));
}

}  // namespace
}  // namespace pindlebox
