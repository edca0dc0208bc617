// Three colours: the syrup is shared between three glasses, tinted, and swirled.
#include "levels/level1/level1.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

// One row per glass. Drag handling and the "already had its syrup" flags use the row's index, and
// Glass_wait works that index back out of the row's address, so a Helping passed to it must be an
// element of kHelpings, not a copy.
struct Helping {
  Name target;
  Vec2 pourFrom;
  Name fill;
  Name burst;
  Name nextHint;
  float beforeReturn;
  // Seconds between sending the jug home and offering it again. The move home takes 0.3, so with
  // the first row's 0 the jug is on offer while it is still travelling.
  float afterReturn;
};

constexpr std::array kHelpings{
    Helping{"glass1_rect", {-1.08f, 0.115f}, "water-2-glass", "sparkles", "hand (1)", 0.6f, 0},
    Helping{
        "glass2_rect", {0.89f, 0.22f}, "water-2-glass (1)", "sparkles1", "hand (2)", 0.3f, 0.3f},
    Helping{"glass3_rect", {2.71f, 0.26f}, "water-2-glass (2)", "sparkles2", "", 0.3f, 0.3f},
};

// Row order is playing order: blue_wait brings in the following row once a bottle has been put
// away, and the last row opens the swirling.
struct Bottle {
  Name name;
  Name hint;
  Name target;
  Vec2 pourFrom;
  Name particles;
  Name fill;
  Name burst;
  // Passed to pour() as its beforeFlow. Blue and green keep this default, while pink sets 0.
  float beforeFlow = 0.3f;
};

constexpr std::array kBottles{
    Bottle{"blue",
           "hand",
           "glass1_rect",
           {-1.745f, 0.945f},
           "blue_particle",
           "blue-laiquid",
           "sparkles"},
    Bottle{"green",
           "hand (1)",
           "glass2_rect",
           {-0.07f, 0.8f},
           "green_particle",
           "green-laiquid",
           "sparkles1"},
    Bottle{"pink",
           "hand (2)",
           "glass3_rect",
           {1.916f, 0.8f},
           "pink_particle",
           "pink-laiquid",
           "sparkles1",
           0},
};

struct Swirl {
  Name method;
  Name glass;
  Names hints;
  Name rocking;
  Name shaking;
  Name particles;
  Name fill;
  Vec2 rest;
};

constexpr std::array kSwirls{
    Swirl{.method = "glass1",
          .glass = "glass-2-front",
          .hints = {"hand1", "effect-1-circle (2)"},
          .rocking = "glass1_rot",
          .shaking = "g_ind",
          .particles = "particles",
          .fill = "blue-water",
          .rest = {-1.707f, -1.391f}},
    Swirl{.method = "glass2",
          .glass = "glass-2-front (1)",
          .hints = {"hand2", "effect-1-circle"},
          .rocking = "glass2_rot",
          .shaking = "g1_ind",
          .particles = "particles1",
          .fill = "green-water",
          .rest = {-0.02f, -1.34f}},
    Swirl{.method = "glass3",
          .glass = "glass-2-front (2)",
          .hints = {"hand3", "effect-1-circle (1)"},
          .rocking = "glass3_rot",
          .shaking = "g2_ind",
          .particles = "particles2",
          .fill = "pink-water",
          .rest = {1.853f, -1.4f}},
};

// The waiting place shared by the jug and, once it has gone, by each bottle in turn.
constexpr Vec2 kReady{-0.16f, 1.21f};

class L1_scene3_drag;

// Play goes through three stages. The jug fills the glasses in whatever order the player likes,
// the bottles tint them in table order, and the glasses then become buttons to be swirled. Each
// stage's routine starts the next one, so there is no separate stage variable.
class TRB_L1_scene3 : public StepScript {
 public:
  TRB_L1_scene3() : StepScript({.next = "TRB_L1_scene4"}) {}

  void Glass_drag(std::size_t glass) {
    // Set when the jug is dropped, not when the pour ends, so the drag handler passes over this
    // glass from now on. The checked at() also rejects a bad index before kHelpings is read with
    // it.
    g_helper.at(glass) = true;
    moveTo("glass-front", kHelpings[glass].pourFrom, 0.3f);
    // The routine outlives this call, so it is given a pointer into the constant table and not a
    // reference to something local.
    run(Glass_wait(&kHelpings[glass]));
  }
  void Blue_drag(const Bottle& bottle) {
    moveTo(bottle.name, bottle.pourFrom, 0.3f);
    run(blue_wait(&bottle));
  }

  std::array<bool, kHelpings.size()> g_helper{};  // the glass has had its syrup

 private:
  void bind(Bindings& bindings) override {
    for (const Swirl& swirl : kSwirls) {
      // The reference captured is to the table row itself, which outlasts bind(), so the callback
      // can still use it whenever the glass is tapped.
      bindings.method(swirl.method, [this, &swirl] { glass1(swirl); });
    }
  }

  Routine opening() override {
    moveTo("glass-front", kReady, 0.3f);
    offer<L1_scene3_drag>("glass-front", "hand");
    co_return;
  }

