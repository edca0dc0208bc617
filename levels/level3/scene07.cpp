// The first half of the scene: the cream is warmed in the oven.
#include "levels/level3/scene07.h"

#include <utility>

#include "levels/level3/level3.h"

namespace pindlebox::level3 {
namespace {

// Ties the method name that a sun's button calls to the effect its tap plays.
struct Sun {
  Name method;
  EffectTap tap;
};

// Only the first sun carries the hand hint and the oven sound, so wait has a single sound to stop
// for all four.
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

constexpr Name kDoor = "oven-door";
constexpr Vec3 kDoorOpen{0, 178.056f, 0};

}  // namespace

void L3_scene7::bind(Bindings& bindings) {
  StirringScript::bind(bindings);
  bindings.field("obj1", stir1.obj);
  bindings.method("oven_door", [this] { oven_door(); });
  bindings.method("bowl_fun1", [this] { bowl_fun1(); });
  bindings.method("ovendoor1", [this] { ovendoor1(); });
  // The lambda holds a reference to the row, which is sound because kSuns has static storage.
  // Effect then receives a copy of the tap.
  for (const Sun& sun : kSuns) bindings.method(sun.method, [this, &sun] { Effect(sun.tap); });
  bindings.method("More_Gamesbtn", [] {});
}

void L3_scene7::update() {
  // The 4 is the number of rows in kSuns, so the two must change together.
  if (main_helper1.fires(count == 4)) run(wait());
  StirringScript::update();
  // The base class cannot know of stir1, the kit's counter, so this scene polls it and passes its
  // count to sweptKit.
  if (stir1.sweeps()) sweptKit(stir1.a);
}

Routine L3_scene7::opening() {
  show(cream().smooth);
  co_await seconds(0.3f);
  moveTo("oven", {0.5f, 1.2f}, 0.3f);
  co_await seconds(0.3f);
  show("hand");
}

void L3_scene7::oven_door() {
  hide("hand");
  turnTo(kDoor, kDoorOpen, 0.3f);
  run(door_wait());
}

Routine L3_scene7::door_wait() {
  // Disabled before the first wait, so that more taps do not start the routine again while the
  // door swings.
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

// Called by the drag handler when the bowl reaches the oven on its first trip, while r1_helper is
// still false.
void L3_scene7::bowl_fun() {
  hide("hand1");
  run(bowl_wait());
}

Routine L3_scene7::bowl_wait() {
  moveTo(kBowl, {0.58f, 0.99f}, 0.3f);
  // The bowl stays at 0.7 of its size in the oven, and door_wait1 brings it back to 1.
  scaleTo(kBowl, 0.7f, 0.3f);
  co_await seconds(0.5f);
  offerDoor("hand (3)", "bowl_fun1");
}

// One door button serves three taps in turn: oven_door, bowl_fun1 and ovendoor1. The method must
// be a name registered in bind. The door is disabled before each call, so it answers again only
// once its new target is due.
void L3_scene7::offerDoor(Name hint, Name method) {
  show(hint);
  enableButton(kDoor);
  reroute(kDoor, method);
}

void L3_scene7::bowl_fun1() {
  hide("hand (3)");
  // The door still answers for a moment after it has been shut; a second tap must not light
  // the suns again over those already tapped.
  if (std::exchange(doorShut, true)) return;
  run(bowl_wait1());
}

Routine L3_scene7::bowl_wait1() {
  co_await seconds(0.3f);
  turnTo(kDoor, 0, 0.3f);
  playSound("Audio Source");
  co_await seconds(0.7f);
  // The door has stayed tappable for about a second since the tap, 0.3 plus 0.7, which is the gap
  // that doorShut covers.
  disableButton(kDoor);
  co_await seconds(0.7f);
  moveTo("oven", {0.26f, 0.02f}, 0.3f);
  moveTo(kBowl, {0.3f, -0.24f}, 0.3f);
  for (const Sun& sun : kSuns) {
    show(sun.tap.sparkle);
    enableButton(sun.tap.sparkle);
    playTween(sun.tap.tween);
  }
  co_await seconds(0.7f);
  moveTo("bar-back", {0.22f, 3.09f}, 0.3f);
  setShown("hand (2)", sprite("effect").enabled());  // a quick child has tapped it already
}

// Works on a copy of the tap, so filling in the shared bar and ease leaves kSuns unchanged. The
// count it raises is what update watches to end the bake.
void L3_scene7::Effect(EffectTap tap) {
  // A sun counts once: a hidden one tapped again would end the bake with another still lit.
  disableButton(tap.sparkle);
  tap.bar = "bar-front";
  tap.ease = Ease::Linear;
  effectTap(tap);
  ++count;
}

// Runs after the fourth sun. The door is offered again about 4 seconds later, 2 plus 1 plus 1.
Routine L3_scene7::wait() {
  co_await seconds(2);
  for (const Sun& sun : kSuns) stopParticles(sun.tap.particles);
  stopSound("oven_sound");
  moveTo("bar-back", {0.09f, 5.82f}, 0.3f);
  co_await seconds(1);
  for (const Sun& sun : kSuns) disableButton(sun.tap.sparkle);
  co_await seconds(1);
  offerDoor("hand", "ovendoor1");
}

void L3_scene7::ovendoor1() {
  hide("hand");
  run(door_wait1());
}

Routine L3_scene7::door_wait1() {
  disableButton(kDoor);
  co_await seconds(1);
  turnTo(kDoor, kDoorOpen, 0.3f);
  co_await seconds(0.5f);
  moveTo(kBowl, {0.04f, -1.77f}, 0.3f, Ease::Linear);
  // Empties the bar for the whipping. This takes 1 second, and bringBar follows 1.5 seconds later,
  // so the two scalings of the bar do not overlap.
  scaleTo("bar-front", 0, 1);
  co_await seconds(0.5f);
  moveTo("oven", {-6.09f, -0.28f}, 0.3f);
  co_await seconds(0.5f);
  moveTo(kBowl, {0.04f, -1.02f}, 0.3f);
  scaleTo(kBowl, 1, 0.3f);
  co_await seconds(0.5f);
  bringBar();
  bringBeater("bit");
  // Switched on last, once the bar and the beater have been sent in.
  stir.on = true;
}

void addScene7(ComponentTypes& types) {
  types.add<L3_scene7>("L3_scene7");
  types.add<L3_scene7_Drag>("L3_scene7_Drag");
}

}  // namespace pindlebox::level3
