// The second half of the scene: the cream is whipped in the bowl, and again in the vanity case.
#include <optional>

#include "levels/level3/colour_choice.h"
#include "levels/level3/scene07.h"

namespace pindlebox::level3 {
namespace {

// The rows carry no colour of their own, so position alone ties them to the stored choice. Keep
// the order of kFoodColours: blue, green, pink.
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

// The foamy and whipped layers are left alone until the cream is half whipped.
struct BowlMilestone {
  int sweeps;
  float bar;
  float smooth;
  float frothy;
  // Left empty, the layer is not touched, which differs from 0, which fades it out.
  std::optional<float> foamy;
  std::optional<float> whipped;
};

// The look changes in two rounds: at 40 the frothy layers stand alone, at 60 the smooth one
// returns among the others, and at 80 only the whipped one is left.
constexpr std::array kBowlMilestones{
    BowlMilestone{20, 0.25f, 0.6f, 0.5f},
    BowlMilestone{40, 0.5f, 0, 1},
    BowlMilestone{60, 0.75f, 0.6f, 0.5f, 0.5f, 0.5f},
    BowlMilestone{80, 1, 0, 0, 0, 1},
};
constexpr int kLastSweepInBowl = 100;

// The kit needs just two layers: as the poured cream fades out, the finished one fades in, until
// at 60 sweeps they stand at 0 and 1.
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

}  // namespace

// Reads the stored choice on each call and returns a row of the static table, so the reference
// stays valid across a routine's waits.
const Cream& L3_scene7::cream() const { return chosen(kCreams, world(), kCreamColour); }

// The bar has been scaled to 0 beforehand. Only its height is restored here, so it starts with no
// width, and the milestones then widen it step by step up to 1.
void L3_scene7::bringBar() {
  scaleYTo("bar-front", 1, 0.3f);
  moveTo("bar-back", {0.16f, 3.01f}, 0.3f);
}

void L3_scene7::bringBeater(Name beater) {
  moveTo(beater, {0.59f, 0.3f}, 0.3f);
  offer<L3_scene7_Drag>(beater);
}

// Starts the animations for all three colours, whereas the milestones restart them only for the
// chosen one. Any name other than "bit" counts as the kit's beater.
void L3_scene7::grabBeater(Name beater) {
  mix_helper = false;
  for (const Cream& each : kCreams) beater == "bit" ? churnBowl(each) : churnKit(each);
}

// Two separate runs, so the three frothy layers are animated as one group and the foamy and
// whipped ones as another.
void L3_scene7::churnBowl(const Cream& layers) {
  run(mix_anim(layers.frothy));
  run(mix_anim({layers.foamy, layers.whipped}));
}

void L3_scene7::churnKit(const Cream& layers) { run(mix_anim({layers.inKit, layers.finished})); }

// Handles the bowl's beater. The kit's sweeps arrive through sweptKit instead.
void L3_scene7::swept(int a) {
  for (const BowlMilestone& milestone : kBowlMilestones) {
    if (a != milestone.sweeps) continue;
    fadeTo(cream().smooth, milestone.smooth, 0.3f);
    fadeTo(cream().frothy, milestone.frothy, 0.3f);
    // Tests whether a value is present, not whether it is zero: at 80 sweeps foamy is 0 and must
    // still fade out.
    if (milestone.foamy) fadeTo(cream().foamy, *milestone.foamy, 0.3f);
    if (milestone.whipped) fadeTo(cream().whipped, *milestone.whipped, 0.3f);
    playParticles("mix_particles");
    scaleXTo("bar-front", milestone.bar, 1);
    churnBowl(cream());
  }
  if (a == kLastSweepInBowl) run(bit_wait());
}

void L3_scene7::sweptKit(int a1) {
  for (const KitMilestone& milestone : kKitMilestones) {
    if (a1 != milestone.sweeps) continue;
    fadeEach({{cream().inKit, milestone.poured}, {cream().finished, milestone.finished}}, 0.3f);
    playParticles("mix_particles");
    scaleXTo("bar-front", milestone.bar, 1);
    churnKit(cream());
  }
  if (a1 == kLastSweepInKit) run(bit1_wait());
}

// The shared ending for both beaters. It takes a pointer to a counter that belongs to the scene,
// and moves away whichever object that counter is bound to. The bar is emptied too, ready for
// bringBar.
Routine L3_scene7::endBeating(StirCounter* counter) {
  endStirring(*counter);
  playParticles("Bubbles");
  playSound("end_sound");
  co_await seconds(0.8f);
  moveTo(*counter->obj, {5.69f, -0.61f}, 0.5f, Ease::Linear);
  moveTo("bar-back", {0.46f, 5.29f}, 0.5f, Ease::Linear);
  scaleTo("bar-front", 0, 1);
  co_await seconds(0.8f);
}

Routine L3_scene7::bit_wait() {
  co_await endBeating(&stir);
  moveTo(kBowl, {-1.71f, 0.61f}, 0.5f);
  co_await seconds(0.4f);
  moveTo("kit", {0.04f, -1.02f}, 0.3f);
  co_await seconds(0.2f);
  offer<L3_scene7_Drag>(kBowl, "hand1");
  // From here on carryBowl tests the bowl against the kit instead of the oven. There is no wait
  // after the offer, so the second trip starts with the flag set.
  r1_helper = true;
}

void L3_scene7::bowl_drag() {
  moveTo(kBowl, {-1.21f, 0.78f}, 0.5f);
  run(bowl_wait2());
}

// The pour is shown by shrinking the whipped layer to 0 while the kit's layer grows to 0.7, both
// over 2.5 seconds. The stream and its sound stop after 1 second, before that scaling is done.
Routine L3_scene7::bowl_wait2() {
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
  // The kit's counter is switched on only after the bowl has been put away and the second beater
  // and the bar have been sent in.
  stir1.on = true;
}

Routine L3_scene7::bit1_wait() {
  co_await endBeating(&stir1);
  co_await finale({.to = Vec2{2.521f, 3.252f}, .time = 0.5f, .ease = Ease::Linear});
}

}  // namespace pindlebox::level3
