#include "engine/core/box_collider.h"
#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

// The other batter, which no cake leads to. Its items carry the third cake's drag handler, which
// reports to a script that this scene does not have.
class SpareMixing : public GameTest {
 protected:
  bool flipped() { return sprite("mixture1").flipX; }
};

TEST_F(SpareMixing, ADropOnlyTakesTheItemOutOfHandAndTheSceneGoesOn) {
  playUpTo("Spare_Mixing", 1);
  EXPECT_FALSE(object("flour").find<Draggable>() || object("flour").find<BoxCollider>());
  player.settle();
  EXPECT_EQ(object("flour-in-bowl").localScale, Vec3(1, 1, 0));
  EXPECT_TRUE(object("jug").find<Draggable>());
}

TEST_F(SpareMixing, TheBatterGoesOnSwirlingWhileTheBeaterLiesStill) {
  playUpTo("Spare_Mixing", 7);
  player.settle();
  const Vec2 grip = at("bitter");
  game.press(grip);
  for (int swing = 0; swing < 24; ++swing) game.move({swing % 2 == 0 ? 1.5f : 0.1f, grip.y});
  game.release();
  game.wait(1);

  bool seenFlipped = false, seenPlain = false;
  for (int step = 0; step < 30; ++step) {
    game.step();
    (flipped() ? seenFlipped : seenPlain) = true;
  }
  EXPECT_TRUE(seenFlipped && seenPlain);
  EXPECT_LT(sprite("flour-in-bowl").colour.a, 1);  // the first stage has been reached
}

}  // namespace
}  // namespace pindlebox
