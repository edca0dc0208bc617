// The first seven scenes of the second cake show, sound and allow only what their steps call for.
#include <functional>
#include <set>

#include "engine/core/box_collider.h"
#include "engine/core/button.h"
#include "engine/core/particle_system.h"
#include "shell/drag_handler.h"
#include "shell/scene_button.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::IsEmpty;

// The hint hands, sound sources and bursts that a scene's steps name.
struct Named {
  // Serves both to find the walkthrough and to name the test, so it must be unique and hold just
  // letters, digits and underscores.
  std::string scene;
  // These sets say what may appear, not what must: a listed name that never turns up does not fail
  // the test.
  std::set<std::string> hints;
  std::set<std::string> sounds;
  std::set<std::string> bursts;
};

// This set and the two below must stay above kNamed, which reads them while it is being
// initialised. Globals of one source file are initialised in the order they are written.
const std::set<std::string> kFinale{"p1", "p2", "p3"};

// Takes the first set by value, so a shared constant passed in is not changed. Calls nest to join
// several: for the first scene, two carrying sounds, three winning ones and six of its own make
// eleven.
std::set<std::string> with(std::set<std::string> names, const std::set<std::string>& more) {
  names.insert(more.begin(), more.end());
  return names;
}

const std::set<std::string> kCarried{"up_sound", "down_sound"};
// The sixth and seventh scenes list their winning sounds by hand instead, because they do not
// allow all three.
const std::set<std::string> kWon{"complete_sound1", "complete_sound2", "complete_sound3"};

