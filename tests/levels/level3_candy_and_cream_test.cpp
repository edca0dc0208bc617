/*
 * Plays the candy, lipstick, butter and cream scenes in haste, out of turn or twice over, and
 * checks that hints go, steps count once and the chosen colour carries over. A scene is brought to
 * a chosen point by making the first so many gestures of its walkthrough, and the test then acts
 * by hand. Waits between those acts decide how far the scene's own timing has got, so their
 * lengths are part of what is tested. Colours are checked in two places: the number in
 * world.stored() and the names of the sprites on view.
 */
#include <functional>
#include <ranges>

#include "engine/core/box_collider.h"
#include "levels/level3/level3.h"
#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class CandyAndCream : public GameTest {
 protected:
  // The grip is looked up at this very moment, with no settling first. If there is none, value()
  // throws and the test fails instead of tapping somewhere else.
  void tapNow(std::string_view name) { player.tap(gripOn(object(name)).value()); }
  void dragNow(const std::string& item, Vec2 to) {
    // ASSERT_TRUE leaves only this helper, so after a drag that can't be made the calling test
    // records the failure and carries on.
    ASSERT_TRUE(
        player.attempt({.kind = Gesture::Kind::Drag, .items = {item}, .way = {{.point = to}}}));
  }
  // The end is not included: makeFrom(walkthrough, 3, 4) makes the single gesture at index 3. An
  // index past the last gesture throws.
  void makeFrom(const Walkthrough& walkthrough, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) player.make(walkthrough.gestures.at(i));
  }
  // To and fro, a sweep a stroke, for as long as the tool is still held.
  void stir(std::string_view tool, int strokes) {
    // The start is read once, before the press, so the strokes swing about a fixed point even if
    // the tool is taken away: the first sweep is 0.6 long, each later one 1.2, from one side to
    // the other.
    const Vec2 from = at(tool);
    game.press(from);
    for (int stroke = 0; stroke < strokes; ++stroke) {
      player.glide(from + Vec2(stroke % 2 == 0 ? 0.6f : -0.6f, 0), 4);
    }
    game.release();
  }
  // Up to the Next button.
  void playThrough(const std::string& name) {
    // The last gesture is left out, so the walkthrough must have at least one; the scene is at
    // rest but not yet left.
    playUpTo(name, Walkthrough::named(name).gestures.size() - 1);
    player.settle();
  }
  // The colours of the drawings on view whose names begin so.
  std::vector<std::string> coloursSeen(std::string_view drawing) {
    std::vector<std::string> colours;
    world.root().visit([&](const Object& each) {
      const auto* look = each.find<SpriteRenderer>();
      if (!look || !look->sprite || !look->running() || look->colour.a < 0.01f) return;
      const std::string_view name = look->sprite->name();
      // With "smooth." asked for, a sprite named "smooth.green" gives "green". Repeats are kept,
      // so ElementsAre with one colour also demands that just one such drawing is on view.
      if (name.starts_with(drawing)) colours.emplace_back(name.substr(drawing.size()));
    });
    return colours;
  }
};

TEST_F(CandyAndCream, TheChosenColourIsStoredAndCarriedIntoTheNextScene) {
  struct Case {
    std::string variant;
    int stored;
    std::string colour;
  };
  // Pink is the walkthrough without a suffix. Each round overwrites the number stored by the one
  // before, so a scene that ignored the new choice would show the previous colour.
  for (const Case& each : {Case{".blue", 1, "blue"}, {".green", 2, "green"}, {"", 3, "pink"}}) {
    SCOPED_TRACE(each.colour);
    const auto onlyThatColour = testing::ElementsAre(each.colour);
    playThrough("TRB_L3_scene3" + each.variant);
    EXPECT_EQ(world.stored().get("colors"), each.stored);
    EXPECT_THAT(coloursSeen("pan-melted."), onlyThatColour);
    // No variant is named here, so the colour can come only from what the scene before has stored.
    // The lipsticks go by "colors", the cream by "color".
    playThrough("TRB_L3_scene4");
    EXPECT_THAT(coloursSeen("lipsticks-glitter."), onlyThatColour);

    playThrough("TRB_L3_scene6" + each.variant);
    EXPECT_EQ(world.stored().get("color"), each.stored);
    EXPECT_THAT(coloursSeen("smooth."), onlyThatColour);
    playThrough("TRB_L3_scene7");
    EXPECT_THAT(coloursSeen("kit-cream."), onlyThatColour);
  }
}

