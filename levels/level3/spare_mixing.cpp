// Another way to make and bake the batter, with an oven worked by taps alone. No cake uses it.
#include "levels/level3/batter_script.h"
#include "levels/level3/level3.h"
#include "shell/scene_names.h"

namespace pindlebox::level3 {
namespace {

constexpr BatterScript::Recipe kRecipe{.butterOverBowl = {2.14f, 1.19f},
                                       .stirArrows = {-1.89f, 2.05f},
                                       .lastToDissolve = "sugar-in-bowl",
                                       .streaksLeft = 1,
                                       .drains = "all-batter"};
constexpr std::array kBeatingBar{0.2f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f};
constexpr std::array kBakingBar{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr float kKnobOn = -89.447f;

// One hand serves the whole oven.
constexpr Name kHand = "hand1 (1)";
constexpr Vec2 kAtDoor{0.368f, -1.844f};
constexpr Vec2 kAtFirstKnob{2.472f, -0.93f};
constexpr Vec2 kAtSecondKnob{2.55f, -1.73f};

class Level2_scene1_script : public BatterScript {
 public:
  Level2_scene1_script() : BatterScript({}, kRecipe) {}

  void Egg_drag() override { run(Egg_wait(&kFirstEgg)); }
  void Egg1_drag() override { run(Egg_wait(&kSecondEgg)); }

  void oven_door() {
    // Once: the door stays on with this method until the tin is in, and a second `wait` would
    // switch the door and the tin back on after that, to pull the tin out again mid-bake.
    if (!doorOpened_.fires(true)) return;
    hide(kHand);
    openDoor();
    moveTo("try", {-0.14f, -2.41f}, 0.5f, Ease::Linear);
    disableButton("oven-door");
    run(wait());
  }
  void try_move() {
    hide(kHand);
    // The door has nothing more to do until the bake is over: a tap would pull the tin out.
    disableButton("oven-door");
    moveTo("try", {-0.36f, -1.31f}, 0.5f, Ease::Linear);
    scaleTo("try", 0.83347f, 0.5f, Ease::Linear);
    reroute("try", "oven_door2");
    show(kHand);
  }
  void oven_door2() {
    hide(kHand);
    disableButton("try");  // a later tap would shut the door again, on an oven that has gone
    shutDoor();
    pointAt(kAtFirstKnob);
    // Only now is there something to bake, and a later tap on the tin must not bake it again.
    if (knobsFreed_.fires(true)) enableButton({"button-1", "button-2"});
  }
  void oven_button1() {
    disableButton("try");
    moveTo(kHand, kAtFirstKnob, 0.5f);
    hide(kHand);
    run(button_wait());
  }
  void oven_button2() {
    disableButton("button-2");  // or a second tap would bake again
    baking_ = true;
    hide(kHand);
    turnKnob("button-2", kKnobOn);
    run(oven_animationwait());
  }
  void oven_door3() {
    disableButton("oven-door");  // or a second tap would play the ending again
    hide(kHand);
    openDoor();
    run(oven_wait());
  }

  void Exit_Button() { scaleTo("pop-up", 1, 1); }
  void No_btn() { scaleTo("pop-up", 0, 1); }
  void Yes_btn() { loadScene(kLevelSelectionScene); }

 private:
  void bind(Bindings& bindings) override {
    BatterScript::bind(bindings);
    bindings.method("Flour_drag", [this] { Flour_drag(); });
    bindings.method("Milk_drag", [this] { Milk_drag(); });
    bindings.method("Egg_drag", [this] { Egg_drag(); });
    bindings.method("Egg1_drag", [this] { Egg1_drag(); });
    bindings.method("Butter_drag", [this] { Butter_drag(); });
    bindings.method("bowl_drag", [this] { bowl_drag(); });
    bindings.method("Sugar_drag", [this] { Sugar_drag(); });
    bindings.method("Bowl_drag", [this] { Bowl_drag(); });
    bindings.method("oven_door", [this] { oven_door(); });
    bindings.method("try_move", [this] { try_move(); });
    bindings.method("oven_door2", [this] { oven_door2(); });
    bindings.method("oven_button1", [this] { oven_button1(); });
    bindings.method("oven_button2", [this] { oven_button2(); });
    bindings.method("oven_door3", [this] { oven_door3(); });
    bindings.method("Exit_Button", [this] { Exit_Button(); });
    bindings.method("Yes_btn", [this] { Yes_btn(); });
    bindings.method("No_btn", [this] { No_btn(); });
  }

  Routine Egg_wait(const Egg* egg) {
    moveTo(egg->whole, kEggOnRim, 0.5f);
    crack(*egg);
    co_await seconds(0.2f);
    moveTo(egg->broken, kEggOverBowl, 0.5f);
    co_await emptyShell(egg);
  }

  void showProgress(std::size_t stage) override {
    playParticles("mixparticles");
    scaleXTo("bar-front", kBeatingBar.at(stage), 1);
  }
  void emptyBar() override { scaleXTo("bar-front", 0, 1); }
  void ovenArriving() override {
    moveTo("try", {5.88f, -2.19f}, 0.5f, Ease::Linear);
    beckon();
  }

  void beckon() {
    show(kHand);
    playTween("h_ind");
  }
  void pointAt(Vec2 place) {
    moveTo(kHand, place, 0.5f);
    show(kHand);
  }

  Routine wait() {
    co_await seconds(0.2f);
    beckon();
    enableButton({"oven-door", "try"});
  }

  Routine button_wait() {
    co_await seconds(0.2f);
    if (knobsBack_) co_return;  // the bake is over, and the knob stays off
    turnKnob("button-1", kKnobOn);
    co_await seconds(0.2f);
    if (!baking_) pointAt(kAtSecondKnob);  // unless the second knob is on already
  }

  Routine oven_animationwait() {
    co_await heatUp();
    for (const float baked : kBakingBar) {
      co_await seconds(0.5f);
      scaleXTo("bar-front", baked, 1);
    }
    turnKnob("button-1", 0);
    // The first knob may still be untouched if the second was turned first.
    knobsBack_ = true;
    disableButton("button-1");
    co_await seconds(0.2f);
    coolDown();
    pointAt(kAtDoor);
    co_await seconds(0.5f);
    enableButton("oven-door");
    reroute("oven-door", "oven_door3");
  }

  Routine oven_wait() {
    co_await seconds(0.2f);
    moveTo("oven", {-6.33f, -0.5f}, 0.5f, Ease::Linear);
    co_await seconds(0.2f);
    playParticles("mixparticles");
    playSound("complete_sound");
    co_await seconds(0.5f);
    stopParticles("mixparticles");
    playParticles({"ConfettiFountainRomantic", "ConfettiFountainRainbow"});
    co_await seconds(0.8f);
    moveTo("next", {2.562f, 3.155f}, 0.3f);
  }

  Once doorOpened_;
  Once knobsFreed_;
  bool baking_ = false;
  bool knobsBack_ = false;
};

// Sends a method when a drop has taken its object's drag handler away. `Drag` does not know the
// script above, so this is how a scene file tells it of a drop.
class WhenDropped : public Component {
 public:
  std::string method;
  ObjectRef target;

  void expose(Bindings& bindings) override {
    bindings.field("method", method);
    bindings.field("target", target);
  }
  void check() override { target->checkUnderstands(method); }

 private:
  void update() override {
    const bool draggable = owner().find<Draggable>() != nullptr;
    if (std::exchange(wasDraggable_, draggable) && !draggable) target->send(method);
  }

  bool wasDraggable_ = false;
};

}  // namespace

void addSpareMixing(ComponentTypes& types) {
  types.add<Level2_scene1_script>("Level2_scene1_script");
  types.add<WhenDropped>("WhenDropped");
}

}  // namespace pindlebox::level3
