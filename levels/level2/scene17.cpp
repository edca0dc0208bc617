// The make-up brush: fondant is patted round a wafer stick, and each end gets a head.
#include "levels/level2/level2.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

struct Head {
  Name name;
  Vec2 onStick;
  // Seconds from the drop until `headOn` counts the head.
  float wait;
};

constexpr Head kLeft{"left", {-2.28f, 0}, 0.8f};
constexpr Head kRight{"right", {2.35f, 0.01f}, 0.5f};
// The ball is offered here, and `bowl-front` comes to the same place once the ball is done.
constexpr Vec2 kBelowStick{-0.17f, -1.63f};

// Declared ahead: the scene names its handler in `bringIn` and `offer`, while the handler is built
// on the scene.
class L2_scene17_Drag;

class L2_scene17 : public StepScript {
 public:
  L2_scene17() : StepScript({.next = "TRB_L2_scene18", .winSounds = 2}) {}

  void Ball_Drag() {
    moveTo("ball", {0.12f, 1}, 0.5f);
    run(wait1());
  }
  void Ball() {
    hide("hand1");
    const auto tap = count.tap();
    // A spare tap stops here, so it neither fades the cover again nor starts `wait`.
    if (tap == TapCounter::Tap::Spare) return;
    crossFade("stick-cover", "ball", 0.15f);
    if (tap == TapCounter::Tap::Last) {
      playParticles("particles");
      win_sound_play();
      run(wait());
    }
  }
  void left_ball() {
    putOnStick(kLeft);
    run(left_wait());
  }
  void Right_ball() {
    putOnStick(kRight);
    run(right_wait());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Ball", [this] { Ball(); });
  }

  Routine opening() override {
    co_await bringIn<L2_scene17_Drag>(
        {.item = "ball", .to = kBelowStick, .hint = "hand", .wait = 0.8f});
  }

  Routine wait1() {
    // Outlasts the 0.5 s move begun in `Ball_Drag`, so the ball is at rest before it can be
    // tapped.
    co_await seconds(0.8f);
    show("hand1");
    enableButton("ball");
  }

  Routine wait() {
    disableButton("ball");
    co_await seconds(0.8f);
    moveTo("bowl-front", kBelowStick, 0.5f);
    co_await seconds(0.8f);
    offer<L2_scene17_Drag>("left", "hand2");
    offer<L2_scene17_Drag>("right");
  }

  void putOnStick(const Head& head) {
    // The move begins after the change of parent, so its place is the stick's.
    moveTo(head.name, head.onStick, 0.5f);
    // As children of the stick, the heads turn and travel with it in `finish_wait`.
    setParent(head.name, "stick");
  }

  Routine left_wait() { co_await headOn(kLeft.wait); }
  Routine right_wait() { co_await headOn(kRight.wait); }

  Routine headOn(float rest) {
    playParticles("particles");
    win_sound_play();
    co_await seconds(rest);
    // Counted after the rest, so the ending waits for both heads. Dropped together, they count at
    // 0.5 s and 0.8 s, and `finish_wait` starts after the second.
    ++count1;
  }

  void update() override {
    // `count1` stays at 2 from then on, so the condition keeps holding; `main_helper` lets
    // `finish_wait` start a single time.
    if (main_helper.fires(count1 == 2)) run(finish_wait());
  }

  Routine finish_wait() {
    moveTo("bowl-front", {5.35f, -1.36f}, 0.5f);
    co_await seconds(0.5f);
    turnTo("stick", -180.408f, 0.5f);
    moveTo("stick", {0.14f, -0.54f}, 0.5f);
    co_await seconds(0.2f);
    playSound("End_sound");
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.03f}, .time = 0.5f});
  }

  TapCounter count{7};
  int count1 = 0;  // heads on the stick
  Once main_helper;
};

class L2_scene17_Drag : public DragHandler<L2_scene17> {
  void pressed() override {
    if (is("ball")) hide("hand");
    if (is("left")) hide("hand2");
    if (is("right")) hide("hand3");
  }

  void dragged() override {
    if (!inside("stick")) return;
    // The ball has still to be tapped, so it keeps its collider.
    if (is("ball")) dropKeepingCollider().Ball_Drag();
    if (is("left")) drop().left_ball();
    if (is("right")) drop().Right_ball();
  }
};

}  // namespace

void addScene17(ComponentTypes& types) {
  types.add<L2_scene17>("L2_scene17");
  types.add<L2_scene17_Drag>("L2_scene17_Drag");
}

}  // namespace pindlebox::level2
