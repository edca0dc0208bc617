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

}  // namespace
}  // namespace pindlebox
