// The batter: milk, flour, sugar, an egg and butter go into the bowl, and are beaten smooth.
#include "levels/level2/level2.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"

namespace pindlebox::level2 {
namespace {

// An ingredient that is tipped into the bowl.
struct Tipped {
  Vec2 overBowl;
  Pour pour;
  float pause = 0.2f;  // between its leaving and the coming of the next
  Name next;
};

constexpr Tipped kMilk{.overBowl = {0.21f, 2.94f},
                       .pour = {.container = "Milk",
                                .tilt = 82.402f,
                                .tiltX = 11.133f,
                                .particles = "milk_particle",
                                .sound = "milk_sound",
                                .fills = "milk"},
                       .next = "bowl-2-back"};
constexpr Tipped kFlour{.overBowl = {0.03f, 2.16f},
                        .pour = {.container = "bowl-2-back",
                                 .tilt = 78.553f,
                                 .particles = "bowl_particle",
                                 .sound = "bowl_sound",
                                 .fills = "flour",
                                 .drains = "flour-to-pour"},
                        .next = "sugr-open-pack"};
constexpr Tipped kSugar{.overBowl = {1.02f, 2.88f},
                        .pour = {.container = "sugr-open-pack",
                                 .tilt = 92.689f,
                                 .particles = "sugar_particle",
                                 .sound = "sugar_sound",
                                 .fills = "sugar-in-bowl"},
                        .pause = 0,
                        .next = "egg"};

// Each stage of the beating fades its layers part of the way, and then all of it for a heart.
struct Stage {
  // Both counts are matched exactly in swept. The six of them run from 20 to 120 in steps of 20,
  // and no two stages share one.
  int halfway;
  int done;
  Names unmixed;
  Names mixed;
  Names passing;  // earlier mixtures, which give way to this one
  // Both bar values are places along x for the DepthMask. They rise from 0.42 to 3.11 over the
  // three stages, so the bar moves in one direction only.
  float barHalfway;
  float barDone;
  Name heart;
  Vec2 heartOnBar;
};

constexpr std::array kStages{
    Stage{.halfway = 20,
          .done = 40,
          .unmixed = {"flour", "egg_bowl"},
          .mixed = "mixture-1",
          .barHalfway = 0.42f,
          .barDone = 0.99f,
          .heart = "heart",
          .heartOnBar = {-0.75f, 0}},
    Stage{.halfway = 60,
          .done = 80,
          .unmixed = {"milk", "sugar-in-bowl"},
          .mixed = {"mixture-1", "mixture-2"},
          .barHalfway = 1.49f,
          .barDone = 2.25f,
          .heart = "heart (1)",
          .heartOnBar = {0.231f, 0.00999999f}},
    Stage{.halfway = 100,
          .done = 120,
          .unmixed = {"milk", "sugar-in-bowl", "better-bowl"},
          .mixed = "final_mixture",
          .passing = {"mixture-1", "mixture-2"},
          .barHalfway = 2.36f,
          .barDone = 3.11f,
          .heart = "heart (2)",
          .heartOnBar = {1.35f, -0.0152f}},
};
// Ten counts after the last stage is done at 120, so its fades and its heart are set going before
// the stirring ends.
constexpr int kLastSweep = 130;

constexpr Vec2 kBesideBowl{2.14f, -0.4f};
constexpr Vec2 kOnRim{1.32f, 1.54f};
constexpr Rect kOverBowl{.left = -2.97f, .right = 1.75f, .bottom = 0.72f, .top = 2.82f};
constexpr Rect kInBowl{.left = -0.194f, .right = 1.76f, .bottom = 0.191f, .top = 1.421f};

// Declared ahead because the scene offers its pieces with this handler, while the handler needs
// the full scene class to call its methods.
class L2_scene1_Drag;

class L2_scene1 : public StirringScript {
 public:
  // The three layers handed to the base are the ones that kStages fades in, so a renamed mixture
  // must be changed in both places.
  L2_scene1()
      : StirringScript({.next = "TRB_L2_scene2"}, {"mixture-1", "mixture-2", "final_mixture"}) {}

  void Milk_Drag() { tipIn(kMilk); }
  void bowl_drag() { tipIn(kFlour); }
  void Sugar_drag() { tipIn(kSugar); }
  // The knock on the rim comes in two parts: this quick one, and a slower one that Egg_wait starts
  // 0.2 s later, just before the whole egg is swapped for the falling one.
  void Egg_drag() {
    moveTo("egg", kOnRim, 0.1f).loops(2);
    run(Egg_wait());
  }
  void Butter_drag() {
    moveTo("butter-pece", {-0.33f, 1.17f}, 0.5f);
    run(Butter_wait());
  }

 private:
  Routine bring(Name ingredient) {
    return bringIn<L2_scene1_Drag>({.item = ingredient, .to = kBesideBowl, .hint = "hand"});
  }

  Routine opening() override {
    moveTo("bowl-back", {-0.55f, 1.22f}, 0.5f, Ease::OutBounce);
    // Shorter than the bowl's 0.5 s move, so the milk sets out while the bowl is still bouncing
    // into place.
    co_await seconds(0.3f);
    co_await bring("Milk");
  }

  // The routine holds only the address of the ingredient across its waits, so the ingredient must
  // outlive it. The three constants do; a temporary passed here would be gone by the first
  // resumption.
  void tipIn(const Tipped& ingredient) {
    moveTo(ingredient.pour.container, ingredient.overBowl, 0.5f);
    run(Milk_wait(&ingredient));
  }

