// The nail polish gets a cap cut out of chocolate, and a shower of glitter.
#include "levels/level2/level2.h"
#include "shell/cooking/swipe_detector.h"
#include "shell/cooking/tap_counter.h"
#include "shell/drag_handler.h"
#include "shell/step_script.h"

namespace pindlebox::level2 {
namespace {

class L2_scene20 : public StepScript {
 public:
  L2_scene20() : StepScript({.tag = "L2_scene21"}) {}

  void Chocolate() {
    hide("hand");
    moveTo("cover", {0, 5.58f}, 0.5f);
    run(chocolate_wait());
  }
  void Nailpaint_cover() {
    moveTo("pece-1", {-0.17f, -0.13f}, 0.5f);
    hide("hand2");
    run(Nailpaint_wait());
  }
  void Glitter_clouds() {
    hide("hand3");
    const auto tap = count.tap();
    if (tap == TapCounter::Tap::Spare) return;
    playTween("g_ind");
    playParticles("Bubbles2");
    crossFade("glitter-paint", {"nail-paint", "pece-1"}, 0.25f);
    run(tap == TapCounter::Tap::Last ? wait1() : wait());
  }

 private:
  void bind(Bindings& bindings) override {
    bindings.method("Chocolate", [this] { Chocolate(); });
    bindings.method("Glitter_clouds", [this] { Glitter_clouds(); });
  }

  Routine opening() override {
    co_await seconds(0.8f);
    show("hand");
    enableButton("choclate-2");
  }

  void cheer() {
    playParticles("particles");
    win_sound_play();
  }

  Routine chocolate_wait() {
    disableButton("choclate-2");
    co_await seconds(0.2f);
    moveTo("chgoclate-3", {-0.04f, 2.27f}, 0.5f);
    moveTo("choclate-2", {0.43f, -9.15f}, 0.5f);
    co_await seconds(0.8f);
    moveTo("chgoclate-3", {0.03f, 0.24f}, 0.5f);
    co_await seconds(0.5f);
    cheer();
    show({"pec-2", "pece-1"});
    co_await seconds(0.5f);
    show("hand1");
    check1 = false;
  }

  void update() override {
    if (check1) return;
    swipe.watch(world());
    if (swipe.right()) {
      check1 = true;
      Chocolate1();
    }
  }

  void Chocolate1() {
    hide({"hand1", "chgoclate-3"});
    moveTo("pec-2", {-0.18f, -6.99f}, 0.5f);
    run(chocolate_wait1());
  }

  Routine chocolate_wait1() {
    co_await seconds(0.2f);
    moveTo("pece-1", {2.16f, 0.96f}, 0.5f);
    moveTo("nail-paint", {-0.12f, -0.85f}, 0.5f);
    co_await seconds(0.8f);
    show("hand2");
    setColliderEnabled("pece-1", true);
  }

  Routine Nailpaint_wait() {
    cheer();
    co_await seconds(0.8f);
    moveTo("glitter-coiouds", {0.12f, 3.11f}, 0.5f);
    co_await seconds(0.5f);
    show("hand3");
    enableButton("glitter-coiouds");
  }

  // One shower of glitter.
  Routine wait() {
    cheer();
    co_await seconds(1);
    pauseTween("g_ind");
    stopParticles("Bubbles2");
  }

  Routine wait1() {
    disableButton("glitter-coiouds");
    co_await wait();
    co_await seconds(0.4f);
    moveTo("glitter-coiouds", {6.82f, 2.9f}, 0.5f);
    co_await seconds(0.8f);
    co_await finale({.to = Vec2{2.58f, 3.12f}, .time = 0.5f});
  }

  SwipeDetector swipe;
  // Swipes are ignored. It starts so: a tap that slips a little counts as a swipe, and would cut
  // the cap out of chocolate that is still wrapped.
  bool check1 = true;
  TapCounter count{5};
};

// Serves the cap alone; anything else that carried it would only be carried about.
class L2_scene20_Drag : public DragHandler<L2_scene20> {
  void pressed() override {
    if (is("pece-1")) hide("hand2");
  }
  void dragged() override {
    if (is("pece-1") && inside("nail-paint")) drop().Nailpaint_cover();
  }
};

}  // namespace

void addScene20(ComponentTypes& types) {
  types.add<L2_scene20>("L2_scene20");
  types.add<L2_scene20_Drag>("L2_scene20_Drag");
}

}  // namespace pindlebox::level2
