// The second cake's palette, brush, polish and pearls, played in ways that the walkthroughs don't.
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class Trinkets : public GameTest {
 protected:
  void drag(const std::string& item, Place to, bool hurry = false) {
    player.make({.kind = Gesture::Kind::Drag, .items = {item}, .way = {to}, .hurry = hurry});
  }
  void stroke(Vec2 from, Vec2 to) {
    game.press(from);
    player.glide(to, 6);
    game.release();
  }
};

// The fruit can be matched only once the picture that shows how has gone.
TEST_F(Trinkets, TheFruitWaitsWhileThePictureShowsTheWay) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene15", 0);
  game.wait(1.5f);
  EXPECT_GT(object("pop-up").localScale.x, 1);
  const Vec2 rest = at("graps");
  game.press(rest);
  player.glide(at("graps-shadow"), 30);
  game.release();
  EXPECT_THAT(at("graps"), Near(rest));
  EXPECT_TRUE(shown("graps"));

  player.make(walkthrough.gestures.front());
  EXPECT_FALSE(shown("graps"));
  EXPECT_THAT(Vec2(object("pop-up").localScale), Near({0, 0}));
}

// A fruit's bubble answers once: tapped again, a burst bubble (or the blueberry's, which stays)
// neither pops nor counts, and the spoon waits for all four fruits.
TEST_F(Trinkets, EachFruitCountsOnce) {
  playUpTo("TRB_L2_scene16", 0);
  player.settle();
  for (const char* bubble : {"bar-graps", "bar-blueberry"}) {
    const Vec2 point = *gripOn(object(bubble));
    for (int tap = 0; tap < 4; ++tap) {
      player.tap(point);
      game.wait(0.4f);
    }
  }
  player.settle();
  EXPECT_EQ(timesOf("sound", "pop"), 2);
  EXPECT_EQ(timesOf("particles", "particles"), 1);
  EXPECT_EQ(timesOf("particles", "particles3"), 1);
  EXPECT_FALSE(kStage.contains(at("spoon")));

  player.tap("bar-stwberry");
  player.tap("bar-kiwi");
  player.settle();
  EXPECT_THAT(Vec2(object("spoon").localPosition), Near({1.39f, 0.13f}));
}

// The spoon waits beside the stage, out of reach even at its very edge, until the fruit is in.
// Stirred in any of the four jars, the last one by the right edge too, its handle stays on the
// stage.
TEST_F(Trinkets, TheSpoonWaitsOffTheStageAndStaysOnItInEveryJar) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene16", 0);
  player.settle();
  game.press({kStage.right - 0.01f, at("spoon").y + 1});
  game.release();
  EXPECT_EQ(timesOf("sound", "up_sound"), 0);

  for (std::size_t tap = 0; tap < 4; ++tap) player.make(walkthrough.gestures.at(tap));
  player.settle();
  Rect reach{.left = 0, .right = 0};
  game.afterStep = [&] {
    const SpriteRenderer& spoon = sprite("spoon-picture");
    if (!spoon.running()) return;
    reach.left = std::min(reach.left, spoon.bounds().left);
    reach.right = std::max(reach.right, spoon.bounds().right);
  };
  for (std::size_t rub = 4; rub < 8; ++rub) player.make(walkthrough.gestures.at(rub));
  game.afterStep = nullptr;
  EXPECT_GE(reach.left, kStage.left);
  EXPECT_LE(reach.right, kStage.right);
}

TEST_F(Trinkets, PotsPourSideBySideAndTheFinaleWaitsForTheLast) {
  playUpTo("TRB_L2_scene16", 8);
  player.settle();
  drag("blue", {"blue-final_rect"}, true);
  drag("green", {"green-final_rect"}, true);
  drag("pink", {"pink-final_rect"}, true);
  player.settle();
  EXPECT_EQ(timesOf("particles", "p1"), 0);

  drag("prple", {"final-glitter_rect"});
  player.settle();
  EXPECT_EQ(timesOf("particles", "p1"), 1);
  EXPECT_THAT(Vec2(object("pink-powder").localScale), Near({0, 0}));
  for (const char* fill : {"blue-final", "green-final", "pink-final", "final-glitter"}) {
    EXPECT_THAT(Vec2(object(fill).localScale), Near({1, 1})) << fill;
  }
}

