// Every hint hand of the third cake's scenes rests wholly on the stage, where a child can see all
// of it, at each moment of the walkthrough, settled and hurried.
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

// Where the hand's ink lies in its box: the cuff leaves a clear strip at the right and the bottom.
Rect inkOf(const Rect& box) {
  const Vec2 size = box.size();
  return {.left = box.left + 0.02f * size.x,
          .right = box.right - 0.09f * size.x,
          .bottom = box.bottom + 0.15f * size.y,
          .top = box.top - 0.02f * size.y};
}

bool onItsWay(World& world, const Object& object) {
  for (const Object* each = &object; each; each = each->parent()) {
    if (world.tweens().destinationOf(*each)) return true;
  }
  return false;
}

class Level3Hints : public testing::TestWithParam<std::string> {};

TEST_P(Level3Hints, RestWhollyOnTheStage) {
  constexpr float kLeeway = 0.08f;
  for (const bool hurried : {false, true}) {
    SCOPED_TRACE(hurried ? "hurried" : "settled");
    HeadlessGame game;
    Player player(game);
    player.hurried = hurried;
    const Walkthrough walkthrough = Walkthrough::named(GetParam());
    std::set<std::string> cut;
    player.onMoment = [&](const std::string& moment) {
      game.world.root().visit([&](const Object& object) {
        const auto* look = object.find<SpriteRenderer>();
        if (!object.active() || !look || !look->running() || !look->sprite) return;
        if (look->sprite->id != "ui/hand" || look->colour.a <= 0.01f) return;
        if (onItsWay(game.world, object)) return;
        const Rect ink = inkOf(look->bounds());
        if (ink.left < kStage.left - kLeeway || ink.right > kStage.right + kLeeway ||
            ink.bottom < kStage.bottom - kLeeway || ink.top > kStage.top + kLeeway) {
          cut.insert(object.name + ", " + moment);
        }
      });
    };
    player.begin(walkthrough);
    player.finish(walkthrough);
    EXPECT_THAT(cut, testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(ThirdCake, Level3Hints,
                         testing::Values("TRB_L3_scene1", "TRB_L3_scene2", "TRB_L3_scene3",
                                         "TRB_L3_scene3.blue", "TRB_L3_scene3.green",
                                         "TRB_L3_scene4", "TRB_L3_scene4.blue",
                                         "TRB_L3_scene4.green", "TRB_L3_scene5", "TRB_L3_scene6",
                                         "TRB_L3_scene6.blue", "TRB_L3_scene6.green",
                                         "TRB_L3_scene7", "TRB_L3_scene7.blue",
                                         "TRB_L3_scene7.green", "Spare_Mixing"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::ranges::replace(name, '.', '_');
                           return name;
                         });

}  // namespace
}  // namespace pindlebox
