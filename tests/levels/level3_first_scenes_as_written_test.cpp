// What the batter, the cutting, the candy and the lipsticks leave out, and the spare scenes that
// share their scripts: each of these things must not happen.
#include <functional>
#include <set>

#include "shell/drag_handler.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

// Plays scenes to a chosen point, does one more thing there, and checks that a given hint, sound,
// burst or change does not follow. Each rule in kRules runs as a separate test on a fresh fixture.
// Sounds and bursts are read from the recorder's event log: a rule takes now() before it acts and
// hands that index to heardSince afterwards, which leaves out all that came earlier. Hints are
// judged from the stage as it is at the moment of asking, so a rule must look at the right time.
class OpeningRule;

// The unnamed namespace keeps this Rule and its kRules apart from those of other tests in the same
// program.
struct Rule {
  std::string name;
  std::function<void(OpeningRule&)> holds;
};
// Found by GoogleTest through the parameter's type, so a failure names the rule.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

class OpeningRule : public GameTest, public testing::WithParamInterface<Rule> {
 public:
  using Names = std::set<std::string>;
  using GameTest::at;
  using GameTest::game;
  using GameTest::object;
  using GameTest::player;
  using GameTest::playUpTo;
  using GameTest::shown;
  using GameTest::sprite;
  using GameTest::timesOf;

  // The sounds and bursts heard from then on, while that scene was playing.
  Names heardSince(std::size_t first, const std::string& scene, std::string_view kind) const {
    Names heard;
    std::string playing;
    const auto& events = game.recorder.events;
    // Starts at 0 even when `first` is later, because the scene change that tells what is playing
    // may lie before it. With a scene event at 3 and `first` at 40, event 3 sets `playing`, and
    // only events from 40 on are gathered.
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (events[i].kind == "scene") playing = events[i].name;
      if (i >= first && playing == scene && events[i].kind == kind) heard.insert(events[i].name);
    }
    return heard;
  }
  std::size_t now() const { return game.recorder.events.size(); }

  // Plays the whole walkthrough, and tells what its scene played.
  void playAll(const std::string& name, Names& sounds, Names& bursts) {
    // Here the last gesture is played too. Whatever the next scene sounds is kept out by matching
    // on the scene, and walkthrough.scene is used because `name` may carry a colour, such as
    // ".blue".
    const Walkthrough walkthrough = playUpTo(name, Walkthrough::named(name).gestures.size());
    sounds = heardSince(0, walkthrough.scene, "sound");
    bursts = heardSince(0, walkthrough.scene, "particles");
  }
  bool aHandOnShow() {
    bool seen = false;
    world.root().visit([&](const Object& each) {
      const auto* look = each.find<SpriteRenderer>();
      // Once a hand is found the rest is skipped. A hand that is faded out or wholly off the stage
      // does not count.
      seen = seen ||
             (each.active() && look && look->sprite && look->running() && look->colour.a > 0.01f &&
              look->sprite->id == "ui/hand" && look->bounds().overlaps(kStage));
    });
    return seen;
  }
  void pressAndLetGo(std::string_view item, Vec2 by) {
    game.press(at(item));
    // The item's place is read again after the press, so the glide is measured from wherever the
    // press has left it.
    player.glide(at(item) + by, 5);
    game.release();
  }
  // Sweeps the beater to and fro, looking for a hint at each sweep.
  void stir(int sweeps, bool& handSeen) {
    const Vec2 grip = at("bitter");
    // The finger is still down on return. The caller lets go, and can read the log before the
    // release adds to it.
    game.press(grip);
    for (int sweep = 0; sweep < sweeps; ++sweep) {
      // Even sweeps go to x = 1.5 and odd ones to 0.1, at the height of the grip, so each sweep
      // after the first covers 1.4 units.
      game.move({sweep % 2 == 0 ? 1.5f : 0.1f, grip.y});
      // Only ever turns true, so a hand the caller saw beforehand is not forgotten.
      handSeen = handSeen || aHandOnShow();
    }
  }
};

// Beside what each scene's own steps name: the press sounds of its buttons, and the fanfare that
// the confetti of every cake carries.
const OpeningRule::Names kShared{"up_sound",        "down_sound",      "complete_sound1",
                                 "complete_sound2", "complete_sound3", "button",
                                 "fanfare"};

