#include <ranges>

#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class Level3Baking : public GameTest {
 protected:
  // How many of the walkthrough's gestures lead there.
  static constexpr std::size_t kDoorShut = 12;

  void poke(std::string_view name) {
    player.tap(sprite(name).bounds().centre());
    game.wait(0.5f);
  }
};

TEST_F(Level3Baking, TapsOutOfTurnBakeOnceAndLeaveNoHandBehind) {
  playUpTo("TRB_L3_scene1", kDoorShut);
  player.tap("button-2");
  poke("oven-door");
  EXPECT_TRUE(shown("hand1 (3)"));
  poke("button-2");
  player.settle();
  poke("button-1");

  EXPECT_EQ(timesOf("sound", "oven_sound"), 1);
  EXPECT_EQ(sprite("sponge").colour.a, 1);
  EXPECT_TRUE(shown("hand2"));
  EXPECT_FALSE(shown("hand1 (3)"));
  EXPECT_FALSE(shown("hand1 (4)"));
}

// With the second knob turned first, the first knob's hand goes when that knob stops answering,
// before the door's hand comes.
TEST_F(Level3Baking, TheFirstKnobsHandGoesBeforeTheDoorsComes) {
  playUpTo("TRB_L3_scene1", kDoorShut);
  player.settle();
  player.tap("button-2");
  for (int step = 0; step < 600 && !shown("hand2"); ++step) game.step();
  ASSERT_TRUE(shown("hand2"));
  EXPECT_FALSE(shown("hand1 (3)"));
}

// A press slid off the door as it opens, and a second tap straight after: it opens once.
TEST_F(Level3Baking, TheDoorOpensOnceForTwoQuickTaps) {
  playUpTo("TRB_L3_scene1", 9);
  player.settle();
  const Vec2 door = sprite("oven-door").bounds().centre();
  game.press(door);
  game.move(door + Vec2(3, 0));
  game.release();
  game.press(door);
  game.release();
  player.settle();
  EXPECT_EQ(timesOf("sound", "oven_doorsound"), 1);
}

// The cake's own batter, and the spare one with an oven worked by taps alone.
struct Oven {
  std::string walkthrough;
  std::size_t ovenIn;    // gestures made when the oven has come
  std::size_t doorShut;  // and when its door is shut on the tin
  std::string doorHint;  // the hand that asks for the door to be opened once the bake is over
};

void PrintTo(const Oven& oven, std::ostream* out) { *out << oven.walkthrough; }

class Level3Ovens : public Level3Baking, public testing::WithParamInterface<Oven> {
 protected:
  // How far round a knob is, as the z of its turn.
  float knob(std::string_view button) { return object(button).child(0).localRotation.z; }
  bool baking() const {
    return std::ranges::count(game.recorder.looping | std::views::values, "oven") > 0;
  }
};

TEST_P(Level3Ovens, KnobsDoNothingUntilTheDoorIsShutOnTheTin) {
  const Walkthrough walkthrough = playUpTo(GetParam().walkthrough, GetParam().ovenIn);
  for (std::size_t next = GetParam().ovenIn; next < GetParam().doorShut; ++next) {
    player.settle();
    poke("button-1");
    poke("button-2");
    EXPECT_EQ(timesOf("particles", "Bubbles"), 0);
    player.make(walkthrough.gestures.at(next));
  }
  poke("button-2");
  EXPECT_EQ(timesOf("particles", "Bubbles"), 1);
}

