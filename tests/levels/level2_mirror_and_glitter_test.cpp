#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using MirrorSyrup = GameTest;
using SharingGlitter = GameTest;

TEST_F(MirrorSyrup, TheHobCannotBeLitBeforeTheCandiesAreIn) {
  playUpTo("TRB_L2_scene10", 2);
  game.wait(6);
  player.tap(at("button-2"));
  game.wait(2);
  EXPECT_FALSE(shown("fire"));
}

TEST_F(SharingGlitter, AFullJarTakesNoMore) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene14", 1);
  game.wait(6);
  const Vec2 rest = at("pestal-front");
  player.make(walkthrough.gestures.front());
  game.wait(2);
  EXPECT_EQ(timesOf("particles", "pestal_particle"), 1);
  EXPECT_THAT(at("pestal-front"), Near(rest));
}

}  // namespace
}  // namespace pindlebox
