// The cream is warmed in the oven, whipped, poured into the vanity case and whipped again.
#include "levels/level3/colour_choice.h"
#include "levels/level3/level3.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level3 {
namespace {

// One colour of cream, in the order in which its layers show.
struct Cream {
  Name smooth;
  Names frothy;
  Name foamy;
  Name whipped;
  Name stream;
  Name inKit;
  Name finished;
};

constexpr ByColour<Cream> kCreams{{
    {.smooth = "blue-2",
     .frothy = {"blue_mixture1 (1)", "blue_mixture1", "blue_mixture2"},
     .foamy = "blue_mixture3",
     .whipped = "blue_final1",
     .stream = "blue_particles",
     .inKit = "blue-1",
     .finished = "blue-final"},
    {.smooth = "green-3",
     .frothy = {"green_mixture1 (1)", "green_mixture1", "green_mixture2"},
     .foamy = "green_mixture3",
     .whipped = "green_final1",
     .stream = "green_particles",
     .inKit = "green-1",
     .finished = "green-final"},
    {.smooth = "pink-1",
     .frothy = {"p_mixture1 (1)", "p_mixture1", "p_mixture2"},
     .foamy = "p_mixture3",
     .whipped = "pink-final",
     .stream = "pink_particles",
     .inKit = "mixture",
     .finished = "final"},
}};

struct BowlMilestone {
  int sweeps;
  float bar;
  float smooth;
  float frothy;
  float foamy = 0;
  float whipped = 0;
};

constexpr std::array kBowlMilestones{
    BowlMilestone{20, 0.25f, 0.6f, 0.5f},
    BowlMilestone{40, 0.5f, 0, 1},
    BowlMilestone{60, 0.75f, 0.6f, 0.5f, 0.5f, 0.5f},
    BowlMilestone{80, 1, 0, 0, 0, 1},
};
constexpr int kLastSweepInBowl = 100;

struct KitMilestone {
  int sweeps;
  float bar;
  float poured;
  float finished;
};

constexpr std::array kKitMilestones{
    KitMilestone{20, 0.33f, 0.8f, 0.4f},
    KitMilestone{40, 0.66f, 0.4f, 0.7f},
    KitMilestone{60, 1, 0, 1},
};
constexpr int kLastSweepInKit = 80;

struct Sun {
  Name method;
  EffectTap tap;
};

constexpr std::array<Sun, 4> kSuns{{
    {"Effect",
     {.tween = "effect1_anim",
      .hint = "hand (2)",
      .sound = "oven_sound",
      .particles = "Bubbles",
      .sparkle = "effect"}},
    {"Effect1", {.tween = "effect2_anim", .particles = "Bubbles1", .sparkle = "effect (1)"}},
    {"Effect2", {.tween = "effect3_anim", .particles = "Bubbles2", .sparkle = "effect (2)"}},
    {"Effect3", {.tween = "effect4_anim", .particles = "Bubbles3", .sparkle = "effect (3)"}},
}};

constexpr Name kBowl = "bowl-back";
constexpr Names kBeaters{"bit", "bit1"};
constexpr Name kDoor = "oven-door";
constexpr Vec3 kDoorOpen{0, 178.056f, 0};

class L3_scene7_Drag;

class L3_scene7 : public StirringScript {
 public:
  L3_scene7() : StirringScript({.next = "TRB_L3_scene8"}, {}) {}

  void bowl_fun() {
    hide("hand1");
    run(bowl_wait());
  }
  void bowl_drag() {
    moveTo(kBowl, {-1.21f, 0.78f}, 0.5f);
    run(bowl_wait2());
  }
  void grabBeater(Name beater) {
    mix_helper = false;
    for (const Cream& each : kCreams) beater == "bit" ? churnBowl(each) : churnKit(each);
  }

  bool r_helper = false;   // the dust has been wiped off the kit
  bool r1_helper = false;  // the bowl is on its way to the kit

 private:
  const Cream& cream() const { return chosen(kCreams, world(), kCreamColour); }

  void bind(Bindings& bindings) override {
    StirringScript::bind(bindings);
    bindings.field("obj1", stir1.obj);
    bindings.method("oven_door", [this] { oven_door(); });
    bindings.method("bowl_fun1", [this] { bowl_fun1(); });
    bindings.method("ovendoor1", [this] { ovendoor1(); });
    for (const Sun& sun : kSuns) bindings.method(sun.method, [this, &sun] { Effect(sun.tap); });
    bindings.method("More_Gamesbtn", [] {});
  }

  void update() override {
    if (main_helper1.fires(count == 4)) run(wait());
    StirringScript::update();
    if (stir1.sweeps()) sweptKit(stir1.a);
  }