TEST_F(CandyAndCream, AnUnknownStoredColourCountsAsPink) {
  // The scenes store 1 to 3; 7 lies above that range and -1 below it. Both must be set before the
  // scenes that read them are played.
  world.stored().set("colors", 7);
  world.stored().set("color", -1);
  playThrough("TRB_L3_scene4");
  EXPECT_THAT(coloursSeen("lipsticks-glitter."), testing::ElementsAre("pink"));
  playThrough("TRB_L3_scene7");
  EXPECT_THAT(coloursSeen("kit-cream."), testing::ElementsAre("pink"));
}

// A double tap on the bag must not bring the candy's hint back once the candy is unwrapped.
TEST_F(CandyAndCream, ADoubleTapOnTheBagLeavesNoHintBehind) {
  playUpTo("TRB_L3_scene3", 1);
  game.wait(1.0f);
  tapNow("plestic-bad-1");
  game.wait(0.35f);
  tapNow("plestic-bad-1");
  game.wait(0.2f);
  tapNow("pinkcover-candy");
  // Long enough for a hint started late by the second tap on the bag to show itself.
  game.wait(2.0f);
  EXPECT_FALSE(shown("hand1"));
}

// The wrapper tapped again before the candy can be picked up, and the candy put into the bag
// straight away.
TEST_F(CandyAndCream, TheCandyIsOfferedOnceWhateverTheWrapperIsTapped) {
  playUpTo("TRB_L3_scene3", 2);
  player.settle();
  tapNow("pinkcover-candy");
  game.wait(0.4f);
  tapNow("pinkcover-candy");
  player.make({.kind = Gesture::Kind::Drag,
               .items = {"pink-candy"},
               .way = {{.object = "plestic-bad-1"}},
               .hurry = true});
  player.settle();
  // If the second tap on the wrapper offered the candy again after its drop, a Draggable would be
  // left on it here.
  EXPECT_EQ(object("pink-candy").find<Draggable>(), nullptr);
  EXPECT_EQ(timesOf("particles", "mixparticles1"), 1);
}

TEST_F(CandyAndCream, TheBagPoursOnlyOnce) {
  playUpTo("TRB_L3_scene3", 6);
  game.wait(1.5f);
  tapNow("plestic-bad-1");
  game.wait(1.2f);
  // The drop is aimed at where the box stands now, 1.2 s after the extra tap on the bag, without
  // waiting for the scene to rest.
  dragNow("match-box-stick", at("match-box"));
  player.settle();
  EXPECT_FALSE(kStage.contains(at("match-box")));
  EXPECT_FALSE(shown("hand3"));
}

// A hint that shows as its thing slides in comes in with it, its fingertip on the thing.
TEST_F(CandyAndCream, AHintShownAsItsThingSlidesInPointsAtItFromTheFirstMoment) {
  struct Case {
    std::string walkthrough;
    std::size_t before;
    std::string hint;
    std::string thing;
  };
  for (const Case& each : {Case{"TRB_L3_scene3", 6, "hand3", "match-box-stick"},
                           Case{"TRB_L3_scene4", 0, "hand", "try"}}) {
    SCOPED_TRACE(each.hint);
    playUpTo(each.walkthrough, each.before);
    while (!shown(each.hint)) game.step();
    // The first check falls on the very step in which the hint appears, then on the 19 after it. A
    // hint that came in on a path of its own would miss the collider in one of them.
    for (int step = 0; step < 20; ++step, game.step()) {
      ASSERT_TRUE(object(each.thing).get<BoxCollider>().bounds().contains(at(each.hint)))
          << "step " << step;
    }
  }
}

