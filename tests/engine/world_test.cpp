#include <glm/gtc/quaternion.hpp>

#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/particle_system.h"
#include "tests/support/scratch_scenes.h"

namespace pindlebox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Notes every call that it gets.
class Probe : public Component {
 public:
  void note(const std::string& what) { world().shared<Notes>().push_back(what); }
  Routine noteAfter(Wait wait, std::string what) {
    co_await wait;
    note(what);
  }
  Routine failHalfway() {
    co_await noteAfter(seconds(0.1f), "inner");
    world().object("nobody");
    note("unreachable");
  }
  Routine awaitFailure() {
    co_await failHalfway();
    note("unreachable");
  }

  bool handlesPointer() const override { return true; }
  void expose(Bindings& bindings) override { bindings.field("chatty", chatty); }

  bool chatty = false;

 private:
  void start() override {
    if (chatty) note("start");
  }
  void fixedUpdate() override {
    if (chatty) note("physics");
  }
  void update() override {
    if (chatty) note("update");
  }
  void animate() override {
    if (chatty) note("tweens");
  }
  void onPress() override { note("press " + owner().name); }
  void onRelease() override { note("release " + owner().name); }
  void onTriggerEnter(Object& other) override { note("touched " + other.name); }
};

class WorldTest : public ScratchTest {
 protected:
  WorldTest() { scenes.componentTypes.add<Probe>("Probe"); }

  Probe& probe(std::string_view name = "a") { return object(name).get<Probe>(); }
  Notes takeNotes() { return std::exchange(world.shared<Notes>(), {}); }
};

TEST_F(WorldTest, OneStepHasAFixedOrder) {
  load("objects: {a: {collider: , Probe: {chatty: true, enabled: false}}}");
  probe().setEnabled(true);
  probe().run(probe().noteAfter(nextFrame(), "routine"));
  game.press({0, 0});
  EXPECT_THAT(takeNotes(),
              ElementsAre("start", "physics", "press a", "update", "routine", "tweens"));
}

TEST_F(WorldTest, RemovalsAndLoadsWaitForTheirPlaceInTheStep) {
  scenes.write("other", "objects: {b: }");
  load("objects: {a: {Probe: , children: {inner: }}, kept: {children: {luggage: }}, c: }");
  const ObjectRef inner = object("inner");
  object("a").destroy();
  EXPECT_TRUE(world.findObject("inner"));
  game.step();
  EXPECT_FALSE(inner);

  object("kept").keepAcrossLoads();
  world.loadScene("other");
  EXPECT_TRUE(world.findObject("c"));
  game.step();
  EXPECT_FALSE(world.findObject("c"));
  EXPECT_TRUE(world.findObject("luggage"));
  EXPECT_THROW(world.loadScene("../other"), SceneError);
}

TEST_F(WorldTest, RoutinesSurviveSwitchingOffButNotTheirComponentObjectOrScene) {
  load("objects: {a: {Probe: }, b: {Probe: }, c: {Probe: }}");
  for (const char* name : {"a", "b", "c"}) {
    probe(name).run(probe(name).noteAfter(seconds(0.3f), name));
  }
  probe().run(probe().noteAfter(seconds(1), "late"));
  probe("a").setEnabled(false);
  probe("b").remove();
  Object& c = object("c");
  c.setActive(false);
  EXPECT_FALSE(world.findObject("c"));
  c.setActive(true);

  game.wait(17 * kStepSeconds);
  EXPECT_THAT(takeNotes(), IsEmpty());
  game.step();
  EXPECT_THAT(takeNotes(), ElementsAre("a"));
  game.load("scratch");
  game.wait(2);
  EXPECT_THAT(takeNotes(), IsEmpty());
}

TEST_F(WorldTest, AMissingObjectEndsOnlyThatRoutineAndThoseAwaitingIt) {
  load("objects: {a: {Probe: }}");
  probe().run(probe().awaitFailure());
  probe().run(probe().noteAfter(seconds(0.5f), "bystander"));
  game.wait(1);
  EXPECT_THAT(takeNotes(), ElementsAre("inner", "bystander"));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"nobody\"")));
}

TEST_F(WorldTest, APauseStopsGameTimeOnly) {
  load("objects: {a: {Probe: }}");
  probe().run(probe().noteAfter(seconds(0.1f), "game"));
  probe().run(probe().noteAfter(realSeconds(0.1f), "real"));
  world.tweens().move(object("a"), {1, 0, 0}, 0.1f);
  world.paused = true;
  game.wait(1);
  EXPECT_THAT(takeNotes(), ElementsAre("real"));
  EXPECT_THAT(at("a"), Near({0, 0}));
}

TEST_F(WorldTest, AMoveReadsItsStartWhenItFirstAdvances) {
  load("objects: {a: {at: [1, 1]}, bar: {at: [0, 3], scale: 2}}");
  world.tweens().move(object("a"), {1, 0, 0}, 1).ease(Ease::Linear);
  object("a").setParent(object("bar"));
  game.wait(0.5f);
  EXPECT_THAT(at("a"), Near({1.5f, 2}));
  game.wait(0.5f);
  EXPECT_THAT(at("a"), Near({2, 3}));
}

