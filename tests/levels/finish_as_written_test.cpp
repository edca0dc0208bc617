/*
 * Turns a table of rules into parameterised tests, each row pairing a scene with a check of what
 * that scene must not do, or must do only once. A row gets its own Play, which looks up the
 * scene's walkthrough and drives a headless game as far as the check asks. The check then reads
 * back recorded events, log lines, objects' active state or the bite count. Events are counted
 * from a mark, so a check about one step sets the mark just before it.
 */
#include <functional>
#include <set>

#include "shell/game_manager.h"
#include "tests/support/game_test.h"

namespace pindlebox {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// A decoration or eating scene, played by its walkthrough as far as a rule needs.
struct Play {
  explicit Play(const std::string& name) : walkthrough(Walkthrough::named(name)) {}

  void begin() {
    player.begin(walkthrough);
    // Leaves out whatever was recorded while the scene opened, so since() reports only what the
    // play itself causes.
    mark();
  }
  // Everything but the wait for the finale and the way on: the last panel is done.
  void upToTheDone() {
    begin();
    // Adding 2 to the index, rather than taking 2 from the unsigned size, keeps a walkthrough of
    // fewer than two gestures from wrapping round. With nine gestures, 0 to 6 are made.
    for (std::size_t i = 0; i + 2 < walkthrough.gestures.size(); ++i) {
      player.make(walkthrough.gestures[i]);
    }
  }
  void toTheEnd() {
    begin();
    player.finish(walkthrough);
    player.arrive();
  }
  void tapAtOnce(const std::string& item) {
    player.make({.kind = Gesture::Kind::Tap, .items = {item}, .hurry = true, .label = item});
  }

  // Stores a position in the event list, so the list may only grow between a mark and since();
  // after a clear, new events could lie before the position and be missed.
  void mark() { from = game.recorder.events.size(); }
  // Sounds or bursts since the mark, by name.
  std::vector<std::string> since(std::string_view kind) const {
    std::vector<std::string> names;
    for (std::size_t i = from; i < game.recorder.events.size(); ++i) {
      const auto& event = game.recorder.events[i];
      // Music is dropped whatever kind is asked for, so a tune playing behind the scene does not
      // break a check for silence. Order and repeats are kept, which lets callers count names or
      // compare a whole sequence.
      if (event.kind == kind && event.name != "music") names.push_back(event.name);
    }
    return names;
  }
  // Returns object names, not sprite ids, so a failure tells which hand was seen. A hand faded to
  // an alpha of 0.01 or less does not count, but position is not looked at, so one off the stage
  // does.
  std::vector<std::string> handsOnShow() const {
    std::vector<std::string> hands;
    world.root().visit([&](const Object& object) {
      const auto* look = object.find<SpriteRenderer>();
      if (look && look->sprite && look->running() && look->colour.a > 0.01f &&
          (look->sprite->id == "ui/hand" || look->sprite->id == "ui/stir-arrows")) {
        hands.push_back(object.name);
      }
    });
    return hands;
  }
  // Panels are recognised by the "-panel" ending of their names alone; checks compare the lists
  // from before and after a tap.
  std::vector<std::string> panelsOnShow() const {
    std::vector<std::string> panels;
    world.root().visit([&](const Object& object) {
      if (object.name.ends_with("-panel") && object.active()) panels.push_back(object.name);
    });
    return panels;
  }
  // A missing object reads as inactive, so EXPECT_FALSE on this holds both for a hidden button and
  // for a scene without one.
  bool active(std::string_view name) const {
    const Object* found = world.findObject(name);
    return found && found->active();
  }
  int bites() const { return GameManager::Instance(world).count; }