  Routine Glass_wait(const Helping* helping) {
    co_await pour({.container = "glass-front",
                   .tilt = 84.887f,
                   .particles = "jug_particle",
                   .sound = "jug_sound",
                   .fills = helping->fill,
                   .burst = helping->burst,
                   .beforeTilt = 0.4f,
                   .tiltTime = 0.3f,
                   .beforeFlow = 0.4f});
    co_await seconds(helping->beforeReturn);
    // The number of pours ends the stage, not the row. With the order glass 2, glass 3, glass 1,
    // the count goes 1, 2, 3, and it is the first glass's pour that leads to wait1 without
    // offering the jug again.
    if (++count2 == kHelpings.size()) {
      run(wait1());
      co_return;
    }
    turnTo("glass-front", 0, 0.3f);
    moveTo("glass-front", kReady, 0.3f);
    co_await seconds(helping->afterReturn);
    // The hand points on to the next glass along, which may have had its syrup already.
    const auto glass = static_cast<std::size_t>(helping - kHelpings.data());
    // The bounds test comes first, so the last row never reads g_helper[3]. If glass 2 was filled
    // first, a later pour into glass 1 finds g_helper[1] set and does not use "hand (1)".
    const bool nextIsFull = glass + 1 < kHelpings.size() && g_helper[glass + 1];
    offer<L1_scene3_drag>("glass-front", nextIsFull ? "" : helping->nextHint);
  }

  // Clears the jug off to the right, then brings in the blue bottle. The later bottles are brought
  // in by blue_wait, so this is the one place where a bottle is offered without another having
  // gone before it.
  Routine wait1() {
    co_await seconds(0.3f);
    turnTo("glass-front", 0, 0.3f);
    moveTo("glass-front", {4.545f, 1.21f}, 0.3f);
    co_await seconds(0.3f);
    moveTo("blue", kReady, 0.3f);
    offer<L1_scene3_drag>("blue", "hand");
  }

  Routine blue_wait(const Bottle* bottle) {
    co_await pour({.container = bottle->name,
                   .tilt = 179.904f,
                   .particles = bottle->particles,
                   .sound = "Liquid_sound",
                   .fills = bottle->fill,
                   .burst = bottle->burst,
                   .beforeTilt = 0.3f,
                   .tiltTime = 0.3f,
                   .beforeFlow = bottle->beforeFlow});
    co_await putAway({.container = bottle->name,
                      .to = {3.88f, 0.04f},
                      .beforeTurn = 0.3f,
                      .beforeMove = 0.3f,
                      .moveTime = 0.3f,
                      .after = 0.3f});
    // Compares addresses, so the row must have come down from kBottles by pointer or reference all
    // the way through Blue_drag. An equal copy would not be recognised as the last one.
    if (bottle == &kBottles.back()) {
      show(kSwirls.front().hints);
      // All three buttons come on together, which lets the glasses be swirled in any order,
      // although the hints shown are those of the first.
      for (const Swirl& swirl : kSwirls) enableButton(swirl.glass);
      co_return;
    }
    // The last row has returned above, so there is a following row here.
    const Bottle* next = std::next(bottle);
    co_await bringIn<L1_scene3_drag>(
        {.item = next->name, .to = kReady, .hint = next->hint, .time = 0.3f});
  }

  void glass1(const Swirl& swirl) {
    // Switched off before the routine starts, so a second tap on the glass cannot set a second
    // swirl going beside the first.
    disableButton(swirl.glass);
    hide(swirl.hints);
    turnTo(swirl.glass, 10, 0.2f);
    run(glass1_wait(&swirl));
  }

  Routine glass1_wait(const Swirl* swirl) {
    // Matches the 0.2 that glass1 gives the turn, so the tweens start when the glass has finished
    // leaning.
    co_await seconds(0.2f);
    playTween({swirl->rocking, swirl->shaking});
    co_await seconds(0.8f);
    playParticles(swirl->particles);
    scaleTo(swirl->fill, 1, 1.5f, Ease::Linear);
    // The fill takes 1.5 to grow, so it is full half a second before the win sound and the end of
    // the particles.
    co_await seconds(2);
    win_sound_play();
    stopParticles(swirl->particles);
    co_await seconds(1);
    pauseTween({swirl->shaking, swirl->rocking});
    turnTo(swirl->glass, 0, 0.2f);
    moveTo(swirl->glass, swirl->rest, 0.3f);

    // The pink glass ends the scene, whether or not the others have been swirled.
    if (swirl != &kSwirls.back()) co_return;
    // Lets the 0.3 move to the resting place finish before the finale.
    co_await seconds(0.3f);
    co_await finale({.wait = 0.5f, .to = Vec2{2.63f, 3.16f}});
  }

  std::size_t count2 = 0;  // glasses filled
};

// Handles both the jug and the bottles. rowOf(kBottles) yields a row for a bottle and null for the
// jug, and each callback branches on that.
class L1_scene3_drag : public DragHandler<TRB_L1_scene3> {
  void pressed() override {
    if (const Bottle* own = rowOf(kBottles)) {
      setOrder(owner(), 15);
      hide(own->hint);
    } else {
      // The jug may have been offered with any of these three hands, depending on the glass filled
      // last, so all of them are hidden.
      hide({"hand", "hand (1)", "hand (2)"});
    }
  }

  void dragged() override {
    if (const Bottle* own = rowOf(kBottles)) {
      debug("a");
      // drop() ends the drag and hands back the script, so the step that follows moves a bottle
      // the player no longer holds.
      if (inside(own->target)) drop().Blue_drag(*own);
      return;
    }
    for (std::size_t glass = 0; glass < kHelpings.size(); ++glass) {
      // Glasses that already have their syrup are skipped, so the jug can be carried across them
      // to reach another.
      if (!script().g_helper[glass] && inside(kHelpings[glass].target)) drop().Glass_drag(glass);
    }
  }

  void released() override {
    if (rowOf(kBottles)) setOrder(owner(), 4);
    if (is("blue")) show("hand");
  }
};

}  // namespace

void addScene3(ComponentTypes& types) {
  types.add<TRB_L1_scene3>("TRB_L1_scene3");
  types.add<L1_scene3_drag>("L1_scene3_drag");
}

}  // namespace pindlebox::level1
