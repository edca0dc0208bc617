// The ways through scenes 3 to 8 of the first cake that their walkthroughs do not take.
#include "engine/core/draw_list.h"
#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

class GemsAndLipsticks : public GameTest {
 protected:
  // Picks the item up and brings it straight to the target, passing over nothing.
  void bring(std::string_view item, std::string_view target) {
    game.press(at(item));
    game.move(at(target));
  }
  void drop(std::string_view item, std::string_view target, float holdFor = 0.05f) {
    player.settle();
    bring(item, target);
    game.wait(holdFor);
    game.release();
    player.settle();
  }
  bool onStage(std::string_view name) { return kStage.contains(at(name)); }
};

TEST_F(GemsAndLipsticks, GlassesTakeSyrupOnceEachInAnyOrder) {
  game.load("TRB_L1_scene3");
  drop("glass-front", "glass3_rect");
  drop("glass-front", "glass3_rect");
  EXPECT_EQ(timesOf("particles", "jug_particle"), 1);
  for (const char* hint : {"hand", "hand (1)", "hand (2)"}) EXPECT_FALSE(shown(hint)) << hint;

  drop("glass-front", "glass1_rect");
  EXPECT_TRUE(shown("hand (1)"));
  EXPECT_FALSE(onStage("blue"));
  drop("glass-front", "glass2_rect");
  EXPECT_TRUE(onStage("blue"));
  EXPECT_FALSE(onStage("glass-front"));
}

TEST_F(GemsAndLipsticks, AGemThatHasLandedStaysInTheBowlWhenTappedAgain) {
  game.load("TRB_L1_scene5");
  player.tap("dimond-pink 1");
  game.wait(1.3f);
  const Vec2 landed = at("dimond-pink 1 (3)");
  player.tap(at("dimond-pink 1"));
  player.settle();
  EXPECT_THAT(at("dimond-pink 1 (3)"), Near(landed));
}

// The blue row sends the kit away 2.4 s after its tap, and the bowl up 0.8 s later. A row tapped
// in the meantime still lands in the bowl, where it lands when tapped before the blue one.
TEST_F(GemsAndLipsticks, ARowTappedAfterTheBlueOneStillLandsInTheBowl) {
  const Names pink{"dimond-pink 1", "dimond-pink 1 (1)", "dimond-pink 1 (2)", "dimond-pink 1 (3)"};
  game.load("TRB_L1_scene5");
  player.tap("dimond-pink 1");
  player.settle();
  player.tap("dimond-blue 1");
  player.settle();
  std::vector<Vec2> landed;
  for (Name gem : pink) landed.push_back(at(gem));

  struct Case {
    const char* when;
    float after;  // the blue tap
    float again;  // a second tap on the row, after the first; 0 for none
  };
  for (const Case& each : {
           Case{"before the kit leaves", 0.5f, 0},
           Case{"as it leaves", 1.5f, 0},
           Case{"as it slides away", 2.35f, 0},
           Case{"and again once the bowl is up, still landing", 2.35f, 1.3f},
       }) {
    SCOPED_TRACE(each.when);
    game.recorder.events.clear();
    game.load("TRB_L1_scene5");
    player.settle();
    player.tap("dimond-blue 1");
    game.wait(each.after);
    // The middle of the row, which stays under the finger while the kit slides.
    player.tap(at("dimond-pink 1") + Vec2(1.4f, 0));
    if (each.again > 0) {
      game.wait(each.again);
      player.tap(at("dimond-pink 1") + Vec2(1.4f, 0));
    }
    player.settle();
    for (std::size_t i = 0; i < pink.size(); ++i)
      EXPECT_THAT(at(pink[i]), Near(landed[i])) << pink[i];
    EXPECT_EQ(timesOf("particles", "complete_particles"), 2) << "one burst a row";
  }
}

// Tapped as the kit slides in, a row's last gem rides on the kit until its own hop.
TEST_F(GemsAndLipsticks, AGemWaitsOnTheKitForItsHop) {
  game.load("TRB_L1_scene5");
  const Vec2 onTheKit = at("dimond-pink 1 (3)") - at("kit");
  game.wait(0.2f);
  player.tap(at("dimond-pink 1") + Vec2(1.4f, 0));
  ASSERT_EQ(timesOf("sound", "pop"), 1) << "the row was tapped";
  game.wait(0.1f);
  EXPECT_THAT(at("dimond-pink 1 (3)") - at("kit"), Near(onTheKit));
}

TEST_F(GemsAndLipsticks, ThePinkLogMayBeCutFirst) {
  playUpTo("TRB_L1_scene6", 3);
  drop("knife", "pink-final_rect");
  EXPECT_FALSE(shown("blue-pec"));
  drop("knife", "blue-final_rect");
  game.wait(3);
  EXPECT_TRUE(onStage("Next_button"));
  EXPECT_EQ(object("knife").find<Draggable>(), nullptr);
}