void onlyNamed(OpeningRule& test, const std::string& walkthrough, OpeningRule::Names sounds,
               const OpeningRule::Names& bursts) {
  // `sounds` is a copy, so the shared names can be added to it. Bursts get no such addition: the
  // caller must list every one that is allowed.
  sounds.insert(kShared.begin(), kShared.end());
  OpeningRule::Names heard, burst;
  test.playAll(walkthrough, heard, burst);
  // A subset, not an equality: a listed name that is never heard passes, and only an unlisted one
  // fails.
  EXPECT_THAT(heard, testing::IsSubsetOf(sounds)) << walkthrough;
  EXPECT_THAT(burst, testing::IsSubsetOf(bursts)) << walkthrough;
}

const OpeningRule::Names kBatterSounds{"Entry",      "beater_sound", "flour_sound", "jug_sound",
                                       "bowl_sound", "sugar_sound",  "egg_sound",   "bowl_sound1",
                                       "oven_sound", "door",         "knob"};
const OpeningRule::Names kBatterBursts{"flour_particle", "jug_particle",   "bowl_particle",
                                       "sugar_particle", "bowl_particle1", "Sparkles",
                                       "mixparticles",   "Bubbles"};

// Takes its first set by value, so the constants passed in stay as they are for the next rule.
OpeningRule::Names with(OpeningRule::Names names, const OpeningRule::Names& more) {
  names.insert(more.begin(), more.end());
  return names;
}

