// What the lipstick, palette, brush, mascara and box scenes of the first cake leave out: no hint
// comes back where a let-go does not bring it, and no burst or sound plays that the scene does not
// give.
#include <functional>
#include <set>

#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

// Plays the table in the one test below. Each case runs in a scene brought to a given gesture,
// with the recorder emptied, so a check sees what its own act caused. The loop stores the case's
// scene and gesture count in scene_ and upTo_ before the act, because finishScene reads them to
// know where to carry on.
class MakeUpAsWritten : public GameTest {
 protected:
  struct Case {
    std::string_view what;
    std::string scene;
    // Also the index of the first gesture not yet made, which is where finishScene resumes.
    std::size_t upTo;  // gestures of its walkthrough made first
    std::function<void()> act;
    std::function<void()> check;
  };

  // Picks the item up, carries it by that much and lets it go.
  void miss(std::string_view item, Vec2 by) {
    // The grip is worked out after settling, since an item still sliding in would have left that
    // point by the time of the press. value() throws if nothing can be gripped, so the test fails
    // there instead of pressing elsewhere.
    player.settle();
    const Vec2 grip = gripOn(object(item)).value();
    game.press(grip);
    // The way is relative to the grip, not to the item's centre. To aim at a target, pass the
    // difference of the two positions, as the cover case does.
    game.move(grip + by);
    game.wait(0.2f);
    game.release();
    player.settle();
  }
  // Taps where the item is, whether or not it still answers.
  void pat(std::string_view item, int times) {
    // The position is looked up anew for each tap, and there is no settling between taps. Ten pats
    // and then one more, made by two calls, do have a settled pause between them.
    for (int i = 0; i < times; ++i) player.tap(at(item));
    player.settle();
  }
  void swipe(Vec2 from, Vec2 to) {
    player.settle();
    game.press(from);
    player.glide(to, 8);
    game.release();
    player.settle();
  }
  // The rest of the walkthrough, up to its way on.
  void finishScene() {
    const Walkthrough walkthrough = Walkthrough::named(scene_);
    // Stops before the last gesture: with eight gestures and upTo_ at 5 it makes numbers 5 and 6,
    // but not 7. Adding one to i, rather than taking one from the unsigned size, keeps an empty
    // walkthrough from wrapping round.
    for (std::size_t i = upTo_; i + 1 < walkthrough.gestures.size(); ++i) {
      player.make(walkthrough.gestures.at(i));
    }
    player.settle();
  }
  // Sounds and bursts go into one set, so a single allowed list covers both and repeats do not
  // matter. Use timesOf where the count does.
  std::set<std::string> heard() const {
    std::set<std::string> names;
    for (const char* kind : {"sound", "particles"}) {
      for (const std::string& name : game.recorder.namesOf(kind)) names.insert(name);
    }
    return names;
  }
  // Counts bursts of whatever name, repeats included. The cast lets it be compared with a signed
  // literal.
  long bursts() const { return static_cast<long>(game.recorder.namesOf("particles").size()); }
  int order(std::string_view name) { return sprite(name).order; }

  std::string scene_;
  std::size_t upTo_ = 0;
};

using testing::IsEmpty;
using testing::IsSubsetOf;

// The sounds of the scene buttons, the pop of a lipstick's sparkles and the fanfare of the confetti
// are the voices of things that the scenes do play.
const std::set<std::string> kVoices{"pop",
                                    "squish",
                                    "cut",
                                    "fanfare",
                                    "up_sound",
                                    "down_sound",
                                    "complete_sound1",
                                    "complete_sound2",
                                    "complete_sound3",
                                    "End_sound",
                                    "p1",
                                    "p2",
                                    "p3"};

// Works on a copy, so the shared set stays as it is for the other cases.
std::set<std::string> voicesAnd(std::initializer_list<std::string> more) {
  std::set<std::string> all = kVoices;
  all.insert(more);
  return all;
}