// With the second knob turned first, the first one can still be turned while the oven bakes; a
// turn begun just before the knobs go back, or a tap after, leaves it off.
TEST_P(Level3Ovens, AKnobLeftForLateStaysOffOnceTheBakeIsOver) {
  // Steps from the second knob's tap until the door's hand shows, 0.2 s after the first knob is
  // sent back to off, in a game of its own.
  const auto untilTheKnobsGoBack = [this] {
    HeadlessGame other;
    Player player(other);
    const Walkthrough walkthrough = Walkthrough::named(GetParam().walkthrough);
    player.begin(walkthrough);
    for (std::size_t i = 0; i < GetParam().doorShut; ++i) player.make(walkthrough.gestures.at(i));
    player.settle();
    player.tap("button-2");
    const auto on = [&] {
      return std::abs(other.world.object("button-2").child(0).localRotation.z) > 0.7f;
    };
    int steps = 0;
    for (; !on(); ++steps) other.step();
    const auto& hand = other.world.object(GetParam().doorHint).get<SpriteRenderer>();
    for (; !hand.enabled(); ++steps) other.step();
    return steps;
  };
  const int knobsBack = untilTheKnobsGoBack();
  for (const int early : {18, 0}) {
    SCOPED_TRACE(early);
    playUpTo(GetParam().walkthrough, GetParam().doorShut);
    player.settle();
    player.tap("button-2");
    for (int step = 0; step < knobsBack - early; ++step) game.step();
    const Vec2 knob1 = at("button-1");
    game.press(knob1);
    game.release();
    player.settle();
    EXPECT_NEAR(knob("button-1"), 0, 1e-4f);
    EXPECT_TRUE(shown(GetParam().doorHint)) << "the door's hand stays";
  }
}

TEST_P(Level3Ovens, TheDoorIsDeafWhileTheOvenBakes) {
  const Walkthrough walkthrough = playUpTo(GetParam().walkthrough, GetParam().doorShut + 2);
  const Vec2 tin = at("try");
  game.wait(0.5f);
  player.tap(at("oven-door"));
  game.wait(0.5f);
  EXPECT_THAT(at("try"), Near(tin));
  if (walkthrough.scene == "TRB_L3_scene1") {
    EXPECT_FALSE(shown("hand1 (3)")) << "the hint of a knob that is turned";
  }
}

// The spare door keeps its first method until the tin is in; once open, it has no more to do.
TEST_F(Level3Baking, TheSpareDoorTappedAgainLeavesTheTinInTheOven) {
  playUpTo("Spare_Mixing", 10);
  player.settle();
  // The door again, and the tin at once, before the door's second `wait` is over.
  game.press(at("oven-door"));
  game.release();
  game.press(at("try"));
  game.release();
  player.settle();
  EXPECT_EQ(buttonMethod(object("oven-door")), std::nullopt);
  EXPECT_EQ(buttonMethod(object("try")), "oven_door2");
}

// A press slid off the door as it opens the oven, and a second tap straight after.
TEST_F(Level3Baking, TheSpareOvenLeavesOnce) {
  playUpTo("Spare_Mixing", 13);
  player.settle();
  const Vec2 door = sprite("oven-door").bounds().centre();
  game.press(door);
  game.move(door + Vec2(0, 3));
  game.release();
  game.press(door);
  game.release();
  player.settle();
  EXPECT_EQ(timesOf("sound", "complete_sound"), 1);
  EXPECT_EQ(timesOf("particles", "ConfettiFountainRainbow"), 1);
}

// The bake browns the sponge for good, but the oven's light goes out when the oven is turned off.
TEST_P(Level3Ovens, TheOvenLightGoesOutWithTheOven) {
  playUpTo(GetParam().walkthrough, Walkthrough::named(GetParam().walkthrough).gestures.size() - 1);
  player.settle();
  EXPECT_EQ(sprite("sponge").colour.a, 1);
  const SpriteRenderer& light = sprite("oven-glow");
  EXPECT_FALSE(light.enabled() && light.colour.a > 0.01f);
}

INSTANTIATE_TEST_SUITE_P(ThirdCake, Level3Ovens,
                         testing::Values(Oven{"TRB_L3_scene1", 9, 12, "hand2"},
                                         Oven{"Spare_Mixing", 9, 11, "hand1 (1)"}),
                         [](const auto& info) { return info.param.walkthrough; });

}  // namespace
}  // namespace pindlebox
