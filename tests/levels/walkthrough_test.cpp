#include <cstdlib>
#include <glm/geometric.hpp>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "tests/support/game_test.h"
#include "tools/playtest/restless_child.h"

namespace pindlebox {
namespace {

using testing::IsEmpty;

std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

std::vector<std::string> leadingSomewhere() {
  auto names = Walkthrough::allNames();
  std::erase(names, "TRB_Loading");  // needs a tag; its own test goes through them all
  return names;
}

// The scenes of the cakes, and the spare ones that have a way through.
std::vector<std::string> cookingWalkthroughs() {
  auto names = leadingSomewhere();
  std::erase_if(names, [](const auto& name) {
    return name.starts_with("TRB_") && name.find("_scene") == std::string::npos;
  });
  return names;
}

int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Props that wait beside the stage, or have left it, and yet show at its edge.
void notePeepers(const World& world, std::set<std::string>& peepers) {
  constexpr float kClearMargin = 0.08f;  // around the ink of a drawing
  const Rect seen = Rect::around({0, 0}, kStage.size() - 2 * kClearMargin);
  world.root().visit([&](const Object& object) {
    const auto* look = object.find<SpriteRenderer>();
    if (!look || !look->sprite || !look->running() || look->colour.a <= 0) return;
    if (look->masking == Masking::Inside) return;  // its bounds say nothing of what shows
    const Rect bounds = look->bounds();
    const bool scenery = look->sprite->id.starts_with("scenery/");
    if (!scenery && !kStage.contains(bounds.centre()) && bounds.overlaps(seen)) {
      peepers.insert(object.name);
    }
  });
}

class Scene : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Scene, IsFinishedByItsWalkthrough) {
  const Walkthrough walkthrough = Walkthrough::named(GetParam());
  player.begin(walkthrough);
  ASSERT_EQ(world.sceneName(), walkthrough.scene);

