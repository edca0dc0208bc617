// The cream: melted butter, cornstarch and the child's choice of colour, stirred smooth.
#include "levels/level3/colour_choice.h"
#include "levels/level3/level3.h"
#include "shell/cooking/stirring.h"
#include "shell/drag_handler.h"
#include "shell/scene_names.h"

namespace pindlebox::level3 {
namespace {

// One food colour: its bottle, how it pours, and the layers it fades or stirs. The mixture is the
// layer that swept fades in, while flipped lists the layers handed to mix_anim. The two differ
// only for pink, which fades in mixture1 but animates mixture1 and mixture2.
struct FoodColour {
  StoredColour colour;
  Name bottle;
  float beforeFlow;
  Name stream;
  Name drop;
  Name mixture;
  Names flipped;
  Names spoonsOffered;
  Names spoonsWithdrawn;
};

constexpr ByColour<FoodColour> kFoodColours{{
    {.colour = kBlue,
     .bottle = "blue",
     .beforeFlow = 0.3f,
     .stream = "blue_particle",
     .drop = "bluecolor_inplate",
     .mixture = "blue-mix",
     .flipped = "blue-mix",
     .spoonsOffered = "spoon",
     .spoonsWithdrawn = {"spoon1", "spoon"}},
    {.colour = kGreen,
     .bottle = "green",
     .beforeFlow = 0.4f,
     .stream = "green_particle",
     .drop = "greencolor_inplate",
     .mixture = "green-mix",
     .flipped = "green-mix",
     .spoonsOffered = {"spoon1", "spoon"},
     .spoonsWithdrawn = {"spoon1", "spoon"}},
    {.colour = kPink,
     .bottle = "pink",
     .beforeFlow = 0,
     .stream = "pink_particle",
     .drop = "pinkcolor_inplate",
     .mixture = "mixture1",
     .flipped = {"mixture1", "mixture2"},
     .spoonsOffered = {"spoon1", "spoon"},
     .spoonsWithdrawn = "spoon"},
}};

// A step of the stirring, reached at an exact count of sweeps. The mixed value is the new colour's
// opacity, and the raw ingredients get what is left of 1. At 40 sweeps both stand at 0.5, and at
// 80 the raw layers are gone.
struct Milestone {
  int sweeps;
  float mixed;
  float bar;
};

// Keep the rows in ascending order, because color_wait takes the first one as the point after
// which the colour can no longer change.
constexpr std::array kMilestones{
    Milestone{20, 0.25f, 0.8f},
    Milestone{40, 0.5f, 1.81f},
    Milestone{60, 0.75f, 2.66f},
    Milestone{80, 1, 3.82f},
};
// Comes 20 sweeps after the cream is fully mixed at 80, so the end never falls on a milestone.
constexpr int kLastSweep = 100;

constexpr Vec2 kBesideBowl{1.664f, 0.63f};
// Reaching this area with the pan, the cornstarch or a bottle starts its pour. The spoon is held
// inside kInBowl instead.
constexpr Rect kOverBowl{.left = -2.11f, .right = 1.8f, .bottom = -2.01f, .top = -0.12f};
constexpr Rect kInBowl{.left = -1.05f, .right = 1.8f, .bottom = -0.14f, .top = 0.91f};

// Declared ahead because the scene names its handler in offer, while the handler's inline bodies
// call the scene's methods and so need the whole class first.
class L3_scene6_Drag;

// The scene is a chain in which each step offers the next thing to drag: pan, cornstarch, the
// three bottles, then the spoon. The drag handler calls the public methods when something reaches
// the bowl, and each of them starts the routine that pours it.
class L3_scene6 : public StirringScript {
 public:
  // The list gathers the flipped layers of all three colours, since the choice is not yet made
  // when the scene is built.
  L3_scene6()
      : StirringScript({.tag = "L3_scene7"}, {"mixture1", "mixture2", "green-mix", "blue-mix"}) {}

  void fripan_drag() {
    moveTo("fri-pen", kBesideBowl, 0.3f);
    run(fripan_wait());
  }
  void corn_drag() {
    moveTo("corn-strach", kBesideBowl, 0.3f);
    run(corn_wait());
  }
  // The routine keeps the address of the colour across its waits, so pass a row of kFoodColours,
  // which lives as long as the program, and not a temporary.
  void color_drag(const FoodColour& colour) {
    moveTo(colour.bottle, {0.45f, 3.39f}, 0.3f);
    run(color_wait(&colour));
  }

 private:
  void bind(Bindings& bindings) override {
    StirringScript::bind(bindings);
    // The pop-up is opened and closed by scaling it between 0 and 1, not by show and hide.
    bindings.method("Exit_Button", [this] { scaleTo("pop-up", 1, 1); });
    bindings.method("Yes_btn", [this] {
      loadScene(kLevelSelectionScene);
      resizeCollider("pop-up-button", {0.99f, 0.79f});
    });
    bindings.method("No_btn", [this] {
      scaleTo("pop-up", 0, 1);
      resizeCollider("no-button-pop-up", {0.98f, 0.79f});
    });
  }

  Routine opening() override {
    moveTo("plate-back", {-0.05f, -0.92f}, 0.3f, Ease::OutBounce);
    co_await seconds(0.8f);
    moveTo("fri-pen", {0.03f, 1.14f}, 0.3f);
    // Offered without waiting for the pan's 0.3 second slide to end.
    offer<L3_scene6_Drag>("fri-pen");
  }

