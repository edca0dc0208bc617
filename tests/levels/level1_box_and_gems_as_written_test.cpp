// The box and the gems of the first cake (scenes 1 to 7): what their steps leave out stays out, and
// a quick child finds no hand pointing at a step already taken.
#include <functional>
#include <set>

#include "engine/core/box_collider.h"
#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

// A game for one case of a table, with a player at it.
struct BoxAndGems {
  explicit BoxAndGems(bool hurried = false) { player.hurried = hurried; }

  void playUpTo(const std::string& scene, std::size_t gestures) {
    const Walkthrough walkthrough = Walkthrough::named(scene);
    player.begin(walkthrough);
    for (std::size_t i = 0; i < gestures; ++i) player.make(walkthrough.gestures.at(i));
    player.settle();
  }

  Object& object(std::string_view name) { return world.object(name); }
  SpriteRenderer& sprite(std::string_view name) { return object(name).get<SpriteRenderer>(); }
  bool shown(std::string_view name) { return sprite(name).enabled(); }

  std::set<std::string> handsOnStage() {
    std::set<std::string> hands;
    world.root().visit([&](const Object& each) {
      const auto* look = each.find<SpriteRenderer>();
      if (look && look->running() && look->sprite && look->sprite->id == "ui/hand" &&
          kStage.contains(each.position())) {
        hands.insert(each.name);
      }
    });
    return hands;
  }

  // Picks the item up, moves it a little, and lets it go where it is of no use.
  void fumble(std::string_view item) {
    player.settle();
    const Vec2 grip = gripOn(object(item)).value();
    game.press(grip);
    game.move(grip + Vec2(0.2f, 0.2f));
    game.wait(0.1f);
    game.release();
    player.settle();
  }

  bool draggable(std::string_view item) { return object(item).find<Draggable>() != nullptr; }

  HeadlessGame game;
  World& world = game.world;
  Player player{game};
  std::set<std::string> seen;  // what a case watches for along the way
};

// Plays the first `upTo` gestures of the scene's walkthrough and settles; then `act`; then `check`.
struct Case {
  const char* what;
  const char* scene;
  std::size_t upTo;
  std::function<void(BoxAndGems&)> act;
  std::function<void(BoxAndGems&)> check;
};

void noHands(BoxAndGems& test) { EXPECT_THAT(test.handsOnStage(), testing::IsEmpty()); }

TEST(AsWritten, WhatTheStepsSayDoesNotHappenDoesNot) {
  const std::vector<Case> cases{
      {"a biscuit let go off its outline brings no hand back, nor keeps its outline",
       "TRB_L1_scene1", 3, [](auto& t) { t.fumble("biscuit-2"); },
       [](auto& t) {
         noHands(t);
         EXPECT_FALSE(t.shown("shadow-2"));
         EXPECT_EQ(t.sprite("biscuit-2").order, 2);
       }},
      {"the lid biscuit hides its hand again when let go", "TRB_L1_scene1", 6,
       [](auto& t) { t.fumble("biscuit-4"); }, noHands},
      {"the cream cone let go brings no hand back", "TRB_L1_scene1", 5,
       [](auto& t) { t.fumble("cone"); }, noHands},
      {"the empty spoon is never offered again after the third spoonful", "TRB_L1_scene2", 6,
       [](auto&) {}, [](auto& t) { EXPECT_FALSE(t.draggable("spoon")); }},
      {"of the bottles, only the blue one shows its hand again", "TRB_L1_scene3", 4,
       [](auto& t) { t.fumble("green"); },
       [](auto& t) {
         noHands(t);
         EXPECT_EQ(t.sprite("green").order, 4);
       }},
      {"the glass let go brings no hand back", "TRB_L1_scene4", 0,
       [](auto& t) { t.fumble("glass-2-front"); }, noHands},
      {"the second and third glasses come with no hand", "TRB_L1_scene4", 1, [](auto&) {}, noHands},
      {"a pat after the knife has come does not bring it in again", "TRB_L1_scene6", 4,
       [](auto& t) { t.player.tap("pink"); },
       [](auto& t) {
         EXPECT_FALSE(t.shown("line"));
         EXPECT_FALSE(t.shown("hand1"));
       }},
      {"the later glasses' hands of the three colours are never shown", "TRB_L1_scene3", 0,
       [](auto& t) {
         t.game.afterStep = [&t] {
           if (t.world.sceneName() != "TRB_L1_scene3") return;
           for (const char* hint : {"hand2", "hand3", "effect-1-circle", "effect-1-circle (1)"}) {
             if (t.shown(hint)) t.seen.insert(hint);
           }
         };
         t.player.finish(Walkthrough::named("TRB_L1_scene3"));
         t.game.afterStep = nullptr;
       },
       [](auto& t) { EXPECT_THAT(t.seen, testing::IsEmpty()); }},
      {"the press let go brings no hand back", "TRB_L1_scene7", 0,
       [](auto& t) { t.fumble("press"); }, noHands},
      {"the knife let go brings no hand back", "TRB_L1_scene7", 4,
       [](auto& t) { t.fumble("knife1"); }, noHands},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    BoxAndGems test;
    test.playUpTo(each.scene, each.upTo);
    each.act(test);
    test.player.settle();
    each.check(test);
    EXPECT_THAT(test.game.errors(), testing::IsEmpty());
  }
}

