#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class Level3Baking : public GameTest {
 protected:
  // How many of the walkthrough's gestures lead there.
  static constexpr std::size_t kOvenIn = 9;
  static constexpr std::size_t kDoorShut = 12;

  void poke(std::string_view name) {
    player.tap(sprite(name).bounds().centre());
    game.wait(0.5f);
  }
};

TEST_F(Level3Baking, KnobsDoNothingUntilTheDoorIsShutOnTheTin) {
  const Walkthrough walkthrough = playUpTo("TRB_L3_scene1", kOvenIn);
  for (std::size_t next = kOvenIn; next < kDoorShut; ++next) {
    player.settle();
    poke("button-1");
    poke("button-2");
    EXPECT_EQ(timesOf("particles", "Bubbles"), 0);
    EXPECT_FALSE(shown("hand1 (4)"));
    player.make(walkthrough.gestures.at(next));
  }
  poke("button-2");
  EXPECT_EQ(timesOf("particles", "Bubbles"), 1);
}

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

}  // namespace
}  // namespace pindlebox