  // Must stay ahead of world and player: members are initialised in declaration order, and both
  // are built from it.
  HeadlessGame game;
  World& world = game.world;
  Player player{game};
  Walkthrough walkthrough;
  std::size_t from = 0;
};

// The check makes its own expectations and returns nothing, so a row passes unless one of them
// fails. The sentence only serves the printed description.
struct Rule {
  std::string scene;
  std::string says;
  std::function<void(Play&)> holds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rule's namespace.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.scene << ": " << rule.says; }

void nothingAtTheStart(Play& play) {
  // Loaded directly, without begin(), so the mark stays at 0 and sounds made during loading count
  // too.
  play.game.load(play.walkthrough.scene);
  play.game.wait(3);
  EXPECT_THAT(play.since("sound"), IsEmpty());
  EXPECT_THAT(play.since("particles"), IsEmpty());
  EXPECT_FALSE(play.active("Next_button"));
  EXPECT_FALSE(play.active("back"));
}

void firstPickShowsNextOnly(Play& play) {
  play.begin();
  play.player.make(play.walkthrough.gestures.front());
  play.player.settle();
  EXPECT_TRUE(play.active("Next_button"));
  EXPECT_FALSE(play.active("back"));
}

// The step sounds a pick as its scene has it; the design's own button adds no click.
void aPickMakesNoClick(Play& play) {
  play.begin();
  play.mark();
  play.player.make(play.walkthrough.gestures.front());
  EXPECT_THAT(play.since("sound"), Not(Contains("button")));
}

// Back has no sound of its own; Next clicks once, as the scene button that it also is.
void backMakesNoClick(Play& play) {
  play.begin();
  // The index is unchecked, so a walkthrough used here needs at least three gestures.
  for (std::size_t i = 0; i < 3; ++i) play.player.make(play.walkthrough.gestures[i]);
  play.player.settle();
  play.mark();
  play.player.tap("back");
  EXPECT_THAT(play.since("sound"), IsEmpty());
  play.player.settle();
  play.mark();
  play.player.tap("Next_button");
  // Comparing the whole list rules out a second click as well as any other sound.
  EXPECT_EQ(play.since("sound"), std::vector<std::string>{"button"});
}

void nextNeitherHiddenNorSlidIn(Play& play) {
  play.upToTheDone();
  const Vec2 resting = play.world.object("Next_button").position();
  bool alwaysThere = true;
  // Looks after each step, since a button that hid or slid and came back would look right once
  // everything had settled.
  play.game.afterStep = [&] {
    const Object* next = play.world.findObject("Next_button");
    alwaysThere = alwaysThere && next && next->active() && Vec2(next->position()) == resting;
  };
  play.player.settle();
  // The hook holds references to locals of this function, so it is cleared before they go.
  play.game.afterStep = nullptr;
  EXPECT_TRUE(alwaysThere);
  // Shows that the finale's burst was reached, so the button was not merely watched in an idle
  // scene.
  EXPECT_THAT(play.since("particles"), Contains("p1"));
}

void nextBeforeTheRerouteDoesNothing(Play& play) {
  play.upToTheDone();
  const auto panels = play.panelsOnShow();
  play.tapAtOnce("Next_button");
  play.player.settle();
  EXPECT_EQ(play.world.sceneName(), play.walkthrough.scene);
  EXPECT_EQ(play.panelsOnShow(), panels);
  EXPECT_FALSE(play.active("back"));
}

// The item names belong to one scene's panels, so this check suits only that scene. The first back
// returns to the first panel; the second must then change nothing.
void backKeepsBackAndStopsAtTheFirstPanel(Play& play) {
  play.begin();
  for (const char* item : {"front-ribbon", "Next_button", "lipstick-stars", "back"}) {
    play.player.tap(item);
  }
  play.player.settle();
  const auto panels = play.panelsOnShow();
  EXPECT_TRUE(play.active("back"));
  play.player.tap("back");
  play.player.settle();
  EXPECT_EQ(play.panelsOnShow(), panels);
  EXPECT_TRUE(play.active("back"));
}

// The debug lines of the stepper and the done test, and none where a scene names none.
std::function<void(Play&)> logs(std::vector<std::string> lines) {
  // The lines are captured by copy because the check runs long after logs() has returned.
  return [lines](Play& play) {
    // Set before play begins, so that debug lines are recorded from the start.
    play.game.recorder.least = Log::Level::Debug;
    play.upToTheDone();
    play.player.settle();
    // Order and number must match exactly; an empty list demands that nothing at all was logged.
    EXPECT_EQ(play.game.recorder.lines, lines);
  };
}

void noHintHandEver(Play& play) {
  // Gathers names over all the watched steps, so a hand shown for a single step is still caught.
  std::set<std::string> seen;
  play.begin();
  play.game.afterStep = [&] {
    for (auto& hand : play.handsOnShow()) seen.insert(hand);
  };
  play.player.finish(play.walkthrough);
  play.game.afterStep = nullptr;
  EXPECT_THAT(seen, IsEmpty());
}

void leavesDirectlyWithNoTag(Play& play) {
  const auto tag = GameManager::Instance(play.world).Scene_name;
  play.toTheEnd();
  // Exactly one scene change is allowed; a loading screen entered as a scene on the way would add
  // a second entry.
  EXPECT_EQ(play.since("scene"), std::vector{play.walkthrough.next});
  EXPECT_EQ(GameManager::Instance(play.world).Scene_name, tag);
}

void noBiteOffTheRectangle(Play& play) {
  play.begin();
  // On the rectangle's left bound, and on its top one.
  for (const Vec2 point : {Vec2(-2.22f, 0), Vec2(0, 2.98f)}) play.player.tap(point);
  play.player.settle();
  EXPECT_EQ(play.bites(), 0);
  EXPECT_THAT(play.since("sound"), Not(Contains("complete_sound")));
  EXPECT_THAT(play.since("particles"), Not(Contains("particles1")));
  EXPECT_FALSE(play.world.findObject("DepthMask(Clone)"));
}

void noFinaleAfterTheTenth(Play& play) {
  play.begin();
  // Eleven taps on one spot: each must count and sound, giving 11 and 11, while the finale's p1
  // burst stays at one.
  for (int bite = 0; bite < 11; ++bite) play.player.tap(Vec2(0.5f, 0.5f));
  play.player.settle();
  EXPECT_EQ(play.bites(), 11);
  EXPECT_EQ(std::ranges::count(play.since("sound"), "complete_sound"), 11);
  EXPECT_EQ(std::ranges::count(play.since("particles"), "p1"), 1);
}

void noWinSound(Play& play) {
  play.toTheEnd();
  // MatchesRegex has to match the whole name, so plain "complete_sound" is allowed and
  // "complete_sound3" is not.
  EXPECT_THAT(play.since("sound"), Each(Not(testing::MatchesRegex("complete_sound[0-9]+"))));
}

// Scenes 14, 23 and 8 have the panels, and 15, 24 and 9 the bites, so a check must be paired with
// the right kind; only the hint-hand and leaving checks are used for both.
const Rule kRules[] = {
    {"TRB_L1_scene14", "nothing happens when the scene starts", nothingAtTheStart},
    {"TRB_L2_scene23", "nothing happens when the scene starts", nothingAtTheStart},
    {"TRB_L3_scene8", "its creation does nothing", nothingAtTheStart},
    {"TRB_L1_scene14", "the kit-front pick shows next but not back", firstPickShowsNextOnly},
    {"TRB_L2_scene23", "the kit-front pick shows next but not back", firstPickShowsNextOnly},
    {"TRB_L3_scene8", "KitFront_fun shows next only", firstPickShowsNextOnly},
    {"TRB_L1_scene14", "a pick plays only Button_sound", aPickMakesNoClick},
    {"TRB_L2_scene23", "no sound is played on the pick itself", aPickMakesNoClick},
    {"TRB_L3_scene8", "the picker names no sound", aPickMakesNoClick},
    {"TRB_L1_scene14", "no sound named for Back", backMakesNoClick},
    {"TRB_L2_scene23", "no sound named for Back", backMakesNoClick},
    {"TRB_L3_scene8", "no sound named for Back", backMakesNoClick},
    {"TRB_L1_scene14", "no Next button slides in; nothing hides next", nextNeitherHiddenNorSlidIn},
    {"TRB_L2_scene23", "no Next button slides in", nextNeitherHiddenNorSlidIn},
    {"TRB_L3_scene8", "no slide of the Next button; neither hides next",
     nextNeitherHiddenNorSlidIn},
    {"TRB_L1_scene14", "Next after the done value changes nothing",
     nextBeforeTheRerouteDoesNothing},
    {"TRB_L2_scene23", "Next after the done value changes nothing",
     nextBeforeTheRerouteDoesNothing},
    {"TRB_L3_scene8", "further presses of Next do nothing", nextBeforeTheRerouteDoesNothing},
    {"TRB_L3_scene8", "Back never hides or shows back; at 0 it does nothing",
     backKeepsBackAndStopsAtTheFirstPanel},
    {"TRB_L1_scene14", "Next writes count1, first \"hjdfkds\"; the done test \"andbfk\"",
     logs({"hjdfkds", "1", "2", "3", "4", "5", "6", "andbfk"})},
    {"TRB_L2_scene23", "Next writes the counter, not at the done value",
     logs({"1", "2", "3", "4"})},
    {"TRB_L3_scene8", "nothing is reported", logs({})},
    {"TRB_L1_scene14", "no hint hand", noHintHandEver},
    {"TRB_L2_scene23", "no hint hand", noHintHandEver},
    {"TRB_L3_scene8", "no hint hand", noHintHandEver},
    {"TRB_L1_scene15", "no hint hand", noHintHandEver},
    {"TRB_L2_scene24", "no hint hand", noHintHandEver},
    {"TRB_L3_scene9", "no hint hand", noHintHandEver},
    {"TRB_L1_scene14", "no loading screen, no advert, no tag", leavesDirectlyWithNoTag},
    {"TRB_L2_scene23", "no loading screen, no advert, no tag", leavesDirectlyWithNoTag},
    {"TRB_L3_scene8", "no scene tag, no loading screen", leavesDirectlyWithNoTag},
    {"TRB_L1_scene15", "Next: no loading screen, no advert", leavesDirectlyWithNoTag},
    {"TRB_L2_scene24", "Next: no loading screen, no advert", leavesDirectlyWithNoTag},
    {"TRB_L3_scene9", "Next: no loading screen, no advert", leavesDirectlyWithNoTag},
    {"TRB_L1_scene15", "a press on a bound counts nothing", noBiteOffTheRectangle},
    {"TRB_L2_scene24", "a press on a bound counts nothing", noBiteOffTheRectangle},
    {"TRB_L3_scene9", "a press on a bound counts nothing", noBiteOffTheRectangle},
    {"TRB_L1_scene15", "the finale plays once", noFinaleAfterTheTenth},
    {"TRB_L2_scene24", "the finale plays once", noFinaleAfterTheTenth},
    {"TRB_L3_scene9", "the eleventh and later play nothing more", noFinaleAfterTheTenth},
    {"TRB_L1_scene15", "win_sound_play is not used", noWinSound},
};

class DressingRule : public testing::TestWithParam<Rule> {};

TEST_P(DressingRule, DoesNotHappen) {
  Play play(GetParam().scene);
  GetParam().holds(play);
  EXPECT_THAT(play.game.errors(), IsEmpty());
}

// Scenes recur in the table, so the row's index makes the name unique: the first row becomes
// TRB_L1_scene14_0. Inserting a row renames those after it. GoogleTest accepts only letters,
// digits and underscores here, which limits the scene names.
std::string ruleName(const testing::TestParamInfo<Rule>& info) {
  return info.param.scene + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Finish, DressingRule, testing::ValuesIn(kRules), ruleName);

}  // namespace
}  // namespace pindlebox
