// What the butter, cream and whipping scenes, and the spare scenes beside them, leave undone on
// purpose: no sound, hint or check beyond those the recipe gives.
#include <functional>
#include <set>

#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

// Each entry of kRules becomes a test case of its own: its check is handed the fixture, loads or
// plays a scene through it, and then states what must be absent or unchanged. The checks are
// lambdas outside the class, so the fixture makes the GameTest helpers they need public. Evidence
// comes from the recorder's log, from the state of the objects, and from handsSeen, which fills up
// during a playthrough and is not emptied between two of them.
const std::vector<std::string> kWinSounds{"complete_sound1", "complete_sound2", "complete_sound3"};
const std::vector<std::string> kPieces{"butter",  "butter1", "butter2", "butter3",
                                       "butter4", "butter5", "butter6", "butter7"};

// Declared ahead because Rule takes a reference to the fixture, while the fixture needs the
// complete Rule as its parameter.
class CreamAsWritten;

struct Rule {
  std::string name;
  std::function<void(CreamAsWritten&)> check;
};
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

class CreamAsWritten : public GameTest, public testing::WithParamInterface<Rule> {
 public:
  using GameTest::game;
  using GameTest::player;
  using GameTest::playUpTo;
  using GameTest::shown;
  using GameTest::timesOf;
  using GameTest::world;

  // Up to the Next button, noting each hint hand that shows on the way.
  void playThrough(const std::string& name) {
    player.onMoment = [this](const std::string&) { noteHands(); };
    // One short of the end, so the scene is still there for the checks. The count is unsigned: a
    // walkthrough must have at least one gesture.
    const Walkthrough walkthrough = playUpTo(name, Walkthrough::named(name).gestures.size() - 1);
    player.settle();
    // Catches a hand that comes up only after the last gesture played.
    noteHands();
  }
  void noteHands() {
    world.root().visit([this](const Object& each) {
      const auto* look = each.find<SpriteRenderer>();
      // Alpha and place are not looked at, so a transparent hand counts too.
      if (look && look->sprite && look->running() && look->sprite->id == "ui/hand") {
        handsSeen.insert(each.name);
      }
    });
  }
  long heard(const std::vector<std::string>& sounds) const {
    long times = 0;
    for (const std::string& sound : sounds) times += timesOf("sound", sound);
    return times;
  }
  float alpha(std::string_view name) { return sprite(name).colour.a; }
  void tapHome() {
    game.load("TRB_L3_scene6");
    player.settle();
    player.tap("home");
    player.settle();
  }

  // Sorted and free of repeats, which lets the rules compare it with ElementsAre.
  std::set<std::string> handsSeen;
};

TEST_P(CreamAsWritten, Holds) { GetParam().check(*this); }