// A biscuit's outline shows where it goes while it is carried; once it is in place, the outline
// would only be drawn over the finished box.
TEST(AsWritten, ABiscuitInPlaceLeavesNoOutlineOverIt) {
  BoxAndGems test;
  test.playUpTo("TRB_L1_scene1", 11);
  for (const char* outline : {"shadow-1", "shadow-2", "shadow-3", "shadow-7", "inside",
                              "inside-2-shadow", "inside-2-shadow (1)"}) {
    EXPECT_FALSE(test.shown(outline)) << outline;
  }
}

// Every sound and burst of a scene is one that its steps play, or one of the common ones: a
// pick-up, a put-down, a win, the finale's confetti. A button's click and the sound that a burst
// carries are heard by their clips.
struct Heard {
  const char* scene;
  std::set<std::string> sounds;
  std::set<std::string> bursts;
  std::set<std::string> clips;  // of its buttons and of the bursts that its steps play
};

TEST(AsWritten, EachSceneSoundsAndBurstsOnlyWhatItsStepsPlay) {
  const std::set<std::string> common{"up_sound", "down_sound", "complete_sound", "p1",
                                     "p2",       "p3",         "button",         "fanfare"};
  const std::vector<Heard> scenes{
      {"TRB_L1_scene1",
       {"Audio Source"},
       {"Bubbles", "cone_particles", "cone_particles1", "cone_particles2"},
       {"snip", "plop", "squeeze", "sparkle"}},
      {"TRB_L1_scene2",
       {"honey_sound", "jug_sound"},
       {"sparkles", "jug_particle", "mixparticles"},
       {}},
      {"TRB_L1_scene3",
       {"jug_sound", "Liquid_sound"},
       {"jug_particle", "sparkles", "sparkles1", "sparkles2", "blue_particle", "green_particle",
        "pink_particle", "particles", "particles1", "particles2"},
       {"clink", "sparkle"}},
      {"TRB_L1_scene4",
       {"Audio Source", "end_sound"},
       {"glass_particle", "glass_particle1", "glass_particle2", "complete_particles", "Bubbles1",
        "Bubbles2"},
       {}},
      {"TRB_L1_scene5", {}, {"complete_particles"}, {"pop"}},
      {"TRB_L1_scene6",
       {"Audio Source", "End_sound"},
       {"complete_particles", "Bubbles"},
       {"squish"}},
      {"TRB_L1_scene7",
       {},
       {"particles1", "particles2", "particles3", "particles4"},
       {"pop", "squish"}},
  };
  for (const Heard& each : scenes) {
    SCOPED_TRACE(each.scene);
    BoxAndGems test;
    const Walkthrough walkthrough = Walkthrough::named(each.scene);
    test.player.begin(walkthrough);
    test.game.recorder.events.clear();
    test.player.finish(walkthrough);
    std::set<std::string> stray;
    for (const auto& event : test.game.recorder.events) {
      if (event.kind == "scene") break;  // what follows belongs to the next one
      if (event.kind != "sound" && event.kind != "particles") continue;
      std::string name = event.name;
      if (name.starts_with("complete_sound")) name = "complete_sound";
      const bool named = common.contains(name) || each.clips.contains(name) ||
                         (event.kind == "sound" ? each.sounds : each.bursts).contains(name);
      if (!named) stray.insert(event.kind + " " + name);
    }
    EXPECT_THAT(stray, testing::IsEmpty());
  }
}

