#include "engine/host/painter.h"
#include "tests/support/scratch_scenes.h"

namespace pindlebox {
namespace {

constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kGreen{0, 1, 0, 1};
constexpr Colour kBlue{0, 0, 1, 1};

class Drawing : public ScratchTest {
 protected:
  void draw(const std::string& objects) {
    load(R"(
presets:
  red: {SpriteRenderer: {sprite: ui/square, colour: "#ff0000"}}
  green: {SpriteRenderer: {sprite: ui/square, colour: "#00ff00"}}
  blue: {SpriteRenderer: {sprite: ui/square, colour: "#0000ff"}}
objects:
  paper: {sprite: ui/square, scale: 12, order: -1}
)" + objects);
  }
};

TEST_F(Drawing, GoesByOrderThenDepthThenTree) {
  draw(R"(
  a: {like: red, at: [-2, 0, 5], order: 1}
  b: {like: green, at: [-2, 0]}
  c: {like: red, at: [0, 0, -1]}
  d: {like: green}
  e: {like: green, at: [2, 0]}
  f: {like: red, at: [2, 0]})");
  for (const float x : {-2, 0, 2}) EXPECT_EQ(game.pixelAt({x, 0}), kRed) << x;
}

TEST_F(Drawing, MasksCutSpritesAndACoatStaysOnWhatIsBeneath) {
  draw(R"(
  hole: {mask: ui/square, scale: [1, 9]}
  bar: {like: green, at: [0, 3], scale: [4, 1], masked: inside}
  cake: {like: red, scale: [4, 1], masked: outside}
  coat: {like: blue, at: [1, 0], scale: [2, 3], masked: coat})");
  EXPECT_EQ(game.pixelAt({0, 3}), kGreen);
  EXPECT_EQ(game.pixelAt({1, 3}), kWhite);
  EXPECT_EQ(game.pixelAt({-1, 0}), kRed);
  EXPECT_EQ(game.pixelAt({0.25f, 0}), kWhite);
  EXPECT_EQ(game.pixelAt({1, 0}), kBlue);
  EXPECT_EQ(game.pixelAt({1, 1}), kWhite);
}

TEST_F(Drawing, ADoorTurnsAboutItsHingeAndAnImageShowsItsFill) {
  draw(R"(
  hinge: {turn: [0, 120, 0], children: {door: {like: red, at: [1, 0], scale: 2}}}
  bar: {at: [0, 3], scale: 4, Image: {sprite: ui/square, colour: "#00ff00", fillAmount: 0.25}})");
  EXPECT_EQ(game.pixelAt({0.2f, 0}), kWhite);
  EXPECT_EQ(game.pixelAt({-0.9f, 0}), kRed);
  EXPECT_EQ(game.pixelAt({-1.1f, 0}), kWhite);
  EXPECT_EQ(game.pixelAt({-1.1f, 3}), kGreen);
  EXPECT_EQ(game.pixelAt({-0.9f, 3}), kWhite);
}

TEST_F(Drawing, EdgesHaveNoDarkFringe) {
  draw("  dot: {sprite: fx/dot, scale: 20}");
  for (float x = 1.85f; x < 2.15f; x += 0.03f) EXPECT_GT(game.pixelAt({x, 0}).r, 0.98f) << x;
}

TEST(StageFit, CentresTheStageInAnyWindow) {
  const StageFit wide(1600, 600);
  EXPECT_EQ(std::tuple(wide.area.x, wide.area.w, wide.area.h), std::tuple(600, 400, 600));
  EXPECT_THAT(wide.toStage({1000, 0}), Near({kStage.right, kStage.top}));
  const StageFit tall(400, 1000);
  EXPECT_EQ(std::tuple(tall.area.y, tall.area.w, tall.area.h), std::tuple(200, 400, 600));
}

}  // namespace
}  // namespace pindlebox
