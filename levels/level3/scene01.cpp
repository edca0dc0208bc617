// The batter is made and baked. `BatterScript` takes it as far as the tin.
#include "levels/level3/batter_script.h"
#include "levels/level3/level3.h"

namespace pindlebox::level3 {
namespace {

constexpr BatterScript::Recipe kRecipe{.butterOverBowl = {1.85f, 1.39f},
                                       .stirArrows = {-0.14f, 1.73f},
                                       .lastToDissolve = {"sugar-in-bowl", "better-bowl"},
                                       .streaksLeft = 0,
                                       .drains = "final-mixture"};
// Positions of `DepthMask`, one for each stage of the progress bar. Mixing and baking share them,
// and the number of stops also sets the length of the bake: 6 stages of 0.5 seconds make 3
// seconds.
constexpr std::array kBarStops{0.53f, 1.07f, 1.67f, 2.26f, 2.98f, 4.12f};
constexpr Vec2 kEggAboveRim{-0.34f, 0.37f};
constexpr float kKnobOn = -89.44701f;

// Fills in the steps that `BatterScript` leaves to the scene, then takes the tin through the oven:
// door open, tin in, door shut, two knobs, bake, door open again. One door button serves three of
// these steps by being rerouted, and the members at the end settle taps that come while a routine
// is still pausing.
class L3_scene1 : public BatterScript {
 public:
  L3_scene1() : BatterScript({.next = "TRB_L3_scene2"}, kRecipe) {}

  void Egg_drag() override {
    // Two loops of 0.1 seconds are over long before `Egg_wait` moves the same egg again, after its
    // pause of 0.8 seconds.
    moveTo("egg", kEggAboveRim, 0.1f).loops(2);
    run(Egg_wait());
  }
  void Egg1_drag() override {
    moveTo("egg1", kEggAboveRim, 0.1f).loops(2);
    run(Egg1_wait());
  }
  void oven_door() {
    disableButton("oven-door");  // a second tap would open the door, and offer the tin, twice
    hide("hand2");
    playSound("oven_doorsound");
    run(wait());
  }
  void try_move() {
    hide("hand1 (2)");
    run(try_wait());
  }
  void oven_door2() {
    // Nothing more for the door to do until the bake is over, which opens it to `oven_door3`. A
    // tap meanwhile would only call back the hint of a knob that may be turned already.
    disableButton("oven-door");
    hide("hand2 (1)");
    shutDoor();
    show("hand1 (3)");
    // Only now is there something to bake, and a later tap on the door must not bake it again.
    if (knobsFreed_.fires(true)) enableButton({"button-1", "button-2"});
  }
  void oven_button1() { run(button_wait()); }
  void oven_button2() {
    // Set before the routine starts, so that a `button_wait` still in its pauses sees it and
    // leaves out the hint for this knob.
    baking_ = true;
    hide("hand1 (4)");
    turnKnob("button-2", kKnobOn);
    run(oven_animationwait());
  }
  void oven_door3() {
    hide("hand2");
    openDoor();
    setOrder("oven-door", 2);
    run(oven_wait());
  }

 private:
  void bind(Bindings& bindings) override {
    // Keeps the bindings of the shared mixing steps, since this override replaces the base's own.
    BatterScript::bind(bindings);
    bindings.method("oven_door", [this] { oven_door(); });
    bindings.method("oven_door2", [this] { oven_door2(); });
    bindings.method("oven_door3", [this] { oven_door3(); });
    bindings.method("oven_button1", [this] { oven_button1(); });
    bindings.method("oven_button2", [this] { oven_button2(); });
  }

  void arriving() override { run(entry()); }
  Routine entry() {
    co_await seconds(0.15f);
    playSound("Entry");
  }

  Routine Egg_wait() {
    co_await seconds(0.8f);
    moveTo("egg", kEggOnRim, 0.2f).loops(2);
    crack(kFirstEgg);
    co_await seconds(0.8f);
    moveTo("break-egg", kEggOverBowl, 0.5f);
    co_await seconds(0.5f);
    co_await emptyShell(&kFirstEgg);
  }

  // Runs on half the pauses of the first egg, and goes on to `emptyShell` without waiting for the
  // move over the bowl.
  Routine Egg1_wait() {
    co_await seconds(0.4f);
    moveTo("egg1", kEggAboveRim, 0.2f).loops(2);
    crack(kSecondEgg);
    co_await seconds(0.4f);
    moveTo("break-egg1", kEggOverBowl, 0.5f);
    co_await emptyShell(&kSecondEgg);
  }

  void showProgress(std::size_t stage) override {
    // `at` throws for a stage past the last stop, so a recipe with more than 6 stages would fail
    // here.
    moveTo("DepthMask", {kBarStops.at(stage), -0.01282072f}, 0.3f);
  }
  void emptyBar() override { moveTo("DepthMask", {-0.004419744f, 0.01493025f}, 0.3f); }
  void makeRoom() override { scaleTo("bowl-back", 0.8f, 0.5f); }
  void ovenArriving() override {
    moveTo("try", {-0.13f, 2.37f}, 0.5f, Ease::Linear);
    show("hand2");
  }

  Routine wait() {
    co_await seconds(0.2f);
    openDoor();
    disableButton("oven-door");
    co_await seconds(0.2f);
    // The tin can be dragged only from here on, when the door has had 0.2 seconds to open.
    offer<Drag>("try", "hand1 (2)");
  }