TEST_F(CandyAndCream, ASecondTapOnTheOpenFridgeDoesNotJamIt) {
  playUpTo("TRB_L3_scene4", 2);
  game.wait(0.7f);
  tapNow("door");
  player.make({.kind = Gesture::Kind::Drag,
               .items = {"lipstics"},
               .way = {{.object = "frig"}},
               .hurry = true});
  player.settle();
  // The door must have its next method to call; without one the scene could not go on.
  EXPECT_EQ(buttonMethod(object("door")), "lipstick1");
}

// The fridge door answers only while it has a step of its own to take, and what a step is done
// with takes its hint along.
TEST_F(CandyAndCream, TheFridgeLeavesNoStepToBeTakenTwiceAndNoHintBehind) {
  const auto tapFour = [this](const char* sparkle) {  // whether or not it answers
    player.settle();
    // The point is fixed before the first tap, so all four land on the same spot even if the
    // sparkle hides or moves after the first.
    const Vec2 where = at(sparkle);
    for (int tap = 0; tap < 4; ++tap, game.wait(0.5f)) player.tap(where);
    player.settle();
  };
  const auto doorAtOnce = [this] {
    player.make({.kind = Gesture::Kind::Tap, .items = {"door"}, .hurry = true});
    player.settle();
  };
  const auto doorAgain = [this] {  // whether or not it answers
    player.settle();
    player.tap(sprite("door").bounds().centre());
    player.settle();
  };
  // The bottle, once over the lipsticks, stays above them until it leaves.
  const auto bottleStaysOver = [this] {
    game.wait(0.4f);
    bool over = true;
    // Once false, the result stays false, so a single step out of 300 with the bottle at or below
    // zero fails the case.
    for (int step = 0; step < 300; ++step, game.step())
      over = over && object("glitter").localPosition.y > 0;
    return over;
  };
  struct Case {
    const char* what;
    std::size_t before;  // gestures of the walkthrough, the last one made just now
    std::function<void()> then;
    // Asked once the taps are made. It may run the game on while it judges, as bottleStaysOver
    // does.
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"the shut door tapped again while the moulds chill", 5, doorAgain,
       [this] { return !shown("hand1"); }},
      // Or the fridge would leave with the other three still in it, off the edge of the stage.
      {"one sparkle tapped four times", 4, [&] { tapFour("snowflake-2"); },
       [this] {
         // Four taps on snowflake-2 count as one sparkle: the other three are still there, the
         // hint still asks for them, and the door has no method until they are done.
         return !buttonMethod(object("door")) && shown("snowflake-1") && shown("snowflake-3") &&
                shown("snowflake-4") && shown("hand1");
       }},
      {"the door tapped the moment the lipsticks have set", 8, doorAtOnce,
       [this] { return kStage.contains(at("glitter")); }},
      {"the door tapped twice as it opens the second time", 8,
       [&] {
         player.settle();
         player.make(
             {.kind = Gesture::Kind::Tap, .items = {"door"}, .hurry = true, .label = "door"});
         game.wait(0.8f);
         // This tap is aimed at a point because the door need not answer it; the gestures that
         // follow are made in a hurry, so that the bottle is on its way as early as it can be.
         player.tap(sprite("door").bounds().centre());
         player.make(
             {.kind = Gesture::Kind::Tap, .items = {"glitter-cap"}, .hurry = true, .label = "cap"});
         player.make({.kind = Gesture::Kind::Drag,
                      .items = {"glitter"},
                      .way = {{.object = "lipstics"}},
                      .hurry = true,
                      .label = "bottle"});
       },
       bottleStaysOver},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    playUpTo("TRB_L3_scene4", each.before);
    each.then();
    EXPECT_TRUE(each.holds());
  }
}

