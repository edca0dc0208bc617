// The second cake from the star glitter to the fruit: what these scenes leave out, they leave out.
#include <set>

#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;

// The using-declarations make these members public here: the checks in kRules are lambdas outside
// the class that get the fixture as a plain reference, so a member left protected would not
// compile there.
class AsWritten : public GameTest {
 public:
  using GameTest::at;
  using GameTest::game;
  using GameTest::object;
  using GameTest::player;
  using GameTest::shown;
  using GameTest::sprite;
  using GameTest::timesOf;

  // Presses the item where it is and lets it go at once, off anything it could be dropped on.
  void pickUpAndLetGo(const std::string& item) {
    // The resting place is read after settling, so that an item still on its way is not measured
    // in mid-flight; once let go, it must come back there. The move is 0.05 each way, so the
    // release happens almost where the item lay.
    player.settle();
    const Vec2 rest = at(item);
    game.press(rest);
    game.move(rest + Vec2{0.05f, 0.05f});
    game.release();
    player.settle();
    EXPECT_THAT(at(item), Near(rest));
  }
  long winSounds() const {
    // Matched by prefix, so complete_sound and complete_sound1 both count. A check that expects
    // one win sound therefore fails if a numbered one plays beside the plain one.
    return std::ranges::count_if(game.recorder.namesOf("sound"), [](const std::string& name) {
      return name.starts_with("complete_sound");
    });
  }
};

// Each case plays the first so many gestures of its scene, each settled, and then looks.
struct Rule {
  // Also the test's name suffix, so it must be unique in kRules and a valid part of a test name.
  const char* name;
  const char* scene;
  std::size_t gestures;
  // A plain function pointer, so a lambda given here can capture nothing and must reach the scene
  // through its AsWritten argument.
  void (*holds)(AsWritten&);

  friend void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }
};

// WithParamInterface is mixed in rather than TestWithParam, as the fixture already has
// testing::Test as a base and TestWithParam would bring a second one.
class EachRule : public AsWritten, public testing::WithParamInterface<Rule> {};

const Rule kRules[] = {
    {"ALooseDustedPieceKeepsItsOutlineAndShowsNoHintAgain", "TRB_L2_scene9", 2,
     [](AsWritten& test) {
       test.pickUpAndLetGo("pece-1");
       EXPECT_TRUE(test.shown("left-side-cake_rect"));
       EXPECT_FALSE(test.shown("hand2"));
     }},
    {"NoHintForTheSaucepan", "TRB_L2_scene10", 1,
     [](AsWritten& test) {
       test.player.settle();
       EXPECT_FALSE(test.shown("hand"));
       EXPECT_FALSE(test.shown("hand1"));
     }},
    {"NoHintForTheCandyBowl", "TRB_L2_scene10", 2,
     [](AsWritten& test) {
       test.player.settle();
       EXPECT_FALSE(test.shown("hand"));
       EXPECT_FALSE(test.shown("hand1"));
     }},
    {"TheSprayLetGoWithoutADropShowsNoHintAgain", "TRB_L2_scene11", 0,
     [](AsWritten& test) {
       test.pickUpAndLetGo("supry-2");
       EXPECT_FALSE(test.shown("hand"));
     }},
    {"NothingHidesTheMirrorsOutline", "TRB_L2_scene12", 0,
     [](AsWritten& test) {
       // Two drags are tried: one let go at once, then the walkthrough's own first gesture, which
       // is still unplayed because this case asks for zero gestures. The outline must outlast
       // both.
       test.pickUpAndLetGo("mirror");
       EXPECT_TRUE(test.shown("mirror_rect"));
       test.player.make(Walkthrough::named("TRB_L2_scene12").gestures.front());
       test.player.settle();
       EXPECT_TRUE(test.shown("mirror_rect"));
     }},
    {"TheMirrorSoundsThePlainWinSound", "TRB_L2_scene12", 1,
     [](AsWritten& test) {
       test.player.settle();
       EXPECT_EQ(test.timesOf("sound", "complete_sound"), 1);
       EXPECT_EQ(test.winSounds(), 1);
     }},
    {"NoHintForTheSecondCut", "TRB_L2_scene13", 2,
     [](AsWritten& test) {
       test.player.settle();
       EXPECT_FALSE(test.shown("hand"));
       EXPECT_FALSE(test.shown("hand1"));
     }},
    {"APourEndsWithNoBurstAndTheHintAndOutlinesDoNotChange", "TRB_L2_scene14", 1,
     [](AsWritten& test) {
       test.player.settle();
       EXPECT_EQ(test.timesOf("particles", "particles"), 0);
       // One win sound shows that the pour did finish, so the zero bursts above do not come from a
       // pour cut short.
       EXPECT_EQ(test.winSounds(), 1);
       EXPECT_FALSE(test.shown("hand"));
       for (const char* outline : {"glitter-in-try_rect", "glitter-in-try_rect1",
                                   "glitter-in-try_rect2", "glitter-in-try_rect3"}) {
         EXPECT_TRUE(test.shown(outline)) << outline;
       }
     }},
    {"TheCardIsAStillPictureAndAFruitTakenAsItShrinksIsCarriedOverIt", "TRB_L2_scene15", 0,
     [](AsWritten& test) {
       // Flattens x, y, horizontal scale and alpha of the card's direct children into one list, so
       // comparing two lists catches a part that moves, widens, fades, appears or goes.
       const auto picture = [&] {
         std::vector<float> now;
         for (const auto& part : test.object("pop-up").children()) {
           now.insert(now.end(), {part->localPosition.x, part->localPosition.y, part->localScale.x,
                                  part->get<SpriteRenderer>().colour.a});
         }
         return now;
       };
       // The card is read after 1.2 s and again at 3.0 s, and the two must be exactly equal. The
       // fruit is pressed at 3.1 s, so these waits are tied to how long the card stays up.
       test.game.wait(1.2f);
       const auto opened = picture();
       test.game.wait(1.8f);
       EXPECT_EQ(picture(), opened);

       test.game.wait(0.1f);
       const Vec2 fruit = test.at("graps");
       test.game.press(fruit);
       test.game.move(fruit + Vec2{0, 0.3f});
       // Checked while the fruit is still held, since the drawing order in question is the one it
       // has when carried.
       for (const auto& part : test.object("pop-up").children()) {
         EXPECT_LT(part->get<SpriteRenderer>().order, test.sprite("graps").order) << part->name;
       }
       test.game.release();
     }},
    {"TheFruitFinaleHasNoWinSoundOfItsOwn", "TRB_L2_scene15", 4,
     [](AsWritten& test) {
       test.player.settle();
       EXPECT_EQ(test.timesOf("particles", "p1"), 1);
       // Four gestures and four win sounds: a finale with one of its own would make five.
       EXPECT_EQ(test.winSounds(), 4);
     }},
};