TEST_F(WorldTest, TweensDelayLoopOverlapAndTurnTheShortWay) {
  load("objects: {a: , b: , c: , d: }");
  Tweens& tweens = world.tweens();
  tweens.move(object("a"), {4, 0, 0}, 1).ease(Ease::Linear).delay(0.25f);
  tweens.move(object("b"), {4, 0, 0}, 0.4f).ease(Ease::Linear).loops(2);
  tweens.move(object("c"), {4, 0, 0}, 1);
  tweens.move(object("c"), {0, 4, 0}, 0.5f);
  tweens.turn(object("d"), {0, 0, 270}, 1).ease(Ease::Linear);
  game.wait(0.5f);
  EXPECT_THAT(at("a"), Near({1, 0}));
  EXPECT_THAT(at("b"), Near({1, 0}));
  EXPECT_THAT(at("c"), Near({0, 4}));
  EXPECT_NEAR(glm::degrees(glm::roll(object("d").rotation())), -45, 0.01);

  object("a").destroy();
  game.wait(1);
  EXPECT_THAT(at("c"), Near({4, 0}));
  EXPECT_TRUE(tweens.idle());
}

TEST_F(WorldTest, TransformsStayFiniteUnderAZeroScale) {
  load("objects: {a: {at: [1, 2]}, flat: {at: [3, 0]}, nothing: {scale: 0}}");
  Object& a = object("a");
  object("flat").localScale = {2, 2, 0};
  a.setParent(object("flat"));
  EXPECT_THAT(at("a"), Near({1, 2}));
  EXPECT_EQ(a.localScale, Vec3(0.5f, 0.5f, 1));

  a.setParent(object("nothing"));
  a.setPosition({5, 5, 5});
  object("nothing").localScale = Vec3(1);
  EXPECT_THAT(at("a"), Near({-1, 1}));
}

TEST_F(WorldTest, APressGoesToTheNearestThenTheInterestedThenTheTopmost) {
  load(R"(
presets:
  thing: {collider: {size: [-1, -1]}, Probe: }
objects:
  near: {like: thing, at: [-2, 0, -1], order: 0}
  far: {like: thing, at: [-2, 0], order: 9}
  interested: {like: thing, order: 0}
  deaf: {like: thing, order: 9, Probe: {enabled: false}}
  top: {like: thing, at: [2, 0], order: 9}
  bottom: {like: thing, at: [2, 0], order: 0}
  waiting: {like: thing, at: [4, 0]}
  tiny: {at: [0, 3], sprite: fx/dot, collider: }
)");
  EXPECT_EQ(objectAt(world, {-2, 0}), &object("near"));
  EXPECT_EQ(objectAt(world, {0, 0}), &object("interested"));
  EXPECT_EQ(objectAt(world, {2, 0}), &object("top"));
  EXPECT_EQ(objectAt(world, {4, 0}), nullptr);
  EXPECT_EQ(objectAt(world, {0.44f, 3.44f}), &object("tiny"));
}

TEST_F(WorldTest, NoTapIsTooShortAndASecondFingerDoesNothing) {
  load("objects: {a: {collider: , Probe: }, b: {at: [2, 0], collider: , Probe: }}");
  Pointer& pointer = world.pointer();
  pointer.press({0, 0}, 1);
  pointer.press({2, 0}, 2);
  pointer.release(1);
  pointer.move({2, 1}, 2);
  pointer.release(2);
  game.step();
  EXPECT_THAT(takeNotes(), ElementsAre("press a"));
  game.wait(0.1f);
  EXPECT_THAT(takeNotes(), ElementsAre("release a"));
  EXPECT_THAT(pointer.position(), Near({0, 0}));
}

TEST_F(WorldTest, ATriggerIsReportedOnceForEachEntry) {
  load(
      "objects: {a: {collider: {body: true}, Probe: }, wall: {collider: }, "
      "blob: {at: [2, 0], collider: {trigger: true}}}");
  for (const float x : {2.0f, 2.1f, 0.0f, 2.0f}) {
    object("a").localPosition.x = x;
    game.wait(0.1f);
  }
  EXPECT_THAT(takeNotes(), ElementsAre("touched blob", "touched blob"));
}

TEST_F(WorldTest, ACopyTakesOverFieldsAndChildren) {
  load("templates: {pip: {sprite: fx/dot, order: 7, masked: outside, children: {seed: }}}");
  EXPECT_FALSE(world.findObject("pip"));
  world.copy(world.root().child(0).child(0), {1, 2});
  EXPECT_EQ(sprite("pip(Clone)").order, 7);
  EXPECT_EQ(sprite("pip(Clone)").masking, Masking::Outside);
  EXPECT_THAT(at("seed"), Near({1, 2}));
}

TEST_F(WorldTest, SoundsRestartAndParticlesDoNot) {
  load(
      "objects: {a: {sound: {clip: stir, loop: true}, particles: {sprites: fx/dot, burst: 5, loop: "
      "true}}}");
  auto& particles = object("a").get<ParticleSystem>();
  for (int twice = 0; twice < 2; ++twice) {
    object("a").get<AudioSource>().play();
    particles.play();
  }
  EXPECT_EQ(timesOf("sound", "a"), 2);
  EXPECT_EQ(game.recorder.looping.size(), 1);
  particles.stop();
  game.wait(0.5f);
  EXPECT_EQ(particles.particleCount(), 5);
  game.wait(0.6f);
  EXPECT_EQ(particles.particleCount(), 0);

  game.load("scratch");
  EXPECT_THAT(game.recorder.looping, IsEmpty());
}

}  // namespace
}  // namespace pindlebox
