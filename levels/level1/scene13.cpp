// The make-up goes into the box, and four bowls of gems are poured over it.
#include <algorithm>

#include "levels/level1/level1.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level1 {
namespace {

// Two tables drive the scene: one row for each make-up part and one for each bowl. The handler
// finds the row of the piece it sits on, and the row's index picks the script method to call,
// which hands the same row to putIn or startPouring. The parts may go in in any order, and count
// tells update() when all are in. After that the bowls come one at a time in table order, each
// pouring routine bringing the next, and the last one runs the finale.
struct MakeUp {
  Name name;
  // Shown while the part is held, and also the area that it must be dragged into.
  Name outline;
  Vec2 place;  // on "Frontkit"
};

// The order must match kPartSteps and the indices in the step methods. The table's size is also
// the number of parts that update() waits for.
constexpr std::array kMakeUp{
    MakeUp{"brush", "brush-shadow", {0.33f, 0.79f}},
    MakeUp{"kit-2", "kit-shadow", {-0.729f, 1.008f}},
    MakeUp{"lipstick-2", "lipstick-shadow", {0.05f, 1.85f}},
    MakeUp{"mascra-2", "miscra-shadow", {0.77f, 1.53f}},
};

struct Bowl {
  Name name;
  Name hint;
  Name target;
  Name outline;  // shown while the bowl is held
  Vec2 poursAt;
  // Three rows keep this tilt; the first bowl sets its own 91.02.
  float tilt = 83.37f;
  Name particles;
  Name sound;
  Names stones;
  float stoneScale;
};

// The order here is the order of pouring. The first row names no outline and the last no sound,
// yet those fields are still passed to show, hide and playSound.
constexpr std::array kBowls{
    Bowl{.name = "bowl-back",
         .hint = "hand",
         .target = "Frontkit_rect",
         .poursAt = {-0.781f, 2.256f},
         .tilt = 91.02f,
         .particles = "bowl_particles",
         .sound = "bowl_sound",
         .stones = {"stone", "stone1", "stone2", "stone3", "stone4", "stone5"},
         .stoneScale = 1},
    Bowl{.name = "bowl-back (1)",
         .hint = "hand1",
         .target = "green-stone-shadow",
         .outline = "green-stone-shadow",
         .poursAt = {-1.13f, 1.51f},
         .particles = "bowl_particles1",
         .sound = "bowl_sound",
         .stones = {"green", "green1", "green2", "green3"},
         .stoneScale = 0.4f},
    Bowl{.name = "bowl-back (2)",
         .hint = "hand2",
         .target = "yellow-stone-shadow",
         .outline = "yellow-stone-shadow",
         .poursAt = {-0.6f, 1.16f},
         .particles = "bowl_particles2",
         .sound = "bowl_sound",
         .stones = {"yellow", "yellow1", "yellow2", "yellow3"},
         .stoneScale = 0.3f},
    Bowl{.name = "bowl-back (3)",
         .hint = "hand3",
         .target = "blue-stone-dhadow",
         .outline = "blue-stone-dhadow",
         .poursAt = {0.08f, 0.89f},
         .particles = "bowl_particles3",
         .stones = {"blue", "blue1", "blue2", "blue3"},
         .stoneScale = 0.5f},
};

class L1_scene13_Drag;

class L1_scene13 : public StepScript {
 public:
  L1_scene13() : StepScript({.next = "TRB_L1_scene14"}) {}

  void Brush_Drag() { putIn(kMakeUp[0]); }
  void Kit_Drag() { putIn(kMakeUp[1]); }
  void Lipstick_Drag() { putIn(kMakeUp[2]); }
  void Mascara_Drag() { putIn(kMakeUp[3]); }

  void stone_drag() { startPouring(kBowls[0]); }
  void Greenstone_drag() { startPouring(kBowls[1]); }
  void Yellowstone_drag() { startPouring(kBowls[2]); }
  void Bluestone_drag() { startPouring(kBowls[3]); }

 private:
  void putIn(const MakeUp& part) {
    moveTo(part.name, part.place, 0.3f);
    setParent(part.name, "Frontkit");
    win_sound_play();
    playParticles("particles4");
    // Must go up once for each part: one counted twice would make four, and bring the bowls, with
    // another part still outside.
    ++count;
  }

  void startPouring(const Bowl& bowl) {
    moveTo(bowl.name, bowl.poursAt, 0.3f);
    turnLocallyTo(bowl.name, {0, 0, bowl.tilt}, 0.3f);
    playParticles(bowl.particles);
    playSound(bowl.sound);
    // The routine keeps this pointer over its waits, which holds because the rows lie in a
    // constant table that lasts as long as the program.
    run(Stone_wait(&bowl));
  }