TEST_P(EachRule, Holds) {
  playUpTo(GetParam().scene, GetParam().gestures);
  GetParam().holds(*this);
}

INSTANTIATE_TEST_SUITE_P(StarsToFruit, EachRule, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// What each scene may show as a hint, and sound or burst, over its whole walkthrough: what its
// steps name, and the pick-up and let-go sounds of every drag.
struct Named {
  const char* scene;
  // Names allowed, not required: the test asks for a subset, so the empty set of TRB_L2_scene15
  // means that no hint may show at all.
  std::set<std::string> hints;
  std::set<std::string> heard;

  friend void PrintTo(const Named& named, std::ostream* out) { *out << named.scene; }
};

const Named kNamed[] = {
    {"TRB_L2_scene8",
     {"hand", "hand1"},
     {"crush_sound", "complete_sound", "particles", "p1", "p2", "p3"}},
    {"TRB_L2_scene9",
     {"hand", "hand1", "hand2"},
     {"up_sound", "down_sound", "complete_sound", "particles", "particles (1)", "p1", "p2", "p3"}},
    {"TRB_L2_scene10",
     {"hand", "hand1", "around"},
     {"up_sound", "down_sound", "spoon_sound", "bowl_sound", "bowl_sound1", "kittle_sound",
      "complete_sound", "bowl_particle1", "kittle_particle", "particles", "p1", "p2", "p3"}},
    {"TRB_L2_scene11",
     {"hand", "hand1"},
     {"up_sound", "down_sound", "spray_sound", "Kittle_sound", "complete_sound", "spray_particle",
      "Kittle_particle", "particles", "particles (1)", "p1", "p2", "p3"}},
    {"TRB_L2_scene12",
     {"hand"},
     {"up_sound", "down_sound", "complete_sound", "particles", "p1", "p2", "p3"}},
    {"TRB_L2_scene13",
     {"hand", "hand1"},
     {"up_sound", "down_sound", "complete_sound", "particles", "p1", "p2", "p3"}},
    {"TRB_L2_scene14",
     {"hand"},
     {"up_sound", "down_sound", "pestal_sound", "complete_sound", "pestal_particle", "particles",
      "p1", "p2", "p3"}},
    {"TRB_L2_scene15", {}, {"up_sound", "down_sound", "complete_sound", "p1", "p2", "p3"}},
};

class OnlyWhatIsNamed : public AsWritten, public testing::WithParamInterface<Named> {};

TEST_P(OnlyWhatIsNamed, ShowsSoundsAndBurstsNothingElse) {
  std::set<std::string> hints;
  // Set before playUpTo and run as the play goes on, so a hint that shows for a moment and is gone
  // by the end is still caught.
  game.afterStep = [&] {
    world.root().visit([&](const Object& object) {
      const auto* look = object.active() ? object.find<SpriteRenderer>() : nullptr;
      if (!look || !look->sprite || !look->running()) return;
      // A hint is told by its picture, not by its object's name, so a hand under an unexpected
      // name is collected too and fails the subset check.
      if (look->sprite->id == "ui/hand" || look->sprite->id == "ui/stir-arrows")
        hints.insert(object.name);
    });
  };
  const Walkthrough walkthrough = Walkthrough::named(GetParam().scene);
  // All but the way on, which leaves the scene.
  playUpTo(GetParam().scene, walkthrough.gestures.size() - 1);
  player.settle();

  std::set<std::string> heard;
  for (const char* kind : {"sound", "particles"}) {
    // Copied, not referenced, because a numbered win sound is renamed here: complete_sound2 goes
    // in as complete_sound, the one form that kNamed lists. Sounds and bursts share one set, as
    // they do in that table.
    for (std::string name : game.recorder.namesOf(kind)) {
      if (name.starts_with("complete_sound")) name = "complete_sound";
      heard.insert(name);
    }
  }
  // The confetti of every finale sounds its own fanfare.
  heard.erase("fanfare");
  EXPECT_THAT(hints, IsSubsetOf(GetParam().hints));
  EXPECT_THAT(heard, IsSubsetOf(GetParam().heard));
}

INSTANTIATE_TEST_SUITE_P(StarsToFruit, OnlyWhatIsNamed, testing::ValuesIn(kNamed),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace pindlebox
