/*
 * Leads the player from the first ingredient to a filled tin before the oven, one step at a time.
 * `serve` slides an item in and offers it, its drag method tips it, and the routine behind that
 * serves the next, until the beater comes. From then on the sweep count drives the work: `swept`
 * blends the layers in stages and at the last sweep starts `spoon_wait`, which offers the bowl for
 * pouring. The deriving scene cracks the eggs and works the oven with the helpers here.
 */
#include "levels/level3/batter_script.h"

namespace pindlebox::level3 {
namespace {

constexpr Vec2 kBesideBowl{-1.8f, -1.57f};
constexpr Vec2 kOverBowl{1.86f, 1.34f};
// `blend` has its cases at 20, 40 and so on up to 120, so a change here must be made there too.
constexpr int kSweepsPerStage = 20;
constexpr int kLastSweep = 130;

}  // namespace

// Filled by position in the drag methods below, so the order of the fields matters. The last,
// `heap`, may be left out, as it is for the jug.
struct BatterScript::Ingredient {
  Name container;
  Name particles;
  Name sound;
  Name inBowl;
  Name next;  // after the last one, the beater comes
  Name heap;  // in the container, if it can be seen there
};

BatterScript::BatterScript(Setup setup, const Recipe& recipe)
    : StirringScript(setup, {"mixture1", "mixture2", "mixture3"}), recipe_(recipe) {}

Routine BatterScript::opening() {
  moveTo("bowl-back", {0.84f, -0.39f}, 0.5f, Ease::OutBounce);
  arriving();
  co_await seconds(0.3f);
  co_await serve("flour");
}

Routine BatterScript::serve(Names items) {
  moveTo(items, kBesideBowl, 0.5f);
  arriving();
  co_await seconds(0.3f);
  // Only the first item gets a handler: of `plate` and `better` the plate is dragged, and
  // `Butter_drag` moves both.
  offer<Drag>(items[0], "hand");
}

void BatterScript::Flour_drag() {
  hide("hand");
  tipIn({"flour", "flour_particle", "flour_sound", "flour-in-bowl", "jug", "flour-heap"});
}

void BatterScript::Milk_drag() { tipIn({"jug", "jug_particle", "jug_sound", "milk", "egg"}); }

// This tips in an ingredient, `bowl-2-back`; `Bowl_drag`, with a capital, moves the mixing bowl
// after the beating.
void BatterScript::bowl_drag() {
  tipIn(
      {"bowl-2-back", "bowl_particle", "bowl_sound", "paper-in-bowl-2", "sugar-pot", "sprinkles"});
}

void BatterScript::Sugar_drag() {
  tipIn({"sugar-pot", "sugar_particle", "sugar_sound", "sugar-in-bowl", {}, "sugar-heap"});
}

void BatterScript::tipIn(const Ingredient& ingredient) {
  moveTo(ingredient.container, kOverBowl, 0.5f);
  run(Flour_wait(ingredient));
}

// Taken by value: the drag methods pass a temporary that is gone before the pour ends, and `next`
// is read after it.
Routine BatterScript::Flour_wait(Ingredient ingredient) {
  co_await pour({.container = ingredient.container,
                 .tilt = 95.94f,
                 .particles = ingredient.particles,
                 .sound = ingredient.sound,
                 .fills = ingredient.inBowl,
                 .drains = ingredient.heap,
                 .burst = "Sparkles"});
  co_await putAway({.container = ingredient.container});
  run(ingredient.next.empty() ? bringBeater() : serve(ingredient.next));
}

void BatterScript::crack(const Egg& egg) {
  hide(egg.whole);
  show(egg.broken);
}

// Holds only a pointer across its waits, so the egg must outlive them, as the static `kFirstEgg`
// and `kSecondEgg` do.
Routine BatterScript::emptyShell(const Egg* egg) {
  hide(egg->broken);
  show(egg->falling);
  playSound("egg_sound");
  co_await seconds(0.6f);
  stopSound("egg_sound");
  show(egg->inBowl);
  win_sound_play();
  playParticles("Sparkles");
  hide(egg->falling);
  co_await seconds(egg->rest);
  co_await serve(egg->next);
}

void BatterScript::Butter_drag() {
  moveTo("plate", kOverBowl, 0.5f);
  moveTo("better", recipe_.butterOverBowl, 0.5f);
  run(Butter_wait());
}

Routine BatterScript::Butter_wait() {
  co_await seconds(0.2f);
  turnTo("plate", 46.182f, 0.5f);
  co_await seconds(0.6f);
  moveTo("better", {0.74f, -0.44f}, 0.5f);
  show("better-bowl");
  hide("better");
  win_sound_play();
  playParticles("Sparkles");
  co_await putAway({.container = "plate"});
  co_await serve("bowl-2-back");
}

Routine BatterScript::bringBeater() {
  moveTo("bowl-back", {0.027f, -1.221f}, 0.5f, Ease::Linear);
  co_await seconds(0.5f);
  moveTo("bitter", {0.299f, -0.605f}, 0.5f, Ease::Linear);
  moveTo("around", recipe_.stirArrows, 0.3f, Ease::Linear);
  co_await seconds(0.5f);
  bringBar();
  arriving();
  offer<Drag>("bitter");
  // Comes last, when the bowl and then the beater have had their 0.5 s to arrive.
  stir.on = true;
}

void BatterScript::swept(int a) {
  if (a % kSweepsPerStage == 0) {
    blend(a);
    // Sweep 20 gives stage 0 and sweep 120 gives stage 5. The last sweep, 130, is no multiple of
    // 20, so the end falls on no stage.
    showProgress(static_cast<std::size_t>(a / kSweepsPerStage - 1));
    run(mix_anim());
  }
  if (a == kLastSweep) {
    endStirring();
    playParticles("mixparticles");
    win_sound_play();
    run(spoon_wait());
  }
}

// The alphas are targets, not steps: `flour-in-bowl` goes to 0.6 at sweep 20 and to 0 at sweep 40.
void BatterScript::blend(int a) {
  const auto fade = [this](const Names& layers, float alpha) { fadeTo(layers, alpha, 0.3f); };
  switch (a) {
    case 20:
      fade({"flour-in-bowl", "egg_bowl", "egg2"}, 0.6f);
      fade("mixture1", 0.5f);
      break;
    case 40:
      fade({"flour-in-bowl", "egg_bowl", "egg2"}, 0);
      fade("mixture1", 1);
      break;
    case 60:
      fade({"milk", "paper-in-bowl-2"}, 0.6f);
      fade({"mixture1", "mixture2"}, 0.5f);
      break;
    case 80:
      fade({"milk", "paper-in-bowl-2"}, 0);
      fade({"mixture1", "mixture2"}, 1);
      break;
    case 100:
      fade({"milk", "paper-in-bowl-2"}, 0.6f);
      fade(recipe_.lastToDissolve, 0.6f);
      fade({"mixture1", "mixture2", "mixture3", "final-mixture"}, 0.5f);
      break;
    case 120:
      fade({"milk", "paper-in-bowl-2"}, 0);
      fade(recipe_.lastToDissolve, 0);
      fade({"mixture1", "mixture2", "mixture3"}, recipe_.streaksLeft);
      fade("final-mixture", 1);
      break;
  }
}

Routine BatterScript::spoon_wait() {
  stopParticles("mixparticles");
  co_await seconds(0.3f);
  moveTo("bitter", {5.37f, -0.59f}, 0.3f, Ease::Linear);
  co_await seconds(0.3f);
  sendBarAway(0.3f);
  moveTo("around", {-2.05f, 6.21f}, 0.3f, Ease::Linear);
  // `heatUp` brings the same bar back for the baking, so what the beating filled is cleared here.
  emptyBar();
  co_await seconds(0.8f);
  moveTo("bowl-back", {-1.73f, -0.18f}, 0.5f, Ease::Linear);
  moveTo("try", {1.07f, -2.01f}, 0.5f, Ease::Linear);
  makeRoom();
  offer<Drag>("bowl-back", "hand1");
}

void BatterScript::Bowl_drag() {
  moveTo("bowl-back", {-0.47f, 0.24f}, 0.5f);
  run(Bowl_wait());
}

Routine BatterScript::Bowl_wait() {
  // The bowl pours from the left of the tin, the ingredients from the right of the bowl, hence the
  // opposite sign of the tilt.
  co_await pour({.container = "bowl-back",
                 .tilt = -73.472f,
                 .particles = "bowl_particle1",
                 .sound = "bowl_sound1",
                 .fills = "try-mixture",
                 .drains = recipe_.drains,
                 .burst = "mixparticles"});
  co_await putAway({.container = "bowl-back", .to = {5.74f, 0.64f}});
  moveTo("try", {-0.121f, -1.318f}, 0.5f, Ease::Linear);
  co_await seconds(0.2f);
  moveTo("oven", {0.06f, -1.17f}, 0.5f, Ease::Linear);
  ovenArriving();
  enableButton("oven-door");
}

void BatterScript::openDoor() {
  turnTo("oven-door", {-113.156f, 0, 0}, 0.5f, Ease::Linear);
  moveTo("oven-door", {-0.352f, -2.53f}, 0.5f, Ease::Linear);
}

void BatterScript::shutDoor() {
  turnTo("oven-door", 0, 0.5f, Ease::Linear);
  moveTo("oven-door", {-0.38f, 0.11f}, 0.5f, Ease::Linear);
}

// Turns the button's first child and not the button itself, so the button must have one.
void BatterScript::turnKnob(Name button, float degrees) {
  turnTo(object(button).child(0), degrees, 0.5f, Ease::Linear);
}

// Ends once the sound has started, about 0.4 s in, not when the baking is done; the length of the
// baking is the caller's to time before `coolDown`.
Routine BatterScript::heatUp() {
  playParticles("Bubbles");
  playTween("baking");  // the oven glows and the sponge rises
  co_await seconds(0.2f);
  bringBar();
  co_await seconds(0.2f);
  playSound("oven_sound");
}

void BatterScript::coolDown() {
  stopSound("oven_sound");
  stopParticles("Bubbles");
  hide("oven-glow");  // the oven is off: its light goes with its sound
  sendBarAway(0.5f);
}

}  // namespace pindlebox::level3
