/*
 * Drives the spare bowl scene through its start and stop buttons, taps on the bowl and direct
 * calls of CompleteAnimation, and reads the batter's sprite after set waits.
 */
#include "levels/level3/batter_script.h"
#include "levels/level3/bowl_mixing_animation.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class BowlMixing : public GameTest {
 protected:
  BowlMixing() { game.load("Spare_BowlMixing"); }

  level3::BowlMixingAnimation& mixing() { return world.component<level3::BowlMixingAnimation>(); }
  const Sprite* frame() { return sprite("batter").sprite; }
  void complete() { mixing().CompleteAnimation("bitter", "tin", -1, 2, 0.4f); }
};

TEST_F(BowlMixing, FramesKeepTheirBeatAndGoOnAfterAStop) {
  player.tap(at("start"));
  game.wait(0.5f);
  player.tap(at("start"));
  game.wait(1.4f);
  EXPECT_EQ(frame(), mixing().animArray[1]);
  EXPECT_EQ(sprite("batter").colour.a, 1);

  player.tap(at("stop"));
  game.wait(3);
  player.tap(at("bowl") - Vec2(1.3f, 0));
  game.wait(0.6f);
  EXPECT_TRUE(sprite("batter").flipX);
  game.wait(0.5f);
  EXPECT_FALSE(sprite("batter").flipX);
  EXPECT_EQ(frame(), mixing().animArray[1]);

  // Neither the stop of 3 s nor the swing of the bowl moves the frames on, so start resumes from
  // frame 1 and shows frame 2.
  player.tap(at("start"));
  game.wait(1.2f);
  EXPECT_EQ(frame(), mixing().animArray[2]);
}

TEST_F(BowlMixing, CompletesOnlyAfterTheLastFrame) {
  const Vec2 beater = at("bitter");
  const Vec2 tin = at("tin");
  player.tap(at("start"));
  complete();
  game.wait(6);
  EXPECT_EQ(frame(), mixing().animArray.back());
  EXPECT_NE(object("bitter").find<level3::Drag>(), nullptr);

  complete();
  game.wait(1.9f);
  EXPECT_EQ(object("bitter").find<level3::Drag>(), nullptr);
  // At 1.9 s the beater has lost its Drag but not moved; by 2.45 s it is at x 20 with the tin
  // still at rest, and by 2.95 s the tin has arrived.
  EXPECT_THAT(at("bitter"), Near(beater));
  game.wait(0.55f);
  EXPECT_THAT(at("bitter"), Near({20, beater.y}));
  EXPECT_THAT(at("tin"), Near(tin));
  game.wait(0.5f);
  EXPECT_THAT(at("tin"), Near({-1, 2}));
}

}  // namespace
}  // namespace pindlebox
