// The palette, brush, polish and pearls scenes do what their steps say, and nothing besides: no
// hint, sound or burst of their own, and none of the things that their steps rule out.
#include <set>

#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::IsSubsetOf;
using Set = std::set<std::string>;

// Every scene has these: the pick-up and put-down of a drag, the Next button's own click, and the
// confetti's fanfare.
const Set kEverywhere{"up_sound", "down_sound", "button", "fanfare"};
const Set kWins{"complete_sound1", "complete_sound2", "complete_sound3"};
const Set kConfetti{"p1", "p2", "p3"};

// Takes the first set by value, so the shared constants stay as they are, and returns the union:
// with(kWins, {"squish"}) has four names. kScenes calls it while it is being initialised, so kWins
// and kConfetti must stay defined above that table.
Set with(Set set, const Set& more) {
  set.insert(more.begin(), more.end());
  return set;
}

struct Scene {
  std::string walkthrough;
  Set sounds;     // audio sources, and the clips that buttons play when pressed
  Set particles;  // particle systems
  // Left out for TRB_L2_scene21, which makes it empty: no hint may show there.
  Set hints;      // hint hands
};

const Scene kScenes[] = {
    {.walkthrough = "TRB_L2_scene16",
     .sounds = with(kWins, {"sound", "End_sound", "pop"}),
     .particles = with(kConfetti,
                       {"particles", "particles1", "particles2", "particles3", "prple_particle",
                        "pink_particle", "Green_particle", "blue_particle", "Complete_particles"}),
     .hints = {"hand"}},
    {.walkthrough = "TRB_L2_scene17",
     .sounds = {"complete_sound1", "complete_sound2", "End_sound", "squish"},
     .particles = with(kConfetti, {"particles"}),
     .hints = {"hand", "hand1", "hand2"}},
    {.walkthrough = "TRB_L2_scene18",
     .sounds = {"complete_sound"},
     .particles = with(kConfetti, {"particles"}),
     .hints = {"hand"}},
    {.walkthrough = "TRB_L2_scene19",
     .sounds = with(kWins, {"squish"}),
     .particles = with(kConfetti, {"particles"}),
     .hints = {"hand", "hand1", "hand2"}},
    {.walkthrough = "TRB_L2_scene20",
     .sounds = with(kWins, {"crumble", "sparkle"}),
     .particles = with(kConfetti, {"particles", "Bubbles2"}),
     .hints = {"hand", "hand1", "hand2", "hand3"}},
    // The pop-up is a card that shows a shut clam and an open one; it points at nothing.
    {.walkthrough = "TRB_L2_scene21",
     .sounds = with(kWins, {"pop"}),
     .particles = with(kConfetti, {"particles", "particles1", "particles2", "particles3"})},
    {.walkthrough = "TRB_L2_scene22",
     .sounds = with(kWins, {"bowl_sound"}),
     .particles = with(kConfetti, {"bowl_particles1", "particles"}),
     .hints = {"hand"}},
};

// True for a hint that can really be seen: active, running, with alpha above 0.01, wider and
// taller than 0.01, and overlapping the stage. A hand that waits at alpha 0, or is scaled to
// nothing, does not count. The pointer checks come first because the later lines read through
// those pointers.
bool hintOnShow(const Object& object) {
  const auto* look = object.find<SpriteRenderer>();
  if (!object.active() || !look || !look->sprite || !look->running()) return false;
  if (look->sprite->id != "ui/hand" && look->sprite->id != "ui/stir-arrows") return false;
  const Vec2 size = look->bounds().size();
  return look->colour.a > 0.01f && size.x > 0.01f && size.y > 0.01f &&
         look->bounds().overlaps(kStage);
}

// What a whole play of the scene showed and sounded, up to the moment that it was left.
struct Heard {
  Set sounds;
  Set particles;
  Set hints;
};