// Once the lipsticks have set, the mould shows no more melted candy; under the glitter the cases
// stay as solid as they were, and only the tips change.
TEST_F(CandyAndCream, TheLipsticksSetOutOfTheCandyAndKeepSolidCasesUnderTheGlitter) {
  // True only if a running drawing such as "lipstick-cases.pink" is found with full alpha. A
  // drawing that is missing counts as not solid, so a gap between two drawings would fail too.
  const auto casesSolid = [this](const std::string& colour) {
    bool solid = false;
    world.root().visit([&](const Object& each) {
      const auto* look = each.find<SpriteRenderer>();
      if (look && look->sprite && look->running() &&
          look->sprite->name() == "lipstick-cases." + colour)
        solid = look->colour.a == 1;
    });
    return solid;
  };
  for (const auto& [variant, colour] :
       {std::pair{"", "pink"}, {".blue", "blue"}, {".green", "green"}}) {
    SCOPED_TRACE(colour);
    const Walkthrough walkthrough = playUpTo(std::string("TRB_L3_scene4") + variant, 10);
    player.settle();
    // Checked before the gesture at index 10 is made; that one starts the change which is then
    // watched for 400 steps.
    EXPECT_THAT(coloursSeen("mould-fill."), testing::Not(testing::Contains(colour)));
    player.make(walkthrough.gestures.at(10));
    bool solidThroughout = true;
    for (int step = 0; step < 400; ++step, game.step()) solidThroughout &= casesSolid(colour);
    EXPECT_TRUE(solidThroughout);
  }
}

TEST_F(CandyAndCream, AKnobTurnedAfterTheStirringDoesNotFetchTheSpoonBack) {
  playThrough("TRB_L3_scene5");
  player.tap("knob");
  player.settle();
  EXPECT_FALSE(kStage.contains(at("spoon")));
  EXPECT_FALSE(kStage.contains(at("bar-back")));
  EXPECT_FALSE(shown("around"));
}

TEST_F(CandyAndCream, AFireLitBeforeTheLastPieceGetsNoHandOnItsKnob) {
  game.load("TRB_L3_scene5");
  // The knob goes first, so the last of the eight pieces finds the fire already lit and has no
  // need to ask for it.
  player.tap("knob");
  for (const char* piece :
       {"butter", "butter1", "butter2", "butter3", "butter4", "butter5", "butter6", "butter7"}) {
    player.tap(piece);
  }
  player.settle();
  EXPECT_FALSE(shown("hand"));
}

TEST_F(CandyAndCream, APieceTappedAsTheDishSlidesInGetsNoHandAfterIt) {
  game.load("TRB_L3_scene5");
  // Without the hurry the tap would not come while the dish is still sliding in, and the hint
  // would have had its time to show.
  player.hurried = true;
  player.tap("butter4");
  player.settle();
  EXPECT_FALSE(shown("hand1"));
}

// The knob first, or eight taps on one piece: either way the butter's step is over.
TEST_F(CandyAndCream, TheDishKeepsNoHandOnceItsButterIsDone) {
  for (const std::vector<std::string>& taps :
       {std::vector<std::string>{"knob"}, std::vector<std::string>(8, "butter")}) {
    SCOPED_TRACE(taps.front());
    game.load("TRB_L3_scene5");
    player.settle();
    // The hand must be seen first, or its absence further down would prove nothing.
    ASSERT_TRUE(shown("hand1"));
    for (const std::string& each : taps) player.tap(each);
    player.settle();
    EXPECT_FALSE(shown("hand1"));
    // After the eight taps on one piece the fire still has to be lit; in the other case it already
    // is. Either way the stirring follows, so a hand that came back during it is caught as well.
    if (taps.front() != "knob") player.tap("knob");
    player.settle();
    stir("spoon", 140);
    player.settle();
    EXPECT_FALSE(shown("hand1"));
    EXPECT_FALSE(shown("hand"));
  }
}