  // The part common to all pours. It takes its own copy of the settings and overwrites beforeTilt,
  // tiltTime and burst, so a caller's values for those have no effect. It returns only after the
  // container has been put away, which keeps the next ingredient from arriving early.
  Routine addToBowl(Pour how) {
    how.beforeTilt = how.tiltTime = 0.3f;
    how.burst = "complete_particles";
    co_await pour(how);
    co_await putAway({.container = how.container, .to = {4.6f, 0.63f}});
  }

  Routine fripan_wait() {
    co_await addToBowl({.container = "fri-pen",
                        .tilt = 87.524f,
                        .particles = "mix_particle1",
                        .sound = "pan_sound",
                        .fills = "final-mixture",
                        .drains = "final-mixture1"});
    moveTo("corn-strach", {0.01f, 1.24f}, 0.3f);
    offer<L3_scene6_Drag>("corn-strach");
  }

  Routine corn_wait() {
    co_await addToBowl({.container = "corn-strach",
                        .tilt = 69.935f,
                        .particles = "corn_particles",
                        .sound = "corn_sound",
                        .fills = "flour"});
    moveTo("icon-bar", {0, -3.03f}, 0.3f);
    // All the bottles are offered together, so color_wait may run more than once.
    for (const FoodColour& colour : kFoodColours) offer<L3_scene6_Drag>(colour.bottle);
  }

  Routine color_wait(const FoodColour* colour) {
    co_await addToBowl({.container = colour->bottle,
                        .tilt = 142.015f,
                        .particles = colour->stream,
                        .sound = "Liquid_sound",
                        .fills = colour->drop,
                        .beforeFlow = colour->beforeFlow,
                        .fillTime = 1});
    moveTo("icon-bar", {7.22f, -2.79f}, 0.3f);
    co_await seconds(0.2f);
    // A second bottle changes the choice, but not once the cream has begun to take a colour.
    if (stir.a >= kMilestones.front().sweeps) co_return;
    // Up to 19 sweeps, another bottle still gets this far and replaces the stored colour. From 20
    // on, the routine has already returned.
    moveTo("bar-back", {-0.08f, 3.09f}, 0.3f);
    co_await seconds(0.2f);
    moveTo("spoon", {0.84f, 0.28f}, 0.3f);
    show("around");
    for (const Name spoon : colour->spoonsOffered) offer<L3_scene6_Drag>(spoon);
    stir.on = true;
    // There is no wait between switching on the stirring and storing the colour, so swept finds
    // the choice in place. The oven scene reads the same key for its cream.
    world().stored().set(kCreamColour, colour->colour);
  }

  // Looks the colour up afresh on each call, so a changed choice takes effect at the next
  // milestone. Milestones match on equality, so each acts at its own count only.
  void swept(int a) override {
    const FoodColour& colour = chosen(kFoodColours, world(), kCreamColour);
    for (const Milestone& milestone : kMilestones) {
      if (a != milestone.sweeps) continue;
      fadeTo({"final-mixture", "flour", colour.drop}, 1 - milestone.mixed, 0.3f);
      fadeTo(colour.mixture, milestone.mixed, 0.3f);
      playParticles("Bubbles");
      moveTo("DepthMask", {milestone.bar, 0}, 0.7f);
      run(mix_anim(colour.flipped));
    }
    if (a == kLastSweep) {
      endStirring();
      withdraw(colour.spoonsWithdrawn);
      playParticles("Bubbles");
      playSound("end_sound");
      run(spoon_wait());
    }
  }

  Routine spoon_wait() {
    co_await seconds(0.8f);
    moveTo("spoon", {0.13f, 7.33f}, 0.5f, Ease::Linear);
    moveTo("bar-back", {0.46f, 5.29f}, 0.5f, Ease::Linear);
    hide("around");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.521f, 3.252f}, .time = 0.5f, .ease = Ease::Linear});
  }
};

// Dragging an ingredient starts its pour, and dragging the spoon does the stirring.
class L3_scene6_Drag : public DragHandler<L3_scene6> {
  void pressed() override {
    if (is({"fri-pen", "corn-strach", "blue", "green", "pink"})) layer(14);
    if (is("spoon")) {
      playWhileHeld("spoon_sound");
      script().grabTool();
    }
  }

  // The spoon is clamped before the bowl test, and none of the names checked after that test is
  // the spoon's.
  void dragged() override {
    if (is("spoon")) clampTo(kInBowl);
    if (!inside(kOverBowl)) return;
    if (is("fri-pen")) drop().fripan_drag();
    if (is("corn-strach")) drop().corn_drag();
    for (const FoodColour& colour : kFoodColours) {
      if (is(colour.bottle)) drop().color_drag(colour);
    }
  }

  // Undoes the raised order from pressed: the pan goes from 14 back to 2, its butter from 15 to 3,
  // and a bottle from 14 to 4.
  void released() override {
    if (is({"fri-pen", "corn-strach"})) layer(2);
    if (is({"blue", "green", "pink"})) layer(4);
    if (is("spoon")) script().releaseTool();
  }

  // The pan's butter stays just above the pan.
  void layer(int order) {
    setOrder(owner(), order);
    if (is("fri-pen")) setOrder(owner().child(0), order + 1);
  }
};

}  // namespace

void addScene6(ComponentTypes& types) {
  types.add<L3_scene6>("L3_scene6");
  types.add<L3_scene6_Drag>("L3_scene6_Drag");
}

}  // namespace pindlebox::level3