  Routine opening() override {
    show(cream().smooth);
    co_await seconds(0.3f);
    moveTo("oven", {0.5f, 1.2f}, 0.3f);
    co_await seconds(0.3f);
    show("hand");
  }

  void oven_door() {
    hide("hand");
    turnTo(kDoor, kDoorOpen, 0.3f);
    run(door_wait());
  }

  Routine door_wait() {
    disableButton(kDoor);
    co_await seconds(0.5f);
    hide("hand");  // a door tapped on its way in gets its hint after the tap
    turnTo(kDoor, kDoorOpen, 0.3f);
    co_await seconds(0.5f);
    moveTo(kBowl, {0.04f, -2.3f}, 0.3f, Ease::Linear);
    co_await seconds(0.2f);
    disableButton(kDoor);
    offer<L3_scene7_Drag>(kBowl, "hand1");
  }

  Routine bowl_wait() {
    moveTo(kBowl, {0.58f, 0.99f}, 0.3f);
    scaleTo(kBowl, 0.7f, 0.3f);
    co_await seconds(0.5f);
    offerDoor("hand (3)", "bowl_fun1");
  }

  void offerDoor(Name hint, Name method) {
    show(hint);
    enableButton(kDoor);
    reroute(kDoor, method);
  }

  void bowl_fun1() {
    hide("hand (3)");
    run(bowl_wait1());
  }

  Routine bowl_wait1() {
    co_await seconds(0.3f);
    turnTo(kDoor, 0, 0.3f);
    playSound("Audio Source");
    co_await seconds(0.7f);
    disableButton(kDoor);
    co_await seconds(0.7f);
    moveTo("oven", {0.26f, 0.02f}, 0.3f);
    moveTo(kBowl, {0.3f, -0.24f}, 0.3f);
    show("oven-glow");
    for (const Sun& sun : kSuns) {
      show(sun.tap.sparkle);
      enableButton(sun.tap.sparkle);
      playTween(sun.tap.tween);
    }
    co_await seconds(0.7f);
    moveTo("bar-back", {0.22f, 3.09f}, 0.3f);
    setShown("hand (2)", sprite("effect").enabled());  // a quick child has tapped it already
  }

  void Effect(EffectTap tap) {
    tap.bar = "bar-front";
    tap.ease = Ease::Linear;
    effectTap(tap);
    ++count;
  }

  Routine wait() {
    co_await seconds(2);
    for (const Sun& sun : kSuns) {
      stopParticles(sun.tap.particles);
      disableButton(sun.tap.sparkle);  // a later tap would set the oven humming for good
    }
    stopSound("oven_sound");
    hide("oven-glow");
    moveTo("bar-back", {0.09f, 5.82f}, 0.3f);
    co_await seconds(2);
    offerDoor("hand", "ovendoor1");
  }

  void ovendoor1() {
    hide("hand");
    run(door_wait1());
  }

  Routine door_wait1() {
    disableButton(kDoor);
    co_await seconds(1);
    turnTo(kDoor, kDoorOpen, 0.3f);
    co_await seconds(0.5f);
    moveTo(kBowl, {0.04f, -1.77f}, 0.3f, Ease::Linear);
    scaleTo("bar-front", 0, 1);
    co_await seconds(0.5f);
    moveTo("oven", {-6.09f, -0.28f}, 0.3f);
    co_await seconds(0.5f);
    moveTo(kBowl, {0.04f, -1.02f}, 0.3f);
    scaleTo(kBowl, 1, 0.3f);
    co_await seconds(0.5f);
    bringBar();
    bringBeater("bit");
    stir.on = true;
  }

  void bringBar() {
    scaleYTo("bar-front", 1, 0.3f);
    moveTo("bar-back", {0.16f, 3.01f}, 0.3f);
  }

  void bringBeater(Name beater) {
    moveTo(beater, {0.59f, 0.3f}, 0.3f);
    offer<L3_scene7_Drag>(beater);
  }

  void churnBowl(const Cream& layers) {
    run(mix_anim(layers.frothy));
    run(mix_anim({layers.foamy, layers.whipped}));
  }
  void churnKit(const Cream& layers) { run(mix_anim({layers.inKit, layers.finished})); }

  void swept(int a) override {
    for (const BowlMilestone& milestone : kBowlMilestones) {
      if (a != milestone.sweeps) continue;
      fadeTo(cream().smooth, milestone.smooth, 0.3f);
      fadeTo(cream().frothy, milestone.frothy, 0.3f);
      fadeEach({{cream().foamy, milestone.foamy}, {cream().whipped, milestone.whipped}}, 0.3f);
      playParticles("mix_particles");
      scaleXTo("bar-front", milestone.bar, 1);
      churnBowl(cream());
    }
    if (a == kLastSweepInBowl) run(bit_wait());
  }