TEST_F(GemsAndLipsticks, TheYellowBallBringsTheKnifeWhichCutsOnlyWhereThereIsAnOutline) {
  game.load("TRB_L1_scene7");
  drop("press", "yellow_rect");
  drop("knife1", "yellow-kit_rect", 2);
  EXPECT_EQ(sprite("yellow-kit1").colour.a, 0);
  drop("knife1", "white-kit_rect", 2);
  EXPECT_TRUE(shown("pink-kit_rect"));
}

// The yellow ball ends the pressing, and the white sheet comes out for the knife. The white ball,
// never pressed, is drawn whole over it.
TEST_F(GemsAndLipsticks, ABallNeverPressedStaysABall) {
  game.load("TRB_L1_scene7");
  drop("press", "yellow_rect");
  ASSERT_TRUE(shown("white-kit_rect"));
  DrawList frame;
  frame.collect(world.root());
  // The topmost of each drawing: a shadow drawn from the same picture lies far beneath.
  const auto topmost = [&](std::string_view sprite) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < frame.quads.size(); ++i) {
      if (frame.quads[i].sprite && frame.quads[i].sprite->id == sprite) found = i;
    }
    return found;
  };
  const auto ball = topmost("cake1/fondant/ball.white");
  ASSERT_TRUE(ball.has_value());
  EXPECT_EQ(frame.quads[*ball].masking, Masking::None);
  EXPECT_LT(topmost("cake1/fondant/sheet.white"), ball) << "the sheet lies under it";
}

// Where things may be done in any order, the hand after each one points on to the next along,
// unless that one has been done already.
TEST_F(GemsAndLipsticks, NoHandPointsOnToAThingAlreadyDone) {
  struct Case {
    const char* scene;
    const char* tool;
    const char* first;
    const char* second;
    const char* hand;  // the one that would point at the first
  };
  for (const Case& each : {
           Case{"TRB_L1_scene3", "glass-front", "glass2_rect", "glass1_rect", "hand (1)"},
           Case{"TRB_L1_scene3", "glass-front", "glass3_rect", "glass2_rect", "hand (2)"},
           Case{"TRB_L1_scene7", "press", "pink_rect", "White_rect", "hand1"},
           Case{"TRB_L1_scene7", "press", "purple_rect", "pink_rect", "hand2"},
       }) {
    SCOPED_TRACE(std::string(each.scene) + ", " + each.first + " first");
    game.load(each.scene);
    drop(each.tool, each.first);
    drop(each.tool, each.second);
    EXPECT_FALSE(shown(each.hand));
    EXPECT_NE(object(each.tool).find<Draggable>(), nullptr) << "there is more to do";
  }
}

// The star ends the scene and switches every shape off, so the hand on the flower has to go too.
TEST_F(GemsAndLipsticks, TheStarTappedFirstLeavesNoHandOnTheFlower) {
  playUpTo("TRB_L1_scene7", 8);
  player.settle();
  ASSERT_TRUE(shown("hand3 (1)"));
  player.tap("yellow-kit1");
  player.settle();
  ASSERT_TRUE(onStage("Next_button"));
  EXPECT_FALSE(shown("hand3 (1)"));
}

// Buttons that stay on after the tap that ends the scene: the shaker until it has left, and the
// shapes for the second before they are placed.
TEST_F(GemsAndLipsticks, TheLastTapMadeTwiceEndsTheSceneOnce) {
  struct Case {
    const char* walkthrough;
    std::size_t before;  // gestures
    const char* last;
  };
  for (const Case& each : {
           Case{"TRB_L1_scene4", 7, "particals"},
           Case{"TRB_L1_scene7", 8, "yellow-kit1"},
       }) {
    SCOPED_TRACE(each.walkthrough);
    game.recorder.events.clear();
    playUpTo(each.walkthrough, each.before);
    player.settle();
    player.tap(each.last);
    game.wait(0.5f);
    player.tap(at(each.last));
    player.settle();
    EXPECT_EQ(timesOf("particles", "p1"), 1);
  }
}

TEST_F(GemsAndLipsticks, ALateDipDoesNotBringTheBrushBackForTheFinale) {
  playUpTo("TRB_L1_scene8", 7);
  drop("brush", "pink_rect", 2);
  bring("brush", "blue_rect");
  game.wait(1.5f);
  game.move(at("glitter-front_rect"));
  game.move(at("blue_rect"));
  player.settle();
  EXPECT_TRUE(shown("glitter-particals"));
  EXPECT_TRUE(onStage("Next_button"));
  EXPECT_FALSE(onStage("brush"));
}

}  // namespace
}  // namespace pindlebox