TEST_F(MakeUpAsWritten, NoHintComesBackAndNothingPlaysThatTheSceneDoesNotGive) {
  // Builds an act that carries its own expectation, which is why these cases have an empty check.
  // The allowed set is captured by value because the parameter is gone by the time the act runs.
  // An allowed name that is not heard does not fail the case.
  const auto playsOnly = [&](std::set<std::string> allowed) {
    return [this, allowed] {
      finishScene();
      EXPECT_THAT(heard(), IsSubsetOf(allowed));
    };
  };
  // Lives outside the table so that the act can store the scale and the check can compare with it.
  float bar = 0;
  const Case cases[] = {
      // The lipsticks.
      {"a cover dropped on the other lipstick stays a cover, and its hint comes back",
       "TRB_L1_scene8", 1, [&] { miss("cover-2", at("blue_rect") - at("cover-2")); },
       [&] {
         EXPECT_TRUE(shown("cover-2"));
         EXPECT_FALSE(shown("purple-cover-3"));
         EXPECT_TRUE(shown("hand"));
       }},
      {"a placed gem leaves its place shown and the gems' hint hidden", "TRB_L1_scene8", 5, [] {},
       [&] {
         EXPECT_TRUE(shown("stone-shadow1"));
         EXPECT_FALSE(shown("hand2"));
       }},
      {"the brush let go does not bring its hint back", "TRB_L1_scene8", 7,
       [&] {
         miss("brush", {0.3f, 0});
       },
       [&] { EXPECT_FALSE(shown("hand3")); }},
      {"the glitter goes on with no sparkles of its own", "TRB_L1_scene8", 7,
       playsOnly(voicesAnd({"complete_particles", "complete_particles (1)"})), [] {}},

      // The palette.
      {"a tap and an upright swipe lay no stick", "TRB_L1_scene9", 0,
       [&] {
         player.tap(Vec2(0, -1));
         // Down 3.5 with a drift of 0.2 to the left, then the same way back with the drift to the
         // right. Neither sideways part may count as a swipe.
         swipe({0.2f, 1}, {0, -2.5f});
         swipe({0, -2.5f}, {0.2f, 1});
       },
       [&] {
         EXPECT_EQ(bursts(), 0);
         EXPECT_TRUE(shown("hand"));
         EXPECT_FALSE(shown("hand1"));
       }},
      {"the pin rolled beside the sheet changes nothing", "TRB_L1_scene9", 2,
       [&] {
         // Read before the pin is touched, and compared exactly afterwards, as a roll beside the
         // sheet must not move the bar at all.
         bar = object("bar-front").localScale.x;
         miss("belan", {0, 3.4f});
       },
       [&] {
         EXPECT_EQ(sprite("kit-1").colour.a, 0);
         EXPECT_EQ(object("bar-front").localScale.x, bar);
         EXPECT_TRUE(shown("hand2"));
       }},
      {"the pins, the press and the beads make no sound and no burst of their own", "TRB_L1_scene9",
       2, playsOnly(voicesAnd({"complete_particles"})), [] {}},

      // The powder brush.
      {"a knife let go without a cut does not bring its hint back", "TRB_L1_scene10", 0,
       [&] {
         miss("knife", {1.5f, 0});
       },
       [&] { EXPECT_FALSE(shown("hand")); }},
      {"the circle bursts only at its eleventh pat", "TRB_L1_scene10", 2,
       [&] {
         pat("circle", 10);
         // Checked inside the act, between the tenth pat and the eleventh, because the final count
         // alone would not tell which pat set the burst off.
         EXPECT_EQ(bursts(), 0);
         pat("circle", 1);
       },
       [&] { EXPECT_EQ(timesOf("particles", "complete_particles"), 1); }},
      {"the carving and the dusting make no sound and no crumbs of their own", "TRB_L1_scene10", 0,
       playsOnly(voicesAnd({"complete_particles", "knife_sound"})), [] {}},

      // The mascara's tube and cap.
      {"the halves burst only at the eleventh pat", "TRB_L1_scene11", 1,
       [&] {
         pat("halfstick-2", 10);
         EXPECT_EQ(bursts(), 0);
         pat("halfstick-2", 1);
       },
       [&] { EXPECT_GE(timesOf("particles", "complete_particles"), 1); }},
      {"the split and the pats make no sound and no burst of their own", "TRB_L1_scene11", 0,
       playsOnly(voicesAnd({"complete_particles"})), [] {}},

      // The mascara's wand.
      {"a missed ring keeps its raised order, and its hint stays hidden", "TRB_L1_scene12", 1,
       [&] {
         miss("circle", {-0.5f, 0.3f});
       },
       [&] {
         // The order it has while carried; a miss does not put the earlier one back.
         EXPECT_EQ(order("circle"), 8);
         EXPECT_FALSE(shown("hand1"));
       }},
      {"scissors let go leave the outline and bring no hint back", "TRB_L1_scene12", 3,
       [&] {
         miss("seasior", {0, 1.5f});
       },
       [&] {
         EXPECT_TRUE(shown("brush-shadow"));
         EXPECT_FALSE(shown("hand3"));
       }},
      {"the ball bursts at its eleventh pat, and not after", "TRB_L1_scene12", 2,
       [&] {
         pat("blue-1", 10);
         EXPECT_EQ(bursts(), 0);
         // The eleventh and twelfth pats together: a total of one burst shows that the twelfth
         // adds none.
         pat("blue-1", 2);
       },
       [&] { EXPECT_EQ(timesOf("particles", "complete_particles"), 1); }},
      {"the snipping makes no sound and no snippets of its own", "TRB_L1_scene12", 0,
       playsOnly(voicesAnd({"complete_particles"})), [] {}},

      // The box.
      {"a missed part hides its outline and does not bring the hint back", "TRB_L1_scene13", 0,
       [&] {
         miss("kit-2", {0, 1});
       },
       [&] {
         EXPECT_FALSE(shown("kit-shadow"));
         EXPECT_FALSE(shown("hand (1)"));
       }},
      {"the bowls keep their heaps; only the first and the last bowl burst, the blue one is quiet",
       "TRB_L1_scene13", 4, [&] { finishScene(); },
       [&] {
         // The recorder was emptied after four gestures, so these counts cover the pouring alone:
         // four bowls, of which three sound and two burst.
         EXPECT_EQ(timesOf("particles", "particles4"), 2);
         EXPECT_EQ(timesOf("sound", "bowl_sound"), 3);
         for (const char* heap : {"pink-heap", "green-heap", "yellow-heap", "blue-heap"}) {
           EXPECT_EQ(object(heap).localScale.x, 1) << heap;
         }
       }},
      {"the box and its gems make no sound and no burst of their own", "TRB_L1_scene13", 0,
       playsOnly(voicesAnd({"particles4", "bowl_sound", "bowl_particles", "bowl_particles1",
                            "bowl_particles2", "bowl_particles3"})),
       [] {}},
  };

  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    scene_ = each.scene;
    upTo_ = each.upTo;
    playUpTo(each.scene, each.upTo);
    // Lets sounds and bursts still due from the earlier gestures come out before the recorder is
    // emptied. Otherwise they would be counted against the act.
    player.settle();
    game.recorder.events.clear();
    each.act();
    each.check();
  }
}

}  // namespace
}  // namespace pindlebox