const Rule kRules[] = {
    {"EachSceneSoundsAndBurstsOnlyWhatItsStepsName",
     [](OpeningRule& test) {
       onlyNamed(test, "TRB_L3_scene1", with(kBatterSounds, {"end_sound", "oven_doorsound"}),
                 with(kBatterBursts, {"p1", "p2", "p3"}));
       onlyNamed(test, "TRB_L3_scene2", {"sound", "End_sound"},
                 {"particles", "Sparkles", "p1", "p2", "p3"});
       // The empty string stands for the walkthrough without a colour in its name.
       for (const char* colour : {"", ".blue", ".green"}) {
         onlyNamed(test, std::string("TRB_L3_scene3") + colour,
                   {"match_sticksound", "End_sound", "fire_sound", "pop", "crumble", "snip"},
                   {"mixparticles", "mixparticles1", "Bubbles", "p1", "p2", "p3"});
         onlyNamed(test, std::string("TRB_L3_scene4") + colour,
                   {"try_sound", "open_door", "oven_sound", "Audio Source", "End_sound", "pop",
                    "sparkle"},
                   {"particle", "particle1", "particle2", "bowl_particles", "bowl_particles1",
                    "bowl_particles2", "particles1", "particles2", "particles3", "particles4",
                    "complete_particles", "p1", "p2", "p3"});
       }
       onlyNamed(test, "Spare_Mixing", with(kBatterSounds, {"complete_sound", "clink"}),
                 with(kBatterBursts, {"ConfettiFountainRomantic", "ConfettiFountainRainbow"}));
     }},

    {"NoHandForTheBeaterAndNoSoundAtItsMilestones",
     [](OpeningRule& test) {
       for (const char* scene : {"TRB_L3_scene1", "Spare_Mixing"}) {
         SCOPED_TRACE(scene);
         test.playUpTo(scene, 7);
         test.player.settle();
         bool handSeen = test.aHandOnShow();
         // Taken before the press, so the sound of picking the beater up is counted with the
         // stirring.
         const std::size_t first = test.now();
         // 124 sweeps of 1.4 units after the first make about 174 units of stirring.
         test.stir(125, handSeen);
         EXPECT_FALSE(handSeen);
         if (std::string_view(scene) == "TRB_L3_scene1") {
           // An exact match in the set's alphabetical order: both sounds must be heard, and no
           // other. The beater is still held here, so a sound of its release cannot slip in.
           EXPECT_THAT(test.heardSince(first, scene, "sound"),
                       testing::ElementsAre("beater_sound", "up_sound"));
           EXPECT_THAT(test.heardSince(first, scene, "particles"), testing::IsEmpty());
         }
         test.game.release();
       }
     }},

    {"AReleasedIngredientKeepsTheLayersItsPressRaised",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene1", 0);
       test.player.settle();
       test.pressAndLetGo("flour", {-0.4f, -0.2f});  // short of the bowl
       // The picture's order is read from the first child and the item's own from the item itself,
       // right after the release.
       EXPECT_EQ(test.object("flour").child(0).get<SpriteRenderer>().order, 15);
       EXPECT_EQ(test.sprite("flour").order, 2);
     }},

    {"NeitherTheSecondCutNorAnIconBringsAHandBack",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene2", 2);
       test.player.settle();
       EXPECT_FALSE(test.shown("hand"));
       // Shows that hand1 is up before the icon is pressed, so its absence below is the work of
       // that press.
       EXPECT_TRUE(test.shown("hand1"));
       test.pressAndLetGo("icon-mirror", {0, 0.5f});
       test.player.settle();
       EXPECT_FALSE(test.shown("hand1"));
       // Wider than the check on hand1: no hand of any name may be on show.
       EXPECT_FALSE(test.aHandOnShow());
     }},

    {"TheOutlineOfAPlacedPieceStaysAsThePressLeftIt",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene2", 3);
       test.player.settle();
       EXPECT_TRUE(test.shown("kit-left-side-rect"));
       // Compared with the other outline's width, not with a number, so resizing both alike keeps
       // the rule true. The space in "front-kit _rect" is part of the name.
       EXPECT_EQ(test.object("kit-left-side-rect").localScale.x,
                 test.object("front-kit _rect").localScale.x);
     }},

    {"TheHammerIsNotOfferedAThirdTime",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene3", 5);
       test.player.settle();
       // A null result means that the component is not there, so the hammer has nothing to be
       // dragged by.
       EXPECT_EQ(test.object("hit").find<Draggable>(), nullptr);
     }},

    {"PressingTheUnwrappedBlueCandyHidesNoHint",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene3.blue", 3);
       test.player.settle();
       // Without a hint on show the last check would have nothing to prove, so the rule stops here
       // if it is missing.
       ASSERT_TRUE(test.shown("hand2"));
       test.pressAndLetGo("bluecandy", {0, 0.3f});
       EXPECT_TRUE(test.shown("hand2"));
     }},

    {"OnlyTheFirstSparkleHidesItsHintAndStartsTheHum",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene4", 4);
       test.player.settle();
       // The first sparkle is left out on purpose: the other three together must neither hide the
       // hint nor start the sound.
       for (const char* sparkle : {"snowflake-2", "snowflake-3", "snowflake-4"})
         test.player.tap(sparkle);
       test.player.settle();
       EXPECT_TRUE(test.shown("hand1"));
       EXPECT_EQ(test.timesOf("sound", "oven_sound"), 0);
     }},

    {"TheFridgeOpensSilentlyTheSecondTime",
     [](OpeningRule& test) {
       test.playUpTo("TRB_L3_scene4", 8);
       test.player.settle();
       // Taken once the scene has settled, so sounds of the first opening are not counted against
       // the second.
       const std::size_t first = test.now();
       test.player.tap("door");
       test.player.settle();
       EXPECT_THAT(test.heardSince(first, "TRB_L3_scene4", "sound"), testing::IsEmpty());
     }},

    {"TheSpareScenesShowNoHintForTheirIcons",
     [](OpeningRule& test) {
       test.game.load("Spare_KitAssembly");
       test.player.settle();
       EXPECT_FALSE(test.aHandOnShow());
       test.pressAndLetGo("icon-mirror", {0, 0.5f});
       EXPECT_FALSE(test.aHandOnShow());
     }},

    {"TheSpareBatterEndsWithoutTheCakesFinaleAndItsPopUpIsSilent",
     [](OpeningRule& test) {
       // Stops before the last gesture, so the scene is still there to have its home button
       // tapped.
       test.playUpTo("Spare_Mixing", Walkthrough::named("Spare_Mixing").gestures.size() - 1);
       test.player.settle();
       for (const char* burst : {"p1", "p2", "p3"}) EXPECT_EQ(test.timesOf("particles", burst), 0);
       const std::size_t first = test.now();
       test.player.tap("home");
       test.player.settle();
       // The pop-up at full size proves that the tap was answered, so the silence checked next is
       // not that of a tap that missed.
       EXPECT_EQ(test.object("pop-up").localScale.x, 1);
       EXPECT_THAT(test.heardSince(first, "Spare_Mixing", "sound"), testing::IsEmpty());
     }},
};

TEST_P(OpeningRule, DoesNotHappen) { GetParam().holds(*this); }

// The rule's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FirstScenesOfTheThirdCake, OpeningRule, testing::ValuesIn(kRules),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pindlebox