// Once on the stick the ball keeps its collider, and is patted as a button until the cover is on.
TEST_F(Trinkets, SevenPatsPutTheCoverOnTheStick) {
  playUpTo("TRB_L2_scene17", 2);
  player.settle();
  EXPECT_FALSE(shown("hand1"));
  EXPECT_LT(sprite("stick-cover").colour.a, 1);
  EXPECT_EQ(timesOf("particles", "particles"), 0);

  playUpTo("TRB_L2_scene17", 3);
  player.settle();
  EXPECT_GE(sprite("stick-cover").colour.a, 1);
  EXPECT_LE(sprite("ball").colour.a, 0);
  EXPECT_EQ(timesOf("particles", "particles"), 1);
  EXPECT_FALSE(buttonMethod(object("ball")).has_value());
  EXPECT_TRUE(shown("hand2"));
}

// A clam tapped again while its pearl is on the way gives no second pearl: the bowl waits for all
// four before it leaves.
TEST_F(Trinkets, AClamTappedTwiceCountsOnePearl) {
  playUpTo("TRB_L2_scene21", 0);
  const auto twice = [&](const std::string& clam) {
    const Vec2 point = *gripOn(object(clam));
    player.tap(point);
    game.wait(0.35f);
    player.tap(point);
  };
  twice("shell-2-front");
  twice("shell-2-front (2)");
  player.settle();
  // Each tap still turns the lid and bursts, as written; only the count is once a pearl.
  EXPECT_EQ(timesOf("particles", "particles1"), 2);
  EXPECT_EQ(timesOf("particles", "particles"), 2);
  EXPECT_EQ(timesOf("particles", "p1"), 0);
  EXPECT_FALSE(kStage.contains(at("Next_button")));

  player.tap("shell-front");
  player.tap("shell-front (1)");
  player.settle();
  EXPECT_EQ(timesOf("particles", "p1"), 1);
  for (const char* pearl : {"stone-2", "stone-3", "stone-4", "stone-5"}) {
    EXPECT_EQ(object(pearl).parent()->name, "bowl-back") << pearl;
  }
}

TEST_F(Trinkets, ChocolateIsNotCutBeforeItIsUnwrapped) {
  const Walkthrough walkthrough = playUpTo("TRB_L2_scene20", 0);
  player.settle();
  stroke({-2, -4}, {2, -4});
  stroke({0, -1}, {0.1f, -1});  // a tap on the chocolate that slips
  player.settle();
  EXPECT_TRUE(shown("hand1"));
  EXPECT_TRUE(shown("chgoclate-3"));
  EXPECT_FALSE(kStage.contains(at("nail-paint")));

  for (std::size_t i = 1; i < walkthrough.gestures.size(); ++i)
    player.make(walkthrough.gestures[i]);
  game.wait(1);
  player.arrive();
  EXPECT_EQ(world.sceneName(), walkthrough.next);
}

// Once it has come in, the way on stands wholly on the stage.
TEST_F(Trinkets, NextComesWhollyOntoTheStage) {
  for (const char* scene : {"TRB_L2_scene16", "TRB_L2_scene17", "TRB_L2_scene18", "TRB_L2_scene19",
                            "TRB_L2_scene20", "TRB_L2_scene21", "TRB_L2_scene22"}) {
    SCOPED_TRACE(scene);
    const auto gestures = Walkthrough::named(scene).gestures.size();
    playUpTo(scene, gestures - 1);
    player.settle();
    game.wait(3.5f);  // a finale may start a step after the scene comes to rest
    const Rect face = object("Next_button").child(0).get<SpriteRenderer>().bounds();
    EXPECT_TRUE(kStage.contains({face.left, face.bottom}) &&
                kStage.contains({face.right, face.top}))
        << face.left << " to " << face.right << ", " << face.bottom << " to " << face.top;
  }
}

}  // namespace
}  // namespace pindlebox
