/*
 * Plays the spare scenes: spreading cream, sliding a shelf and calling the toolkit's operations.
 * The tests press, drag or call the helper directly, let time pass and then read positions, scales
 * and components from the scene. Counts kept by the game manager outlast a scene, while the helper
 * is there only in a scene that has it, so the order of loads within a test matters.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/box_collider.h"
#include "engine/core/particle_system.h"
#include "shell/game_manager.h"
#include "shell/spare/helper.h"
#include "shell/spare/small_components.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Spare = GameTest;

TEST_F(Spare, CreamIsSpreadByTheFourteenthTargetAndOnlyOnceARun) {
  const auto spread = [&](int from, int to) {
    for (int bee = from; bee <= to; ++bee) {
      game.press(at("bee-" + std::to_string(bee)));
      game.release();
    }
  };
  game.load("Spare_CreamSpreading");
  const Vec2 knife = at("Knife"), first = at("bee-1");
  spread(1, 1);
  // The knife goes only three tenths of the way to the target touched, starting from where it
  // rested.
  EXPECT_THAT(at("Knife"), Near(knife + (first - knife) * 0.3f));
  spread(2, 13);
  EXPECT_EQ(object("cream-blobs").children().size(), 13);
  EXPECT_TRUE(shown("Cake1"));
  spread(14, 14);
  game.wait(0.3f);
  EXPECT_FALSE(shown("Cake1"));
  EXPECT_THAT(object("cream-blobs").children(), IsEmpty());
  EXPECT_THAT(at("Knife"), Near({1.58f, -0.21f}));

  // The manager belongs to the world, so its count is still 14 after this second load. Fifteen
  // more touches must neither raise it nor hide the cake again.
  game.load("Spare_CreamSpreading");
  spread(1, 15);
  EXPECT_TRUE(shown("Cake1"));
  EXPECT_EQ(GameManager::Instance(world).CountRay, 14);
}

TEST_F(Spare, TheShelfSlidesWithinItsEndsAndStarsStartTilted) {
  game.load("Spare_Shelf");
  for (const auto& [star, degrees] :
       {std::pair("gold-star", 5), {"pink-star", 5}, {"blue-star", -20}}) {
    EXPECT_NEAR(glm::degrees(glm::roll(object(star).rotation())), degrees, 0.01) << star;
  }
  // Both are dragged to the same point. The star ends under the pointer, while the first item is
  // held at its end, x -2.49, and keeps away from the pointer's height.
  for (const auto& [item, rests] :
       {std::pair("bg", Vec2(-2.49f, 1.06f)), {"blue-star", Vec2(-3, -4)}}) {
    game.press(at(item));
    game.move({-3, -4});
    game.release();
    EXPECT_THAT(at(item), Near(rests));
  }
}

TEST_F(Spare, TheToolkitsButtonsOpenLinksAndSwitchAnIndicator) {
  game.load("Spare_Toolkit");
  for (const char* button : {"rate", "privacy", "more-games", "switch-off"}) player.tap(button);
  EXPECT_THAT(game.recorder.namesOf("link"),
              ElementsAre(HasSubstr("details"), HasSubstr("privacy"), HasSubstr("developer")));
  EXPECT_EQ(object("star").localScale, Vec3(0));
  player.tap("switch-on");
  EXPECT_EQ(object("star").localScale, Vec3(1, 1, 0));

  game.load("Spare_Shelf");
  // Without a toolkit in the scene the instance is null, so code that uses it must load the right
  // scene first.
  EXPECT_FALSE(Helper::Instance(world));
}

TEST_F(Spare, TheToolkitsOperationsActAfterTheirDelays) {
  game.load("Spare_Toolkit");
  Helper& helper = *Helper::Instance(world);
  // The calls below start after 1 s, except for the two stops at 2 s. Moves and scalings then take
  // 0.5 s and end at 1.5 s, so the looks at 0.9, 1.6 and 2.1 s fall before, between and after.
  helper.PlaySound("hum", 1);
  helper.PlaySound("hum", 1.2f);
  helper.PlayParticle("glitter", 1);
  helper.SetScale("star", 2, 3, 0.5f, 1);
  helper.MoveObjectX("star", 1, 0.5f, 1);
  helper.MoveObjectY("star", 2, 0.5f, 1);
  helper.MoveObject("cloud", 1, 1, 0.5f, 1);
  helper.SetSortingOrder("star", 9, 1);
  helper.SetAlphaColor("star", 1, 0.5f);
  helper.AddScaleBtn("star", 1);
  helper.AddDrag("cloud", 1);
  helper.enable_disable_collider("star", false, 1);
  helper.enable_disable_objects(object("rate"), false, 1);
  helper.StopSound("hum", 2);
  helper.StopParticle("glitter", 2);
  game.wait(0.9f);
  EXPECT_THAT(game.recorder.looping, IsEmpty());
  EXPECT_THAT(at("star"), Near({0, 0.2f}));

  game.wait(0.7f);
  // The second request came at 1.2 s while the sound was already looping, and must not start it
  // again.
  EXPECT_EQ(timesOf("sound", "hum"), 1);
  EXPECT_TRUE(object("glitter").get<ParticleSystem>().isPlaying());
  EXPECT_EQ(object("star").localScale, Vec3(2, 3, 0));
  // The two moves ran at the same time, so each may change only its own axis.
  EXPECT_THAT(at("star"), Near({1, 2}));
  EXPECT_THAT(at("cloud"), Near({1, 1}));
  EXPECT_EQ(sprite("star").order, 9);
  EXPECT_EQ(sprite("star").colour.a, 0.5f);
  EXPECT_TRUE(object("star").find<ScaleBtnEffect>() && object("cloud").find<Draggable>());
  // A disabled object is no longer found by its name, which is how the test can tell.
  EXPECT_FALSE(object("star").get<BoxCollider>().enabled() || world.findObject("rate"));

  helper.SetParticlePosition("glitter", "star");
  helper.SetMeshRenderer("star", false);
  game.wait(0.5f);
  EXPECT_THAT(at("glitter"), Near({1, 2}));
  EXPECT_FALSE(shown("star") || object("glitter").get<ParticleSystem>().isPlaying());
  EXPECT_THAT(game.recorder.looping, IsEmpty());
}

}  // namespace
}  // namespace pindlebox