// A child who acts the moment a thing can be used: the hand that a step shows after a wait stays
// away once the thing has been done.
TEST(AsWritten, AQuickChildIsShownNoStepAlreadyTaken) {
  const std::vector<Case> cases{
      {"the pack tapped as it slides in", "TRB_L1_scene1", 2, [](auto&) {},
       [](auto& t) {
         EXPECT_THAT(t.handsOnStage(), testing::ElementsAre("hand"));
         EXPECT_FALSE(t.shown("pop-up"));
       }},
      {"the first biscuit in hand as its hand is due", "TRB_L1_scene1", 3, [](auto&) {}, noHands},
      {"the shaker shaken as it arrives", "TRB_L1_scene4", 4, [](auto&) {}, noHands},
      {"the pink row tapped as the kit slides in", "TRB_L1_scene5", 1, [](auto&) {},
       [](auto& t) { EXPECT_THAT(t.handsOnStage(), testing::ElementsAre("hint1", "hint2")); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    BoxAndGems test(true);
    test.playUpTo(each.scene, each.upTo);
    each.check(test);
    EXPECT_THAT(test.game.errors(), testing::IsEmpty());
  }
}

// The first biscuit can be flicked into place in less time than its hand waits.
TEST(AsWritten, AFirstBiscuitFlickedIntoPlaceIsShownNoHand) {
  BoxAndGems test;
  const Walkthrough walkthrough = Walkthrough::named("TRB_L1_scene1");
  test.player.begin(walkthrough);
  for (std::size_t i = 0; i < 2; ++i) test.player.make(walkthrough.gestures.at(i));
  while (!test.draggable("biscuit-1")) test.game.wait(0.02f);
  const Vec2 grip = gripOn(test.object("biscuit-1")).value();
  test.game.press(grip);
  const Rect outline = test.sprite("shadow-1").bounds();
  const Vec2 middle{(outline.left + outline.right) / 2, (outline.bottom + outline.top) / 2};
  test.game.move(grip + middle - Vec2(test.object("biscuit-1").position()));
  test.game.release();
  EXPECT_FALSE(test.draggable("biscuit-1"));
  test.player.settle();
  noHands(test);
  EXPECT_THAT(test.game.errors(), testing::IsEmpty());
}

// A hint that shows as its thing slides in comes in with it, its fingertip on the thing.
TEST(AsWritten, AHintShownAsItsThingSlidesInPointsAtItFromTheFirstMoment) {
  struct Hint {
    const char* scene;
    std::size_t before;  // gestures
    const char* hint;
    const char* thing;
  };
  for (const Hint& each :
       {Hint{"TRB_L1_scene1", 5, "hand2", "cone"}, Hint{"TRB_L1_scene6", 3, "hand1", "knife"}}) {
    SCOPED_TRACE(each.hint);
    BoxAndGems test;
    const Walkthrough walkthrough = Walkthrough::named(each.scene);
    test.player.begin(walkthrough);
    for (std::size_t i = 0; i < each.before; ++i) test.player.make(walkthrough.gestures.at(i));
    while (!test.shown(each.hint)) test.game.step();
    for (int step = 0; step < 15; ++step, test.game.step()) {
      const Vec2 fingertip = test.object(each.hint).position();
      ASSERT_TRUE(test.object(each.thing).get<BoxCollider>().bounds().contains(fingertip))
          << "step " << step;
    }
    EXPECT_THAT(test.game.errors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace pindlebox