  // Also `bowl_wait` and `Sugar_wait`: the one routine, with the values of each ingredient.
  Routine Milk_wait(const Tipped* ingredient) {
    co_await pour(ingredient->pour);
    co_await putAway({.container = ingredient->pour.container, .after = ingredient->pause});
    // This links the steps: milk brings the flour, flour the sugar, and sugar the egg. Egg_wait
    // then brings the butter, and Butter_wait opens the stirring.
    co_await bring(ingredient->next);
  }

  Routine Egg_wait() {
    co_await seconds(0.2f);
    moveTo("egg", kOnRim, 0.2f).loops(2);
    co_await seconds(0.2f);
    hide("egg");
    show("egg-falling");
    playSound("egg_sound");
    co_await seconds(0.6f);
    stopSound("egg_sound");
    // The egg in the bowl is one of the layers that the first stage fades out, so it has to be
    // showing before the beating begins.
    show("egg_bowl");
    win_sound_play();
    playParticles("sparkles");
    hide("egg-falling");
    co_await seconds(0.2f);
    co_await bring("butter-pece");
  }

  Routine Butter_wait() {
    // Outlasts the 0.5 s move begun in Butter_drag, so the piece has landed before it is swapped
    // for the butter in the bowl.
    co_await seconds(0.6f);
    show("better-bowl");
    hide("butter-pece");
    win_sound_play();
    playParticles("sparkles");
    co_await seconds(0.6f);
    moveTo("bowl-back", {0.011f, -0.03f}, 0.5f, Ease::Linear);
    co_await seconds(0.5f);
    moveTo("bitter", {0.6f, 0.985f}, 0.5f, Ease::Linear);
    co_await seconds(0.5f);
    moveTo("bar-back", {-0.33f, 3.49f}, 0.5f, Ease::Linear);
    show("around");
    // Comes last, when the bowl and the beater have had their 0.5 s to arrive; the bar is still
    // sliding in.
    stir.on = true;
  }

  // Acts only on exact counts: 20 blends the first stage halfway, 40 completes it, and a count
  // such as 30 does nothing. A count that was skipped would lose its step for good.
  void swept(int a) override {
    for (const Stage& stage : kStages) {
      if (a == stage.halfway || a == stage.done) blend(stage, a == stage.done);
    }
    if (a == kLastSweep) {
      endStirring();
      stopSound("beater_sound");
      playParticles("sparkles (1)");
      playSound("end_sound");
      run(spoon_wait());
    }
  }

  // Called twice for each stage. At 20 the flour and egg go to 0.6, mixture-1 to 0.5 and the mask
  // to 0.42; at 40 they go to 0, 1 and 0.99, and the heart is fixed to the bar.
  void blend(const Stage& stage, bool done) {
    fadeTo(stage.unmixed, done ? 0 : 0.6f, 0.3f);
    fadeTo(stage.passing, done ? 0 : 0.5f, 0.3f);
    fadeTo(stage.mixed, done ? 1 : 0.5f, 0.3f);
    moveTo("DepthMask", {done ? stage.barDone : stage.barHalfway, 0}, 0.7f);
    if (done) {
      show(stage.heart);
      moveTo(stage.heart, stage.heartOnBar, 0.5f);
      setParent(stage.heart, "bar-back");
      win_sound_play();
    }
    run(mix_anim());
  }

  Routine spoon_wait() {
    co_await seconds(0.3f);
    moveTo("bitter", {5.37f, -0.59f}, 0.3f, Ease::Linear);
    co_await seconds(0.3f);
    moveTo("bar-back", {0.44f, 5.57f}, 0.3f, Ease::Linear);
    hide("around");
    co_await seconds(0.8f);
    co_await finale({.wait = 0, .to = Vec2{2.52f, 3.04f}});
  }
};

// One handler class serves the beater and all five ingredients, telling them apart by name. The
// beater is a tool that is held and let go; an ingredient is dropped once over the bowl.
class L2_scene1_Drag : public DragHandler<L2_scene1> {
  void pressed() override {
    if (is("bitter")) {
      playWhileHeld("beater_sound");
      script().grabTool();
      return;
    }
    setOrder(owner(), 14);
    if (is("Milk")) hide(owner().child(0));
    if (is("bowl-2-back")) {
      // The flour bowl's three layers get 14, 15 and 16, which keeps their order among themselves
      // while they are lifted with the bowl.
      for (const int layer : {0, 1, 2}) setOrder(owner().child(layer), 14 + layer);
    }
    hide("hand");
  }

  void dragged() override {
    if (is("bitter")) return clampTo(kInBowl);
    // Checked while the piece is still moving, so the step begins on entering this region and does
    // not wait for the finger to lift.
    if (!inside(kOverBowl)) return;
    if (is("Milk")) drop().Milk_Drag();
    if (is("bowl-2-back")) drop().bowl_drag();
    if (is("sugr-open-pack")) drop().Sugar_drag();
    if (is("egg")) drop().Egg_drag();
    if (is("butter-pece")) drop().Butter_drag();
  }

  void released() override {
    if (is("bitter")) script().releaseTool();
  }
};

}  // namespace

void addScene1(ComponentTypes& types) {
  types.add<L2_scene1>("L2_scene1");
  types.add<L2_scene1_Drag>("L2_scene1_Drag");
}

}  // namespace pindlebox::level2