class OnlyAsWritten : public GameTest, public testing::WithParamInterface<Scene> {
 protected:
  Heard play(bool hurried) {
    const Walkthrough walkthrough = Walkthrough::named(GetParam().walkthrough);
    player.hurried = hurried;
    // The scene is begun before the event count is taken, so whatever the recorder holds by then
    // is passed over. That keeps a second play in the same test from being charged with the first
    // one's sounds.
    player.begin(walkthrough);
    Heard heard;
    std::size_t seen = game.recorder.events.size();
    game.afterStep = [&] {
      // Once the scene has changed nothing more is collected, so the next scene's sounds and hints
      // are not held against this one.
      if (world.sceneName() != walkthrough.scene) return;
      const auto& events = game.recorder.events;
      // The index lives on between steps, so an event is read once and the next step takes up
      // where the last one stopped.
      for (; seen < events.size(); ++seen) {
        if (events[seen].kind == "sound") heard.sounds.insert(events[seen].name);
        if (events[seen].kind == "particles") heard.particles.insert(events[seen].name);
      }
      world.root().visit([&](const Object& object) {
        if (hintOnShow(object)) heard.hints.insert(object.name);
      });
    };
    player.finish(walkthrough);
    // The hook holds references to this function's locals, so it must be gone before they are.
    game.afterStep = nullptr;
    return heard;
  }
};

TEST_P(OnlyAsWritten, SoundsBurstsAndHintsAreTheStepsOwn) {
  const Scene& scene = GetParam();
  // Both speeds are held to the same lists: hurrying may not bring out a sound, burst or hint
  // beyond them.
  for (const bool hurried : {false, true}) {
    SCOPED_TRACE(hurried ? "hurried" : "settled");
    const Heard heard = play(hurried);
    // The common names are added for sounds alone; bursts and hints must be listed by the scene
    // itself.
    EXPECT_THAT(heard.sounds, IsSubsetOf(with(scene.sounds, kEverywhere)));
    EXPECT_THAT(heard.particles, IsSubsetOf(scene.particles));
    EXPECT_THAT(heard.hints, IsSubsetOf(scene.hints));
  }
}

INSTANTIATE_TEST_SUITE_P(Trinkets, OnlyAsWritten, testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param.walkthrough; });

// Things that the steps of these scenes say do not happen.
class RuledOut : public GameTest {
 protected:
  void dragAway(const std::string& item, Vec2 to) {
    // Needs an item that can be gripped at this moment: gripOn gives an optional, which is
    // dereferenced here.
    game.press(*gripOn(object(item)));
    player.glide(to, 8);
    game.release();
    player.settle();
  }
  // The sign gives the direction: swipe(2) runs from x = -2 to x = 2, to the right, and swipe(-2)
  // the other way, both at y = -4.
  void swipe(float along) {
    game.press({-along, -4});
    player.glide({along, -4}, 12);
    game.release();
    player.settle();
  }
  void rubOver(const std::string& pile) {
    game.press(at("spoon"));
    player.glide(at(pile), 12);
    // Twenty moves that alternate between the pile's place and 0.01 beside it, so the spoon keeps
    // moving while it stays over the pile.
    for (int call = 0; call < 20; ++call) game.move(at(pile) + Vec2(0.01f * (call % 2), 0));
    game.release();
    player.settle();
  }
};

struct Rule {
  std::string says;
  // A std::function, because the checks capture the fixture's this, which a plain function pointer
  // could not hold.
  std::function<void()> check;
};

