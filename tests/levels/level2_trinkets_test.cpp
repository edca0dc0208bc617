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

TEST_F(Trinkets, TheHandMovesOnToTheFruitThatIsLeft) {
  playUpTo("TRB_L2_scene16", 2);
  player.settle();
  EXPECT_TRUE(shown("fruit-cue"));
  EXPECT_THAT(at("fruit-cue"), Near(at("bar-kiwi"), 0.3f));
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

TEST_F(Trinkets, TheBallsHintShowsADragFirstAndThenAPat) {
  playUpTo("TRB_L2_scene17", 0);
  drag("ball", {.point = {2, -3}});
  player.settle();
  EXPECT_TRUE(shown("ball-cue"));
  EXPECT_FALSE(shown("pat-cue"));

  drag("ball", {"stick"});
  player.tap("ball");
  player.settle();
  EXPECT_FALSE(shown("ball-cue"));
  EXPECT_TRUE(shown("pat-cue"));
}

TEST_F(Trinkets, APattedLumpFlattensButStaysSolidUntilItIsUsedUp) {
  playUpTo("TRB_L2_scene17", 2);
  player.settle();
  const Vec3 halfway = object("ball").localScale;
  EXPECT_GT(halfway.x, 1.5f * halfway.y);
  EXPECT_EQ(object("solid-ball").get<SpriteRenderer>().colour.a, 1);

  for (int pat = 0; pat < 3; ++pat) player.tap("ball");
  player.settle();
  EXPECT_EQ(object("solid-ball").get<SpriteRenderer>().colour.a, 0);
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

}  // namespace
}  // namespace pindlebox
