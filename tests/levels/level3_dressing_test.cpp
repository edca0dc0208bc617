#include "levels/level3/kit_parts.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using Level3Dressing = GameTest;

// Some buttons have pictures of their own, which only their names tie to the designs.
TEST_F(Level3Dressing, EveryTilePutsItsOwnDesignOnTheCake) {
  game.load("TRB_L3_scene8");
  for (const KitPart& part : level3::kKitParts) {
    for (int tile = 1; tile <= 5; ++tile) {
      player.tap(at("tile-" + std::to_string(tile)));
      game.wait(1);
      EXPECT_THAT(std::string(sprite(part.copy).sprite->name()),
                  testing::StartsWith(std::to_string(tile)))
          << part.copy;
    }
    player.tap("Next_button");
  }
}

// The tray flies in under the case, as in the other cakes, and never lies over the dressed top.
TEST_F(Level3Dressing, TheTrayPassesBehindTheCake) {
  const Walkthrough walkthrough = playUpTo("TRB_L3_scene8", 10);
  player.settle();
  const Vec2 top[] = {{0, 0.6f}, {-0.6f, 1}, {0.7f, 0.2f}, {-0.9f, -0.3f}};
  std::vector<Colour> before;
  for (const Vec2 point : top) before.push_back(game.pixelAt(point));
  player.make({.kind = Gesture::Kind::Tap, .items = {"tray-doily"}, .hurry = true});
  for (int step = 0; step < 12; ++step) {  // short of its burst
    game.step();
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(game.pixelAt(top[i]), before[i]) << "step " << step << ", point " << i;
    }
  }
}

}  // namespace
}  // namespace pindlebox