  Routine opening() override {
    co_await seconds(0.5f);
    moveTo("makeup-bar", {0.78f, -2.45f}, 0.3f);
    co_await seconds(0.5f);
    show("hand (1)");
    // All four are on offer at once under the one shared hint, so none is given a hint of its own.
    for (const MakeUp& part : kMakeUp) offer<L1_scene13_Drag>(part.name);
  }

  void update() override {
    if (main_helper.fires(count == kMakeUp.size())) run(wait());
  }

  Routine wait() {
    co_await seconds(0.5f);
    moveTo("makeup-bar", {7.31f, -2.45f}, 0.3f);
    co_await seconds(0.5f);
    co_await bringBowl(&kBowls.front());
  }

  // Not a coroutine itself: it hands on the routine from bringIn, and the caller has to await it.
  Routine bringBowl(const Bowl* bowl) {
    return bringIn<L1_scene13_Drag>(
        {.item = bowl->name, .to = {-0.376f, 3.19f}, .hint = bowl->hint, .time = 0.3f});
  }

  // The particles and the sound run for 1 s (0.8 + 0.2), and the bowl is turned upright and sent
  // off 0.5 s later. The first bowl also slides sideways while it pours, from x = -0.781 to 1.52.
  Routine Stone_wait(const Bowl* bowl) {
    const bool first = bowl == &kBowls.front();
    co_await seconds(0.8f);
    scaleTo(bowl->stones, bowl->stoneScale, 1);
    if (first) moveTo(bowl->name, {1.52f, 2.15f}, 0.3f);  // along the lid
    co_await seconds(0.2f);
    stopParticles(bowl->particles);
    stopSound(bowl->sound);
    co_await seconds(0.5f);
    if (first) {
      win_sound_play();
      playParticles("particles4");
    }
    turnTo(bowl->name, 0, 0.3f);
    moveTo(bowl->name, {4.86f, 2.15f}, 0.3f);

    // Rows 0 to 2 bring the row after them. Row 3 has none, so it must take the other branch and
    // end the scene.
    if (bowl != &kBowls.back()) {
      co_await seconds(0.5f);
      co_await bringBowl(std::next(bowl));
    } else {
      co_await seconds(0.8f);
      playParticles("particles4");
      playSound("End_sound");
      co_await seconds(1);
      co_await finale({.wait = 0.5f});
    }
  }

  std::size_t count = 0;  // parts in the box
  // count stays at four once the parts are in, so the latch keeps wait() to one run.
  Once main_helper;
};

// The step of each row of the tables above.
using Step = void (L1_scene13::*)();
// Sized by the table, so too many steps will not compile, but a row added without its step leaves
// a null pointer at the end that must not be called.
constexpr std::array<Step, kMakeUp.size()> kPartSteps{
    &L1_scene13::Brush_Drag, &L1_scene13::Kit_Drag, &L1_scene13::Lipstick_Drag,
    &L1_scene13::Mascara_Drag};
constexpr std::array<Step, kBowls.size()> kBowlSteps{
    &L1_scene13::stone_drag, &L1_scene13::Greenstone_drag, &L1_scene13::Yellowstone_drag,
    &L1_scene13::Bluestone_drag};

// rowOf gives null when the piece has no row in that table. The names in the two tables differ, so
// only one branch applies to a piece.
class L1_scene13_Drag : public DragHandler<L1_scene13> {
  void pressed() override {
    if (const MakeUp* part = rowOf(kMakeUp)) {
      hide("hand (1)");
      show(part->outline);
    }
    if (const Bowl* bowl = rowOf(kBowls)) {
      hide(bowl->hint);
      show(bowl->outline);
    }
  }

  void dragged() override {
    if (const MakeUp* part = rowOf(kMakeUp)) {
      debug("abc");
      // The row's distance from the start of the table is its index: "lipstick-2" is row 2 and
      // calls Lipstick_Drag.
      if (inside(part->outline)) (drop().*kPartSteps.at(part - kMakeUp.data()))();
    }
    // Tests target and not outline, since the first bowl has only a target.
    if (const Bowl* bowl = rowOf(kBowls); bowl && inside(bowl->target)) {
      (drop().*kBowlSteps.at(bowl - kBowls.data()))();
    }
  }

  void released() override {
    if (const MakeUp* part = rowOf(kMakeUp)) hide(part->outline);
    if (const Bowl* bowl = rowOf(kBowls)) {
      hide(bowl->outline);
      // A bowl's hint returns on release; the shared hint of the make-up does not.
      show(bowl->hint);
    }
  }
};

}  // namespace

void addScene13(ComponentTypes& types) {
  types.add<L1_scene13>("L1_scene13");
  types.add<L1_scene13_Drag>("L1_scene13_Drag");
}

}  // namespace pindlebox::level1
