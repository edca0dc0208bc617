#include <tuple>

#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using SharingGlitter = GameTest;
using StarGlitter = GameTest;

class MirrorSyrup : public GameTest {
 protected:
  // Over the kettle's rim and down at x, so that the way there crosses no window.
  void pourFrom(const std::string& container, float x) {
    player.make({.kind = Gesture::Kind::Drag,
                 .items = {container},
                 .way = {{.point = {2.6f, 3.2f}}, {.point = {x, 3.2f}}, {.point = {x, 2.2f}}}});
    player.settle();
  }
};

// The cloud answers from the start and the pestle as it slides in, each before its hint is due:
// once it has been tapped, its hint does not come after all.
TEST_F(StarGlitter, ACloudOrPestleTappedAsItArrivesIsGivenNoHintAfterwards) {
  for (const auto& [before, item, hint] :
       {std::tuple<std::size_t, const char*, const char*>(0, "clouds-uper", "hand"),
        {2, "moetar", "hand1"}}) {
    SCOPED_TRACE(item);
    if (before == 0) {
      game.load("TRB_L2_scene8");
    } else {
      playUpTo("TRB_L2_scene8", before);
    }
    player.hurried = true;
    player.tap(item);
    player.hurried = false;
    game.wait(3);
    EXPECT_FALSE(shown(hint));
  }
}

// Before their turn, the pestle and the kettle wait off the stage, out of reach of a tap or a drag
// at its very edge.
TEST_F(StarGlitter, ThePestleCannotBeTappedBeforeItComes) {
  game.load("TRB_L2_scene8");
  game.wait(1);
  player.tap(Vec2{0, 4.9f});
  game.wait(2);
  EXPECT_EQ(timesOf("sound", "crush_sound"), 0);
}

TEST_F(MirrorSyrup, TheKettleCannotBePickedUpBeforeItComes) {
  game.load("TRB_L2_scene11");
  game.wait(1);
  game.press({3.332f, 2.5f});
  game.release();
  EXPECT_EQ(timesOf("sound", "up_sound"), 0);
}

TEST_F(MirrorSyrup, TheHobCannotBeLitBeforeTheCandiesAreIn) {
  playUpTo("TRB_L2_scene10", 2);
  game.wait(6);
  player.tap(at("button-2"));
  game.wait(2);
  EXPECT_FALSE(shown("fire"));
}

// The sugar and the water are taken however far left of the kettle they come down; the candies
// only over it.
TEST_F(MirrorSyrup, OnlyTheCandiesMustComeDownOverTheKettle) {
  playUpTo("TRB_L2_scene10", 0);
  pourFrom("bowl-front", -2.5f);
  EXPECT_EQ(timesOf("sound", "bowl_sound1"), 1);
  pourFrom("sus-pen-front", -2.5f);
  EXPECT_EQ(timesOf("sound", "kittle_sound"), 1);

  const Vec2 rest = at("bowl-front (1)");
  pourFrom("bowl-front (1)", -1.1f);
  EXPECT_THAT(at("bowl-front (1)"), Near(rest));
  EXPECT_EQ(timesOf("sound", "bowl_sound"), 0);
  pourFrom("bowl-front (1)", -0.9f);
  EXPECT_EQ(timesOf("sound", "bowl_sound"), 1);
}

// The third tap on the mould sets it; a fourth before the button goes off jiggles it again but
// brings no second win, burst or finale.
TEST_F(MirrorSyrup, AFourthTapOnTheMouldBringsNoSecondFinale) {
  playUpTo("TRB_L2_scene11", 2);
  player.settle();
  const Vec2 mould = *gripOn(object("cake-try-back"));
  for (int tap = 0; tap < 3; ++tap) {
    player.tap(mould);
    game.wait(0.4f);
  }
  player.tap(mould);
  player.settle();
  EXPECT_EQ(timesOf("particles", "particles (1)"), 3);
  EXPECT_EQ(timesOf("particles", "p1"), 1);
  EXPECT_FLOAT_EQ(sprite("mixture").colour.a, 0);
}

// A pan tilted to pour keeps its handle on the stage.
TEST_F(MirrorSyrup, APanPoursWhollyOnTheStage) {
  const struct {
    const char* scene;
    std::size_t before;
    const char* pan;
  } pours[] = {{"TRB_L2_scene10", 1, "sus-pen-front"}, {"TRB_L2_scene11", 1, "kittle-back"}};
  for (const auto& pour : pours) {
    SCOPED_TRACE(pour.scene);
    const Walkthrough walkthrough = playUpTo(pour.scene, pour.before);
    player.settle();
    float top = -5;
    const auto reach = [&](const Object& part) {
      const auto* look = part.find<SpriteRenderer>();
      if (look && look->sprite && look->running()) top = std::max(top, look->bounds().top);
    };
    game.afterStep = [&] {
      reach(object(pour.pan));
      object(pour.pan).visit(reach);
    };
    player.make(walkthrough.gestures.at(pour.before));
    player.settle();
    game.afterStep = nullptr;
    EXPECT_LE(top, kStage.top);
  }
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