  Routine try_wait() {
    moveTo("try", {-0.28f, -1.7f}, 0.5f, Ease::Linear);
    scaleTo("try", 0.5f, 0.5f, Ease::Linear);
    enableButton("oven-door");
    // The button that opened the door now shuts it. It has been off since the first tap, so it is
    // switched on again just above.
    reroute("oven-door", "oven_door2");
    co_await seconds(0.2f);
    if (!knobsFreed_.fired()) show("hand2 (1)");  // unless the door is shut already
  }

  Routine button_wait() {
    hide("hand1 (3)");
    co_await seconds(0.2f);
    // Reached when the first knob is tapped just before the bake ends: `knobsBack_` may be set
    // during the pause above, and turning the knob now would leave it on.
    if (knobsBack_) co_return;  // the bake is over, and the knob stays off
    turnKnob("button-1", kKnobOn);
    co_await seconds(0.2f);
    disableButton("button-1");
    if (!baking_) show("hand1 (4)");  // unless the second knob is on already
  }

  Routine oven_animationwait() {
    disableButton("button-2");
    co_await heatUp();
    co_await seconds(0.5f);
    // The bar that showed the mixing is used again, from its first stop to its last.
    for (std::size_t stage = 0; stage < kBarStops.size(); ++stage) {
      showProgress(stage);
      co_await seconds(0.5f);
    }
    turnKnob("button-1", 0);
    turnKnob("button-2", 0);
    // The first knob may still be untouched if the second was turned first.
    knobsBack_ = true;
    disableButton("button-1");
    hide("hand1 (3)");  // its knob may have been left untouched, and is done with
    co_await seconds(0.2f);
    coolDown();
    show("hand2");
    co_await seconds(0.5f);
    enableButton("oven-door");
    // From here the door leads to `oven_door3`, which takes the tin out.
    reroute("oven-door", "oven_door3");
  }

  Routine oven_wait() {
    disableButton("oven-door");
    co_await seconds(0.4f);
    moveTo("try", {-0.11f, -2.14f}, 0.5f, Ease::Linear);
    scaleTo("try", 1, 0.3f);
    playParticles("mixparticles");
    playSound("end_sound");
    co_await seconds(1);
    stopParticles("mixparticles");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.562f, 3.155f}});
  }

  // Fires when the door is first shut on the tin. `try_wait` also reads it, to tell whether its
  // hint comes too late.
  Once knobsFreed_;
  // the second knob has been turned
  bool baking_ = false;
  // the bake is over, and both knobs are back at 0
  bool knobsBack_ = false;
};

constexpr Names kIngredients{"flour", "jug", "egg", "egg1", "plate", "bowl-2-back", "sugar-pot"};
// An ingredient needs only to be dragged into this area, not let go there, for its step to begin.
constexpr Rect kAtBowl{.left = -2.56f, .right = 0.73f, .bottom = -1.11f, .top = 0.4f};
constexpr Rect kInBowl{.left = 0.05f, .right = 1.632f, .bottom = -0.477f, .top = -0.139f};
// The children of the small bowl that have to be raised and lowered with it.
constexpr int kSmallBowlLayers = 3;

}  // namespace

void Drag::pressed() {
  if (is(kIngredients)) {
    hide("hand");
    setOrder(owner(), 14);
  }
  if (is("flour")) setOrder(owner().child(0), 15);
  if (is("plate")) setOrder("better", 15);
  if (is("bowl-2-back")) {
    // The layers get 14, 15 and 16, so they keep their order among themselves while the bowl is
    // held.
    for (int i = 0; i < kSmallBowlLayers; ++i) setOrder(owner().child(i), 14 + i);
  }
  if (is("bowl-back")) hide("hand1");
  if (is("bitter")) {
    playWhileHeld("beater_sound");
    // The script is looked up and may be absent, in which case the press has no further effect.
    if (auto* script = world().findComponent<L3_scene1>()) script->grabTool();
  }
}

void Drag::dragged() {
  // Takes the handler off before the step runs, so that the drag events that follow cannot start
  // the same step twice. The step is passed as a member pointer, and an override such as
  // `Egg_drag` is still found through it.
  const auto drop = [this](void (L3_scene1::*step)()) {
    withdraw(owner());
    if (auto* script = world().findComponent<L3_scene1>()) (script->*step)();
  };
  if (inside(kAtBowl)) {
    if (is("flour")) drop(&L3_scene1::Flour_drag);
    if (is("jug")) drop(&L3_scene1::Milk_drag);
    if (is("egg")) drop(&L3_scene1::Egg_drag);
    if (is("egg1")) drop(&L3_scene1::Egg1_drag);
    if (is("plate")) drop(&L3_scene1::Butter_drag);
    if (is("bowl-2-back")) drop(&L3_scene1::bowl_drag);
    if (is("sugar-pot")) drop(&L3_scene1::Sugar_drag);
  }
  if (is("bowl-back") && inside("try")) drop(&L3_scene1::Bowl_drag);
  if (is("try") && inside("oven")) drop(&L3_scene1::try_move);
  // The beater has no target to reach. It is only kept inside the bowl: dragged to an x of 2, it
  // stays at 1.632.
  if (is("bitter")) clampTo(kInBowl);
}

void Drag::released() {
  if (is(kIngredients)) {
    setOrder(owner(), 2);
    show("hand");
  }
  if (is("bowl-2-back")) {
    for (int i = 0; i < kSmallBowlLayers; ++i) setOrder(owner().child(i), 3);
  }
  if (is("bowl-back")) show("hand1");
  if (is("bitter")) {
    if (auto* script = world().findComponent<L3_scene1>()) script->releaseTool();
  }
}

void addScene1(ComponentTypes& types) {
  types.add<L3_scene1>("L3_scene1");
  types.add<Drag>("Drag");
}

}  // namespace pindlebox::level3