// Names are compared exactly, with their spaces and capitals: "hand 1" and "hand1" are two
// different hints.
const std::vector<Named> kNamed{
    {.scene = "TRB_L2_scene1",
     .hints = {"hand", "around"},
     .sounds = with(with(kCarried, kWon), {"beater_sound", "end_sound", "milk_sound", "bowl_sound",
                                           "sugar_sound", "egg_sound"}),
     .bursts = with(kFinale, {"milk_particle", "bowl_particle", "sugar_particle", "sparkles",
                              "sparkles (1)"})},
    {.scene = "TRB_L2_scene2",
     .hints = {"hand", "hand1", "hand (1)"},
     .sounds = with(with(kCarried, kWon), {"bowl_sound"}),
     .bursts = with(kFinale, {"bowl_particle", "Bubbles", "sparkles (1)", "sparkles (2)"})},
    // "door-hand" is where "hand2" shows once its dial has left the stage; it comes and goes with
    // it.
    {.scene = "TRB_L2_scene3",
     .hints = {"hand", "hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "door-hand"},
     .sounds = with(kWon, {"oven_doorsound", "oven_sound", "bar_sound", "Finsih_sound"}),
     .bursts = with(kFinale, {"sparkles (1)", "sparkles (2)", "sparkles (3)", "sparkles (4)"})},
    {.scene = "TRB_L2_scene4",
     .hints = {"hand", "hand1", "hand2", "around"},
     .sounds = with(with(kCarried, kWon), {"spoon_sound", "candy_sound", "Kittle_sound"}),
     .bursts =
         with(kFinale, {"sugar_particle", "Kittle_particle", "sparkles (4)", "sparkles (6)"})},
    // The frost belongs to the clock's group, which shows while the door is shut on the tray.
    {.scene = "TRB_L2_scene5",
     .hints = {"hand", "hand 1", "hand 2", "hand3"},
     .sounds = {"sound", "Nedl_sound", "Complete_sound"},
     .bursts = with(kFinale, {"sparkles (1)", "sparkles (2)", "frost"})},
    {.scene = "TRB_L2_scene6",
     .hints = {"hand", "hand1"},
     .sounds = with(kCarried, {"complete_sound1", "complete_sound2", "End_sound"}),
     .bursts = with(kFinale, {"sparkles (1)", "sparkles (2)"})},
    {.scene = "TRB_L2_scene7",
     .hints = {"hand", "hand1"},
     .sounds = {"complete_sound1"},
     .bursts = with(kFinale, {"particles"})},
};

bool isHint(const SpriteRenderer& look) {
  return look.sprite && (look.sprite->id == "ui/hand" || look.sprite->id == "ui/stir-arrows") &&
         look.running() && look.colour.a > 0.01f;
}

// The clips that buttons and bursts carry for themselves: the click of a knob, the pop of a star.
std::set<std::string> ownClips(const World& world) {
  std::set<std::string> clips;
  const auto add = [&](const Clip* clip) {
    // A button or burst may have no clip set, and then there is nothing to add.
    if (clip) clips.insert(clip->id);
  };
  world.root().visit([&](const Object& object) {
    if (const auto* button = object.find<SceneButton>()) {
      add(button->buttonDownSound);
      add(button->buttonUpSound);
      add(button->buttonPressedSound);
    }
    // Tested apart from the scene button, not as an alternative to it, so an object with several
    // of these components gives the clips of them all.
    if (const auto* button = object.find<Button>()) add(button->sound);
    if (const auto* burst = object.find<ParticleSystem>()) add(burst->sound);
  });
  return clips;
}

class OnlyItsOwn : public testing::TestWithParam<Named> {};

// Plays the whole walkthrough at both paces, gathering hints after each step and sounds and bursts
// from the recorder, then takes away what is allowed. Whatever is left is a failure, printed by
// name. Each pace has a game of its own, so nothing carries over from the first run.
TEST_P(OnlyItsOwn, SettledOrHurried) {
  const Named& named = GetParam();
  for (const bool hurried : {false, true}) {
    SCOPED_TRACE(hurried ? "hurried" : "settled");
    HeadlessGame game;
    Player player(game);
    player.hurried = hurried;
    const Walkthrough walkthrough = Walkthrough::named(named.scene);
    player.begin(walkthrough);
    // Drops what was recorded while the scene was being brought up; the counting starts with the
    // first gesture.
    game.recorder.events.clear();
    const std::set<std::string> clips = ownClips(game.world);
    std::set<std::string> hints;
    std::size_t heard = 0;  // events, up to the scene's end
    game.afterStep = [&] {
      // The last gesture leads out of the scene. From then on heard keeps the count of the last
      // step spent in it, and hands of the next scene are not gathered.
      if (game.world.sceneName() != named.scene) return;
      heard = game.recorder.events.size();
      game.world.root().visit([&](const Object& object) {
        const auto* look = object.find<SpriteRenderer>();
        // Looked for after every step, because a hint that comes and goes between two gestures
        // would be missed by a look at the end.
        if (object.active() && look && isHint(*look)) hints.insert(object.name);
      });
    };
    player.finish(walkthrough);
    // Cuts off what came after the scene. If 40 events stood at its last step and 43 at the end,
    // the last three are dropped.
    game.recorder.events.resize(heard);

    std::erase_if(hints, [&](const std::string& hint) { return named.hints.contains(hint); });
    EXPECT_THAT(hints, IsEmpty()) << "hint hands that no step shows";
    std::set<std::string> sounds;
    for (const std::string& sound : game.recorder.namesOf("sound")) {
      // A sound passes if the steps name it or if a button or burst carries it as its own clip.
      // Bursts, below, have no such second way.
      if (!named.sounds.contains(sound) && !clips.contains(sound)) sounds.insert(sound);
    }
    EXPECT_THAT(sounds, IsEmpty()) << "sounds that no step plays";
    std::set<std::string> bursts;
    for (const std::string& burst : game.recorder.namesOf("particles")) {
      if (!named.bursts.contains(burst)) bursts.insert(burst);
    }
    EXPECT_THAT(bursts, IsEmpty()) << "bursts that no step plays";
  }
}

std::string sceneName(const testing::TestParamInfo<Named>& info) { return info.param.scene; }
// GoogleTest finds this by its name and the argument's namespace, so it must stay beside Named.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Named& named, std::ostream* out) { *out << named.scene; }

INSTANTIATE_TEST_SUITE_P(SpongeAndCandy, OnlyItsOwn, testing::ValuesIn(kNamed), sceneName);

// Things that the steps of these scenes say do not happen.
struct NotDone : GameTest {
  using GameTest::at;
  using GameTest::game;
  using GameTest::object;
  using GameTest::player;
  using GameTest::playUpTo;
  using GameTest::shown;
  using GameTest::sprite;
  using GameTest::timesOf;

  // Picks the item up, carries it a little way, and lets it go where it is of no use.
  void fumble(std::string_view item) {
    // Settles first, so the grip is taken where the item rests, and again after the release, so
    // that callers see where it ends up.
    player.settle();
    const Vec2 from = grip(item);
    game.press(from);
    // A short way, about 0.36 units in all, so the item is truly carried but does not get far from
    // its start.
    player.glide(from + Vec2(0.3f, 0.2f), 4);
    game.release();
    player.settle();
  }
  // Falls back on the item's centre when it offers no grip. A tap can then still be aimed at
  // something that has stopped answering, which several cases need.
  Vec2 grip(std::string_view item) { return gripOn(object(item)).value_or(at(item)); }
  float alpha(std::string_view name) { return sprite(name).colour.a; }
  // Tells whether the item still has its drag component, which is how these cases see that it can
  // be picked up again or has been retired.
  bool draggable(std::string_view item) { return object(item).find<Draggable>() != nullptr; }
  // Does not settle before or after, unlike fumble, so the caller decides how quickly taps follow
  // one another.
  void tapNow(std::string_view item) {
    game.press(grip(item));
    game.release();
  }
  // Settles only afterwards; a case that needs the scene at rest for its first swipe must settle
  // it itself.
  void swipe(Vec2 from, Vec2 to) {
    game.press(from);
    player.glide(to, 6);
    game.release();
    player.settle();
  }
};

struct Case {
  // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* name;
  // The check is a plain function and not a member of the fixture, so it can use only what is
  // public. That is why NotDone names the fixture's helpers again in its public part.
  std::function<void(NotDone&)> check;
};

const std::vector<Case> kCases{
    {"AnIngredientLetGoBesideTheBowlComesBackWithWhatItsPressHidStillHiddenAndItsOrderStillRaised",
     [](NotDone& t) {
       t.playUpTo("TRB_L2_scene1", 0);
       t.player.settle();
       const Vec2 start = t.at("Milk");
       t.fumble("Milk");
       EXPECT_THAT(t.at("Milk"), Near(start));
       EXPECT_FALSE(t.shown("hand"));
       EXPECT_FALSE(t.shown("milk-shadow")) << "the jug's child 0, which the press hid";
       // The order given by the press; coming home does not lower it again.
       EXPECT_EQ(t.sprite("Milk").order, 14);
       EXPECT_TRUE(t.draggable("Milk"));
     }},
    {"ABowlOrAToolLetGoOutsideItsPlaceDoesNotBringItsHintBack",
     [](NotDone& t) {
       // In each row: the scene, how many gestures to make first, the item to fumble, and the hint
       // that must stay away. Each row plays its scene from the beginning, so rows of the same
       // scene do not affect one another.
       const std::vector<std::tuple<const char*, std::size_t, const char*, const char*>> items{
           {"TRB_L2_scene2", 0, "bowl-front", "hand"},
           {"TRB_L2_scene2", 2, "comoplete-cone", "hand (1)"},
           {"TRB_L2_scene4", 0, "seasior", "hand"},
           {"TRB_L2_scene4", 1, "candy-open-pack", "hand1"},
           {"TRB_L2_scene4", 3, "pot-front", "hand2"},
           {"TRB_L2_scene6", 0, "desing", "hand"},
           {"TRB_L2_scene6", 3, "Knife", "hand"},
       };
       for (const auto& [scene, upTo, item, hint] : items) {
         SCOPED_TRACE(item);
         t.playUpTo(scene, upTo);
         t.fumble(item);
         EXPECT_FALSE(t.shown(hint));
         // The hint is gone but the item is not spent: the child can still pick it up and try
         // again.
         EXPECT_TRUE(t.draggable(item));
       }
     }},
    {"TheBagIsNotOfferedAfterTheFourthRope",
     [](NotDone& t) {
       t.playUpTo("TRB_L2_scene2", 3);
       t.player.settle();
       EXPECT_FALSE(t.draggable("comoplete-cone"));
       // Checked as well as the missing drag component: there must also be no point at which a
       // finger could take hold of the bag.
       EXPECT_FALSE(gripOn(t.object("comoplete-cone")));
       EXPECT_EQ(t.object("1 (3)").localScale.x, 1);
     }},
    {"AStarTappedAfterTheFourthDoesNotFinishTheBakingTwice",
     [](NotDone& t) {
       t.playUpTo("TRB_L2_scene3", 6);
       // Four different stars, then the third one again as a fifth tap. The finishing burst and
       // the oven's sound must still have come just once.
       for (const char* star : {"STAR-1", "STAR-1 (1)", "STAR-1 (2)", "STAR-1 (3)", "STAR-1 (2)"}) {
         t.tapNow(star);
         t.game.wait(0.35f);
       }
       t.player.settle();
       EXPECT_EQ(t.timesOf("particles", "sparkles (3)"), 1);
       EXPECT_EQ(t.timesOf("sound", "oven_sound"), 1);
     }},
    // The shut scissors are hidden a moment before the open ones come back.
    {"TheScissorsAreNotSeenBetweenTheCutAndTheirReturn",
     [](NotDone& t) {
       const Walkthrough walkthrough = t.playUpTo("TRB_L2_scene4", 0);
       bool cut = false;
       bool seenAway = false;
       // Watched at every step, since the scissors are away only for a moment in the middle of the
       // gesture and both ends of it look right.
       t.game.afterStep = [&] {
         cut = cut || t.shown("complete (1)");
         seenAway = seenAway || (t.shown("blades") && !t.shown("seasior"));
       };
       t.player.make(walkthrough.gestures.at(0));
       t.player.settle();
       // The watcher refers to the two local flags, so it must be taken off before they go out of
       // scope; the game lives on after this function.
       t.game.afterStep = nullptr;
       // Guards the next check: had the cut never happened, nothing would have been seen away and
       // that check would pass without meaning anything.
       EXPECT_TRUE(cut);
       EXPECT_FALSE(seenAway) << "open scissors shown while they are away";
       EXPECT_TRUE(t.shown("blades"));
     }},
    {"TheClockDoesNotTurnAFifthTime",
     [](NotDone& t) {
       t.playUpTo("TRB_L2_scene5", 5);
       t.tapNow("clock");
       // Settling between the two taps makes sure that the second is not ignored merely for
       // following too soon.
       t.player.settle();
       t.tapNow("clock");
       t.player.settle();
       EXPECT_EQ(t.timesOf("sound", "Nedl_sound"), 4);
     }},
    {"TheKnifeKeepsWhatItHasTrimmedAndTrimsNothingOffTheSheet",
     [](NotDone& t) {
       t.playUpTo("TRB_L2_scene6", 3);
       t.player.settle();
       const Vec2 grip = t.grip("Knife");
       t.game.press(grip);
       // Brings the knife itself, not the fingertip, over the shade. With the knife at (1, 0), the
       // grip at (1.2, 0.1) and the shade at (0, 0), the finger goes to (0.2, 0.1).
       t.player.glide(grip + t.at("mixture-shade") - t.at("Knife"), 6);
       // Read while the knife is still held there. It must be above zero, or the comparisons after
       // the release would be between two untouched values.
       const float trimmed = t.alpha("mixture final");
       EXPECT_GT(trimmed, 0);
       t.game.release();
       t.player.settle();
       EXPECT_EQ(t.alpha("mixture final"), trimmed);
       // Uses the first grip again, which counts on the knife having come back to where it was
       // picked up.
       t.game.press(grip);
       t.player.glide(grip + Vec2(0, 0.8f), 4);  // above the sheet
       t.game.release();
       EXPECT_EQ(t.alpha("mixture final"), trimmed);
       EXPECT_NE(t.object("Knife").find<BoxCollider>(), nullptr);
       EXPECT_NE(t.object("desing").find<BoxCollider>(), nullptr);
     }},
    {"ASwipeToTheLeftFirstOrOneDownwardsMovesNoStar",
     [](NotDone& t) {
       t.playUpTo("TRB_L2_scene7", 0);
       t.player.settle();
       const Vec2 first = t.at("star");
       const Vec2 second = t.at("star (6)");
       // A swipe of 3 units to the left, then one that falls 3.5 while drifting 0.2 to the right.
       // The drift must not pass for a swipe to the right.
       t.swipe({1.5f, -2}, {-1.5f, -2});
       t.swipe({0, 1}, {0.2f, -2.5f});
       EXPECT_THAT(t.at("star"), Near(first));
       EXPECT_THAT(t.at("star (6)"), Near(second));
       EXPECT_EQ(t.timesOf("particles", "particles"), 0);
       // The first hint still waits, so the scene has not moved on to its next step.
       EXPECT_TRUE(t.shown("hand"));
     }},
};

// Takes its parameter through WithParamInterface because GameTest already brings the test base
// class; TestWithParam would add a second one.
class DoesNotHappen : public NotDone, public testing::WithParamInterface<Case> {};

TEST_P(DoesNotHappen, AsWritten) { GetParam().check(*this); }

// Makes a separate test of each case, with a fresh fixture, so one that fails does not keep the
// others from running.
INSTANTIATE_TEST_SUITE_P(SpongeAndCandy, DoesNotHappen, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace pindlebox