  void sweptKit(int a1) {
    for (const KitMilestone& milestone : kKitMilestones) {
      if (a1 != milestone.sweeps) continue;
      fadeEach({{cream().inKit, milestone.poured}, {cream().finished, milestone.finished}}, 0.3f);
      playParticles("mix_particles");
      scaleXTo("bar-front", milestone.bar, 1);
      churnKit(cream());
    }
    if (a1 == kLastSweepInKit) run(bit1_wait());
  }

  Routine endBeating(StirCounter* counter) {
    endStirring(*counter);
    playParticles("Bubbles");
    playSound("end_sound");
    co_await seconds(0.8f);
    moveTo(*counter->obj, {5.69f, -0.61f}, 0.5f, Ease::Linear);
    moveTo("bar-back", {0.46f, 5.29f}, 0.5f, Ease::Linear);
    scaleTo("bar-front", 0, 1);
    co_await seconds(0.8f);
  }

  Routine bit_wait() {
    co_await endBeating(&stir);
    moveTo(kBowl, {-1.71f, 0.61f}, 0.5f);
    playTween("make-room");
    co_await seconds(0.4f);
    moveTo("kit", {0.04f, -1.02f}, 0.3f);
    co_await seconds(0.2f);
    offer<L3_scene7_Drag>(kBowl, "hand1");
    r1_helper = true;
  }

  Routine bowl_wait2() {
    co_await seconds(0.8f);
    turnTo(kBowl, -82.398f, 0.3f);
    co_await seconds(0.8f);
    playParticles(cream().stream);
    playSound("bowl_sound");
    scaleTo(cream().whipped, 0, 2.5f, Ease::Linear);
    scaleTo(cream().inKit, 0.7f, 2.5f, Ease::Linear);
    co_await seconds(1);
    stopParticles(cream().stream);
    stopSound("bowl_sound");
    co_await putAway({.container = kBowl,
                      .to = {5.65f, 0.42f},
                      .beforeTurn = 0.8f,
                      .turnTime = 2,
                      .beforeMove = 0.8f,
                      .after = 0.8f});
    bringBeater("bit1");
    co_await seconds(0.8f);
    bringBar();
    stir1.on = true;
  }

  Routine bit1_wait() {
    co_await endBeating(&stir1);
    co_await finale({.to = Vec2{2.521f, 3.252f}, .time = 0.5f, .ease = Ease::Linear});
  }

  StirCounter stir1;  // the beater in the kit
  int count = 0;      // taps on suns
  Once main_helper1;
};

class L3_scene7_Drag : public DragHandler<L3_scene7> {
 public:
  L3_scene7_Drag() { playsSounds = false; }

 private:
  void pressed() override {
    if (is(kBowl)) hide("hand1");
    if (is(kBeaters)) {
      playWhileHeld(is("bit") ? "bit_sound" : "bit1_sound");
      script().grabBeater(name());
    }
  }

  void dragged() override {
    if (is(kBeaters)) clampBeater();
    if (is(kBowl)) carryBowl();
    if (is("reazer") && inside("kit_rect")) wipeDust();
  }

  void released() override {
    if (is(kBowl)) show("hand1");
    if (is(kBeaters)) script().releaseTool();
  }

  void carryBowl() {
    // The oven has left by the second trip, but a bowl pushed off the stage could still reach it.
    if (!script().r1_helper) {
      if (inside("oven")) drop().bowl_fun();
    } else if (inside("kit_rect")) {
      setOrder(owner(), 3);
      drop().bowl_drag();
    }
  }

  void wipeDust() {
    if (alpha("dust-pink") > 0) {
      addAlpha("dust-pink", -0.01f);
    } else {
      script().r_helper = true;
    }
  }

  // A beater that passes a bound is not always put back on that bound.
  void clampBeater() {
    const Vec2 wanted = owner().position();
    Vec2 held = wanted;
    if (held.x < 0.095f) held.x = 0.14f;
    if (held.x > 1.462f) held.x = 1.457f;
    if (held.y > 0.63f) held.y = 0.63f;
    if (held.y < 0.206f) held.y = 0.026f;
    if (held != wanted) owner().setPosition({held, 0});
  }
};

}  // namespace

void addScene7(ComponentTypes& types) {
  types.add<L3_scene7>("L3_scene7");
  types.add<L3_scene7_Drag>("L3_scene7_Drag");
}

}  // namespace pindlebox::level3