const std::vector<Rule> kRules{
    {"ButterHasNoWinSound",
     [](CreamAsWritten& t) {
       t.playThrough("TRB_L3_scene5");
       EXPECT_EQ(t.heard(kWinSounds), 0);
     }},
    {"ButterSpoonPlaysNoSoundOfItsOwn",
     [](CreamAsWritten& t) {
       t.playThrough("TRB_L3_scene5");
       EXPECT_EQ(t.heard({"up_sound", "down_sound", "spoon_sound"}), 0);
     }},
    {"ButterHintsAreOnlyTheTwoHands",
     [](CreamAsWritten& t) {
       t.playThrough("TRB_L3_scene5");
       EXPECT_THAT(t.handsSeen, testing::ElementsAre("hand", "hand1"));
     }},
    {"ButterNoMilestoneMeltsButter2",
     [](CreamAsWritten& t) {
       t.playThrough("TRB_L3_scene5");
       // The faded butter shows that melting did happen, so the full alpha of butter2 means
       // something.
       EXPECT_EQ(t.alpha("butter2"), 1);
       EXPECT_EQ(t.alpha("butter"), 0);
     }},
    {"ButterOnlyOnePieceTakesHand1Away",
     [](CreamAsWritten& t) {
       t.game.load("TRB_L3_scene5");
       for (const std::string& piece : kPieces) {
         if (piece != "butter4") t.player.tap(piece);
       }
       t.player.settle();
       EXPECT_TRUE(t.shown("hand1"));
     }},
    {"ButterTapsAreNotCheckedAgainstThePan",
     [](CreamAsWritten& t) {
       t.game.load("TRB_L3_scene5");
       // As many taps as there are pieces, all on one of them: the hand must show though the other
       // seven were never touched.
       for (int tap = 0; tap < 8; ++tap) t.player.tap("butter7");
       t.player.settle();
       EXPECT_TRUE(t.shown("hand"));
     }},
    {"ButterKnobIsNotHeldBackByThePieces",
     [](CreamAsWritten& t) {
       t.game.load("TRB_L3_scene5");
       t.player.tap("knob");
       t.player.settle();
       EXPECT_TRUE(t.shown("selendr-fire"));
     }},
    {"CreamHasNoHintHand",
     [](CreamAsWritten& t) {
       // The three colours share one handsSeen, so a hand in any of them fails the rule.
       for (const char* colour : {"TRB_L3_scene6.blue", "TRB_L3_scene6.green", "TRB_L3_scene6"}) {
         t.playThrough(colour);
       }
       EXPECT_THAT(t.handsSeen, testing::IsEmpty());
     }},
    {"CreamHomeButtonIsSilent",
     [](CreamAsWritten& t) {
       t.tapHome();
       EXPECT_THAT(t.game.recorder.namesOf("sound"), testing::IsEmpty());
     }},
    {"CreamYesNeedsNoReleaseAndNoLoadingScreen",
     [](CreamAsWritten& t) {
       t.tapHome();
       // The finger stays down until the checks are over, so the change of scene cannot be owed to
       // a release.
       t.game.press(t.world.object("pop-up-button").position());
       t.game.wait(0.3f);
       EXPECT_EQ(t.world.sceneName(), "TRB_Level_selection");
       EXPECT_EQ(t.timesOf("scene", "TRB_Loading"), 0);
       t.game.release();
     }},
    {"CreamColourIsNotStoredWhileItPours",
     [](CreamAsWritten& t) {
       // A known number is put in first, so that storing another during the pour would show.
       t.world.stored().set("color", 2);
       const Walkthrough blue = t.playUpTo("TRB_L3_scene6.blue", 3);
       t.game.wait(2);
       EXPECT_EQ(t.world.stored().get("color"), 2);
     }},
    {"WhippingHasNoWinSoundAndNoPickUpSound",
     [](CreamAsWritten& t) {
       t.playThrough("TRB_L3_scene7");
       EXPECT_EQ(t.heard(kWinSounds), 0);
       EXPECT_EQ(t.heard({"up_sound", "down_sound"}), 0);
     }},
    {"WhippingHintsAreOnlyTheFourHands",
     [](CreamAsWritten& t) {
       t.playThrough("TRB_L3_scene7");
       // In the set's order a space comes before a digit, so "hand (3)" stands ahead of "hand1".
       EXPECT_THAT(t.handsSeen, testing::ElementsAre("hand", "hand (2)", "hand (3)", "hand1"));
     }},
    {"ShelfSlidesWithNoSoundAndNoSnapBack",
     [](CreamAsWritten& t) {
       t.game.load("Spare_Shelf");
       // Gripped at its own position, so the shelf should end exactly where the finger does.
       t.game.press(t.world.object("bg").position());
       t.game.move({1, 1.06f});
       t.game.release();
       EXPECT_THAT(t.world.object("bg").position(), Near({1, 1.06f}));
       EXPECT_THAT(t.game.recorder.namesOf("sound"), testing::IsEmpty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Level3Cream, CreamAsWritten, testing::ValuesIn(kRules),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pindlebox