TEST_F(CandyAndCream, OfTwoBottlesTheLastDecides) {
  const Walkthrough walkthrough = playUpTo("TRB_L3_scene6.blue", 3);
  dragNow("green", at("surface"));
  player.settle();
  // Each bottle offered the spoon, yet a press on it is one grip: one stirring sound.
  game.press(at("spoon"));
  game.release();
  EXPECT_EQ(timesOf("sound", "spoon_sound"), 1);
  // The remaining stirring is the walkthrough's own gesture at index 3, made with both bottles
  // already poured.
  makeFrom(walkthrough, 3, 4);
  player.settle();
  EXPECT_EQ(world.stored().get("color"), 2);
  EXPECT_THAT(coloursSeen("smooth."), testing::ElementsAre("green"));
}

TEST_F(CandyAndCream, ABottleThatEndsOnceTheCreamTakesColourChangesNothing) {
  playUpTo("TRB_L3_scene6.blue", 3);
  game.wait(3.3f);  // the tray is about to leave
  dragNow("green", at("surface"));
  game.wait(0.8f);  // the spoon is in, and the green still pours
  stir("spoon", 110);
  player.settle();
  // Blue is 1. In the test above the green had come to rest before the stirring and so decided the
  // colour; here its pour is still going on when the cream takes colour, and its end must not
  // store 2.
  EXPECT_EQ(world.stored().get("color"), 1);
  EXPECT_THAT(coloursSeen("smooth."), testing::ElementsAre("blue"));
  EXPECT_FALSE(kStage.contains(at("spoon")));
}

TEST_F(CandyAndCream, AToolTakenAwayWhileHeldFallsSilent) {
  struct Case {
    std::string walkthrough;
    std::size_t gesturesFirst;
    std::string tool;
    std::string clip;
  };
  for (const Case& each :
       {Case{"TRB_L3_scene6.blue", 3, "spoon", "stir"}, Case{"TRB_L3_scene7", 8, "bit", "whisk"}}) {
    SCOPED_TRACE(each.walkthrough);
    playUpTo(each.walkthrough, each.gesturesFirst);
    player.settle();
    stir(each.tool, 110);
    // The strokes go on after the tool has left the hand, and the release comes only at the end.
    // The loop must be gone whichever of the two ended the grip.
    EXPECT_EQ(std::ranges::count(game.recorder.looping | std::views::values, each.clip), 0);
  }
}

TEST_F(CandyAndCream, ABottleHeldWhileItsTrayLeavesGoesAfterIt) {
  playUpTo("TRB_L3_scene6.blue", 3);
  // The bottle is held in place while settle() lets the tray go, so it must catch up after the
  // tray instead of staying behind on the stage.
  game.press(at("green"));
  player.settle();
  game.release();
  EXPECT_FALSE(kStage.contains(at("green")));
}

TEST_F(CandyAndCream, TheCreamSceneHasItsOwnWayHome) {
  game.load("TRB_L3_scene6");
  // Both answers to the pop-up are tried: the first leaves the scene as it is, so home can be
  // tapped again, and the second leads out.
  for (const char* button : {"home", "no-button-pop-up", "home", "pop-up-button"})
    player.tap(button);
  game.wait(0.5f);
  EXPECT_EQ(world.sceneName(), "TRB_Level_selection");
}

TEST_F(CandyAndCream, TheSunsAnswerOnlyWhileTheOvenIsOn) {
  const Walkthrough walkthrough = playUpTo("TRB_L3_scene7", 0);
  player.settle();
  EXPECT_EQ(buttonMethod(object("effect")), std::nullopt);

  makeFrom(walkthrough, 0, 7);
  game.wait(2.3f);
  // The sun is tapped by its position 2.3 s after the seventh gesture, whether or not it answers;
  // a second oven_sound would mean that it still did.
  player.tap(at("effect"));
  player.settle();
  EXPECT_EQ(timesOf("sound", "oven_sound"), 1);
}

TEST_F(CandyAndCream, AnOvenTappedBeforeItsHandShowsLeavesNoHandBehind) {
  struct Case {
    std::size_t gesturesFirst;
    std::string tapped;
    std::string hand;
  };
  for (const Case& each : {Case{0, "oven-door", "hand"}, Case{3, "effect", "hand (2)"}}) {
    SCOPED_TRACE(each.tapped);
    playUpTo("TRB_L3_scene7", each.gesturesFirst);
    // Only this one tap is hurried, to get in before the hand shows; the settling after it gives a
    // late hand time to appear.
    player.hurried = true;
    player.tap(each.tapped);
    player.hurried = false;
    player.settle();
    EXPECT_FALSE(shown(each.hand));
  }
}

