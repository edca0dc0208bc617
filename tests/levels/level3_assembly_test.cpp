/*
 * Places the pieces of KitAssembly::kPieces one by one, last to first in the story scene and in
 * table order in the spare one, pressing and releasing each icon before dragging it home, and
 * checks outlines, sounds and the ending.
 */
#include "levels/level3/kit_assembly.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using level3::KitAssembly;

class Level3Assembly : public GameTest {
 protected:
  void place(const KitAssembly::Piece& piece) {
    player.make({.kind = Gesture::Kind::Drag,
                 .items = {std::string(piece.icon)},
                 .way = {{.object = std::string(piece.outline)}}});
    player.settle();
  }
  // Whether its outline stays after the icon has been picked up and let go.
  bool outlineStays(const KitAssembly::Piece& piece) {
    game.press(at(piece.icon));
    EXPECT_TRUE(shown(piece.outline)) << piece.icon;
    game.release();
    return shown(piece.outline);
  }
  long winSounds() const {
    return timesOf("sound", "complete_sound1") + timesOf("sound", "complete_sound2") +
           timesOf("sound", "complete_sound3");
  }
};

TEST_F(Level3Assembly, PiecesGoOnInAnyOrderWithTheFlagAtHalfway) {
  playUpTo("TRB_L3_scene2", 2);
  player.settle();
  int placed = 0;
  for (auto piece = KitAssembly::kPieces.rbegin(); piece != KitAssembly::kPieces.rend(); ++piece) {
    // A mere press already hides the outline for good, except that of icon-kitinside, which is
    // back or still there after the release.
    EXPECT_EQ(outlineStays(*piece), piece->icon == "icon-kitinside");
    place(*piece);
    // The count goes up inside the check, so it includes the piece just placed: after the third
    // the flag must still be off the stage, from the fourth on it must be there.
    EXPECT_EQ(kStage.contains(at("Remaining")), ++placed >= 4);
    EXPECT_TRUE(shown(piece->outline)) << "a drop leaves the outline as the press left it";
  }
  EXPECT_EQ(winSounds(), 7);
  EXPECT_EQ(timesOf("sound", "End_sound"), 1);
}

TEST_F(Level3Assembly, TheSpareOneHasQuietIconsAndNoWayOn) {
  game.load("Spare_KitAssembly");
  player.settle();
  for (const auto& piece : KitAssembly::kPieces) {
    EXPECT_FALSE(outlineStays(piece));
    place(piece);
    EXPECT_EQ(object(piece.part).localScale.x, 1);
  }
  EXPECT_EQ(timesOf("sound", "up_sound") + timesOf("sound", "down_sound"), 0);
  EXPECT_EQ(winSounds(), 7) << "the second door is placed in silence";
  EXPECT_EQ(timesOf("sound", "End_sound"), 1);
  EXPECT_EQ(timesOf("particles", "p1"), 1);
  EXPECT_THAT(at("next"), Near({2.53f, 3.19f}));

  // The tap aims at a point, and the scene's name must be the same afterwards.
  player.tap(at("next"));
  player.settle();
  EXPECT_EQ(world.sceneName(), "Spare_KitAssembly");
}

}  // namespace
}  // namespace pindlebox