  // The last look before the scene is left: no pour or tool may still be sounding.
  std::map<int, std::string> sounding;
  game.afterStep = [&] {
    if (world.sceneName() == walkthrough.scene) sounding = game.recorder.looping;
  };
  std::set<std::string> peepers;
  player.onMoment = [&](const std::string& moment) {
    if (moment.starts_with("before") && world.tweens().idle()) notePeepers(world, peepers);
  };
  player.finish(walkthrough);
  player.arrive();
  EXPECT_THAT(peepers, IsEmpty());
  EXPECT_EQ(world.sceneName(), walkthrough.next);
  std::erase_if(sounding, [](const auto& voice) { return voice.second == "music"; });
  EXPECT_THAT(sounding, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, Scene, testing::ValuesIn(leadingSomewhere()), testName);

// What the stage holds at the way on of a scene.
struct Ending {
  std::set<std::string> hints;      // hint hands on show
  std::set<std::string> answering;  // things that can still be tapped or dragged
  std::set<std::string> shown;      // everything else that is on show
  std::set<std::string> cut;        // the paths of things on show that the stage's edge cuts
};

bool onShow(const SpriteRenderer& look) {
  if (!look.sprite || !look.running() || look.colour.a <= 0.01f) return false;
  const Rect bounds = look.bounds();
  const Vec2 size = bounds.size();
  return size.x > 0.01f && size.y > 0.01f && bounds.overlaps(kStage);
}

std::string pathOf(const Object& object) {
  return object.parent() ? pathOf(*object.parent()) + "/" + object.name : object.name;
}

bool cutByTheEdge(const SpriteRenderer& look) {
  constexpr float kInk = 0.08f;  // the clear margin around a drawing's ink
  const Rect bounds = look.bounds();
  return bounds.left < kStage.left - kInk || bounds.right > kStage.right + kInk ||
         bounds.bottom < kStage.bottom - kInk || bounds.top > kStage.top + kInk;
}

// `settling`: a thing still on its way to its place is not judged by the edge: it does not rest
// there, and the look 2 s later sees where it lands (a design picked as the way on comes flies in
// from the finger).
Ending endingOf(World& world, const Walkthrough& walkthrough, bool settling = false) {
  std::set<std::string> allowed{"home"};
  allowed.insert(walkthrough.gestures.back().items.begin(),
                 walkthrough.gestures.back().items.end());
  allowed.insert(walkthrough.answering.begin(), walkthrough.answering.end());
  Ending ending;
  world.root().visit([&](const Object& object) {
    if (!object.active()) return;
    if (awaitsGesture(object) && !allowed.contains(object.name))
      ending.answering.insert(object.name);
    const auto* look = object.find<SpriteRenderer>();
    if (!look || !onShow(*look)) return;
    const bool hint = look->sprite->id == "ui/hand" || look->sprite->id == "ui/stir-arrows";
    const bool named = std::ranges::count(walkthrough.hinting, object.name) > 0;
    (hint && !named ? ending.hints : ending.shown).insert(object.name);
    const bool onItsWay = settling && world.tweens().destinationOf(object).has_value();
    // What shows only inside a mask, or only on the sprites beneath it (a bite's edge on the
    // cake), is as whole as they are, whatever its own box.
    const bool ownShape = look->masking != Masking::Inside && look->masking != Masking::Coat;
    if (ownShape && !onItsWay && cutByTheEdge(*look)) ending.cut.insert(pathOf(object));
  });
  return ending;
}

// Plays a walkthrough, and looks at the stage when the way on first answers and 2 s later.
struct Played {
  Ending atTheWayOn;
  Ending twoSecondsOn;
  std::set<std::string> heard;  // sounds and bursts
  std::vector<std::string> errors;
  std::string arrivedAt;
};

Played play(const Walkthrough& walkthrough, bool hurried) {
  HeadlessGame game;
  Player player(game);
  player.hurried = hurried;
  player.begin(walkthrough);
  game.recorder.events.clear();

  Played played;
  const std::string& wayOn = walkthrough.gestures.back().label;
  auto lastTurn = std::ranges::count_if(walkthrough.gestures,
                                        [&](const Gesture& each) { return each.label == wayOn; });
  player.onMoment = [&](const std::string& moment) {
    if (moment != "before " + wayOn || --lastTurn > 0) return;
    played.atTheWayOn = endingOf(game.world, walkthrough);
    game.wait(2);
    played.twoSecondsOn = endingOf(game.world, walkthrough);
    for (const char* kind : {"sound", "particles"}) {
      for (std::string name : game.recorder.namesOf(kind)) {
        // The win sound is one of a few at random.
        if (name.starts_with("complete_sound")) name = "complete_sound";
        played.heard.insert(name);
      }
    }
  };
  player.finish(walkthrough);
  player.arrive();
  played.arrivedAt = game.world.sceneName();
  played.errors = game.errors();
  return played;
}

class Hurried : public testing::TestWithParam<std::string> {};

// A child who makes each gesture the moment its item answers still meets every step of the scene,
// and finds no hint hand and nothing left to do when the way on comes.
TEST_P(Hurried, MeetsEveryStepAndNoStrayHint) {
  const Walkthrough walkthrough = Walkthrough::named(GetParam());
  const Played settled = play(walkthrough, false);
  const Played hurried = play(walkthrough, true);
  for (const Ending* ending : {&hurried.atTheWayOn, &hurried.twoSecondsOn}) {
    EXPECT_THAT(ending->hints, IsEmpty());
    EXPECT_THAT(ending->answering, IsEmpty());
  }
  EXPECT_EQ(hurried.twoSecondsOn.shown, settled.twoSecondsOn.shown);
  EXPECT_TRUE(std::ranges::includes(hurried.heard, settled.heard))
      << testing::PrintToString(settled.heard) << " were heard when settled, and hurried only "
      << testing::PrintToString(hurried.heard);
  EXPECT_EQ(hurried.arrivedAt, walkthrough.next);
  EXPECT_THAT(hurried.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, Hurried, testing::ValuesIn(cookingWalkthroughs()), testName);

// Follows a scene step by step from the outside: how often its finale's confetti ("p2", "p1", "p3")
// burst and its way on set off, and the stage at the way on's moment and 2 s later. The moment is
// the first step in which the way on answers once as much confetti has burst as `confetti` says,
// with no finger down and no pop-up open.
class Watch {
 public:
  Watch(HeadlessGame& game, const Walkthrough& walkthrough, int confetti)
      : game_(game), walkthrough_(walkthrough), confettiFirst_(confetti) {
    game.afterStep = [this] { look(); };
  }
  ~Watch() { game_.afterStep = nullptr; }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  bool sawTheMoment() const { return stepsSince_ >= 0; }
  bool sawBoth() const { return endings.size() == 2; }
  // Steps until the second look; for a player that would take the way on before it.
  void waitForTheSecondLook() {
    while (sawTheMoment() && !sawBoth() && !left()) game_.step();
  }

  std::vector<Ending> endings;  // at the moment, and 2 s later
  int confetti = 0;
  int slides = 0;  // runs of steps in which the way on moves

 private:
  bool left() const { return game_.world.scenesLoaded() != loaded_; }

  const Object* wayOn() const {
    for (const std::string& name : walkthrough_.gestures.back().items) {
      if (const Object* object = game_.world.findObject(name)) return object;
    }
    return nullptr;
  }

  bool popUpOpen() const {
    return findGrip(game_.world,
                    [](const Object* object) {
                      const auto method = buttonMethod(*object);
                      return method == "No_btn" || method == "Close_popup";
                    })
        .has_value();
  }

  void look() {
    if (left()) return;
    const auto& events = game_.recorder.events;
    for (; seen_ < events.size(); ++seen_) {
      // A burst still under way is not started again, so a finale that comes twice may leave
      // out one of its three.
      const std::string& name = events[seen_].name;
      if (events[seen_].kind == "particles" && (name == "p2" || name == "p1" || name == "p3")) {
        confetti = std::max(confetti, ++bursts_[name]);
      }
    }
    const Object* next = wayOn();
    const std::optional<Vec2> at =
        next && next->active() ? std::optional<Vec2>(next->position()) : std::nullopt;
    const bool moving = at && lastAt_ && glm::distance(*at, *lastAt_) > 1e-4f;
    if (moving && !wasMoving_) ++slides;
    wasMoving_ = moving;
    lastAt_ = at;

    if (sawTheMoment()) {
      if (++stepsSince_ == stepsIn(2)) endings.push_back(endingOf(game_.world, walkthrough_));
    } else if (next && confetti >= confettiFirst_ && awaitsGesture(*next) &&
               !game_.world.pointer().held() && !popUpOpen()) {
      stepsSince_ = 0;
      endings.push_back(endingOf(game_.world, walkthrough_, true));
    }
  }

  HeadlessGame& game_;
  const Walkthrough& walkthrough_;
  const int confettiFirst_;
  const int loaded_ = game_.world.scenesLoaded();
  std::size_t seen_ = game_.recorder.events.size();
  std::map<std::string, int> bursts_;  // of the finale's three
  std::optional<Vec2> lastAt_;
  bool wasMoving_ = false;
  int stepsSince_ = -1;
};

struct Followed {
  std::vector<Ending> endings;
  int confetti = 0;
  int slides = 0;
};

// A settled child's play, seen as the restless child's will be.
Followed followSettled(const Walkthrough& walkthrough) {
  int confetti = 0;
  for (int pass = 0; pass < 2; ++pass) {
    HeadlessGame game;
    Player player(game);
    player.begin(walkthrough);
    Watch watch(game, walkthrough, confetti);
    player.onMoment = [&](const std::string&) { watch.waitForTheSecondLook(); };
    player.finish(walkthrough);
    if (pass == 1) return {watch.endings, watch.confetti, watch.slides};
    confetti = watch.confetti;
  }
  return {};
}

// At the way on's moment and 2 s later, the stage is as clean as a settled child leaves it.
void expectACleanEnding(const Watch& watch, const Followed& settled) {
  ASSERT_TRUE(watch.sawBoth()) << "the way on was taken before it was looked at twice";
  for (std::size_t look = 0; look < 2; ++look) {
    SCOPED_TRACE(look == 0 ? "as the way on answers" : "2 s later");
    const Ending& ending = watch.endings[look];
    EXPECT_THAT(ending.hints, IsEmpty());
    EXPECT_THAT(ending.answering, IsEmpty());
    std::set<std::string> newlyCut;
    std::ranges::set_difference(ending.cut, settled.endings[look].cut,
                                std::inserter(newlyCut, newlyCut.end()));
    EXPECT_THAT(newlyCut, IsEmpty());
  }
  EXPECT_EQ(watch.confetti, settled.confetti);
  EXPECT_EQ(watch.slides, settled.slides);
}

// Finishes the scene from wherever it is, or fails with a picture of where it got stuck.
void finishFrom(HeadlessGame& game, Player& player, const Walkthrough& walkthrough, int loaded) {
  try {
    if (game.world.scenesLoaded() == loaded) player.rescue(walkthrough);
  } catch (const std::runtime_error& stuck) {
    const auto picture = testing::TempDir() + walkthrough.scene + "-stuck.png";
    game.shot(picture);
    FAIL() << stuck.what() << "; see " << picture;
  }
}

class Restless : public testing::TestWithParam<std::string> {};

// A child who taps and drags anything, in any order and again, can still finish the scene, and
// then meets the stage as a settled child does: no hint hand, nothing but the way on left to use,
// nothing left cut by the stage's edge, and the finale once.
// SEEDS and FIRST_SEED in the environment make it a longer search, or repeat one find.
TEST_P(Restless, ChildCanStillFinish) {
  const Walkthrough walkthrough = Walkthrough::named(GetParam());
  const Followed settled = followSettled(walkthrough);
  ASSERT_EQ(settled.endings.size(), 2u);
  const int first = fromEnvironment("FIRST_SEED", 1);
  int finds = 0;
  for (int seed = first; seed < first + fromEnvironment("SEEDS", 4); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    HeadlessGame game({.seed = static_cast<std::uint64_t>(seed)});
    Player player(game);
    player.begin(walkthrough);
    const int loaded = game.world.scenesLoaded();
    Watch watch(game, walkthrough, settled.confetti);
    RestlessChild child(game, walkthrough, seed);
    child.stopWhen = [&] { return watch.sawTheMoment(); };
    child.play();
    watch.waitForTheSecondLook();
    player.onMoment = [&](const std::string&) { watch.waitForTheSecondLook(); };
    finishFrom(game, player, walkthrough, loaded);
    ASSERT_THAT(game.errors(), IsEmpty());
    expectACleanEnding(watch, settled);
    // A few finds are enough to go on with.
    constexpr int kFinds = 3;
    if (HasFailure() && ++finds == kFinds) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Restless, testing::ValuesIn(cookingWalkthroughs()), testName);

class TappedTwice : public testing::TestWithParam<std::string> {};

// Each tap of the walkthrough in turn (the last of a tap made several times) is made as a child
// unsure of it makes it: a press that
// slides off before it lets go (which skips the button's wait), and at once a second tap at the
// same place, by a settled child and by a hurried one. The scene still ends as cleanly as when
// settled.
TEST_P(TappedTwice, EachTapOfTheWayThroughEndsClean) {
  const Walkthrough walkthrough = Walkthrough::named(GetParam());
  const Followed settled = followSettled(walkthrough);
  ASSERT_EQ(settled.endings.size(), 2u);
  for (std::size_t doubled = 0; doubled + 1 < walkthrough.gestures.size(); ++doubled) {
    if (walkthrough.gestures[doubled].kind != Gesture::Kind::Tap) continue;
    for (const bool hurried : {false, true}) {
      SCOPED_TRACE(walkthrough.gestures[doubled].label + " (gesture " + std::to_string(doubled) +
                   ")");
      HeadlessGame game;
      Player player(game);
      player.begin(walkthrough);
      player.hurried = hurried;
      SCOPED_TRACE(hurried ? "hurried" : "settled");
      const int loaded = game.world.scenesLoaded();
      Watch watch(game, walkthrough, settled.confetti);
      player.onMoment = [&](const std::string&) { watch.waitForTheSecondLook(); };
      try {
        for (std::size_t each = 0; each < doubled; ++each) player.make(walkthrough.gestures[each]);
        // Of a tap made several times, the last is the one that ends something.
        Gesture before = walkthrough.gestures[doubled];
        if (--before.times > 0) player.make(before);
        player.tapTwice(walkthrough.gestures[doubled]);
      } catch (const std::runtime_error& stuck) {
        FAIL() << stuck.what();
      }
      finishFrom(game, player, walkthrough, loaded);
      ASSERT_THAT(game.errors(), IsEmpty());
      expectACleanEnding(watch, settled);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Every, TappedTwice, testing::ValuesIn(cookingWalkthroughs()), testName);

}  // namespace
}  // namespace pindlebox