TEST_F(CandyAndCream, ADoorShutTwiceLightsTheSunsOnce) {
  playUpTo("TRB_L3_scene7", 2);
  player.settle();
  player.tap("oven-door");
  game.wait(0.35f);
  tapNow("oven-door");
  // The sun is tapped at once, while the second tap on the door may still be taking effect. If
  // that lit the suns again, effect and its hand would be back on view at the end.
  player.hurried = true;
  player.tap("effect");
  player.hurried = false;
  player.settle();
  EXPECT_FALSE(shown("effect"));
  EXPECT_FALSE(shown("hand (2)"));
  EXPECT_EQ(timesOf("sound", "Audio Source"), 1);
}

TEST_F(CandyAndCream, EachSunCountsOnceSoTheBakeEndsWithNoneLeftLit) {
  playUpTo("TRB_L3_scene7", 3);
  player.settle();
  // Four taps, but only three different suns, since "effect (1)" is tapped twice. The one left,
  // "effect", must keep its hand, and only its own tap brings the next hand and fills the bar to
  // 1.
  for (const char* sun : {"effect (1)", "effect (1)", "effect (2)", "effect (3)"}) {
    player.tap(at(sun));
    game.wait(0.5f);
  }
  player.settle();
  EXPECT_TRUE(shown("hand (2)"));
  EXPECT_FALSE(shown("hand"));
  player.tap("effect");
  player.settle();
  EXPECT_FALSE(shown("hand (2)"));
  EXPECT_TRUE(shown("hand"));
  EXPECT_FLOAT_EQ(object("bar-front").localScale.x, 1);
}

TEST_F(CandyAndCream, TheBowlCannotFollowTheOvenOffTheStage) {
  playUpTo("TRB_L3_scene7", 9);
  player.settle();
  const Vec2 rest = at("bowl-back");
  game.press(rest + Vec2(1.5f, 0));
  player.glide({-3.2f, rest.y}, 20);
  game.release();
  player.settle();
  EXPECT_THAT(at("bowl-back"), Near(rest));
  // Back at rest, the bowl must still be draggable, or its step could no longer be made.
  EXPECT_NE(object("bowl-back").find<Draggable>(), nullptr);
}

TEST_F(CandyAndCream, AnEraserWipesDustOnlyOverTheKitAndOnlyUntilItIsGone) {
  playUpTo("TRB_L3_scene7", 9);
  player.settle();
  // A reference to the renderer's own alpha, so each check below reads its value at that moment.
  // The dust and the eraser are both made here and do not come from the scene.
  float& dust = world.create("dust-pink").add<SpriteRenderer>().colour.a;
  Object& eraser = world.create("reazer");
  eraser.setPosition({2.5f, 2, 0});
  ComponentTypes types;
  level3::addScene7(types);
  // The behaviour is found under its registered name and put on the eraser by calling what find()
  // gives back.
  types.find("L3_scene7_Drag")(eraser);
  game.wait(0.1f);

  game.press(at("reazer"));
  player.glide({2, 1.5f}, 10);
  // This first glide stays away from the kit, so nothing may be wiped. The next one only just
  // reaches it and may take off less than 0.3; the long rub then brings the alpha down to about 0.
  EXPECT_EQ(dust, 1);
  player.glide(at("kit"), 20);
  EXPECT_THAT(dust, testing::AllOf(testing::Lt(1), testing::Gt(0.7f)));
  player.glide(at("kit") + Vec2(1, 0), 150);
  EXPECT_NEAR(dust, 0, 0.011f);
  EXPECT_EQ(timesOf("sound", "bit1_sound"), 0);
}

}  // namespace
}  // namespace pindlebox