// The rules run in turn on one fixture, so each check starts with its own playUpTo. A failed
// expectation does not stop the loop, and the trace names the rule it belongs to.
TEST_F(RuledOut, NoneOfTheseHappen) {
  const Rule rules[] = {
      {"the blueberry hides no bubble of its own",
       [this] {
         playUpTo("TRB_L2_scene16", 4);
         EXPECT_FALSE(shown("bar-graps"));
         EXPECT_TRUE(shown("bar-blueberry"));
       }},
      {"a pile that has been rubbed is not rubbed again, and bursts once",
       [this] {
         playUpTo("TRB_L2_scene16", 5);
         // Settled first, so that the rub just played is over before its fade and bursts are
         // measured; the second rub must then change neither.
         player.settle();
         const long bursts = timesOf("particles", "particles");
         const float pile = sprite("glitter").colour.a;
         rubOver("glitter");
         EXPECT_EQ(sprite("glitter").colour.a, pile);
         EXPECT_EQ(timesOf("particles", "particles"), bursts);
       }},
      {"an outline shown for a pot is not hidden after its drop, for no release follows",
       [this] {
         playUpTo("TRB_L2_scene16", 9);
         EXPECT_TRUE(shown("final-glitter_rect"));
       }},
      {"a ball let go short of the stick does not bring its hint back",
       [this] {
         playUpTo("TRB_L2_scene17", 0);
         player.settle();
         dragAway("ball", {2, -3});
         EXPECT_FALSE(shown("hand"));
       }},
      {"the brush's outline stays once shown",
       [this] {
         playUpTo("TRB_L2_scene18", 0);
         player.settle();
         dragAway("brush", {-2, -3});
         EXPECT_TRUE(shown("brush_rect"));
         EXPECT_FALSE(shown("hand"));
       }},
      {"the heart's outline stays once shown",
       [this] {
         playUpTo("TRB_L2_scene19", 4);
         player.settle();
         dragAway("heart-2", {2, 3});
         EXPECT_TRUE(shown("nail hear_rect"));
         EXPECT_FALSE(shown("hand2"));
       }},
      {"the eleventh pat on the bottle fades nothing",
       [this] {
         playUpTo("TRB_L2_scene19", 1);
         // The first gesture accounts for six pats and this loop adds four (6 to 9), which makes
         // ten. The alphas are read then, so the next tap is the eleventh and must change neither.
         for (int pat = 6; pat < 10; ++pat) player.tap("1");
         const float bottle = sprite("5").colour.a;
         const float lump = sprite("1").colour.a;
         player.tap("1");
         EXPECT_EQ(sprite("5").colour.a, bottle);
         EXPECT_EQ(sprite("1").colour.a, lump);
       }},
      {"a left swipe cuts nothing",
       [this] {
         playUpTo("TRB_L2_scene20", 1);
         player.settle();
         swipe(-2);
         EXPECT_TRUE(shown("chgoclate-3"));
         EXPECT_TRUE(shown("hand1"));
       }},
      {"a second right swipe does not cut the chocolate again",
       [this] {
         playUpTo("TRB_L2_scene20", 3);
         player.settle();
         const Vec2 cap = at("pece-1");
         swipe(2);
         EXPECT_THAT(at("pece-1"), Near(cap));
         EXPECT_FALSE(shown("hand2"));
       }},
      {"a cap let go away from the bottle does not bring its hint back",
       [this] {
         playUpTo("TRB_L2_scene20", 2);
         player.settle();
         dragAway("pece-1", {2.5f, -3});
         EXPECT_FALSE(shown("hand2"));
       }},
      {"the how-to card is a still picture: its pearl does not pulse",
       [this] {
         playUpTo("TRB_L2_scene21", 0);
         // The card gets 1.2 s to open, and the looks then fall at 1.5, 1.8 and 2.1 s. The scales
         // are compared exactly, so even a slight pulse seen at one of them fails.
         game.wait(1.2f);
         const Vec3 pearl = object("its-pearl").localScale;
         for (int look = 0; look < 3; ++look) {
           game.wait(0.3f);
           EXPECT_EQ(object("its-pearl").localScale, pearl);
         }
       }},
      {"no press changes the order in which the kit is drawn",
       [this] {
         playUpTo("TRB_L2_scene22", 1);
         player.settle();
         const int order = sprite("kit").order;
         game.press(at("kit"));
         game.move(at("kit") + Vec2(-0.2f, 0));
         // Compared while the kit is held and has moved, before a release could put a raised order
         // back.
         EXPECT_EQ(sprite("kit").order, order);
         game.release();
       }},
  };
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.says);
    rule.check();
  }
}

}  // namespace
}  // namespace pindlebox
